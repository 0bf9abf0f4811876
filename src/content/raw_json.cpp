/*
 * Turns JSON text into a tree of RawValue in one pass by recursive descent. Value looks at the
 * first character and hands over to the method for that kind, while Array and Object call Value
 * again for what they hold. All of them share one read position and leave it just past what they
 * consumed. A false return unwinds every level, and Document then builds the error text from the
 * recorded reason and position.
 */
#include "content/raw_json.h"

#include <utility>

namespace content {
namespace {

// Holds only a view, so the text must outlive the reader; the resulting tree owns copies of its
// strings. The position is never rewound, so one reader serves one document.
class Reader {
 public:
  explicit Reader(std::string_view s) : s_(s) {}

  std::optional<RawValue> Document(std::string* error) {
    SkipSpace();
    RawValue v;
    if (!Value(v, 0)) return Fail(error);
    SkipSpace();
    if (i_ != s_.size()) {
      why_ = "unexpected text after the end";
      return Fail(error);
    }
    return v;
  }

 private:
  std::optional<RawValue> Fail(std::string* error) {
    // The offset is where reading stopped, not where the value began: "[1 2]" reports byte 3, the
    // position of the 2.
    if (error) *error = why_ + " at byte " + std::to_string(i_);
    return std::nullopt;
  }
  bool Err(const char* why) {
    why_ = why;
    return false;
  }
  void SkipSpace() {
    while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t' || s_[i_] == '\n' || s_[i_] == '\r'))
      ++i_;
  }
  bool Literal(std::string_view word, RawValue& v, RawValue::Kind kind) {
    // substr clamps at the end of the text, so a cut-off "tru" compares unequal instead of reading
    // past the end.
    if (s_.substr(i_, word.size()) != word) return Err("unknown word");
    v.kind = kind;
    v.text = std::string(word);
    i_ += word.size();
    return true;
  }

  bool Value(RawValue& v, int depth) {
    if (i_ >= s_.size()) return Err("unexpected end");
    switch (s_[i_]) {
      case '"':
        v.kind = RawValue::Kind::String;
        return String(v.text);
      case '[':
        return Array(v, depth + 1);
      case '{':
        return Object(v, depth + 1);
      case 't':
        return Literal("true", v, RawValue::Kind::Bool);
      case 'f':
        return Literal("false", v, RawValue::Kind::Bool);
      case 'n':
        return Literal("null", v, RawValue::Kind::Null);
      default:
        return Number(v);
    }
  }

  // The raw text up to the first quote not directly preceded by a backslash.
  // Raw control characters are not valid JSON inside a string.
  bool String(std::string& out) {
    size_t start = ++i_;
    for (; i_ < s_.size(); ++i_) {
      char c = s_[i_];
      if (c == '"' && (i_ == start || s_[i_ - 1] != '\\')) {
        out.assign(s_.substr(start, i_ - start));
        ++i_;
        return true;
      }
      if (static_cast<unsigned char>(c) < 0x20) return Err("control character in a string");
    }
    return Err("unterminated string");
  }

  bool Number(RawValue& v) {
    size_t start = i_;
    auto digits = [&] {
      size_t n = 0;
      while (i_ < s_.size() && s_[i_] >= '0' && s_[i_] <= '9') ++i_, ++n;
      return n;
    };
    if (i_ < s_.size() && s_[i_] == '-') ++i_;
    // A leading zero ends the integer part. In "01" the number is "0", and the caller then rejects
    // the 1 as unexpected.
    if (i_ < s_.size() && s_[i_] == '0')
      ++i_;
    else if (digits() == 0)
      return Err("unexpected character");
    if (i_ < s_.size() && s_[i_] == '.') {
      ++i_;
      if (digits() == 0) return Err("bad number");
    }
    if (i_ < s_.size() && (s_[i_] == 'e' || s_[i_] == 'E')) {
      ++i_;
      if (i_ < s_.size() && (s_[i_] == '+' || s_[i_] == '-')) ++i_;
      if (digits() == 0) return Err("bad number");
    }
    v.kind = RawValue::Kind::Number;
    v.text.assign(s_.substr(start, i_ - start));
    return true;
  }

  bool Array(RawValue& v, int depth) {
    // A top-level array or object has depth 1, so 64 levels are accepted and the 65th is refused
    // before it recurses.
    if (depth > kRawJsonMaxDepth) return Err("nested too deeply");
    v.kind = RawValue::Kind::Array;
    ++i_;
    SkipSpace();
    if (i_ < s_.size() && s_[i_] == ']') {
      ++i_;
      return true;
    }
    for (;;) {
      SkipSpace();
      // The element is parsed in place. Nested values grow the element's own vectors, not this
      // one, so the reference from back() stays valid during the call.
      v.items.emplace_back();
      if (!Value(v.items.back(), depth)) return false;
      SkipSpace();
      if (i_ >= s_.size()) return Err("unterminated array");
      if (s_[i_] == ',') {
        ++i_;
        continue;
      }
      if (s_[i_] == ']') {
        ++i_;
        return true;
      }
      return Err("expected , or ]");
    }
  }

  bool Object(RawValue& v, int depth) {
    if (depth > kRawJsonMaxDepth) return Err("nested too deeply");
    v.kind = RawValue::Kind::Object;
    ++i_;
    SkipSpace();
    if (i_ < s_.size() && s_[i_] == '}') {
      ++i_;
      return true;
    }
    for (;;) {
      SkipSpace();
      if (i_ >= s_.size() || s_[i_] != '"') return Err("expected a member name");
      std::string name;
      if (!String(name)) return false;
      SkipSpace();
      if (i_ >= s_.size() || s_[i_] != ':') return Err("expected :");
      ++i_;
      SkipSpace();
      RawValue member;
      if (!Value(member, depth)) return false;
      // Duplicate names are all kept in document order; Member searches from the front, so the
      // first one wins.
      v.members.push_back({std::move(name), std::move(member)});
      SkipSpace();
      if (i_ >= s_.size()) return Err("unterminated object");
      if (s_[i_] == ',') {
        ++i_;
        continue;
      }
      if (s_[i_] == '}') {
        ++i_;
        return true;
      }
      return Err("expected , or }");
    }
  }

  std::string_view s_;
  size_t i_ = 0;
  std::string why_ = "unreadable";
};

}  // namespace

const RawValue* RawValue::Member(std::string_view name) const {
  for (auto& [k, v] : members)
    if (k == name) return &v;
  return nullptr;
}

std::optional<RawValue> ParseRawJson(std::string_view text, std::string* error) {
  return Reader(text).Document(error);
}

}  // namespace content
