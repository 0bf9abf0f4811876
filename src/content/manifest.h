#pragma once
// The content server's manifest: a JSON array of objects, one per published
// file. Members are read raw (escapes not decoded); the "ETag" member's raw
// text is \"<32 hex digits>\" and loses its first two and last two characters.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ManifestEntry {
  std::string ETag;
  std::string BucketName;
  std::string Key;
  std::string LastModified;
  std::string Owner;
  int32_t Size = 0;
};

namespace content {

// A runaway manifest must not keep the splash screen waiting for ever: one
// frame per entry, so entries past this many are skipped.
inline constexpr size_t kMaxManifestEntries = 2000;

// The folder of the data folder that holds the players' own cards: the
// updater never writes in it, whatever a manifest lists.
inline constexpr std::string_view kOwnCardsFolder = "own-cards";

// True when key is a path that stays inside the data folder and may be
// written by the updater: "/"-separated segments of letters, digits and
// . _ - ~ +, none empty, "." or "..", no leading or trailing "/", and neither
// the settings file nor anything in the own-cards folder.
bool IsUsableKey(std::string_view key);

// True for 32 hexadecimal digits (either case).
bool IsMd5Digest(std::string_view etag);

// The entries of a manifest in array order, or nothing (with a log line) when
// it is not a JSON array. An entry that is not an object, lacks a string "Key"
// or "ETag", has an ETag shorter than 4 characters or not a digest after
// trimming, or an unusable Key is skipped with a log line; the others stay.
// The other members are held when present ("Size" is a number truncated to a
// 32-bit integer) and are empty or 0 when missing.
std::optional<std::vector<ManifestEntry>> ParseManifest(std::string_view body);

// The manifest text for these entries, in the server's wire format (the ETag
// written as a quoted string inside the JSON string).
std::string WriteManifest(const std::vector<ManifestEntry>& entries);

}  // namespace content
