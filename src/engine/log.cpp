/*
 * Passes each text line to standard output and then to the registered sinks, in the order they
 * were added. The sinks, the next id and the echo flag live in one state object built on first
 * use. LogCapture is itself such a sink: it stores the lines it receives so that they can be
 * searched later.
 */
#include "engine/log.h"

#include <cstdio>
#include <map>

#include "engine/clock.h"

namespace engine {
namespace {
struct LogState {
  std::map<int, Log::Sink> sinks;
  int next = 1;
  bool echo = true;
};
LogState& State() {
  static LogState s;
  return s;
}
}  // namespace

void Log::Write(std::string_view line) {
  auto& s = State();
  double t = Time::Now();
  if (s.echo) {
    std::printf("%.3f %.*s\n", t, static_cast<int>(line.size()), line.data());
    std::fflush(stdout);
  }
  // Copy: a sink may remove itself while we walk the list.
  auto sinks = s.sinks;
  // A sink removed during this walk still gets the current line; one added during it starts with
  // the next.
  for (auto& [id, sink] : sinks) sink(t, line);
}

int Log::AddSink(Sink sink) {
  auto& s = State();
  int id = s.next++;
  s.sinks.emplace(id, std::move(sink));
  return id;
}

void Log::RemoveSink(int id) {
  State().sinks.erase(id);
}

void Log::SetEchoToStdout(bool on) {
  State().echo = on;
}

LogCapture::LogCapture() {
  // The sink holds this object's address, so the destructor must unregister it before the lines go
  // away.
  id_ = Log::AddSink([this](double, std::string_view line) { lines_.emplace_back(line); });
}
LogCapture::~LogCapture() {
  Log::RemoveSink(id_);
}

bool LogCapture::Contains(std::string_view text) const {
  return Count(text) > 0;
}

int LogCapture::Count(std::string_view text) const {
  int n = 0;
  for (auto& l : lines_)
    if (l.find(text) != std::string::npos) ++n;
  return n;
}

bool LogCapture::InOrder(const std::vector<std::string>& fragments) const {
  size_t at = 0;
  for (auto& f : fragments) {
    while (at < lines_.size() && lines_[at].find(f) == std::string::npos) ++at;
    if (at == lines_.size()) return false;
    // Step past the match so that two fragments cannot share a line: the single line "a b" fails
    // for {"a", "b"}.
    ++at;
  }
  return true;
}

}  // namespace engine
