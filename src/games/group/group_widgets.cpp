#include "games/group/group_widgets.h"

#include <string>

#include "core/player_manager.h"
#include "engine/log.h"

void PlayerCountButton::Bind(engine::FieldBinder& b) {
  b.BehaviourOn("audioEmitter", audioEmitter);
  button_ = engine::OwnButton(b, node(), type_);
}

void PlayerCountButton::Start() {
  button_->Released.Add([this](engine::Button&) { button_ButtonUpEvent(); });
}

void PlayerCountButton::button_ButtonUpEvent() {
  if (audioEmitter) audioEmitter->PlayClick();
  step_();
}

MoreButton::MoreButton()
    : PlayerCountButton("MoreButton",
                        [] { PlayerManager::GetInstance().IncreaseNumberOfPlayers(); }) {}

LessButton::LessButton()
    : PlayerCountButton("LessButton",
                        [] { PlayerManager::GetInstance().DecreaseNumberOfPlayers(); }) {}

void NumberOfPlayersText::Bind(engine::FieldBinder& b) {
  label_ = engine::OwnLabel(b, node(), "NumberOfPlayersText");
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

namespace {
// name with the first `from` replaced by `to`.
std::string Swapped(const std::string& name, const std::string& from, const std::string& to) {
  std::string out = name;
  if (auto at = out.find(from); at != std::string::npos) out.replace(at, from.size(), to);
  return out;
}
}  // namespace

void ChooseCharacter::Bind(engine::FieldBinder& b) {
  button_ = engine::OwnButton(b, node(), "ChooseCharacter");
  sprite_ = node().Get<engine::Sprite>();
  if (!sprite_) b.Error("node '" + node().name + "' has no sprite for ChooseCharacter");
}

void ChooseCharacter::Start() {
  button_->Released.Add([this](engine::Button&) { button_ButtonUpEvent(); });
}

void ChooseCharacter::button_ButtonUpEvent() {
  chosen = !chosen;
  if (chosen) group = PlayerManager::GetInstance().GetGroup();
  engine::Log::Write("character clicked group is " + std::to_string(group));
}

void ChooseCharacter::Update() {
  const std::string& name = sprite_->CurrentName();
  const bool isFree = name.find("choose") != std::string::npos;
  const bool isChosen = name.find("chosen") != std::string::npos;
  if (chosen && isFree) {
    engine::Log::Write("Switching sprite to chosen");
    sprite_->SetSprite(Swapped(name, "choose", "chosen"));
  } else if (!chosen && isChosen) {
    engine::Log::Write("Switching sprite to choose");
    sprite_->SetSprite(Swapped(name, "chosen", "choose"));
  }
}

void RegisterGroupWidgets() {
  engine::RegisterBehaviourType<NumberOfPlayersText>("NumberOfPlayersText");
  engine::RegisterBehaviourType<JokersText>("JokersText");
  engine::RegisterBehaviourType<MoreButton>("MoreButton");
  engine::RegisterBehaviourType<LessButton>("LessButton");
  engine::RegisterBehaviourType<ChooseCharacter>("ChooseCharacter");
}
