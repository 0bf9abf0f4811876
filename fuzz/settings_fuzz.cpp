// The settings reader on any bytes, and the writer on any stored value: a
// saved file always reads back as what was saved.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/log.h"
#include "engine/storage.h"
#include "fuzz_check.h"

using engine::Settings;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetEchoToStdout(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  if (const auto values = Settings::ParseText(bytes)) {
    const auto again = Settings::ParseText(Settings::FileText(*values));
    FUZZ_CHECK(again && *again == *values);
  }

  // Any key and value a caller stores (here: the bytes split in two) can be
  // saved and read back; well-formed UTF-8 comes back unchanged.
  const std::string key(bytes.substr(0, size / 2)), value(bytes.substr(size / 2));
  const auto stored = Settings::ParseText(Settings::FileText({{key, value}}));
  FUZZ_CHECK(stored && stored->size() == 1);
  const auto& [k, v] = *stored->begin();
  FUZZ_CHECK(fuzz::IsValidUtf8(k) && fuzz::IsValidUtf8(v));
  if (fuzz::IsValidUtf8(key)) FUZZ_CHECK(k == key);
  if (fuzz::IsValidUtf8(value)) FUZZ_CHECK(v == value);
  return 0;
}
