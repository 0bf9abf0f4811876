/*
 * Connects the set-up buttons to PlayerManager and keeps each character tile's sprite in line with
 * its state. The plus and minus buttons run one shared release handler and differ only in the step
 * function given to their constructor. A tile's tap only flips chosen; its Update notices the
 * mismatch with the sprite's name and swaps the picture.
 */
#include "shell/group_widgets.h"

#include <string>

#include "core/player_manager.h"
#include "engine/log.h"
#include "shell/layout_fields.h"

void PlayerCountButton::Bind(engine::FieldBinder& b) {
  audioEmitter.Bind(b);
  button_ = OwnButton(b, node(), type_);
}

void PlayerCountButton::Start() {
  audioEmitter.Resolve(screen());
  button_->Released.Add([this](engine::Button&) { button_ButtonUpEvent(); });
}

void PlayerCountButton::button_ButtonUpEvent() {
  audioEmitter.PlayClick();
  step_();
}

MoreButton::MoreButton()
    : PlayerCountButton("MoreButton",
                        [] { PlayerManager::GetInstance().IncreaseNumberOfPlayers(); }) {}

LessButton::LessButton()
    : PlayerCountButton("LessButton",
                        [] { PlayerManager::GetInstance().DecreaseNumberOfPlayers(); }) {}

namespace {
// name with the first `from` replaced by `to`.
std::string Swapped(const std::string& name, const std::string& from, const std::string& to) {
  // Works on a copy; a name without `from` comes back unchanged.
  std::string out = name;
  if (auto at = out.find(from); at != std::string::npos) out.replace(at, from.size(), to);
  return out;
}
}  // namespace

void ChooseCharacter::Bind(engine::FieldBinder& b) {
  button_ = OwnButton(b, node(), "ChooseCharacter");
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
  // Neither word contains the other, so a name holding just one of them sets just one flag.
  const bool isFree = name.find("choose") != std::string::npos;
  const bool isChosen = name.find("chosen") != std::string::npos;
  // "tile_choose_a" becomes "tile_chosen_a". Once the name agrees with chosen, neither branch
  // runs, so the swap is not repeated every frame.
  if (chosen && isFree) {
    engine::Log::Write("Switching sprite to chosen");
    sprite_->SetSprite(Swapped(name, "choose", "chosen"));
  } else if (!chosen && isChosen) {
    engine::Log::Write("Switching sprite to choose");
    sprite_->SetSprite(Swapped(name, "chosen", "choose"));
  }
}
