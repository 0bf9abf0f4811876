#pragma once
// The content server: a folder of card files served over HTTPS in the wire
// format of the game's updater:
//   GET /Prod/api/s3proxy      the manifest of the folder, computed per request
//   GET /quorvel/<Key>         the file at <Key> under the folder
// Changing a file in the folder publishes it: the next game start sees the new
// digest and downloads it.
#include <filesystem>
#include <memory>
#include <string>

namespace httplib {
class SSLServer;
}

namespace contentserver {

class ContentServer {
 public:
  ContentServer(std::filesystem::path dir, const std::string& certFile, const std::string& keyFile);
  ~ContentServer();
  ContentServer(const ContentServer&) = delete;
  ContentServer& operator=(const ContentServer&) = delete;

  // False when the certificate or key could not be loaded.
  bool Valid() const;
  // Binds host:port (port 0: any free port); the bound port, or -1.
  int Bind(const std::string& host, int port);
  // Serves until Stop(); false when it could not serve.
  bool Run();
  // Serving: Run() has reached its accept loop (a Stop() before then is lost).
  bool Running() const;
  void Stop();
  // One line per request on standard output.
  void LogRequests(bool on) { logRequests_ = on; }

 private:
  std::filesystem::path dir_;
  std::unique_ptr<httplib::SSLServer> http_;
  bool logRequests_ = false;
};

}  // namespace contentserver
