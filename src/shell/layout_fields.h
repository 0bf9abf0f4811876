#pragma once
// Layout fields of the game's own types, given by name ("Hen", "Jokers"). A
// misspelt name is a layout error, reported when the screen loads.
#include <string_view>

#include "core/enums.h"
#include "engine/layout.h"
#include "engine/widgets.h"

void GameTypeField(engine::FieldBinder& b, std::string_view field, GameType& out);
void GameField(engine::FieldBinder& b, std::string_view field, Game& out);
void GameModeField(engine::FieldBinder& b, std::string_view field, GameMode& out);

using engine::OwnButton;
