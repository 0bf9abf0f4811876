#pragma once
// Scripted runs: drive the game from a text file, one command a line, through
// the same input path as a player. Tests, e2e runs and benchmarks share it.
//
//   wait S | frames N | press X Y | move X Y | release X Y | tap X Y
//   swipe X1 Y1 X2 Y2 S | tap-node NAME | tap-if-visible NAME | key escape
//   expect-log TEXT [S] | expect-screen NAME [S] | dump FILE | quit
//   expect-visible NODE [S] | expect-hidden NODE [S] | expect-text NODE TEXT [S]
//   type TEXT | compose TEXT | clipboard TEXT
//
// key names Escape or an editing key of the focused text field (backspace,
// delete, left, right, home, end, enter, tab, paste = Ctrl+V); type commits
// text as the keyboard does, compose shows input-method text being composed
// (an empty word clears it), clipboard sets the clipboard without a frame.
//
// A node is visible when it is on the screen: active (with every parent) and
// with its centre inside the 1920 x 1080 design area. tap-node,
// tap-if-visible and expect-visible look only at visible nodes; expect-hidden
// passes when no node of that name is visible (also when there is none);
// expect-text compares the committed text of an active label.
//
// Coordinates are design-space pixels with the origin at the top left. Each
// input command runs exactly one frame with its input (swipe: one per step).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/log.h"

namespace engine {

class Engine;

class ScriptRunner {
 public:
  // Runs one frame; false once the game has quit.
  using FrameFn = std::function<bool()>;
  using Args = std::vector<std::string>;
  // A command: returns false and sets error when it fails.
  using Command = std::function<bool(const Args& args, std::string& error)>;

  ScriptRunner(Engine& engine, FrameFn frame, double frameTime);
  ~ScriptRunner();

  void AddCommand(std::string name, Command c);
  // Reads the script; false with a message naming the line on a syntax error.
  bool Load(const std::string& text, std::string* error);
  bool LoadFile(const std::string& path, std::string* error);

  enum Status { kFinished = 0, kFailed = 1, kBadScript = 2 };
  // Runs the script to its end, a quit, or the first failure (printed to stderr).
  int Run();
  // The same run one frame at a time, for hosts that call each frame (the
  // browser): runs the script up to and including its next frame. False once
  // the run is over; Result() then says how it ended.
  bool Step();
  int Result() const { return result_; }

  // For commands: run one frame; false when the game quit.
  bool Frame();
  bool GameQuit() const { return quit_; }

  static std::vector<std::string> Tokenize(const std::string& line);

 private:
  struct Line {
    int number;
    Args words;
  };
  // What a command does, one call per frame: kFrame asks for a frame and a
  // call after it; kDone and kFail end the command.
  enum Progress { kFrame, kDone, kFail };
  using Op = std::function<Progress(std::string& error)>;

  // The command of a line, ready to run; empty with error set when its
  // arguments are wrong.
  Op Begin(const Line& line, std::string& error);
  Op Frames(long count);
  Op Tap(float x, float y);
  Op TapNode(const std::string& name, bool required, std::string& error);
  Op Until(std::function<bool()> holds, double seconds, std::string failure);
  bool LogSince(const std::string& text);
  bool NodeHolds(const std::string& cmd, const Args& args) const;
  bool Dump(const std::string& file, std::string& error);

  Engine& engine_;
  FrameFn frame_;
  double frameTime_;
  std::map<std::string, Command> extra_;
  std::vector<Line> lines_;
  LogCapture log_;
  size_t logCursor_ = 0;
  bool quit_ = false;
  bool stop_ = false;
  size_t next_ = 0;  // the line to begin after the running one
  Op running_;
  bool over_ = false;
  int result_ = kFinished;
};

}  // namespace engine
