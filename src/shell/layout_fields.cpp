/*
 * Reads enum fields from the layout by name, with one template doing the work for each enum's own
 * parser.
 */
#include "shell/layout_fields.h"

#include <string>

namespace {
template <typename T, typename Parse>
void NamedField(engine::FieldBinder& b, std::string_view field, T& out, Parse parse) {
  std::string name;
  b.String(field, name);
  // An empty name leaves out as it was, so the caller's default stays; only an unknown name is an
  // error.
  if (name.empty()) return;
  if (auto v = parse(name))
    out = *v;
  else
    b.Error("field '" + std::string(field) + "' has unknown value '" + name + "'");
}
}  // namespace

void GameTypeField(engine::FieldBinder& b, std::string_view field, GameType& out) {
  NamedField(b, field, out, ParseGameType);
}
void GameField(engine::FieldBinder& b, std::string_view field, Game& out) {
  NamedField(b, field, out, ParseGame);
}
void GameModeField(engine::FieldBinder& b, std::string_view field, GameMode& out) {
  NamedField(b, field, out, ParseGameMode);
}
