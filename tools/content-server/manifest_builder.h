#pragma once
// The manifest of a folder of card files: one entry per file, its Key the
// path relative to the folder. The live server and --write-manifest both use
// this, so a static host gets exactly what the server would have answered.
#include <filesystem>
#include <string>
#include <vector>

#include "content/manifest.h"

namespace contentserver {

inline constexpr const char* kManifestPath = "/Prod/api/s3proxy";
inline constexpr const char* kBucketName = "quorvel";

// Every regular file under dir whose relative path the game would accept as a
// Key, sorted by Key. Hidden files (a segment starting with ".") are left out;
// other files with unusable names are left out and listed in skipped.
std::vector<ManifestEntry> BuildManifest(const std::filesystem::path& dir,
                                         const std::string& bucketName = kBucketName,
                                         std::vector<std::string>* skipped = nullptr);

// BuildManifest written in the wire format.
std::string ManifestText(const std::filesystem::path& dir,
                         const std::string& bucketName = kBucketName,
                         std::vector<std::string>* skipped = nullptr);

}  // namespace contentserver
