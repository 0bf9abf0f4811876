#pragma once
// What the HTTPS module (https_module.cpp, built as a shared object of its
// own) gives the engine: the transfers behind HttpClient. The module carries
// libcurl and OpenSSL, so a game without a content server never loads either;
// HttpClient opens it with dlopen when the first client is made.
#include <cstddef>
#include <string>

#include "engine/http.h"

namespace engine {

class HttpBackend {
 public:
  virtual ~HttpBackend() = default;
  // The URL is already known to be https.
  virtual int Get(const std::string& url) = 0;
  virtual void Poll() = 0;
  virtual bool Done(int id) const = 0;
  virtual HttpResponse Take(int id) = 0;
  virtual void Cancel(int id) = 0;
  virtual size_t Running() const = 0;
};

// A log line from the module, written by the engine's log.
using HttpLogFunction = void (*)(const std::string& line);

// The module's one entry point, looked up by this name.
#define PG_HTTPS_MODULE_ENTRY "pg_https_open"
using HttpModuleOpen = HttpBackend* (*)(const std::string& extraCaFile, const HttpLimits& limits,
                                        HttpLogFunction log);

}  // namespace engine
