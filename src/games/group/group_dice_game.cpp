/*
 * Runs the set-up dialogs of a group dice game, then the jokers and the turn display during play.
 * The button handlers move the turn stage on, and each one that belongs to a dialog acts only in
 * that dialog's stage. CharacterChoiceStep watches the character tiles and, once enough are
 * chosen, fills the roster, builds the player buttons and sets playersSet_, which the highlight,
 * the banner and the payment note wait for. The roster singleton holds players, groups, jokers and
 * the turn. Fields must be bound before WireGroupButtons and OpenGroupLayer use them.
 */
#include "games/group/group_dice_game.h"

#include <cctype>
#include <cmath>
#include <utility>

#include "content/language_manager.h"
#include "content/text_ids.h"
#include "engine/clock.h"
#include "engine/input.h"
#include "engine/log.h"
#include "games/card_hooks.h"
#include "games/group_game_states.h"

using engine::Log;

glm::vec2 TargetButtonPlace(int perRow, int n, int p) {
  // One row while they fit, else two: the smaller half above. Each row is
  // centred, its players in order left to right, 340 apart.
  constexpr float kStep = 340.0f, kUpper = 75.0f, kLower = -265.0f;
  int index = p - 1, count = n;
  float z = 0.0f;
  if (n > perRow) {
    // For perRow 4, n 7 and p 5: upper is 3, so p falls in the lower row with count 4 and index 1,
    // and x is (1 - 1.5) * 340 = -170 at z -265.
    const int upper = n / 2;
    z = p <= upper ? kUpper : kLower;
    count = p <= upper ? upper : n - upper;
    index = p <= upper ? p - 1 : p - 1 - upper;
  }
  // A single row of three gives x -340, 0 and 340 at z 0. An even count has no button in the
  // middle: two stand at -170 and 170.
  return {(float(index) - float(count - 1) * 0.5f) * kStep, z};
}

namespace {
PlayerManager& Roster() {
  return PlayerManager::GetInstance();
}

// A player's avatar at rest ("avatar_pirate"); lit, with "_active".
std::string AvatarPicture(const Player& p) {
  std::string s = "avatar_" + p.name;
  // The cast to unsigned char matters: tolower is undefined for a negative char other than EOF.
  for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// CharacterChoiceStep compares the label with this text, so that replacing the opening prompt
// plays no GroupClip. It has to equal the text that the label starts with.
constexpr const char* kInitialPrompt = "Choose your characters";
constexpr double kDialogGuardSeconds = 0.25;
// A group's colour band under a player's row, and its members' faces under
// its losing-group button.
constexpr glm::vec3 kBandAt{0.0f, -128.0f, 0.0f};
constexpr glm::vec2 kBandSize{190.0f, 34.0f};
// Faces of 86 at steps of 92 leave a gap of 6 between neighbours.
constexpr float kMembersY = -185.0f, kMemberStep = 92.0f, kMemberSize = 86.0f;
// The turn banner's slide as the turn passes.
constexpr float kBannerSlide = 620.0f, kBannerSeconds = 0.35f;

// A character's name in the active language ("Pirate" -> "Piraat").
std::string CharacterWord(const std::string& character) {
  static constexpr std::pair<const char*, text::Id> kCharacters[] = {
      {"Pirate", text::kCharacterPirate}, {"Unicorn", text::kCharacterUnicorn},
      {"Rocker", text::kCharacterRocker}, {"Diva", text::kCharacterDiva},
      {"Wizard", text::kCharacterWizard}, {"Astronaut", text::kCharacterAstronaut},
      {"Cowboy", text::kCharacterCowboy}, {"Mermaid", text::kCharacterMermaid},
      {"Robot", text::kCharacterRobot},   {"Vampire", text::kCharacterVampire}};
  // The match is exact, case included. A character that is not in the table is shown under its own
  // name.
  for (auto [name, id] : kCharacters)
    if (character == name) return LanguageManager::GetInstance().GetOtherString(id);
  return character;
}

// "{0} more to pick" with the number in.
std::string FillNumber(std::string pattern, int n) {
  // Only the first "{0}" is replaced; a pattern without one comes back unchanged.
  if (auto at = pattern.find("{0}"); at != std::string::npos)
    pattern.replace(at, 3, std::to_string(n));
  return pattern;
}
// A target button's picture is half a unit wide before its scale of 600-640.
constexpr float kTargetPictureSize = 0.5f;
}  // namespace

template <typename State>
void GroupDiceGame<State>::BindGroupLayer(engine::FieldBinder& b) {
  // Without the mode dialog these three fields stay null, so code outside the ChooseMode stage
  // must not count on them.
  if (group_.modeDialog) {
    b.Object("JokersOrShotsDialog", JokersOrShotsDialog);
    b.Attached("jokersButton", jokersButton);
    b.Attached("shotsButton", shotsButton);
  }
  b.Object("NumberOfPlayersDialog", NumberOfPlayersDialog);
  b.Object("CharactersDialog", CharactersDialog);
  b.Attached("NumberOfPlayersDoneButton", NumberOfPlayersDoneButton);
  b.Attached("chooseCharactersTextMesh", chooseCharactersTextMesh);
  b.Attached("pickCount", pickCount);
  b.Clip("GroupClip", GroupClip);
  b.String("characterSpriteCollection", characterSpriteCollection);
  if (characterSpriteCollection.empty()) b.Error("characterSpriteCollection is not set");
  // One entry more than the players, so that player numbers index directly. The size is set before
  // the loop because the loop hands out references to the elements, which a later resize would
  // invalidate.
  playerRows.assign(size_t(group_.maxPlayers) + 1, nullptr);
  playerAvatars.assign(size_t(group_.maxPlayers) + 1, nullptr);
  for (int k = 1; k <= group_.maxPlayers; ++k) {
    b.Object("Player" + std::to_string(k), playerRows[size_t(k)]);
    b.Attached("player" + std::to_string(k) + "Avatar", playerAvatars[size_t(k)]);
  }
  b.Object("playerLoseDialog", playerLoseDialog);
  b.Object("groupLoseDialog", groupLoseDialog);
  b.Attached("group1Button", group1Button);
  b.Attached("group2Button", group2Button);
  b.Attached("payAJokerButton", payAJokerButton);
  b.Object("loseJokerDialog", loseJokerDialog);
  b.Object("winJokerDialog", winJokerDialog);
  b.Object("turnBanner", turnBanner);
  b.Attached("turnBannerAvatar", turnBannerAvatar);
  b.Attached("turnBannerName", turnBannerName);
  b.Clip("TurnClip", TurnClip);
  // Every allowed number of players must be able to complete the choice.
  b.Later([this, &b] {
    // The choice ends only when as many tiles are chosen as there are players, so with fewer tiles
    // than players it could never end.
    auto tiles = b.screen().template FindBehaviours<ChooseCharacter>();
    if (int(tiles.size()) < group_.maxPlayers)
      b.Error("the character dialog holds " + std::to_string(tiles.size()) +
              " characters; the game allows " + std::to_string(group_.maxPlayers) + " players");
  });
}

template <typename State>
void GroupDiceGame<State>::WireGroupButtons() {
  characters = this->screen().template FindBehaviours<ChooseCharacter>();
  // Null buttons are skipped: jokersButton and shotsButton are unbound in a game without the mode
  // dialog.
  auto wire = [](engine::Button* b, auto handler) {
    if (b) b->Released.Add(handler);
  };
  wire(NumberOfPlayersDoneButton,
       [this](engine::Button& b) { NumberOfPlayersDoneButton_ButtonUpEvent(b); });
  wire(jokersButton, [this](engine::Button& b) { jokersButton_ButtonUpEvent(b); });
  wire(shotsButton, [this](engine::Button& b) { shotsButton_ButtonUpEvent(b); });
  wire(group1Button, [this](engine::Button& b) { group1Button_ButtonUpEvent(b); });
  wire(group2Button, [this](engine::Button& b) { group2Button_ButtonUpEvent(b); });
  wire(payAJokerButton, [this](engine::Button& b) { payAJokerButton_ButtonUpEvent(b); });
}

template <typename State>
void GroupDiceGame<State>::OpenGroupLayer() {
  payAJokerButton->node().SetActive(group_.payAJokerAtOpen);
  // Indexed by player number like the rows, with entry 0 unused.
  lit_.assign(size_t(group_.maxPlayers) + 1, false);
  bannerX_ = turnBanner->position.x;  // where the layout puts it
  for (int k = 1; k <= group_.maxPlayers; ++k) {
    // The rows stay hidden until CharacterChoiceStep knows how many players there are.
    playerRows[size_t(k)]->SetActive(false);
    playerAvatarDict[k] = playerAvatars[size_t(k)];
  }
  losePanel_.Bind(loseJokerDialog);
  winPanel_.Bind(winJokerDialog);
  // Besides hiding its panel, each of these two calls passes the turn. That does no harm here,
  // because CharacterChoiceStep sets the turn back to player 1 before play.
  HideLoseJokerDialog();
  HideWinJokerDialog();
}

template <typename State>
void GroupDiceGame<State>::jokersButton_ButtonUpEvent(engine::Button&) {
  // The stage check makes a second release harmless: the first one has already moved the stage on.
  if (!this->Is(TurnStage::ChooseMode)) return;
  if (this->audioEmitter) this->audioEmitter->PlayClick();
  Roster().SetGameMode(GameMode::Jokers);
  this->SetStage(TurnStage::NumberOfPlayers);
  JokersOrShotsDialog->SetActive(false);
  NumberOfPlayersDialog->SetActive(true);
  // Pay-a-joker waits for the players and their first Truth or Dare card.
  LanguageManager::GetInstance().SetGameVersion(GameVersion::Noble);
}

template <typename State>
void GroupDiceGame<State>::shotsButton_ButtonUpEvent(engine::Button&) {
  if (!this->Is(TurnStage::ChooseMode)) return;
  if (this->audioEmitter) this->audioEmitter->PlayClick();
  Roster().SetGameMode(GameMode::Shots);
  // Shots mode goes straight to the die. No characters are chosen, so PlayersSet() stays false and
  // the steps that depend on it do nothing.
  this->SetStage(TurnStage::Idle);
  JokersOrShotsDialog->SetActive(false);
  NumberOfPlayersDialog->SetActive(false);
  LanguageManager::GetInstance().SetGameVersion(GameVersion::Dirty);
  this->ActivateDiceAfterDelay(1.0f);
}

// A dialog that opens as another closes takes no press that begins in its
// first quarter of a second: the second tap of a double tap on START is not
// a pick of the character that lies under it.
template <typename State>
void GroupDiceGame<State>::OpenAsTheLastCloses(engine::Node& dialog) {
  dialog.SetActive(true);
  const double until = engine::Time::Now() + kDialogGuardSeconds;
  // The walk gives the one deadline to the buttons it finds in the dialog, so they all begin to
  // take presses at the same moment.
  dialog.Walk([until](engine::Node& n) {
    if (auto* b = n.Get<engine::Button>()) b->IgnorePressesUntil(until);
  });
}

template <typename State>
void GroupDiceGame<State>::NumberOfPlayersDoneButton_ButtonUpEvent(engine::Button&) {
  if (!this->Is(TurnStage::NumberOfPlayers)) return;
  if (this->audioEmitter) this->audioEmitter->PlayClick();
  // From this stage on CharacterChoiceStep does its work; in other stages it returns at once.
  this->SetStage(TurnStage::ChooseCharacters);
  NumberOfPlayersDialog->SetActive(false);
  OpenAsTheLastCloses(*CharactersDialog);
}

template <typename State>
void GroupDiceGame<State>::playerLose_ButtonUpEvent(engine::Button& source) {
  if (!this->Is(TurnStage::ChooseLosingPlayer)) return;
  if (this->audioEmitter) this->audioEmitter->PlayClick();
  // The current player takes a joker from the one picked (from themselves:
  // no change).
  if (Player* me = Roster().GetCurrentPlayer()) ++me->jokers;
  // generatePlayerTargetDialog names each button's node after its player, so the node name is the
  // key to the roster. Renaming those nodes would break this lookup.
  if (Player* loser = Roster().GetPlayerByName(source.node().name)) --loser->jokers;
  playerLoseDialog->SetActive(false);
  EndTurn();
}

template <typename State>
void GroupDiceGame<State>::GroupLost(int32_t group) {
  // The first release ends the stage through EndTurn, so the jokers cannot move twice for one
  // choice.
  if (!this->Is(TurnStage::ChooseLosingGroup)) return;
  if (this->audioEmitter) this->audioEmitter->PlayClick();
  Roster().GroupLosesJokers(group);
  // The group that was not picked wins: a loss for 1 is a win for 2, and the other way round.
  Roster().GroupWinsJokers(group == 1 ? 2 : 1);
  groupLoseDialog->SetActive(false);
  EndTurn();
}

template <typename State>
void GroupDiceGame<State>::group1Button_ButtonUpEvent(engine::Button&) {
  GroupLost(1);
}

template <typename State>
void GroupDiceGame<State>::group2Button_ButtonUpEvent(engine::Button&) {
  GroupLost(2);
}

template <typename State>
void GroupDiceGame<State>::payAJokerButton_ButtonUpEvent(engine::Button&) {
  if (this->audioEmitter) this->audioEmitter->PlayClick();
  // The joker is paid by whoever pressed on their card: the press itself has
  // already sent it away (a press is a tap), and the turn may have passed by
  // the time the button is let go.
  Player* payer = std::exchange(owedBy_, nullptr);
  // No payment was noted at the press. If a payable card is still on display, the current player
  // pays for it.
  if (!payer && PlayersSet())
    for (Card c : group_.payable)
      if (this->cards_.OnDisplay(c)) payer = Roster().GetCurrentPlayer();
  // With no noted payer and no payable card up, the press costs nothing.
  if (!payer) return;
  --payer->jokers;
  this->HideCurrentCard();
}

template <typename State>
void GroupDiceGame<State>::HideLoseJokerDialog() {
  // Hiding the panel is also what ends the turn, so an extra call would skip a player.
  losePanel_.Hide();
  Roster().NextPlayer();
}

template <typename State>
void GroupDiceGame<State>::HideWinJokerDialog() {
  // As with the lose panel, the turn passes here and not when the joker is won.
  winPanel_.Hide();
  Roster().NextPlayer();
}

template <typename State>
void GroupDiceGame<State>::generatePlayerTargetDialog() {
  // Each call adds a new container. CharacterChoiceStep calls this once per set-up, as it leaves
  // its stage in the same step.
  engine::Node& container = playerLoseDialog->CreateChild("characterContainer", group_.containerAt);
  const int n = Roster().GetNumberOfPlayers();
  for (int p = 1; p <= n; ++p) {
    Player* player = Roster().GetPlayer(p);
    if (!player) continue;
    const std::string picture = "choose_" + player->name;
    // The place comes back as a vec2 whose second part is z in the dialog's plane, so at.y goes
    // into the third coordinate below and targetHeight into the second.
    glm::vec2 at = TargetButtonPlace(group_.perRow, n, p);
    engine::Node& target =
        container.CreateChild(player->name, {at.x, group_.targetHeight, at.y}, {90.0f, 0.0f, 0.0f},
                              glm::vec3(group_.targetScale));
    auto& sprite = target.Add<engine::Sprite>();
    sprite.collection = characterSpriteCollection;
    sprite.size = glm::vec2(kTargetPictureSize);
    sprite.SetSprite(picture);
    Log::Write(player->name);
    auto& button = target.Add<engine::Button>();
    button.Released.Add([this](engine::Button& b) { playerLose_ButtonUpEvent(b); });
  }
  // Built out of view; ChooseLosingPlayer brings it up when a card asks for it.
  playerLoseDialog->SetActive(false);
}

template <typename State>
void GroupDiceGame<State>::HighlightCurrentPlayer() {
  // It follows the turn at every moment, also while a card is up: after a
  // win-a-joker choice the next player plays the chosen card, and is lit.
  if (!PlayersSet() || !(JokersMode() || group_.highlightAnyMode)) return;
  for (int k = 1; k <= Roster().GetNumberOfPlayers(); ++k) {
    auto it = playerAvatarDict.find(k);
    if (it == playerAvatarDict.end() || !it->second) continue;
    Player* player = Roster().GetPlayer(k);
    const bool current = k == Roster().GetCurrentPlayerInt();
    // Only a change gets past this line. When the turn goes from player 2 to player 3, avatar 2 is
    // put at rest, avatar 3 is lit, and the others are left alone.
    if (!player || current == lit_[size_t(k)]) continue;
    lit_[size_t(k)] = current;
    Log::Write((current ? "Activating " : "deActivating ") + std::to_string(k));
    it->second->SetSprite(AvatarPicture(*player) + (current ? "_active" : ""));
  }
}

template <typename State>
void GroupDiceGame<State>::ShowGroups() {
  const int n = Roster().GetNumberOfPlayers();
  // Filled in player order, so the faces on a group's button stand in the same order as the rows.
  std::map<int, std::vector<Player*>> members;
  for (int k = 1; k <= n; ++k) {
    Player* p = Roster().GetPlayer(k);
    if (!p) continue;
    members[p->group].push_back(p);
    engine::Node& band = playerRows[size_t(k)]->CreateChild("groupBand", kBandAt);
    auto& picture = band.Add<engine::Sprite>();
    picture.collection = "group";
    picture.size = kBandSize;
    // Any group number other than 2 gets the first band, so the picture name is one of two.
    picture.SetSprite("band" + std::to_string(p->group == 2 ? 2 : 1));
  }
  for (auto [group, button] : {std::pair{1, group1Button}, std::pair{2, group2Button}}) {
    // A group without members yields an empty list here, and the loop below is skipped.
    const auto& in = members[group];
    for (size_t i = 0; i < in.size(); ++i) {
      // Centres the faces on the button: three members stand at x -92, 0 and 92, two at -46 and
      // 46.
      const float x = (float(i) - float(in.size() - 1) * 0.5f) * kMemberStep;
      engine::Node& face = button->node().CreateChild("member", {x, kMembersY, 0.0f});
      auto& picture = face.Add<engine::Sprite>();
      picture.collection = "avatars";
      picture.size = glm::vec2(kMemberSize);
      picture.SetSprite(AvatarPicture(*in[i]));
    }
  }
}

template <typename State>
void GroupDiceGame<State>::UpdateTurnBanner() {
  if (!PlayersSet()) return;
  const int k = Roster().GetCurrentPlayerInt();
  Player* p = Roster().GetPlayer(k);
  if (!p) return;
  std::string name;
  // The hook is optional, and it may give an empty name; in both cases the character's name is
  // used.
  if (auto& typed = CardHooks::Get().playerName) name = typed(k);
  if (name.empty()) name = CharacterWord(p->name);
  // Runs before the check for a new player, so a changed name or language shows during the same
  // turn. The comparison avoids a commit in every frame.
  if (turnBannerName->Committed() != name) turnBannerName->SetAndCommit(name);
  if (k == bannerPlayer_) return;
  // bannerPlayer_ is 0 until the first showing, so the banner first appears in place, without
  // slide or sound.
  const bool passed = bannerPlayer_ != 0;
  bannerPlayer_ = k;
  turnBannerAvatar->SetSprite(AvatarPicture(*p));
  turnBanner->SetActive(true);
  if (!passed) return;
  // The turn has passed: the banner slides in again from the left.
  auto& tweens = this->Tweens();
  // A slide that is still running must stop before the position is set, or it would go on moving
  // the banner. The target is the stored layout place, so an interrupted slide leaves no offset.
  tweens.StopAll(*turnBanner);
  turnBanner->position.x = bannerX_ - kBannerSlide;
  tweens.MoveTo(*turnBanner, engine::Axis::X, bannerX_, kBannerSeconds, 0.0f,
                engine::Ease::InOutExpo);
  if (this->audioEmitter) this->audioEmitter->Play(TurnClip);
}

template <typename State>
void GroupDiceGame<State>::CharacterChoiceStep() {
  if (!this->Is(TurnStage::ChooseCharacters)) return;
  // Group 1 takes the larger half. A pick joins group 1 while it has places
  // left, and a character let go frees its group's place, so the groups
  // always end with those sizes, however the players change their minds.
  int count = 0, inFirst = 0;
  // Counted afresh from the tiles in each call, so a character that is let go needs no bookkeeping
  // of its own.
  for (auto* c : characters) {
    count += c->chosen;
    inFirst += c->chosen && c->group == 1;
  }
  const int n = Roster().GetNumberOfPlayers();
  // Rounded up: five players give groups of 3 and 2, four give 2 and 2.
  const int half = (n + 1) / 2;
  const bool firstGroup = inFirst < half;
  auto& lm = LanguageManager::GetInstance();
  std::string prompt = lm.GetOtherString(firstGroup ? text::kPickGroup1 : text::kPickGroup2);
  // Counts the places left in the group being filled. With five players and two picks in group 1
  // it shows 1; once that group has its three, it shows the 2 still to come for group 2.
  const int left = firstGroup ? half - inFirst : n - count;
  pickCount->SetAndCommit(FillNumber(lm.GetOtherString(text::kMoreToPick), left));
  const std::string& shown = chooseCharactersTextMesh->text;
  // The clip marks a switch between the two group prompts. The old text must be read before
  // SetAndCommit replaces it.
  if (shown != prompt && shown != kInitialPrompt && this->audioEmitter)
    this->audioEmitter->Play(GroupClip);
  chooseCharactersTextMesh->SetAndCommit(std::move(prompt));
  // A tile takes this group when it is tapped, so it is set in each call, ahead of the next pick.
  Roster().SetGroup(firstGroup ? 1 : 2);
  if (count != n) return;

  CharactersDialog->SetActive(false);
  this->SetStage(TurnStage::Idle);
  this->ActivateDiceAfterDelay(1.0f);
  int k = 1;
  // Players are numbered in layout order, not in the order of the taps: if the second, fifth and
  // seventh tiles are chosen, they become players 1, 2 and 3.
  for (auto* c : characters)
    if (c->chosen) Roster().SetPlayer(k++, c->character, c->group);
  for (k = 1; k <= n; ++k) {
    playerRows[size_t(k)]->SetActive(true);
    if (Player* p = Roster().GetPlayer(k)) playerAvatarDict[k]->SetSprite(AvatarPicture(*p));
    // The avatar has just been given its resting picture, and lit_ has to agree with it, or
    // HighlightCurrentPlayer would pass over a needed change.
    lit_[size_t(k)] = false;
  }
  generatePlayerTargetDialog();
  ShowGroups();
  // Play begins with player 1, whatever the set-up dialogs did to the turn.
  Roster().FirstPlayersTurn();
  // Set only after the roster, rows, buttons and first turn are ready, because the steps that
  // check it use them. The hook comes last for the same reason.
  playersSet_ = true;
  if (auto& hook = CardHooks::Get().playersSet)
    hook({*this, n, playerRows, playerLoseDialog->FindChild("characterContainer")});
}

template <typename State>
void GroupDiceGame<State>::TapCardsAndNotePayment() {
  if (!engine::Input::PointerPressed()) return;
  // A new press cancels a payment that was noted earlier but not collected.
  owedBy_ = nullptr;
  bool payableUp = false;
  // Both the card check and the current player are taken before Tap, which may send the card away
  // and so change the answer.
  for (Card c : group_.payable) payableUp = payableUp || this->cards_.OnDisplay(c);
  Player* current = Roster().GetCurrentPlayer();
  // Tap stands first in the condition so that it runs for every press, also when no payment can
  // follow.
  if (this->cards_.Tap() && payableUp && PlayersSet() && payAJokerButton->IsDown())
    owedBy_ = current;
}

template <typename State>
void GroupDiceGame<State>::LoseAJokerDialog(Card c) {
  // The joker goes before the panel shows. The turn passes only when the panel is hidden, so the
  // current player is still the one who drew the card.
  if (Player* p = Roster().GetCurrentPlayer()) --p->jokers;
  ShowLoseJokerDialog();
  this->cards_.ShowAsPanel(c);
}

template <typename State>
void GroupDiceGame<State>::WinAJokerDialog(Card c) {
  if (Player* p = Roster().GetCurrentPlayer()) ++p->jokers;
  ShowWinJokerDialog();
  this->cards_.ShowAsPanel(c);
}

template <typename State>
void GroupDiceGame<State>::ChooseLosingPlayer() {
  // playerLose_ButtonUpEvent ignores the buttons outside this stage, so dialog and stage have to
  // change together.
  this->SetStage(TurnStage::ChooseLosingPlayer);
  playerLoseDialog->SetActive(true);
}

template <typename State>
void GroupDiceGame<State>::ChooseLosingGroup() {
  groupLoseDialog->SetActive(true);
  this->SetStage(TurnStage::ChooseLosingGroup);
}

template <typename State>
void GroupDiceGame<State>::ShowPayAJoker(bool on) {
  // Hiding a button that is held down is put off, and UpdatePayAJoker finishes it after the
  // release.
  if (!on && payAJokerButton->IsDown()) {
    hidePayWhenUp_ = true;
    return;
  }
  // Any request that is carried out replaces a waiting one, so a button shown again for a new card
  // is not hidden by the old request.
  hidePayWhenUp_ = false;
  payAJokerButton->node().SetActive(on);
}

template <typename State>
void GroupDiceGame<State>::UpdatePayAJoker() {
  // The button is up by now, so this call cannot be put off again.
  if (hidePayWhenUp_ && !payAJokerButton->IsDown()) ShowPayAJoker(false);
}

template <typename State>
void GroupDiceGame<State>::EndTurn() {
  // The turn passes before the game goes back to idle, so what follows already belongs to the next
  // player.
  Roster().NextPlayer();
  this->BackToIdle();
}

// The member templates are defined in this source file, so each state type that uses them needs a
// line here, or the link fails.
template class GroupDiceGame<HenGameState>;
template class GroupDiceGame<FestivalGameState>;
template class GroupDiceGame<PartyGameState>;
