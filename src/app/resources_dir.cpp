/*
 * Starts from the folder of the running binary and tries install paths relative to it, so both
 * finders take what BinaryDir returns.
 */
#include "app/resources_dir.h"

#include <SDL.h>

namespace fs = std::filesystem;

fs::path BinaryDir() {
  char* base = SDL_GetBasePath();
  if (!base) return {};
  fs::path p = base;
  SDL_free(base);
  // SDL ends the path with a separator, which leaves no filename, so parent_path drops just that:
  // "/opt/bin/" becomes "/opt/bin".
  return p.has_filename() ? p : p.parent_path();
}

fs::path FindResourcesDir(const fs::path& binaryDir) {
  auto looksRight = [](const fs::path& dir) {
    // With an error code, a folder that can't be read counts as no match instead of throwing.
    std::error_code ec;
    return fs::is_directory(dir / "layouts", ec);
  };
  // PG_RESOURCES_FROM_BINARY and PG_BUILD_RESOURCES come from CMake.
  if (!binaryDir.empty()) {
    fs::path installed = (binaryDir / PG_RESOURCES_FROM_BINARY).lexically_normal();
    if (looksRight(installed)) return installed;
  }
  return PG_BUILD_RESOURCES;
}

fs::path FindHttpsModule(const fs::path& binaryDir) {
  if (binaryDir.empty()) return {};
  fs::path installed =
      (binaryDir / PG_MODULE_FROM_BINARY / "partygame-https.so").lexically_normal();
  std::error_code ec;
  return fs::is_regular_file(installed, ec) ? installed : fs::path();
}
