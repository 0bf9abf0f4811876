/*
 * Walks a folder and turns each file with an acceptable relative path into a manifest entry
 * carrying the MD5 digest, size and time of that file. BuildManifest() filters, reads and sorts;
 * ManifestText() hands its result to the wire-format writer. No state is kept between calls, so
 * each one reads and hashes the files again.
 */
#include "manifest_builder.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <limits>

#include "engine/md5.h"
#include "engine/storage.h"

namespace fs = std::filesystem;

namespace contentserver {
namespace {

std::string IsoTime(fs::file_time_type t) {
  // The file clock may count from another epoch and in finer steps than the system clock, hence
  // the conversion and then the cast. Fractions of a second are dropped: the text always ends in
  // ".000Z".
  auto sys = std::chrono::file_clock::to_sys(t);
  std::time_t secs = std::chrono::system_clock::to_time_t(
      std::chrono::time_point_cast<std::chrono::system_clock::duration>(sys));
  std::tm tm{};
  gmtime_r(&secs, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%S.000Z", &tm);
  return buf;
}

bool Hidden(const fs::path& relative) {
  // Every segment counts, so a plain file inside a dot folder is hidden too. The path must be
  // relative, or a dot folder above dir would hide everything.
  for (auto& part : relative)
    if (!part.empty() && part.string()[0] == '.') return true;
  return false;
}

}  // namespace

std::vector<ManifestEntry> BuildManifest(const fs::path& dir, const std::string& bucketName,
                                         std::vector<std::string>* skipped) {
  std::vector<ManifestEntry> entries;
  std::error_code ec;
  // The error_code overloads keep the walk from throwing. Errors from the calls in the body do not
  // end it, since increment() sets ec afresh; a folder that cannot be opened gives an empty list.
  for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    fs::path relative = it->path().lexically_relative(dir);
    if (Hidden(relative)) continue;
    // The generic form uses forward slashes on every platform, as the URL path does.
    std::string key = relative.generic_string();
    if (!content::IsUsableKey(key)) {
      if (skipped) skipped->push_back(key);
      continue;
    }
    auto bytes = engine::Storage::ReadFile(it->path());
    if (!bytes) {
      if (skipped) skipped->push_back(key);
      continue;
    }
    ManifestEntry m;
    m.Key = key;
    m.ETag = engine::Md5Hex(*bytes);
    m.BucketName = bucketName;
    m.LastModified = IsoTime(it->last_write_time(ec));
    m.Owner = "content-server";
    // Size is a 32-bit field, so a 3 GiB file is recorded as 2147483647 and does not wrap to a
    // negative number.
    m.Size = int32_t(std::min<size_t>(bytes->size(), std::numeric_limits<int32_t>::max()));
    entries.push_back(std::move(m));
  }
  // Directory order is unspecified; sorting gives the same sequence for the same files on any
  // machine.
  std::sort(entries.begin(), entries.end(),
            [](const ManifestEntry& a, const ManifestEntry& b) { return a.Key < b.Key; });
  return entries;
}

std::string ManifestText(const fs::path& dir, const std::string& bucketName,
                         std::vector<std::string>* skipped) {
  return content::WriteManifest(BuildManifest(dir, bucketName, skipped));
}

}  // namespace contentserver
