/*
 * Supplies the small widgets of the set-up dialogs and player rows, which share their data with
 * the game through the PlayerManager singleton. The count buttons change the number of players,
 * and the text widgets poll the roster and show what they find. A character tile only records its
 * choice and group; the game reads those fields to tell when the choice is complete. Bind must
 * come before Start and Update, which use the parts it finds.
 */
#include "games/group/group_widgets.h"

#include <string>

#include "core/player_manager.h"
#include "engine/log.h"
#include "engine/pictures.h"

void PlayerCountButton::Bind(engine::FieldBinder& b) {
  b.BehaviourOn("audioEmitter", audioEmitter);
  button_ = engine::OwnButton(b, node(), type_);
}

void PlayerCountButton::Start() {
  button_->Released.Add([this](engine::Button&) { button_ButtonUpEvent(); });
}

void PlayerCountButton::button_ButtonUpEvent() {
  if (audioEmitter) audioEmitter->PlayClick();
  // The step is given by the derived button's constructor, so More and Less differ only in that
  // function and their type name.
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
  // Compared first, so that the label is committed only when the number changes.
  if (label_->text != want) label_->SetAndCommit(std::move(want));
}

void JokersText::Bind(engine::FieldBinder& b) {
  b.Int("playerNumber", playerNumber);
  label_ = node().Get<engine::TextLabel>();  // a tile without a label shows nothing
}

void JokersText::Update() {
  if (!label_) return;
  Player* p = PlayerManager::GetInstance().GetPlayer(playerNumber);
  // Until the roster has this player, the label keeps its text.
  if (!p) return;
  label_->SetAndCommit(std::to_string(p->jokers));
}

void ChooseCharacter::Bind(engine::FieldBinder& b) {
  button_ = engine::OwnButton(b, node(), "ChooseCharacter");
  sprite_ = node().Get<engine::Sprite>();
  character = node().name;
  if (!sprite_) {
    b.Error("node '" + node().name + "' has no sprite for ChooseCharacter");
    return;
  }
  // Both pictures are checked at binding, so a missing one is reported before a tap needs it.
  for (const char* prefix : {"choose_", "chosen_"})
    if (!engine::Pictures::Has(sprite_->collection, prefix + character))
      b.Error("no picture '" + sprite_->collection + "/" + prefix + character +
              "' for the character tile '" + character + "'");
  // Taken from the picture in the layout: a tile laid out as chosen is corrected by the first
  // Update, since it differs from the chosen flag.
  shownChosen_ = sprite_->CurrentName() == "chosen_" + character;
}

void ChooseCharacter::Start() {
  engine::Node& badge = node().CreateChild("groupBadge", {-118.0f, 118.0f, 0.0f});
  badge_ = &badge.Add<engine::Sprite>();
  badge_->collection = "group";
  badge_->size = {88.0f, 88.0f};
  badge.SetActive(false);
  button_->Released.Add([this](engine::Button&) { button_ButtonUpEvent(); });
}

void ChooseCharacter::button_ButtonUpEvent() {
  chosen = !chosen;
  // The group is fixed at the moment of choosing. A tile that is let go keeps its old number,
  // which counts for nothing while chosen is false.
  if (chosen) group = PlayerManager::GetInstance().GetGroup();
  engine::Log::Write("character clicked group is " + std::to_string(group));
}

void ChooseCharacter::Update() {
  if (badge_->node().activeSelf() != chosen) badge_->node().SetActive(chosen);
  if (chosen) badge_->SetSprite("badge" + std::to_string(group == 2 ? 2 : 1));
  // The badge is kept up to date above; the tile's own picture changes only when the choice does.
  if (chosen == shownChosen_) return;
  shownChosen_ = chosen;
  engine::Log::Write(chosen ? "Switching sprite to chosen" : "Switching sprite to choose");
  sprite_->SetSprite((chosen ? "chosen_" : "choose_") + character);
}

void RegisterGroupWidgets() {
  engine::RegisterBehaviourType<NumberOfPlayersText>("NumberOfPlayersText");
  engine::RegisterBehaviourType<JokersText>("JokersText");
  engine::RegisterBehaviourType<MoreButton>("MoreButton");
  engine::RegisterBehaviourType<LessButton>("LessButton");
  engine::RegisterBehaviourType<ChooseCharacter>("ChooseCharacter");
}
