/*
 * Reads the content manifest, a JSON array of file records, into ManifestEntry values and writes
 * such values back as JSON. A body that is not an array yields nothing, while a bad record is
 * logged and skipped so that the others still count. Each kept entry has passed both IsUsableKey
 * and IsMd5Digest.
 */
#include "content/manifest.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "content/raw_json.h"
#include "engine/log.h"
#include "engine/storage.h"

namespace content {
namespace {

// The slash is left out because IsUsableKey splits on it first; a backslash, colon, space or
// non-ASCII byte makes a key unusable.
bool KeyChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
         c == '_' || c == '-' || c == '~' || c == '+';
}

// Clamping comes before the cast because converting a double outside int32_t's range is undefined
// behaviour. 12.9 gives 12, 3e9 gives the largest int32_t, and a number too big for a double gives
// 0.
int32_t TruncatedSize(const std::string& number) {
  double v = std::strtod(number.c_str(), nullptr);
  if (!std::isfinite(v)) return 0;
  v = std::trunc(v);
  if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return int32_t(v);
}

std::string Quoted(std::string_view s) {
  // Our keys and digests hold no quote or backslash; anything else is escaped
  // so the manifest stays valid JSON.
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

}  // namespace

bool IsUsableKey(std::string_view key) {
  if (key.empty() || key.size() > 1024 || key == engine::Settings::kFileName) return false;
  // Compares the first segment only, and the whole key when it has no slash, so the folder's own
  // name is refused as well as what lies under it.
  if (key.substr(0, key.find('/')) == kOwnCardsFolder) return false;
  size_t start = 0;
  for (;;) {
    size_t end = key.find('/', start);
    std::string_view seg = key.substr(start, end == std::string_view::npos ? end : end - start);
    // An empty segment comes from a leading, trailing or doubled slash; "." and ".." are refused
    // so that a key can't climb out of its folder.
    if (seg.empty() || seg == "." || seg == "..") return false;
    for (char c : seg)
      if (!KeyChar(c)) return false;
    if (end == std::string_view::npos) return true;
    start = end + 1;
  }
}

bool IsMd5Digest(std::string_view etag) {
  if (etag.size() != 32) return false;
  for (char c : etag)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) return false;
  return true;
}

std::optional<std::vector<ManifestEntry>> ParseManifest(std::string_view body) {
  std::string error;
  auto doc = ParseRawJson(body, &error);
  if (!doc || doc->kind != RawValue::Kind::Array) {
    engine::Log::Write("Manifest is not a JSON array" + (error.empty() ? "" : ": " + error));
    return std::nullopt;
  }
  std::vector<ManifestEntry> entries;
  for (size_t i = 0; i < doc->items.size(); ++i) {
    // Counts accepted entries, not array positions, so skipped records don't use up the limit.
    if (entries.size() == kMaxManifestEntries) {
      engine::Log::Write("Manifest lists more than " + std::to_string(kMaxManifestEntries) +
                         " files; the rest are skipped");
      break;
    }
    const RawValue& e = doc->items[i];
    const std::string where = "Manifest entry " + std::to_string(i);
    if (e.kind != RawValue::Kind::Object) {
      engine::Log::Write(where + " is not an object; skipped");
      continue;
    }
    const RawValue* key = e.Member("Key");
    const RawValue* etag = e.Member("ETag");
    if (!key || !key->IsString() || !etag || !etag->IsString()) {
      engine::Log::Write(where + " lacks a Key or an ETag; skipped");
      continue;
    }
    // Guards the subtraction below: size() is unsigned, and size() - 4 would wrap round for a
    // shorter text.
    if (etag->text.size() < 4) {
      engine::Log::Write(where + " (" + key->text +
                         ") has an ETag shorter than 4 characters; skipped");
      continue;
    }
    ManifestEntry m;
    m.Key = key->text;
    // The text is still raw, so the quotes round the digest are two characters each, a backslash
    // and a quote: 36 characters leave 32. WriteManifest puts the same four back.
    m.ETag = etag->text.substr(2, etag->text.size() - 4);
    if (!IsUsableKey(m.Key)) {
      engine::Log::Write(where + " has an unusable Key '" + m.Key + "'; skipped");
      continue;
    }
    if (!IsMd5Digest(m.ETag)) {
      engine::Log::Write(where + " (" + m.Key + ") has an ETag that is not an MD5 digest; skipped");
      continue;
    }
    // The remaining texts are optional: a member that is absent or not a string becomes the empty
    // string and the entry is kept.
    auto text = [&](const char* name) {
      const RawValue* v = e.Member(name);
      return v && v->IsString() ? v->text : std::string();
    };
    m.BucketName = text("BucketName");
    m.LastModified = text("LastModified");
    m.Owner = text("Owner");
    if (const RawValue* size = e.Member("Size"); size && size->kind == RawValue::Kind::Number)
      m.Size = TruncatedSize(size->text);
    entries.push_back(std::move(m));
  }
  return entries;
}

std::string WriteManifest(const std::vector<ManifestEntry>& entries) {
  std::string out = "[";
  for (size_t i = 0; i < entries.size(); ++i) {
    const ManifestEntry& m = entries[i];
    out += i ? ",\n " : "\n ";
    // The digest goes out without Quoted because its escaped quotes are written here by hand; this
    // relies on ETag holding only hexadecimal digits, as ParseManifest ensures for its entries.
    out += "{\"ETag\":\"\\\"" + m.ETag + "\\\"\",\"BucketName\":" + Quoted(m.BucketName) +
           ",\"Key\":" + Quoted(m.Key) + ",\"LastModified\":" + Quoted(m.LastModified) +
           ",\"Owner\":" + Quoted(m.Owner) + ",\"Size\":" + std::to_string(m.Size) + "}";
  }
  out += entries.empty() ? "]\n" : "\n]\n";
  return out;
}

}  // namespace content
