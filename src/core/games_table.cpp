/*
 * Looks games up by linear search; an unlisted value gets row 0, Classic.
 */
#include "core/games_table.h"

const GameTraits& TraitsOf(Game g) {
  return kGamesTable[size_t(MenuIndexOf(g))];
}

int32_t MenuIndexOf(Game g) {
  for (size_t i = 0; i < kGamesTable.size(); ++i)
    if (kGamesTable[i].game == g) return int32_t(i);
  return 0;
}
