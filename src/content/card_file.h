#pragma once
// Reading a card file: a JSON array of strings, each entry kept raw (escapes
// are decoded later, once per handed-out text).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace content {

// The entries of a card file, or nothing when the bytes are not a JSON array
// of strings. The bytes go through BytesToUtf8 first (byte-order marks,
// invalid UTF-8 becomes U+FFFD). Writes one log line naming source when the
// file yields no list, or when it had invalid bytes replaced.
std::optional<std::vector<std::string>> ReadCardList(std::string_view bytes,
                                                     std::string_view source);

}  // namespace content
