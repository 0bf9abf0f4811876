/*
 * Holds the help page's shared state and converts between games, carousel positions and picture
 * names.
 */
#include "shell/help_manager.h"

#include <array>
#include <cctype>

namespace {
// The order is the carousel position; both lookups below read it, so they stay each other's
// inverse.
constexpr std::array<Game, 5> kCarousel = {Game::Classic, Game::Festival, Game::Beach, Game::Hen,
                                           Game::Party};
}

HelpManager* HelpManager::theInstance = nullptr;

HelpManager& HelpManager::GetInstance() {
  if (!theInstance) theInstance = new HelpManager();  // lives for the whole run
  return *theInstance;
}

void HelpManager::ResetForTests() {
  // Assigns over the existing object, so references obtained earlier stay valid.
  GetInstance() = HelpManager();
}

int32_t CarouselIndexOf(Game g) {
  for (size_t i = 0; i < kCarousel.size(); ++i)
    if (kCarousel[i] == g) return int32_t(i);
  return 0;
}

Game GameAtCarouselIndex(int32_t index) {
  if (index < 0 || index >= int32_t(kCarousel.size())) return Game::Classic;
  return kCarousel[size_t(index)];
}

std::string HelpPictureName(Game g, GameMode m, Language l) {
  std::string name = "help_" + std::string(GameName(g)) + "_" + std::string(GameModeName(m)) + "_" +
                     std::string(LanguageName(l));
  // The cast matters because tolower is undefined for negative char values.
  for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
  return name;
}
