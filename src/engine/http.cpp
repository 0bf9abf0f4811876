#include "engine/http.h"

#include <dlfcn.h>

#include <map>

#include "engine/http_backend.h"
#include "engine/log.h"

namespace engine {
namespace {

std::string& ModulePath() {
  // PG_HTTPS_MODULE comes from CMake: the module in the build tree. An
  // installed game names its own copy (HttpClient::SetModulePath).
  static std::string path = PG_HTTPS_MODULE;
  return path;
}

void LogLine(const std::string& line) {
  Log::Write(line);
}

// The module's entry, opened once for the whole run; null when it can not be
// opened (the reason in why).
HttpModuleOpen OpenModule(std::string& why) {
  static HttpModuleOpen entry = nullptr;
  static std::string error;
  static bool tried = false;
  if (!tried) {
    tried = true;
    if (void* so = dlopen(ModulePath().c_str(), RTLD_NOW | RTLD_LOCAL)) {
      entry = reinterpret_cast<HttpModuleOpen>(dlsym(so, PG_HTTPS_MODULE_ENTRY));
      if (entry)
        Log::Write("HTTPS module " + ModulePath());
      else
        error = "the HTTPS module " + ModulePath() + " has no entry point";
    } else {
      const char* e = dlerror();
      error = "the HTTPS module can not be loaded: " + std::string(e ? e : ModulePath());
    }
    if (!entry) Log::Write(error);
  }
  why = error;
  return entry;
}

}  // namespace

// Without the module every transfer fails at once, with the reason.
struct HttpClient::Impl {
  std::unique_ptr<HttpBackend> backend;
  std::string unavailable;
  std::map<int, std::string> failed;  // transfers that never started, and why
  int next = -1;                      // their ids count down, away from the module's
};

HttpClient::HttpClient(std::string extraCaFile, HttpLimits limits) : impl_(new Impl) {
  if (HttpModuleOpen open = OpenModule(impl_->unavailable))
    impl_->backend.reset(open(extraCaFile, limits, &LogLine));
}

HttpClient::~HttpClient() = default;

void HttpClient::SetModulePath(std::string path) {
  ModulePath() = std::move(path);
}

int HttpClient::Get(const std::string& url) {
  auto& im = *impl_;
  std::string why;
  if (!IsHttpsUrl(url))
    why = "not an https URL: " + url;
  else if (!im.backend)
    why = im.unavailable;
  else
    return im.backend->Get(url);
  int id = im.next--;
  im.failed.emplace(id, std::move(why));
  return id;
}

void HttpClient::Poll() {
  if (impl_->backend) impl_->backend->Poll();
}

bool HttpClient::Done(int id) const {
  if (impl_->failed.count(id) || !impl_->backend) return true;
  return impl_->backend->Done(id);
}

HttpResponse HttpClient::Take(int id) {
  auto& im = *impl_;
  if (auto it = im.failed.find(id); it != im.failed.end()) {
    HttpResponse r{false, 0, {}, std::move(it->second)};
    im.failed.erase(it);
    return r;
  }
  if (!im.backend) return HttpResponse{false, 0, {}, "unknown transfer"};
  return im.backend->Take(id);
}

void HttpClient::Cancel(int id) {
  if (impl_->failed.erase(id) == 0 && impl_->backend) impl_->backend->Cancel(id);
}

size_t HttpClient::Running() const {
  return impl_->backend ? impl_->backend->Running() : 0;
}

}  // namespace engine
