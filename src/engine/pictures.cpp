/*
 * Answers which pictures a collection holds from a listing of its folder, read once and kept in a
 * static map. Has and Names go through Listing, which fills the map on the first ask; PathOf only
 * builds a path and never looks at the disk. Files added later stay unseen until Rescan empties
 * the map.
 */
#include "engine/pictures.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/storage.h"

namespace engine {
namespace {
std::map<std::string, std::set<std::string>, std::less<>>& Cache() {
  static std::map<std::string, std::set<std::string>, std::less<>> c;
  return c;
}

const std::set<std::string>& Listing(std::string_view collection) {
  auto& cache = Cache();
  auto it = cache.find(collection);
  if (it != cache.end()) return it->second;
  std::set<std::string> names;
  std::error_code ec;
  auto dir = Storage::ResourcesDir() / "pictures" / std::string(collection);
  // With ec given, a missing folder yields no entries instead of throwing, and that empty listing
  // is cached too.
  for (auto& e : std::filesystem::directory_iterator(dir, ec))
    if (e.path().extension() == ".png") names.insert(e.path().stem().string());
  return cache.emplace(std::string(collection), std::move(names)).first->second;
}
}  // namespace

bool Pictures::Has(std::string_view collection, std::string_view name) {
  auto& l = Listing(collection);
  return l.find(std::string(name)) != l.end();
}

std::filesystem::path Pictures::PathOf(std::string_view collection, std::string_view name) {
  return Storage::ResourcesDir() / "pictures" / std::string(collection) /
         (std::string(name) + ".png");
}

std::vector<std::string> Pictures::Names(std::string_view collection) {
  auto& l = Listing(collection);
  return {l.begin(), l.end()};
}

void Pictures::Rescan() {
  Cache().clear();
}

#ifndef __EMSCRIPTEN__
bool Pictures::Ready(std::string_view) {
  return true;  // every picture ships with the game
}
#endif

}  // namespace engine
