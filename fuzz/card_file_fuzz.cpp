// The card-file reader on any bytes: byte-order marks and UTF-16, UTF-8
// repair, the raw JSON array and the escapes of each entry.
#include <cstdint>
#include <string>
#include <string_view>

#include "content/card_file.h"
#include "content/escapes.h"
#include "content/text_encoding.h"
#include "engine/log.h"
#include "fuzz_check.h"

namespace {

bool HasByteOrderMark(std::string_view b) {
  return b.starts_with("\xEF\xBB\xBF") || b.starts_with("\xFF\xFE") || b.starts_with("\xFE\xFF");
}

// Well-formed UTF-8 as UTF-16 behind its byte-order mark.
std::string Utf16WithMark(std::string_view utf8, bool bigEndian) {
  std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  auto unit = [&](uint32_t u) {
    char hi = char(u >> 8), lo = char(u & 0xFF);
    out += bigEndian ? hi : lo;
    out += bigEndian ? lo : hi;
  };
  for (size_t i = 0; i < utf8.size();) {
    auto c = static_cast<unsigned char>(utf8[i]);
    size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    uint32_t cp = n == 1 ? c : n == 2 ? c & 0x1Fu : n == 3 ? c & 0x0Fu : c & 0x07u;
    for (size_t k = 1; k < n; ++k) cp = cp << 6 | (static_cast<unsigned char>(utf8[i + k]) & 0x3Fu);
    i += n;
    if (cp < 0x10000) {
      unit(cp);
    } else {
      unit(0xD800 + ((cp - 0x10000) >> 10));
      unit(0xDC00 + ((cp - 0x10000) & 0x3FF));
    }
  }
  return out;
}

void CheckDecodedEscapes(std::string_view raw) {
  auto text = content::DecodeEscapes(raw);
  if (raw.find('\\') == std::string_view::npos) FUZZ_CHECK(text && *text == raw);
  // Escapes may spell any code, but what a card shows stays well-formed.
  if (text) FUZZ_CHECK(fuzz::IsValidUtf8(*text));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetEchoToStdout(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  // Whatever the bytes, the text handed on is well-formed UTF-8; valid UTF-8
  // without a mark passes unchanged, and anything else counts a replacement.
  const content::DecodedText decoded = content::BytesToUtf8(bytes);
  FUZZ_CHECK(fuzz::IsValidUtf8(decoded.text));
  FUZZ_CHECK(decoded.replaced >= 0 && size_t(decoded.replaced) <= bytes.size());
  if (!HasByteOrderMark(bytes)) {
    const bool valid = fuzz::IsValidUtf8(bytes);
    FUZZ_CHECK(valid == (decoded.replaced == 0));
    if (valid) FUZZ_CHECK(decoded.text == bytes);
  }

  // The same text saved with any of the three marks reads back as it was.
  for (const std::string& saved :
       {"\xEF\xBB\xBF" + decoded.text, Utf16WithMark(decoded.text, false),
        Utf16WithMark(decoded.text, true)}) {
    const content::DecodedText back = content::BytesToUtf8(saved);
    FUZZ_CHECK(back.replaced == 0 && back.text == decoded.text);
  }

  // The escape decoder on the whole text, as if it were one card.
  CheckDecodedEscapes(decoded.text);

  // The reader proper: a list of raw entries, or nothing and one log line.
  engine::LogCapture log;
  const auto list = content::ReadCardList(bytes, "fuzz-input.json");
  if (!list) {
    FUZZ_CHECK(log.Lines().size() == 1);
    return 0;
  }
  FUZZ_CHECK(log.Lines().size() <= 2);  // entries that are not strings, replaced bytes
  for (const content::CardEntry& entry : *list) {
    if (!entry) continue;
    FUZZ_CHECK(fuzz::IsValidUtf8(*entry));
    CheckDecodedEscapes(*entry);
  }
  return 0;
}
