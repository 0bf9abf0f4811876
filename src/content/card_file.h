#pragma once
// Reading a card file: a JSON array, each string entry kept raw (escapes are
// decoded later, once per handed-out text).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace content {

// One entry of a card file: the raw text of a string, or nothing for an entry
// that is not a string (it draws as an empty card and stays in its list).
using CardEntry = std::optional<std::string>;
using CardEntries = std::vector<CardEntry>;

// The entries of a card file, or nothing when the bytes are not a JSON array.
// The bytes go through BytesToUtf8 first (byte-order marks, invalid UTF-8
// becomes U+FFFD). Writes one log line naming source when the file yields no
// list, when it had invalid bytes replaced, or when entries are not strings.
std::optional<CardEntries> ReadCardList(std::string_view bytes, std::string_view source);

}  // namespace content
