// The HTTPS module: HttpClient's transfers over libcurl's multi interface,
// with OpenSSL for the extra trusted roots. Built as a shared object that the
// engine opens only when a client is made (see http_backend.h).
#include <curl/curl.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <cstdio>
#include <map>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/http_backend.h"

namespace engine {
namespace {

// One callback for the whole module, set by pg_https_open before it makes the CurlHttp, so LoadPem
// can already log from the constructor. While it is null, lines are dropped.
HttpLogFunction gLog = nullptr;
void Log(const std::string& line) {
  if (gLog) gLog(line);
}

void GlobalInitOnce() {
  // The static's initialiser runs once however many clients are made, and a second thread arriving
  // meanwhile waits for it.
  static const bool done = [] {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    return true;
  }();
  (void)done;
}

// The certificates of a PEM file; empty (with a log line) when it has none.
std::vector<X509*> LoadPem(const std::string& file) {
  // The caller takes over the certificates; Impl frees them in its destructor.
  std::vector<X509*> certs;
  FILE* f = std::fopen(file.c_str(), "rb");
  if (!f) {
    Log("CA file " + file + " can not be read");
    return certs;
  }
  while (X509* c = PEM_read_X509(f, nullptr, nullptr, nullptr)) certs.push_back(c);
  std::fclose(f);
  ERR_clear_error();  // the read that ends the loop leaves an error behind
  if (certs.empty()) Log("CA file " + file + " holds no certificate");
  return certs;
}

struct Impl {
  struct Transfer {
    Impl* owner = nullptr;
    CURL* easy = nullptr;
    std::string url;
    std::string body;
    bool overCap = false;
    bool done = false;
    HttpResponse response;
    char errorText[CURL_ERROR_SIZE] = {};
  };

  CURLM* multi = nullptr;
  HttpLimits limits;
  std::string caFile;
  std::vector<X509*> extraRoots;
  // Set when a CA file was named but gave no certificate. AddRoots then fails the connection
  // instead of going on with the system's roots alone.
  bool extraRootsBroken = false;
  // Held by pointer because curl keeps raw addresses of a Transfer, its errorText among them, from
  // Get until Release.
  std::map<int, std::unique_ptr<Transfer>> transfers;
  int next = 1;

  // Easy handles have to leave the multi handle before it is cleaned up, so the transfers go
  // first.
  ~Impl() {
    for (auto& [id, t] : transfers) Release(*t);
    if (multi) curl_multi_cleanup(multi);
    for (X509* c : extraRoots) X509_free(c);
  }

  // A second call does nothing, since easy is null by then. Cancel relies on that for transfers
  // that Finish has already released.
  void Release(Transfer& t) {
    if (!t.easy) return;
    curl_multi_remove_handle(multi, t.easy);
    curl_easy_cleanup(t.easy);
    t.easy = nullptr;
  }

  // Curl calls this for each piece of the body. With a cap of 100 bytes and 90 stored, a piece of
  // 10 is kept and a piece of 11 ends the transfer. overCap lets Finish tell this from other write
  // errors.
  static size_t Write(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    if (t->body.size() + n > t->owner->limits.maxBodyBytes) {
      t->overCap = true;
      return 0;  // curl aborts the transfer
    }
    t->body.append(data, n);
    return n;
  }

  // Adds the extra roots to the connection's store; the system's roots that
  // curl loaded stay in it.
  static CURLcode AddRoots(CURL*, void* sslCtx, void* user) {
    auto* self = static_cast<Impl*>(user);
    if (self->extraRootsBroken) return CURLE_SSL_CACERT_BADFILE;
    // The store belongs to the SSL context. Adding a certificate takes a reference of its own, so
    // extraRoots stays valid for the next connection.
    X509_STORE* store = SSL_CTX_get_cert_store(static_cast<SSL_CTX*>(sslCtx));
    for (X509* c : self->extraRoots)
      if (X509_STORE_add_cert(store, c) != 1) ERR_clear_error();  // already present
    return CURLE_OK;
  }

  // Turns curl's result into the response that Take hands out: ok with a body for a 2xx status,
  // otherwise an error text. The easy handle is released last, because the status and the redirect
  // target are read from it.
  void Finish(Transfer& t, CURLcode code) {
    long status = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    HttpResponse& r = t.response;
    r.status = status;
    if (code != CURLE_OK) {
      std::string detail = t.errorText[0] ? std::string(t.errorText) : curl_easy_strerror(code);
      if (t.overCap || code == CURLE_FILESIZE_EXCEEDED)
        r.error = "response larger than " + std::to_string(limits.maxBodyBytes) + " bytes";
      else if (code == CURLE_SSL_CERTPROBLEM ||
               (code == CURLE_SSL_CACERT_BADFILE && extraRootsBroken))
        r.error = "the extra CA file " + caFile + " holds no usable certificate";
      else if (code == CURLE_OPERATION_TIMEDOUT)
        r.error = "timed out: " + detail;
      else
        r.error = detail;
    } else if (status >= 300 && status < 400) {
      // Curl owns this string and frees it with the handle, so it is copied into the error before
      // Release.
      char* where = nullptr;
      curl_easy_getinfo(t.easy, CURLINFO_REDIRECT_URL, &where);
      r.error = "redirect (status " + std::to_string(status) + ") to " +
                (where ? std::string(where) : std::string("?")) + " not followed";
    } else if (status < 200 || status >= 300) {
      r.error = "HTTP status " + std::to_string(status);
    } else {
      r.ok = true;
      r.body = std::move(t.body);
    }
    t.body.clear();
    t.done = true;
    Release(t);
  }
};

class CurlHttp : public HttpBackend {
 public:
  CurlHttp(const std::string& extraCaFile, const HttpLimits& limits) {
    GlobalInitOnce();
    im.multi = curl_multi_init();
    im.limits = limits;
    im.caFile = extraCaFile;
    if (!im.caFile.empty()) {
      im.extraRoots = LoadPem(im.caFile);
      im.extraRootsBroken = im.extraRoots.empty();
    }
  }
  int Get(const std::string& url) override;
  void Poll() override;
  bool Done(int id) const override;
  HttpResponse Take(int id) override;
  void Cancel(int id) override;
  size_t Running() const override;

 private:
  Impl im;
};

int CurlHttp::Get(const std::string& url) {
  // An id is used up even when the start fails, so no two transfers of this client share one.
  int id = im.next++;
  auto t = std::make_unique<Impl::Transfer>();
  t->owner = &im;
  t->url = url;
  // A failed start is stored as a finished transfer, so the caller learns of it through Done and
  // Take like any other failure.
  auto fail = [&](std::string why) {
    t->done = true;
    t->response.error = std::move(why);
    im.transfers.emplace(id, std::move(t));
    return id;
  };
  CURL* e = curl_easy_init();
  if (!e || !im.multi) return fail("no transfer could be started");
  t->easy = e;
  curl_easy_setopt(e, CURLOPT_URL, t->url.c_str());
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "https");
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  // A 3xx answer therefore ends the transfer, and Finish reports where it pointed.
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  // 2 makes curl require that the certificate names the host in the URL.
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  // Keeps curl from using signals for its timeouts, which would disturb a program with several
  // threads.
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, im.limits.connectTimeoutMs);
  curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, im.limits.lowSpeedBytesPerSecond);
  curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, im.limits.lowSpeedSeconds);
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, im.limits.totalTimeoutMs);
  // Stops a transfer early when the server declares its length; Write counts the bytes that really
  // arrive.
  curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(im.limits.maxBodyBytes));
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Impl::Write);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorText);
  curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
  if (!im.caFile.empty()) {
    curl_easy_setopt(e, CURLOPT_SSL_CTX_FUNCTION, &Impl::AddRoots);
    curl_easy_setopt(e, CURLOPT_SSL_CTX_DATA, &im);
  }
  // The handle never joined the multi handle here, so it is cleaned up directly, and easy is
  // cleared to keep Release from freeing it again.
  if (curl_multi_add_handle(im.multi, e) != CURLM_OK) {
    curl_easy_cleanup(e);
    t->easy = nullptr;
    return fail("no transfer could be started");
  }
  im.transfers.emplace(id, std::move(t));
  return id;
}

// Moves the transfers along without waiting, so it has to be called repeatedly until Done says
// true.
void CurlHttp::Poll() {
  if (!im.multi || Running() == 0) return;
  int running = 0;
  curl_multi_perform(im.multi, &running);
  int left = 0;
  while (CURLMsg* m = curl_multi_info_read(im.multi, &left)) {
    if (m->msg != CURLMSG_DONE) continue;
    Impl::Transfer* t = nullptr;
    curl_easy_getinfo(m->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&t));
    // Finish frees the easy handle and with it the message, so m is not touched after this call.
    if (t) im.Finish(*t, m->data.result);
  }
}

bool CurlHttp::Done(int id) const {
  auto it = im.transfers.find(id);
  // An unknown id counts as done, so a caller that waits for it gets on to Take and its "unknown
  // transfer" answer.
  return it == im.transfers.end() || it->second->done;
}

// Forgets the id, so a second Take of it answers "unknown transfer". Taking a transfer that still
// runs cancels it.
HttpResponse CurlHttp::Take(int id) {
  auto it = im.transfers.find(id);
  if (it == im.transfers.end()) return HttpResponse{false, 0, {}, "unknown transfer"};
  HttpResponse r;
  if (it->second->done) {
    r = std::move(it->second->response);
  } else {
    im.Release(*it->second);
    r.error = "cancelled";
  }
  im.transfers.erase(it);
  return r;
}

void CurlHttp::Cancel(int id) {
  auto it = im.transfers.find(id);
  if (it == im.transfers.end()) return;
  im.Release(*it->second);
  im.transfers.erase(it);
}

size_t CurlHttp::Running() const {
  size_t n = 0;
  for (auto& [id, t] : im.transfers)
    if (!t->done) ++n;
  return n;
}

}  // namespace
}  // namespace engine

// The caller owns the returned object. C linkage keeps the name unmangled, so the lookup by
// PG_HTTPS_MODULE_ENTRY finds it.
extern "C" __attribute__((visibility("default"))) engine::HttpBackend* pg_https_open(
    const std::string& extraCaFile, const engine::HttpLimits& limits, engine::HttpLogFunction log) {
  engine::gLog = log;
  return new engine::CurlHttp(extraCaFile, limits);
}
// A symbol looked up by name carries no type, so a signature that drifts from HttpModuleOpen has
// to be caught here, at compile time.
static_assert(std::is_same_v<decltype(&pg_https_open), engine::HttpModuleOpen>);
