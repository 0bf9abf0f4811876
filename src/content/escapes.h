#pragma once
// Decoding the escapes of a card text, by the rules of regular-expression
// escapes:
//   \n \r \t \f \v \a \b \e      newline, return, tab, form feed, vertical tab,
//                                bell, backspace, escape
//   \xHH, \uHHHH                 exactly 2 / 4 hexadecimal digits
//   \0 .. \7                     octal, at most three digits, modulo 256
//   \cX                          control character; a letter counts in upper
//                                case, X's code minus 64 must be 0..31
//   \ + not a letter, digit, _   that character (\\ \" \/ \%)
//   \ + other letter, 8, 9, _    error
//   a lone \ at the very end     dropped
// Character codes are written as UTF-8 (\xe9 and \u00e9 both give "é"). A \u
// high surrogate directly followed by a \u low surrogate makes one character;
// a lone surrogate becomes U+FFFD. Any character that is not ASCII stands for
// itself after a backslash.
#include <optional>
#include <string>
#include <string_view>

namespace content {

// The decoded text, or nothing when an escape is in error.
std::optional<std::string> DecodeEscapes(std::string_view raw);

}  // namespace content
