// HttpClient in the browser: each transfer is a fetch() run by the page's
// event loop, with the libcurl build's rules: https only, no redirects
// followed, a time-out for the answer, a low-speed limit, an overall limit
// and a cap on the body. Poll() collects what finished; nothing waits. The
// browser verifies certificates itself, always.
#include <emscripten.h>

#include <map>

#include "engine/http.h"
#include "engine/log.h"

namespace {

// The JavaScript is laid out by hand: clang-format would break it.
// clang-format off
EM_JS(void, pg_fetch_start, (int id, const char* url, double answerMs, double lowBytesPerSecond,
                             double lowSeconds, double totalMs, double maxBytes), {
  var all = Module.pgFetch || (Module.pgFetch = new Map());
  var t = {done: false, ok: false, status: 0, error: "", body: null, timers: []};
  all.set(id, t);
  var controller = new AbortController();
  var size = 0;
  var answered = false;
  var finish = function(error) {
    // The first outcome wins. Aborting makes the fetch reject, so the catch below calls finish
    // again, and this check keeps the original error.
    if (t.done) return;
    t.done = true;
    t.ok = !error;
    t.error = error || "";
    if (error) t.body = null;
    t.timers.forEach(function(x) { clearTimeout(x); clearInterval(x); });
    if (error) controller.abort();
  };
  t.cancel = function() { finish("cancelled"); };
  t.timers.push(setTimeout(function() {
    finish("timed out after " + totalMs + " ms");
  }, totalMs));
  t.timers.push(setTimeout(function() {
    // The answer counts from the arrival of the headers, so this limit covers connecting and
    // waiting for them together.
    if (!answered) finish("timed out: no answer within " + answerMs + " ms");
  }, answerMs));
  // Too few bytes over a whole low-speed period drops the transfer.
  var mark = 0;
  t.timers.push(setInterval(function() {
    // With 100 bytes/s over 30 s, a period must bring at least 3000 bytes. Before the answer no
    // period is judged; the answer timer covers that time.
    if (answered && size - mark < lowBytesPerSecond * lowSeconds)
      finish("timed out: slower than " + lowBytesPerSecond + " bytes/s for " + lowSeconds + " s");
    mark = size;
  }, lowSeconds * 1000));
  var tooLarge = "response larger than " + maxBytes + " bytes";
  var options = {redirect: "manual", credentials: "omit", cache: "no-store",
                 signal: controller.signal};
  fetch(UTF8ToString(url), options).then(function(r) {
    answered = true;
    if (t.done) return;
    // Stored before the checks below, so a refused response still reports its status.
    t.status = r.status;
    // With manual redirects the browser hands back an opaque response of status 0, so the type has
    // to be tested as well as the 3xx range.
    if (r.type == "opaqueredirect" || (r.status >= 300 && r.status < 400)) {
      finish("redirect (status " + r.status + ") not followed");
      return;
    }
    if (r.status < 200 || r.status >= 300) {
      finish("HTTP status " + r.status);
      return;
    }
    // A missing header reads as 0 and passes; the count kept while reading then enforces the cap.
    if (Number(r.headers.get("Content-Length")) > maxBytes) {
      finish(tooLarge);
      return;
    }
    var reader = r.body.getReader();
    var chunks = [];
    var pump = function() {
      return reader.read().then(function(part) {
        // A timer or a cancel may have ended the transfer during the read; its bytes are dropped
        // and no further read starts.
        if (t.done) return;
        if (part.done) {
          var body = new Uint8Array(size);
          var at = 0;
          // Chunks of 3 and 5 bytes land at offsets 0 and 3 of an 8-byte body.
          chunks.forEach(function(c) { body.set(c, at); at += c.length; });
          t.body = body;
          finish("");
          return;
        }
        size += part.value.length;
        if (size > maxBytes) {
          finish(tooLarge);
          return;
        }
        chunks.push(part.value);
        // Returning the promise chains every read, so a failure in a later one still reaches the
        // catch.
        return pump();
      });
    };
    return pump();
  }).catch(function(e) {
    finish((answered ? "the transfer broke off: " : "no connection: ") + e.message);
  });
});

// 0 running, 1 finished with a body, 2 failed.
EM_JS(int, pg_fetch_state, (int id), {
  var t = Module.pgFetch.get(id);
  return !t || !t.done ? 0 : t.ok ? 1 : 2;
});
// Like the body and error readers below, this needs an id still in the table; Poll calls them only
// before Forget. The status is 0 if no answer came.
EM_JS(int, pg_fetch_status, (int id), {
  return Module.pgFetch.get(id).status;
});
EM_JS(int, pg_fetch_body_size, (int id), {
  var b = Module.pgFetch.get(id).body;
  return b ? b.length : 0;
});
EM_JS(void, pg_fetch_body_copy, (int id, char* to), {
  var b = Module.pgFetch.get(id).body;
  if (b) HEAPU8.set(b, to);
});
EM_JS(int, pg_fetch_error_size, (int id), {
  return lengthBytesUTF8(Module.pgFetch.get(id).error);
});
// The room must include the terminating zero, or the last character is cut off.
EM_JS(void, pg_fetch_error_copy, (int id, char* to, int room), {
  stringToUTF8(Module.pgFetch.get(id).error, to, room);
});
// Cancelling stops the timers and the request of a running transfer and does nothing to a finished
// one. Deleting the entry then lets go of its body.
EM_JS(void, pg_fetch_forget, (int id), {
  var all = Module.pgFetch;
  var t = all && all.get(id);
  if (!t) return;
  t.cancel();
  all.delete(id);
});
// clang-format on

}  // namespace

namespace engine {

struct HttpClient::Impl {
  struct Transfer {
    bool done = false;
    bool inPage = false;  // the page holds a fetch for it
    HttpResponse response;
  };
  HttpLimits limits;
  std::map<int, Transfer> transfers;
  // The page keeps every client's transfers in one table: ids are unique
  // across clients.
  static inline int next = 1;

  // May be called twice for one transfer: clearing inPage makes the second call do nothing.
  void Forget(int id, Transfer& t) {
    if (t.inPage) pg_fetch_forget(id);
    t.inPage = false;
  }
  // Without this the page would go on running fetches whose client is gone.
  ~Impl() {
    for (auto& [id, t] : transfers) Forget(id, t);
  }
};

HttpClient::HttpClient(std::string extraCaFile, HttpLimits limits) : impl_(new Impl) {
  impl_->limits = limits;
  if (!extraCaFile.empty())
    Log::Write("The browser checks certificates against its own roots; " + extraCaFile +
               " is not used");
}

HttpClient::~HttpClient() = default;

// A refused URL still gets an id, already done, so callers find the error through Take as with any
// other failure.
int HttpClient::Get(const std::string& url) {
  auto& im = *impl_;
  int id = Impl::next++;
  Impl::Transfer& t = im.transfers[id];
  if (!IsHttpsUrl(url)) {
    t.done = true;
    t.response.error = "not an https URL: " + url;
    return id;
  }
  const HttpLimits& l = im.limits;
  pg_fetch_start(id, url.c_str(), double(l.connectTimeoutMs), double(l.lowSpeedBytesPerSecond),
                 double(l.lowSpeedSeconds), double(l.totalTimeoutMs), double(l.maxBodyBytes));
  t.inPage = true;
  return id;
}

void HttpClient::Poll() {
  for (auto& [id, t] : impl_->transfers) {
    if (t.done || !t.inPage) continue;
    int state = pg_fetch_state(id);
    if (state == 0) continue;
    HttpResponse& r = t.response;
    r.status = pg_fetch_status(id);
    if (state == 1) {
      r.ok = true;
      r.body.resize(size_t(pg_fetch_body_size(id)));
      if (!r.body.empty()) pg_fetch_body_copy(id, r.body.data());
    } else {
      int n = pg_fetch_error_size(id);
      // One byte more than the text, for the terminating zero; the resize below removes it.
      std::string why(size_t(n) + 1, '\0');
      pg_fetch_error_copy(id, why.data(), n + 1);
      why.resize(size_t(n));
      r.error = why;
    }
    t.done = true;
    // The response has been copied out by now, so the page's entry can go; the transfer itself
    // stays until Take or Cancel.
    impl_->Forget(id, t);
  }
}

// An unknown id counts as done, so a caller waiting on a taken or cancelled transfer does not wait
// forever.
bool HttpClient::Done(int id) const {
  auto it = impl_->transfers.find(id);
  return it == impl_->transfers.end() || it->second.done;
}

// Ends the transfer in every case: one still running is aborted and reported as cancelled, and a
// second Take of the same id gives "unknown transfer".
HttpResponse HttpClient::Take(int id) {
  auto& im = *impl_;
  auto it = im.transfers.find(id);
  if (it == im.transfers.end()) return HttpResponse{false, 0, {}, "unknown transfer"};
  HttpResponse r;
  if (it->second.done) {
    r = std::move(it->second.response);
  } else {
    r.error = "cancelled";
  }
  im.Forget(id, it->second);
  im.transfers.erase(it);
  return r;
}

void HttpClient::Cancel(int id) {
  auto& im = *impl_;
  auto it = im.transfers.find(id);
  if (it == im.transfers.end()) return;
  im.Forget(id, it->second);
  im.transfers.erase(it);
}

// Counts by what Poll has collected, so a fetch that the page has finished still counts until the
// next Poll.
size_t HttpClient::Running() const {
  size_t n = 0;
  for (auto& [id, t] : impl_->transfers)
    if (!t.done) ++n;
  return n;
}

}  // namespace engine
