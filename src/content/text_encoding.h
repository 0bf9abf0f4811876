#pragma once
// Turning the bytes of a card file into UTF-8 text: a leading byte-order mark
// selects UTF-8, UTF-16 LE or UTF-16 BE; bytes that are not valid UTF-8 become
// U+FFFD, so everything after this point holds well-formed UTF-8.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/text_input.h"

namespace content {

// The engine's encoder: surrogates and values past U+10FFFF become U+FFFD.
using engine::AppendUtf8;

struct DecodedText {
  std::string text;
  int replaced = 0;  // invalid sequences replaced by U+FFFD
};

// Strips a UTF-8 byte-order mark, or converts UTF-16 marked by its BOM; then
// repairs invalid UTF-8 (an odd last byte of UTF-16 or an unpaired surrogate
// counts as one replacement as well).
DecodedText BytesToUtf8(std::string_view bytes);

}  // namespace content
