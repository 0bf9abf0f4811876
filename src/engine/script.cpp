/*
 * Turns script text into commands and plays them against the live screen. Load splits the text
 * into words and checks names and argument counts; Step has Begin turn the next line into an Op, a
 * closure that keeps its own progress, and calls it until it asks for a frame, finishes or fails.
 * Input commands hand over their input just before the frame that is to see it, and the expect
 * commands look at the log or the node tree between frames. Added commands must be registered
 * before Load, and Load must come before the first Step.
 */
#include "engine/script.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/storage.h"
#include "engine/text_input.h"
#include "engine/widgets.h"

namespace engine {
namespace {
// Fewest and most arguments, not counting the command word: expect-text {2, 3} takes a node, a
// text and an optional time. Load enforces these bounds, which is why Begin reads the required
// arguments without checking that they are there.
const std::map<std::string, std::pair<size_t, size_t>> kArity = {
    {"wait", {1, 1}},          {"frames", {1, 1}},      {"press", {2, 2}},
    {"move", {2, 2}},          {"release", {2, 2}},     {"tap", {2, 2}},
    {"swipe", {5, 5}},         {"tap-node", {1, 1}},    {"tap-if-visible", {1, 1}},
    {"key", {1, 1}},           {"expect-log", {1, 2}},  {"expect-screen", {1, 2}},
    {"dump", {1, 1}},          {"quit", {0, 0}},        {"expect-visible", {1, 2}},
    {"expect-hidden", {1, 2}}, {"expect-text", {2, 3}}, {"type", {1, 1}},
    {"compose", {1, 1}},       {"clipboard", {1, 1}},
};

// The key names of "key": Escape (the system back key), and the editing keys
// of a text field with the focus; "paste" is Ctrl+V.
const std::map<std::string, EditKey> kEditKeys = {
    {"backspace", EditKey::Backspace}, {"delete", EditKey::Delete}, {"left", EditKey::Left},
    {"right", EditKey::Right},         {"home", EditKey::Home},     {"end", EditKey::End},
    {"enter", EditKey::Enter},         {"tab", EditKey::Tab},
};

// The whole word must be one finite number: "1.5s" is refused because stod uses 3 of its 4
// characters, "inf" because of isfinite. stod throws when there is no number or it is out of
// range, and the catch turns that into false.
bool ToNumber(const std::string& s, double& out) {
  try {
    size_t used = 0;
    out = std::stod(s, &used);
    return used == s.size() && std::isfinite(out);
  } catch (...) {
    return false;
  }
}

// Positions, rotations and scales are the node's own (local, as the layout
// gives them); "rect" is where it is drawn, in script coordinates.
nlohmann::json DumpNode(const Screen& screen, const Node& n) {
  nlohmann::json j;
  j["name"] = n.name;
  j["active"] = n.activeSelf();
  j["onScreen"] = screen.OnScreen(n);
  j["position"] = {n.position.x, n.position.y, n.position.z};
  j["rotation"] = {n.rotation.x, n.rotation.y, n.rotation.z};
  j["scale"] = {n.scale.x, n.scale.y, n.scale.z};
  glm::vec2 lo, hi;
  screen.ScreenRectOf(n, lo, hi);
  // Screen y grows upward here, so the top-left corner takes the low x and the high y before the
  // flip. Width and height are the same either way round.
  glm::vec2 topLeft = Input::ToTopLeft({lo.x, hi.y});
  j["rect"] = {topLeft.x, topLeft.y, hi.x - lo.x, hi.y - lo.y};
  if (auto behaviours = screen.BehavioursOn(n); !behaviours.empty()) {
    j["behaviours"] = nlohmann::json::array();
    for (auto* b : behaviours) j["behaviours"].push_back(b->TypeName());
  }
  if (auto* s = n.Get<Sprite>()) j["sprite"] = s->CurrentName();
  if (auto* t = n.Get<TextLabel>()) j["text"] = t->Committed();
  if (n.Get<Button>()) j["button"] = true;
  // Set before the loop so that a leaf gets an empty array too, not a missing key.
  j["children"] = nlohmann::json::array();
  for (auto& c : n.children()) j["children"].push_back(DumpNode(screen, *c));
  return j;
}
}  // namespace

ScriptRunner::ScriptRunner(Engine& engine, FrameFn frame, double frameTime)
    : engine_(engine), frame_(std::move(frame)), frameTime_(frameTime) {}

ScriptRunner::~ScriptRunner() = default;

// A later command of the same name replaces the earlier one. A built-in name can be taken over as
// well, since Begin looks here first, but Load still applies the built-in's argument counts.
void ScriptRunner::AddCommand(std::string name, Command c) {
  extra_[std::move(name)] = std::move(c);
}

std::vector<std::string> ScriptRunner::Tokenize(const std::string& line) {
  std::vector<std::string> out;
  size_t i = 0;
  while (i < line.size()) {
    if (std::isspace(static_cast<unsigned char>(line[i]))) {
      ++i;
      continue;
    }
    // A # starts a comment only where a word would begin: in a#b it is part of the word, and
    // inside quotes it is plain text.
    if (line[i] == '#') break;
    std::string word;
    if (line[i] == '"') {
      size_t end = line.find('"', i + 1);
      // An unclosed quote takes the rest of the line. There are no escapes, and "" gives an empty
      // word, which is how compose is told to clear.
      if (end == std::string::npos) end = line.size();
      word = line.substr(i + 1, end - i - 1);
      i = end + 1;
    } else {
      while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i])))
        word += line[i++];
    }
    out.push_back(word);
  }
  return out;
}

bool ScriptRunner::Load(const std::string& text, std::string* error) {
  lines_.clear();
  int number = 0;
  for (size_t at = 0; at < text.size();) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    const std::string raw = text.substr(at, end - at);
    at = end + 1;
    // Blank and comment lines count too, so the number in a message matches the line in the script
    // file.
    ++number;
    auto words = Tokenize(raw);
    if (words.empty()) continue;
    const std::string& cmd = words[0];
    size_t argc = words.size() - 1;
    auto it = kArity.find(cmd);
    bool known = it != kArity.end() || extra_.count(cmd);
    if (!known) {
      if (error) *error = "line " + std::to_string(number) + ": unknown command '" + cmd + "'";
      return false;
    }
    if (it != kArity.end() && (argc < it->second.first || argc > it->second.second)) {
      if (error)
        *error = "line " + std::to_string(number) + ": wrong number of arguments to '" + cmd + "'";
      return false;
    }
    // Moving words leaves cmd, a reference into it, without its text, so this has to stay the last
    // use of both.
    lines_.push_back({number, std::move(words)});
  }
  return true;
}

bool ScriptRunner::LoadFile(const std::string& path, std::string* error) {
  auto text = Storage::ReadFile(path);
  if (!text) {
    if (error) *error = "cannot read script " + path;
    return false;
  }
  return Load(*text, error);
}

bool ScriptRunner::Frame() {
  // Once the game has quit, frame_ is not called again, even if an added command keeps asking for
  // frames.
  if (quit_) return false;
  if (!frame_()) quit_ = true;
  return !quit_;
}

int ScriptRunner::Run() {
  while (Step()) {
  }
  return result_;
}

// Commands that need no frame run one after another within a single call; the loop leaves off when
// an op asks for a frame. running_ keeps that op for the next call, which resumes it before it
// looks at another line.
bool ScriptRunner::Step() {
  while (!over_) {
    if (!running_) {
      if (next_ >= lines_.size() || quit_ || stop_) break;
      std::string error;
      running_ = Begin(lines_[next_], error);
      if (!running_) {
        std::fprintf(stderr, "script line %d: %s\n", lines_[next_].number, error.c_str());
        result_ = kFailed;
        break;
      }
    }
    std::string error;
    Progress p = running_(error);
    if (p == kFrame) {
      // The game quitting ends the run without a failure.
      if (!Frame()) running_ = nullptr;
      return true;
    }
    running_ = nullptr;
    if (p == kFail) {
      std::fprintf(stderr, "script line %d: %s\n", lines_[next_].number, error.c_str());
      result_ = kFailed;
      break;
    }
    // Moves on only when the op is done, so while it runs lines_[next_] is still its own line; the
    // failure message above depends on that.
    ++next_;
  }
  over_ = true;
  running_ = nullptr;
  return false;
}

// With a count of 3 the op asks for a frame three times and is done on the fourth call. Zero or
// less is done at once, which makes Frames(0) the op that does nothing.
ScriptRunner::Op ScriptRunner::Frames(long count) {
  return [count, done = 0L](std::string&) mutable {
    if (done >= count) return kDone;
    ++done;
    return kFrame;
  };
}

// Takes two frames, one that sees the pointer down and one that sees it up.
ScriptRunner::Op ScriptRunner::Tap(float x, float y) {
  return [x, y, stage = 0](std::string&) mutable {
    switch (stage++) {
      case 0:
        Input::FeedPointerDown({x, y});
        return kFrame;
      case 1:
        Input::FeedPointerUp({x, y});
        return kFrame;
      default:
        return kDone;
    }
  };
}

// The node is looked up once, as the command begins, and the tap goes to where its centre is then;
// it does not follow a node that moves between press and release.
ScriptRunner::Op ScriptRunner::TapNode(const std::string& name, bool required, std::string& error) {
  Screen* s = engine_.Live();
  Node* found = s ? s->FindOnScreen(name) : nullptr;
  if (!found) {
    if (!required) return Frames(0);
    error = "no visible node named '" + name + "' on \"" + engine_.LiveSceneName() + "\"";
    return nullptr;
  }
  glm::vec2 p = Input::ToTopLeft(s->ScreenPointOf(*found));
  return Tap(p.x, p.y);
}

// Checks before every frame until the condition holds or the time is up.
ScriptRunner::Op ScriptRunner::Until(std::function<bool()> holds, double seconds,
                                     std::string failure) {
  // The clock starts when the command begins. The condition is tested before the time, so it may
  // still come true on the last check, and with 0 seconds it gets one check and no frame.
  double deadline = Time::Now() + seconds;
  return [holds = std::move(holds), deadline, failure = std::move(failure)](std::string& error) {
    if (holds()) return kDone;
    if (Time::Now() + kTimeEpsilon >= deadline) {
      error = failure;
      return kFail;
    }
    return kFrame;
  };
}

// The cursor only moves forward, and a match uses up its line. With lines A, B in the log,
// expecting B and then A fails unless A is logged again, and expecting the same text twice needs
// two lines.
bool ScriptRunner::LogSince(const std::string& text) {
  auto& lines = log_.Lines();
  for (; logCursor_ < lines.size(); ++logCursor_)
    if (lines[logCursor_].find(text) != std::string::npos) {
      ++logCursor_;
      return true;
    }
  return false;
}

bool ScriptRunner::NodeHolds(const std::string& cmd, const Args& args) const {
  const std::string& name = args[0];
  Screen* s = engine_.Live();
  // With no live screen nothing can be visible, so expect-hidden holds and the other two do not.
  if (!s) return cmd == "expect-hidden";
  if (cmd == "expect-visible") return s->FindOnScreen(name) != nullptr;
  if (cmd == "expect-hidden") return s->FindOnScreen(name) == nullptr;
  // A label's text is checked wherever it is, as long as it is shown.
  Node* active = nullptr;
  // The first active node of that name in walk order decides; if it has no label the check fails,
  // even when a later namesake has the text.
  s->Root().Walk([&](Node& n) {
    if (!active && n.name == name && n.ActiveInHierarchy()) active = &n;
  });
  auto* label = active ? active->Get<TextLabel>() : nullptr;
  return label && label->Committed() == args[1];
}

bool ScriptRunner::Dump(const std::string& file, std::string& error) {
  Screen* s = engine_.Live();
  // With no live screen the file holds an empty object.
  nlohmann::json j = s ? DumpNode(*s, s->Root()) : nlohmann::json::object();
  if (!Storage::WriteFileAtomic(file, j.dump(2) + "\n")) {
    error = "cannot write " + file;
    return false;
  }
  return true;
}

ScriptRunner::Op ScriptRunner::Begin(const Line& line, std::string& error) {
  const Args& w = line.words;
  const std::string& cmd = w[0];
  Args args(w.begin() + 1, w.end());
  // Commands that take no frame run now; their op only reports the outcome.
  auto now = [](bool ok, std::string why) -> Op {
    return [ok, why = std::move(why)](std::string& e) {
      if (ok) return kDone;
      e = why;
      return kFail;
    };
  };
  // An added command runs to its end right here, inside Begin, including the frames it asks for
  // through Frame().
  if (auto it = extra_.find(cmd); it != extra_.end()) {
    std::string why;
    bool ok = it->second(args, why);
    return now(ok, why);
  }

  std::vector<double> num;
  // Fills num from the given argument on. On a bad word it sets error, and the caller returns an
  // empty op, which Step reports as a failure.
  auto numbers = [&](size_t from, size_t count) {
    num.clear();
    for (size_t i = from; i < from + count && i < args.size(); ++i) {
      double v;
      if (!ToNumber(args[i], v)) {
        error = "'" + args[i] + "' is not a number";
        return false;
      }
      num.push_back(v);
    }
    return true;
  };
  // One frame with this input.
  auto withInput = [](std::function<void()> feed) -> Op {
    // The feed waits for the first call; the second call comes after the frame and ends the
    // command. Feeds capture by value because Begin's locals are gone by then.
    return [feed = std::move(feed), fed = false](std::string&) mutable {
      if (fed) return kDone;
      feed();
      fed = true;
      return kFrame;
    };
  };
  double seconds = 10.0;
  if (cmd == "wait") {
    if (!numbers(0, 1)) return nullptr;
    // Rounds up to whole frames: at 1/60 s a frame, 0.51 s is 30.6 and becomes 31. Taking off 1e-9
    // keeps a quotient like 30.0000000001, a rounding error, from costing an extra frame.
    return Frames(long(std::ceil(num[0] / frameTime_ - 1e-9)));
  }
  if (cmd == "frames") {
    if (!numbers(0, 1)) return nullptr;
    // Cuts off a fraction: 2.9 runs 2 frames.
    return Frames(long(num[0]));
  }
  if (cmd == "press" || cmd == "move" || cmd == "release" || cmd == "tap") {
    if (!numbers(0, 2)) return nullptr;
    glm::vec2 p(num[0], num[1]);
    if (cmd == "tap") return Tap(p.x, p.y);
    if (cmd == "press") return withInput([p] { Input::FeedPointerDown(p); });
    if (cmd == "move") return withInput([p] { Input::FeedPointerMove(p); });
    return withInput([p] { Input::FeedPointerUp(p); });
  }
  if (cmd == "swipe") {
    if (!numbers(0, 5)) return nullptr;
    glm::vec2 a(num[0], num[1]), b(num[2], num[3]);
    // At least one step, so a time of 0 still moves and the division below has no zero divisor.
    // 0.1 s at 1/60 s a frame gives 6 moves, 8 frames with down and up, and the third move is
    // halfway.
    long steps = std::max(1L, long(std::ceil(num[4] / frameTime_ - 1e-9)));
    // Down, one move per step, up: a frame after each.
    return [a, b, steps, step = 0L](std::string&) mutable {
      if (step == 0)
        Input::FeedPointerDown(a);
      else if (step <= steps)
        Input::FeedPointerMove(a + (b - a) * (float(step) / float(steps)));
      else if (step == steps + 1)
        Input::FeedPointerUp(b);
      else
        return kDone;
      ++step;
      return kFrame;
    };
  }
  if (cmd == "tap-node") return TapNode(args[0], true, error);
  if (cmd == "tap-if-visible") return TapNode(args[0], false, error);
  if (cmd == "key") {
    if (args[0] == "escape") return withInput([] { Input::FeedEscape(); });
    if (args[0] == "paste") return withInput([] { TextInput::FeedPaste(); });
    if (auto edit = kEditKeys.find(args[0]); edit != kEditKeys.end())
      return withInput([key = edit->second] { TextInput::FeedKey(key); });
    error = "unknown key '" + args[0] +
            "' (escape, backspace, delete, left, right, home, end, enter, tab, paste)";
    return nullptr;
  }
  if (cmd == "type") return withInput([text = args[0]] { TextInput::FeedText(text); });
  if (cmd == "compose") return withInput([text = args[0]] { TextInput::FeedComposition(text); });
  if (cmd == "clipboard") {
    // Set without a frame, so a key paste on the next line already finds it.
    TextInput::SetClipboardText(args[0]);
    return now(true, {});
  }
  if (cmd == "expect-log" || cmd == "expect-screen") {
    if (args.size() > 1) {
      if (!numbers(1, 1)) return nullptr;
      seconds = num[0];
    }
    const std::string within = " within " + std::to_string(seconds) + " s";
    const std::string what = args[0];
    if (cmd == "expect-log")
      return Until([this, what] { return LogSince(what); }, seconds,
                   "expected a log line containing \"" + what + "\"" + within);
    // The failure names the screen that is live when the time runs out.
    return [this, what, within,
            inner = Until([this, what] { return engine_.LiveSceneName() == what; }, seconds, {})](
               std::string& e) {
      Progress p = inner(e);
      if (p == kFail)
        e = "expected screen \"" + what + "\"" + within + ", but \"" + engine_.LiveSceneName() +
            "\" is live";
      return p;
    };
  }
  if (cmd == "expect-visible" || cmd == "expect-hidden" || cmd == "expect-text") {
    // The optional time follows the text for expect-text: in "expect-text score 10 2" it is
    // args[2].
    size_t timeAt = cmd == "expect-text" ? 2 : 1;
    if (args.size() > timeAt) {
      if (!numbers(timeAt, 1)) return nullptr;
      seconds = num[0];
    } else {
      seconds = 0.0;  // as things stand now
    }
    std::string what = cmd == "expect-visible"  ? "visible"
                       : cmd == "expect-hidden" ? "hidden"
                                                : "showing \"" + args[1] + "\"";
    std::string within = " within " + std::to_string(seconds) + " s";
    return [this, cmd, args, what, within,
            inner = Until([this, cmd, args] { return NodeHolds(cmd, args); }, seconds, {})](
               std::string& e) {
      // Until gets an empty failure text; the message is put together here so that it names the
      // scene live at the time of failure.
      Progress p = inner(e);
      if (p == kFail)
        e = "expected node '" + args[0] + "' " + what + within + " on \"" +
            engine_.LiveSceneName() + "\"";
      return p;
    };
  }
  if (cmd == "dump") {
    std::string why;
    bool ok = Dump(args[0], why);
    return now(ok, why);
  }
  if (cmd == "quit") {
    // Ends the script, not the game: Step sees stop_ before it begins another line, and the result
    // stays kFinished.
    stop_ = true;
    return Frames(0);
  }
  // Reached by a name that has an entry in kArity but no branch above.
  error = "unknown command '" + cmd + "'";
  return nullptr;
}

}  // namespace engine
