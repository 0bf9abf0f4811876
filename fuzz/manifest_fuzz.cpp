// The manifest reader on any bytes: what it keeps is safe to download and
// store, what it skips is logged, and what the content server writes for the
// kept entries reads back the same.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "content/manifest.h"
#include "content/raw_json.h"
#include "engine/log.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetEchoToStdout(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view body(reinterpret_cast<const char*>(data), size);

  engine::LogCapture log;
  const auto entries = content::ParseManifest(body);
  if (!entries) {
    FUZZ_CHECK(log.Lines().size() == 1);
    return 0;
  }
  FUZZ_CHECK(entries->size() <= content::kMaxManifestEntries);
  for (const ManifestEntry& m : *entries) {
    FUZZ_CHECK(content::IsUsableKey(m.Key));
    FUZZ_CHECK(content::IsMd5Digest(m.ETag));
  }
  // One line for each entry left out, none for the kept ones.
  const auto doc = content::ParseRawJson(body);
  FUZZ_CHECK(doc && doc->kind == content::RawValue::Kind::Array);
  if (doc->items.size() <= content::kMaxManifestEntries)
    FUZZ_CHECK(log.Lines().size() == doc->items.size() - entries->size());

  const auto again = content::ParseManifest(content::WriteManifest(*entries));
  FUZZ_CHECK(again && again->size() == entries->size());
  for (size_t i = 0; i < entries->size(); ++i) {
    const ManifestEntry &a = (*entries)[i], &b = (*again)[i];
    FUZZ_CHECK(a.Key == b.Key && a.ETag == b.ETag && a.Size == b.Size);
    // Members are read raw, so only a text without escapes comes back as it was.
    for (auto [x, y] : {std::pair{&a.BucketName, &b.BucketName},
                        std::pair{&a.LastModified, &b.LastModified}, std::pair{&a.Owner, &b.Owner}})
      if (x->find('\\') == std::string::npos) FUZZ_CHECK(*x == *y);
  }
  return 0;
}
