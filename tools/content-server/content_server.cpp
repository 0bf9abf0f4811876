/*
 * Answers two kinds of GET over TLS: the manifest path, whose text is rebuilt from the folder each
 * time, and paths under the bucket name, which are checked as keys and then read from disk.
 * Nothing is cached, so the folder itself is the shared state between the two routes. Callers
 * check Valid(), then Bind(), then block in Run() until Stop() is called from elsewhere.
 */
#include "content_server.h"

#include <httplib.h>

#include <cstdio>

#include "content/manifest.h"
#include "engine/storage.h"
#include "manifest_builder.h"

namespace contentserver {

ContentServer::ContentServer(std::filesystem::path dir, const std::string& certFile,
                             const std::string& keyFile)
    : dir_(std::move(dir)),
      http_(std::make_unique<httplib::SSLServer>(certFile.c_str(), keyFile.c_str())) {
  // The handlers capture this and read dir_ when a request comes in, so the object must stay at
  // one address while it serves.
  http_->Get(kManifestPath, [this](const httplib::Request&, httplib::Response& res) {
    res.set_content(ManifestText(dir_), "application/json");
  });
  http_->Get(std::string("/") + kBucketName + "/(.+)",
             [this](const httplib::Request& req, httplib::Response& res) {
               // The raw path after the bucket: the same text the game sends.
               std::string key = req.matches[1];
               std::filesystem::path file = dir_ / key;
               // The pattern needs at least one character, so key[0] exists. The dot tests mirror
               // Hidden() in the manifest builder: "en/.draft.json" is caught by "/." and
               // ".draft.json" by its first character. The disk is touched only once the key has
               // passed.
               if (!content::IsUsableKey(key) || key.find("/.") != std::string::npos ||
                   key[0] == '.' || !engine::Storage::FileExists(file)) {
                 res.status = 404;
                 return;
               }
               auto bytes = engine::Storage::ReadFile(file);
               if (!bytes) {
                 // The file was there a moment ago but could not be read, which is kept apart from
                 // an unknown key.
                 res.status = 500;
                 return;
               }
               res.set_content(std::move(*bytes), "application/json");
             });
  http_->set_logger([this](const httplib::Request& req, const httplib::Response& res) {
    if (logRequests_) {
      std::printf("%s %s %d\n", req.method.c_str(), req.path.c_str(), res.status);
      std::fflush(stdout);
    }
  });
}

ContentServer::~ContentServer() {
  Stop();
}

bool ContentServer::Valid() const {
  return http_->is_valid();
}

int ContentServer::Bind(const std::string& host, int port) {
  if (!Valid()) return -1;
  // Any free port is chosen here, so the return value is the only way for the caller to learn it.
  if (port == 0) return http_->bind_to_any_port(host);
  return http_->bind_to_port(host, port) ? port : -1;
}

bool ContentServer::Run() {
  return http_->listen_after_bind();
}

bool ContentServer::Running() const {
  return http_ && http_->is_running();
}

void ContentServer::Stop() {
  if (http_) http_->stop();
}

}  // namespace contentserver
