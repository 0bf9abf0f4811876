#include "shell/labels.h"

#include <string>

#include "content/language_manager.h"
#include "core/player_manager.h"
#include "engine/layout.h"

namespace {
engine::TextLabel* OwnLabel(engine::FieldBinder& b, engine::Node& n, const char* who) {
  auto* label = n.Get<engine::TextLabel>();
  if (!label) b.Error("node '" + n.name + "' has no text label for " + who);
  return label;
}
}  // namespace

void TextBox::Bind(engine::FieldBinder& b) {
  b.Int("which", which);
  label_ = OwnLabel(b, node(), "TextBox");
}

void TextBox::Update() {
  std::string want = LanguageManager::GetInstance().GetOtherString(which);
  if (label_->text != want) label_->SetAndCommit(std::move(want));
}

void NumberOfPlayersText::Bind(engine::FieldBinder& b) {
  label_ = OwnLabel(b, node(), "NumberOfPlayersText");
}

void NumberOfPlayersText::Update() {
  std::string want = std::to_string(PlayerManager::GetInstance().GetNumberOfPlayers());
  if (label_->text != want) label_->SetAndCommit(std::move(want));
}

void JokersText::Bind(engine::FieldBinder& b) {
  b.Int("playerNumber", playerNumber);
  label_ = node().Get<engine::TextLabel>();  // a tile without a label shows nothing
}

void JokersText::Update() {
  if (!label_) return;
  Player* p = PlayerManager::GetInstance().GetPlayer(playerNumber);
  if (!p) return;
  label_->SetAndCommit(std::to_string(p->jokers));
}
