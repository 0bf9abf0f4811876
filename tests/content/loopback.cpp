/*
 * Runs the HTTPS servers and the bare sockets that the network tests talk to over loopback. Both
 * server classes bind first, so that the port is known before a URL is built from it, then serve
 * on a thread and hold the caller back until the accept loop reports that it runs. Teardown goes
 * the other way: stop the loop, then join the thread. The two socket helpers share one bind
 * routine and need no thread.
 */
#include "loopback.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include "content_server.h"

namespace testnet {
namespace {

int BindLoopback(int fd) {
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 makes the kernel pick a free port, and getsockname reads its choice back.
  a.sin_port = 0;
  if (bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) return -1;
  socklen_t len = sizeof a;
  getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
  return ntohs(a.sin_port);
}

}  // namespace

LoopbackHttps::LoopbackHttps(const std::string& cert, const std::string& key)
    : server_(std::make_unique<httplib::SSLServer>(cert.c_str(), key.c_str())) {
  if (!server_->is_valid()) throw std::runtime_error("test server certificate not loaded");
}

LoopbackHttps::~LoopbackHttps() {
  Stop();
}

httplib::Server& LoopbackHttps::Routes() {
  return *server_;
}

void LoopbackHttps::Start() {
  port_ = server_->bind_to_any_port("127.0.0.1");
  if (port_ <= 0) throw std::runtime_error("test server could not bind");
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // A stop() that comes before the server's accept loop runs is lost and the
  // join then waits for ever: start only once it serves.
  while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

std::string LoopbackHttps::Url(const std::string& path) const {
  return "https://127.0.0.1:" + std::to_string(port_) + path;
}

void LoopbackHttps::Stop() {
  // The flag goes up before the join, since the join also waits for handlers still at work.
  stopping = true;
  server_->stop();
  // Not joinable when Start never ran or an earlier Stop has joined, so the destructor may call
  // Stop again.
  if (thread_.joinable()) thread_.join();
}

RunningContentServer::RunningContentServer(const std::filesystem::path& dir,
                                           const std::string& cert, const std::string& key)
    : server_(std::make_unique<contentserver::ContentServer>(dir, cert, key)) {
  port_ = server_->Bind("127.0.0.1", 0);
  if (port_ <= 0) throw std::runtime_error("content server could not bind");
  thread_ = std::thread([this] { server_->Run(); });
  while (!server_->Running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

RunningContentServer::~RunningContentServer() {
  server_->Stop();
  if (thread_.joinable()) thread_.join();
}

std::string RunningContentServer::Endpoint() const {
  return "https://127.0.0.1:" + std::to_string(port_) + "/Prod/api/";
}

std::string RunningContentServer::Bucket() const {
  return "https://127.0.0.1:" + std::to_string(port_) + "/quorvel";
}

SilentListener::SilentListener() {
  fd_ = socket(AF_INET, SOCK_STREAM, 0);
  port_ = BindLoopback(fd_);
  // The kernel completes handshakes for queued connections without an accept, so a client connects
  // and then waits for an answer.
  if (port_ <= 0 || listen(fd_, 16) != 0) throw std::runtime_error("listener could not bind");
}

SilentListener::~SilentListener() {
  close(fd_);
}

int ClosedPort() {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  int port = BindLoopback(fd);
  close(fd);
  return port;
}

}  // namespace testnet
