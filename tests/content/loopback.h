#pragma once
// Servers on 127.0.0.1 for the network tests, each on a free port and served
// from its own thread: a plain httplib HTTPS server whose routes a test sets
// (to misbehave on purpose), the content server of tools/content-server, and
// a TCP listener that never answers.
#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
class SSLServer;
}  // namespace httplib
namespace contentserver {
class ContentServer;
}

namespace testnet {

class LoopbackHttps {
 public:
  LoopbackHttps(const std::string& cert, const std::string& key);
  ~LoopbackHttps();
  httplib::Server& Routes();
  void Start();
  std::string Url(const std::string& path) const;
  // Handlers that stall return once this is set (Stop sets it first).
  std::atomic<bool> stopping{false};
  void Stop();

 private:
  std::unique_ptr<httplib::SSLServer> server_;
  std::thread thread_;
  int port_ = -1;
};

class RunningContentServer {
 public:
  RunningContentServer(const std::filesystem::path& dir, const std::string& cert,
                       const std::string& key);
  ~RunningContentServer();
  std::string Endpoint() const;  // https://127.0.0.1:<port>/Prod/api/
  std::string Bucket() const;    // https://127.0.0.1:<port>/quorvel

 private:
  std::unique_ptr<contentserver::ContentServer> server_;
  std::thread thread_;
  int port_ = -1;
};

// Accepts TCP connections into its backlog and never says a word.
class SilentListener {
 public:
  SilentListener();
  ~SilentListener();
  int Port() const { return port_; }

 private:
  int fd_ = -1;
  int port_ = -1;
};

// A loopback port on which nothing listens (bound once, then closed).
int ClosedPort();

}  // namespace testnet
