#pragma once
// Asynchronous HTTPS GET over libcurl's multi interface. Nothing here waits:
// Get() starts a transfer, Poll() (once per frame) moves every transfer on,
// and a finished transfer's response is taken by its id.
//
//   engine::HttpClient http(caFile);
//   int id = http.Get(url);
//   while (http.Poll(), !http.Done(id)) co_await engine::NextFrame();
//   engine::HttpResponse r = http.Take(id);
//
// Safety is not optional: only https, the server's certificate is always
// verified (chain to a trusted root, name matches the host), redirects are
// not followed (a 3xx fails), and every transfer has a connect time-out, a
// low-speed limit, an overall limit and a cap on the body size. A failed
// transfer has ok false, an empty body and a plain reason in error.
//
// On the desktop the transfers run in the HTTPS module (https_module.cpp),
// loaded when the first client is made, so a game that never asks a content
// server starts without libcurl and OpenSSL. Without the module every
// transfer fails with the reason.
//
// In the browser (web_http.cpp) the page's fetch does the transfer under the
// same rules; the browser checks certificates against its own roots, so an
// extra CA file is not used there, and the connect time-out covers the wait
// for the response's headers.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

struct HttpLimits {
  long connectTimeoutMs = 10'000;
  long lowSpeedBytesPerSecond = 64;  // slower than this...
  long lowSpeedSeconds = 10;         // ...for this long drops the transfer
  long totalTimeoutMs = 60'000;      // the whole transfer
  size_t maxBodyBytes = 8u << 20;    // a generous cap for card files and manifests
};

struct HttpResponse {
  bool ok = false;  // finished with a 2xx status inside every limit
  long status = 0;  // the HTTP status, 0 when none arrived
  std::string body;
  std::string error;  // why it failed, for the log
};

// The scheme is https (in any case): the only kind Get accepts.
bool IsHttpsUrl(std::string_view url);

class HttpClient {
 public:
  // extraCaFile: a PEM file of root certificates trusted in addition to the
  // system's roots (self-hosted servers, tests); empty for the system's only.
  explicit HttpClient(std::string extraCaFile = {}, HttpLimits limits = {});
  // Where the HTTPS module is (the desktop's libcurl and OpenSSL live in it,
  // opened with the first client); set before that, by an installed game.
  static void SetModulePath(std::string path);
  ~HttpClient();  // cancels what is still running
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Starts a GET and returns its id. A URL that is not https fails at once
  // (the transfer is done, with the reason in error).
  int Get(const std::string& url);
  // Moves every running transfer on without blocking.
  void Poll();
  // True once the transfer has finished (or the id is unknown).
  bool Done(int id) const;
  // The response of a finished transfer, forgotten afterwards. A transfer not
  // yet finished is cancelled and reported as failed.
  HttpResponse Take(int id);
  void Cancel(int id);
  size_t Running() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
