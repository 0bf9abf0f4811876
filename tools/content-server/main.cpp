// content-server: serves a folder of card files over HTTPS to the game's
// updater, or writes the folder's manifest for a static host.
//
//   content-server --dir DIR --cert CERT.pem --key KEY.pem [--port 8443] [--host 127.0.0.1]
//   content-server --dir DIR --write-manifest FILE
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "content_server.h"
#include "engine/storage.h"
#include "manifest_builder.h"

namespace {

// A signal handler gets no argument of its own, so it reaches the server through this pointer. It
// is non-null only around Run().
contentserver::ContentServer* running = nullptr;

void OnSignal(int) {
  if (running) running->Stop();
}

// Without an error the text goes to stdout with exit code 0. With one it goes to stderr with code
// 2, which keeps a bad command line apart from the failures in main() that return 1.
int Usage(const char* error) {
  if (error) std::fprintf(stderr, "content-server: %s\n", error);
  std::fprintf(
      error ? stderr : stdout,
      "Usage: content-server --dir DIR --cert CERT.pem --key KEY.pem [--port N] [--host ADDR]\n"
      "       content-server --dir DIR --write-manifest FILE\n"
      "  --dir DIR              the folder of card files (keys are paths under it)\n"
      "  --cert, --key FILE     the server's certificate chain and private key (PEM)\n"
      "  --port N               the port to listen on (default 8443)\n"
      "  --host ADDR            the address to listen on (default 127.0.0.1)\n"
      "  --write-manifest FILE  write the manifest of DIR to FILE and exit\n");
  return error ? 2 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string dir, cert, key, host = "127.0.0.1", manifestFile;
  int port = 8443;
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    // Help is the one option without a value, so it is tested before the check for a missing
    // value. The rest are read in pairs, and a repeated option keeps its last value.
    if (a == "--help" || a == "-h") return Usage(nullptr);
    if (i + 1 >= argc) return Usage(("missing value for " + std::string(a)).c_str());
    std::string v = argv[++i];
    if (a == "--dir")
      dir = v;
    else if (a == "--cert")
      cert = v;
    else if (a == "--key")
      key = v;
    else if (a == "--host")
      host = v;
    else if (a == "--write-manifest")
      manifestFile = v;
    else if (a == "--port") {
      char* end = nullptr;
      long p = std::strtol(v.c_str(), &end, 10);
      // A leftover character rejects "80x", and an empty value parses as 0 and fails the range.
      // Port 0 is refused although Bind() takes it, because the addresses printed below use the
      // requested number.
      if (*end || p < 1 || p > 65535) return Usage("--port needs a number from 1 to 65535");
      port = int(p);
    } else {
      return Usage(("unknown option " + std::string(a)).c_str());
    }
  }
  if (dir.empty() || !std::filesystem::is_directory(dir)) return Usage("--dir must name a folder");

  std::vector<std::string> skipped;
  // Writing the manifest ends the program here, so this mode needs no certificate, key or port.
  if (!manifestFile.empty()) {
    std::string text = contentserver::ManifestText(dir, contentserver::kBucketName, &skipped);
    for (auto& s : skipped)
      std::fprintf(stderr, "content-server: left out %s (not a usable key)\n", s.c_str());
    if (!engine::Storage::WriteFileAtomic(manifestFile, text)) {
      std::fprintf(stderr, "content-server: could not write %s\n", manifestFile.c_str());
      return 1;
    }
    return 0;
  }
  if (cert.empty() || key.empty()) return Usage("--cert and --key are needed to serve");

  contentserver::ContentServer server(dir, cert, key);
  if (!server.Valid()) {
    std::fprintf(stderr, "content-server: could not load %s and %s\n", cert.c_str(), key.c_str());
    return 1;
  }
  // The port is bound before the addresses are printed, so they are shown only once listening on
  // them has been secured.
  if (server.Bind(host, port) < 0) {
    std::fprintf(stderr, "content-server: could not listen on %s:%d\n", host.c_str(), port);
    return 1;
  }
  // The entries are thrown away; the call is made for the skipped list alone. Requests build their
  // manifest without such a list, so this is the one time left-out files are reported while
  // serving.
  contentserver::BuildManifest(dir, contentserver::kBucketName, &skipped);
  for (auto& s : skipped)
    std::fprintf(stderr, "content-server: left out %s (not a usable key)\n", s.c_str());
  std::printf(
      "Serving %s on https://%s:%d\n  --content-endpoint https://%s:%d/Prod/api/\n"
      "  --content-bucket https://%s:%d/quorvel\n",
      dir.c_str(), host.c_str(), port, host.c_str(), port, host.c_str(), port);
  // Run() blocks, so the text is flushed first for anyone reading through a pipe.
  std::fflush(stdout);
  server.LogRequests(true);
  // Set before the handlers are installed, so that a signal finds the server as soon as they are
  // in place.
  running = &server;
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  bool ok = server.Run();
  // Cleared while the server still exists, so a later signal finds null and not a destroyed
  // object.
  running = nullptr;
  return ok ? 0 : 1;
}
