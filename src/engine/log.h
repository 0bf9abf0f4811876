#pragma once
// The debug log: plain text lines, no levels. Every line also goes to standard
// output as "<seconds since launch> <text>"; tests add a capture sink.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log {
 public:
  using Sink = std::function<void(double time, std::string_view line)>;

  static void Write(std::string_view line);
  static int AddSink(Sink sink);
  static void RemoveSink(int id);
  // Standard output echo is on by default; unit tests turn it off to stay quiet.
  static void SetEchoToStdout(bool on);
};

// Collects log lines while it lives; reads like a story in tests.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& Lines() const { return lines_; }
  bool Contains(std::string_view text) const;
  int Count(std::string_view text) const;
  // True when the given fragments occur in this order (each in a later line).
  bool InOrder(const std::vector<std::string>& fragments) const;
  void Clear() { lines_.clear(); }

 private:
  std::vector<std::string> lines_;
  int id_;
};

}  // namespace engine
