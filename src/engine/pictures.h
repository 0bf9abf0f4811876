#pragma once
// The picture collections: resources/pictures/<collection>/<name>.png. Names are
// known without loading a single image, so headless runs check them too.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Pictures {
 public:
  static bool Has(std::string_view collection, std::string_view name);
  static std::filesystem::path PathOf(std::string_view collection, std::string_view name);
  static std::vector<std::string> Names(std::string_view collection);
  // Forget the cached listing (tests that make pictures on the fly).
  static void Rescan();
  // Whether the pictures in wants ("collection" or "collection/name" a line)
  // are here. Always so on the desktop; the browser fetches their packs on
  // the first ask and says so once they have come (ask again next frame).
  static bool Ready(std::string_view wants);
};

}  // namespace engine
