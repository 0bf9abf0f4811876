/*
 * Keeps the help page's choice in one shared object and converts between games, carousel positions
 * and picture names.
 */
#include "shell/help_manager.h"

#include <array>
#include <cctype>

#include "core/games_table.h"

HelpManager* HelpManager::theInstance = nullptr;

HelpManager& HelpManager::GetInstance() {
  if (!theInstance) theInstance = new HelpManager();  // lives for the whole run
  return *theInstance;
}

void HelpManager::ResetForTests() {
  // Assigns into the existing object, so references already handed out stay valid.
  GetInstance() = HelpManager();
}

int32_t CarouselIndexOf(Game g) {
  return MenuIndexOf(g);
}

Game GameAtCarouselIndex(int32_t index) {
  // Positions outside the table, such as -1, fall back to Classic.
  if (index < 0 || index >= int32_t(kGamesTable.size())) return Game::Classic;
  return kGamesTable[size_t(index)].game;
}

std::string HelpPictureName(Game g, GameMode m, Language l) {
  std::string name = "help_" + std::string(GameName(g)) + "_" + std::string(GameModeName(m)) + "_" +
                     std::string(LanguageName(l));
  // std::tolower is undefined for negative values, hence the cast.
  for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
  return name;
}
