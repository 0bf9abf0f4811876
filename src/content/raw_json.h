#pragma once
// A small JSON reader that keeps strings raw: a string's text is taken
// character for character from between its quotes, and it ends at the first
// double quote not directly preceded by a backslash. Escapes are left for the
// caller (card texts decode them once per handed-out text; the manifest keeps
// them as they are). Card files and the manifest both follow this rule, which
// no ordinary JSON library implements.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace content {

struct RawMember;

struct RawValue {
  enum class Kind { Null, Bool, Number, String, Array, Object };
  Kind kind = Kind::Null;
  std::string text;                // a string's raw text, a number's or literal's spelling
  std::vector<RawValue> items;     // Array
  std::vector<RawMember> members;  // Object, in document order

  bool IsString() const { return kind == Kind::String; }
  // The first member of that raw name, or null.
  const RawValue* Member(std::string_view name) const;
};

// A named struct rather than std::pair: a vector may hold a type that is not
// complete yet, but std::pair<std::string, RawValue> inside RawValue may not
// be instantiated (libstdc++ refuses it under clang).
struct RawMember {
  std::string name;  // raw, escapes kept
  RawValue value;
};

// Arrays and objects nested deeper than this are refused (no stack overflow on
// a hostile manifest).
inline constexpr int kRawJsonMaxDepth = 64;

// Parses the whole text as one JSON value with surrounding whitespace. On
// failure returns nothing and sets error to a short reason with its offset.
std::optional<RawValue> ParseRawJson(std::string_view text, std::string* error = nullptr);

}  // namespace content
