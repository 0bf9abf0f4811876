// The engine's HTTPS client against real servers on 127.0.0.1: what it
// fetches, and every way a transfer must fail with nothing handed on.
#include "engine/http.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <thread>

#include "loopback.h"
#include "test_tls.h"

namespace {

using Clock = std::chrono::steady_clock;
using testtls::TestPki;

// Short limits so the time-limit cases end quickly.
engine::HttpLimits TestLimits() {
  // The limits are spaced so that each one can be hit alone. A stalled transfer reaches the
  // one-second low-speed limit well before the total of 2.5 seconds, while one that keeps above 64
  // bytes per second can only be ended by the total.
  engine::HttpLimits l;
  l.connectTimeoutMs = 800;
  l.lowSpeedBytesPerSecond = 64;
  l.lowSpeedSeconds = 1;
  l.totalTimeoutMs = 2500;
  l.maxBodyBytes = 1000;
  return l;
}

// The result of one fetch with two timings: the whole transfer, and the longest single call of
// Poll, which shows whether the client ever blocked its caller.
struct Fetched {
  engine::HttpResponse response;
  double seconds = 0;
  double longestPoll = 0;
};

// Polls like the frame loop does (with a little sleep as the frame).
Fetched Fetch(engine::HttpClient& http, const std::string& url) {
  Fetched f;
  auto start = Clock::now();
  int id = http.Get(url);
  for (;;) {
    auto before = Clock::now();
    http.Poll();
    f.longestPoll =
        std::max(f.longestPoll, std::chrono::duration<double>(Clock::now() - before).count());
    if (http.Done(id)) break;
    // A last guard far above the 2.5 second total, for a client that misses its own limits. Take
    // below cancels whatever still runs.
    if (Clock::now() - start > std::chrono::seconds(20)) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  f.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  f.response = http.Take(id);
  return f;
}

// The three servers are started once for the suite and shared, since the tests only read from
// them. They are static because SetUpTestSuite runs without a fixture object, which also lets the
// handlers use good_ without a capture.
class HttpTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const auto& pki = TestPki();
    good_ = new testnet::LoopbackHttps(pki.serverCert, pki.serverKey);
    auto& r = good_->Routes();
    r.Get("/ok", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("hello", "text/plain");
    });
    r.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("not here", "text/plain");
    });
    // Points at a route that works, so a client that followed it would succeed and the redirect
    // case would fail.
    r.Get("/moved",
          [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/ok"); });
    r.Get("/big", [](const httplib::Request&, httplib::Response& res) {
      // One byte over the cap of 1000, with the length announced in the header.
      res.set_content(std::string(1001, 'b'), "text/plain");
    });
    // Chunked replies carry no length, so the client has to count what arrives. Five parts of 300
    // make 1500 bytes, and the fourth part crosses the cap at 1200.
    r.Get("/big-chunked", [](const httplib::Request&, httplib::Response& res) {
      res.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
        std::string part(300, 'c');
        for (int i = 0; i < 5; ++i) sink.write(part.data(), part.size());
        sink.done();
        return true;
      });
    });
    r.Get("/stall", [](const httplib::Request&, httplib::Response& res) {
      // Sends nothing for up to 5 seconds (500 waits of 10 ms), longer than any client limit here.
      // It leaves early once stopping is set, so that shutting down does not wait for it.
      for (int i = 0; i < 500 && !good_->stopping; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      res.set_content("late", "text/plain");
    });
    r.Get("/trickle", [](const httplib::Request&, httplib::Response& res) {
      // Fast enough for the low-speed limit, never finished.
      res.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
        // 10 bytes every 50 ms is about 200 bytes per second, above the limit of 64, so only the
        // total time can end this transfer.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::string part(10, 't');
        return !good_->stopping && sink.write(part.data(), part.size());
      });
    });
    good_->Start();
    otherHost_ = new testnet::LoopbackHttps(pki.otherHostCert, pki.otherHostKey);
    selfSigned_ = new testnet::LoopbackHttps(pki.selfSignedCert, pki.selfSignedKey);
    // Both serve the same "/ok" as the good server, so a failed fetch from them comes down to the
    // certificate.
    for (auto* s : {otherHost_, selfSigned_}) {
      s->Routes().Get("/ok", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("hello", "text/plain");
      });
      s->Start();
    }
  }
  static void TearDownTestSuite() {
    delete good_;
    delete otherHost_;
    delete selfSigned_;
  }

  static inline testnet::LoopbackHttps* good_ = nullptr;
  static inline testnet::LoopbackHttps* otherHost_ = nullptr;
  static inline testnet::LoopbackHttps* selfSigned_ = nullptr;
};

TEST_F(HttpTest, FetchesOverHttpsWithTheExtraRootTrusted) {
  engine::HttpClient http(TestPki().caFile, TestLimits());
  for (int i = 0; i < 2; ++i) {  // the second reuses the connection and its store
    Fetched f = Fetch(http, good_->Url("/ok"));
    EXPECT_TRUE(f.response.ok) << f.response.error;
    EXPECT_EQ(f.response.status, 200);
    EXPECT_EQ(f.response.body, "hello");
  }
}

TEST_F(HttpTest, EveryFailedTransferHandsOnNothing) {
  testnet::SilentListener silent;
  const std::string ca = TestPki().caFile;
  // One failing transfer. An empty caFile adds no extra root, and errorHas is only a part of the
  // expected message, so that wording around it may vary.
  struct Case {
    const char* what;
    std::string url;
    std::string caFile;
    const char* errorHas;
  };
  const std::vector<Case> cases = {
      {"only the system roots", good_->Url("/ok"), "", "certificate"},
      {"certificate for another host", otherHost_->Url("/ok"), ca, "127.0.0.1"},
      {"self-signed certificate", selfSigned_->Url("/ok"), ca, "certificate"},
      {"unreadable CA file", good_->Url("/ok"), "/nonexistent/ca.pem", "no usable certificate"},
      {"plain http", "http://127.0.0.1:1/ok", ca, "not an https URL"},
      {"another scheme", "ftp://127.0.0.1/ok", ca, "not an https URL"},
      {"error status", good_->Url("/missing"), ca, "HTTP status 404"},
      {"redirect", good_->Url("/moved"), ca, "not followed"},
      {"body over the cap", good_->Url("/big"), ca, "larger than 1000 bytes"},
      {"chunked body over the cap", good_->Url("/big-chunked"), ca, "larger than 1000 bytes"},
      {"nobody listening", "https://127.0.0.1:" + std::to_string(testnet::ClosedPort()) + "/ok", ca,
       "onnect"},
      {"listener that never answers", "https://127.0.0.1:" + std::to_string(silent.Port()) + "/ok",
       ca, "timed out"},
      {"stalled server", good_->Url("/stall"), ca, "too slow"},
      {"transfer that never ends", good_->Url("/trickle"), ca, "timed out"},
  };
  for (const Case& c : cases) {
    // A new client for each case, so no open connection or loaded certificate store carries over
    // from an earlier one.
    engine::HttpClient http(c.caFile, TestLimits());
    Fetched f = Fetch(http, c.url);
    EXPECT_FALSE(f.response.ok) << c.what;
    // Holds even where the server did send a body, such as "not here" with the 404 or the first
    // 1000 bytes of a large reply.
    EXPECT_TRUE(f.response.body.empty()) << c.what;
    EXPECT_NE(f.response.error.find(c.errorHas), std::string::npos)
        << c.what << ": " << f.response.error;
    // Twice the total limit, which leaves room for a slow machine but still catches a limit that
    // is not applied.
    EXPECT_LT(f.seconds, 5.0) << c.what;
    EXPECT_LT(f.longestPoll, 0.25) << c.what << ": a poll must not wait for the network";
  }
}

TEST_F(HttpTest, ADestroyedClientCancelsItsTransfers) {
  {
    engine::HttpClient http(TestPki().caFile, TestLimits());
    int id = http.Get(good_->Url("/stall"));
    // Ten rounds take about 50 ms, enough to get the transfer under way but far below the
    // one-second low-speed limit, so it must still be running when the client is destroyed.
    for (int i = 0; i < 10; ++i) {
      http.Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_FALSE(http.Done(id));
    EXPECT_EQ(http.Running(), 1u);
  }
  engine::HttpClient http(TestPki().caFile, TestLimits());
  int id = http.Get(good_->Url("/stall"));
  // One poll only, so the transfer can not have finished when it is taken.
  http.Poll();
  engine::HttpResponse r = http.Take(id);  // taking a running transfer cancels it
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(http.Running(), 0u);
}

}  // namespace
