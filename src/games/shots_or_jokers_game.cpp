/*
 * Holds the rules for games whose players first choose shots or jokers, written once and built for
 * two sets of states. ShowKind brings in the card of a die face, a tap or a button sends it away,
 * and CardOutComplete decides how the turn ends. JokersMode() splits the paths: Trouble and Double
 * fly in as cards with shots but open dialogs with jokers, and losers are picked only with jokers.
 * In the dialog case HideTrouble and HideDouble pass the turn themselves instead of waiting for a
 * card to leave.
 */
#include "games/shots_or_jokers_game.h"

#include "content/language_manager.h"
#include "core/player_manager.h"
#include "games/group_game_states.h"

namespace {
PlayerManager& Roster() {
  return PlayerManager::GetInstance();
}
}  // namespace

// The states are taken by name, so a State type used here must declare each enumerator listed,
// such as Go_IN and Trouble_OUT. The texture members are not constructed yet when the base
// constructor runs, so just their addresses are passed. table_ keeps the clip field names as plain
// pointers, so the names have to outlive the object, as string literals do.
template <typename State>
ShotsOrJokersGame<State>::ShotsOrJokersGame(const Setup& s)
    : Group(State::JokerOrShots,
            {.game = s.game,
             .idle = State::Idle,
             .rolling = State::DiceRolling,
             .faces = s.faces,
             .cardDie = {{{Card::Dare, &dareTexture, s.dareTextureField},
                          {Card::Go, &goTexture, "goTexture"},
                          {Card::Trouble, &troubleTexture, "troubleTexture"},
                          {Card::Double, &doubleTexture, "doubleTexture"},
                          {Card::Truth, &truthTexture, s.truthTextureField},
                          {Card::Battle, &battleTexture, "battleTexture"}}}},
            {.maxPlayers = s.maxPlayers,
             .perRow = s.perRow,
             .targetScale = 640.0f,
             .targetHeight = s.targetHeight,
             .containerAt = {0.0f, 0.0f, 0.0f},
             .modeDialog = true,
             .payAJokerAtOpen = false,
             .highlightAnyMode = false,
             .jokerOrShots = State::JokerOrShots,
             .numberOfPlayers = State::NumberOfPlayers,
             .chooseCharacter = State::ChooseCharacter,
             .chooseLosingPlayer = State::ChooseLosingPlayer,
             .chooseLosingGroup = State::ChooseLosingGroup,
             .payable = {Card::Truth, Card::Dare}}),
      table_{.truthClipField = s.truthClipField,
             .dareClipField = s.dareClipField,
             .truth = s.truth,
             .dare = s.dare,
             .go = {State::Go_IN, State::Displaying_Go, State::Go_OUT},
             .battle = {State::Battle_IN, State::Displaying_Battle, State::Battle_OUT},
             .trouble = {State::Trouble_IN, State::Displaying_Trouble, State::Trouble_OUT},
             .double_ = {State::Double_IN, State::Displaying_Double, State::Double_OUT}} {}

template <typename State>
void ShotsOrJokersGame<State>::Bind(engine::FieldBinder& b) {
  this->BindCards(b, {{"truthCard", &truthCard},
                      {"dareCard", &dareCard},
                      {"goCard", &goCard},
                      {"battleCard", &battleCard},
                      {"troubleCard", &troubleCard, true},
                      {"doubleCard", &doubleCard, true}});
  b.Attached("truthButton", truthButton);
  b.Attached("dareButton", dareButton);
  b.Attached("troubleButton", troubleButton);
  // The member is the same in both games, but the field name it is bound under comes from the
  // table, for example MysteryClip instead of TruthClip.
  b.Clip(table_.truthClipField, truthClip);
  b.Clip(table_.dareClipField, dareClip);
  b.Clip("GoClip", GoClip);
  b.Clip("TroubleClip", TroubleClip);
  b.Clip("DoubleClip", DoubleClip);
  b.Clip("SecondShotClip", SecondShotClip);
  this->BindDiceGame(b);
  this->BindGroupLayer(b);
}

// Needs Bind to have run: it copies the clip names, takes the node pointers as they are and
// dereferences the three buttons to list their nodes for the Double card.
template <typename State>
void ShotsOrJokersGame<State>::BuildCardTable() {
  auto& lm = LanguageManager::GetInstance();
  // Mode and language are read when the picture is asked for, since the players choose the mode
  // after the table is built. For Go this gives "shotPlayer-" or "jokerPlayer-" followed by the
  // language name.
  auto badge = [this, &lm](const char* shots, const char* jokers) {
    return [this, &lm, shots, jokers] {
      return (this->JokersMode() ? jokers : shots) +
             std::string(LanguageName(lm.GetActiveLanguage()));
    };
  };
  auto two = [this](Card c, engine::Node* front, std::string clip, const KindStates& s,
                    std::function<void()> hide, std::function<std::string()> text,
                    std::function<std::string()> target) {
    this->cards_.Add({.card = c,
                      .front = front,
                      .clipIn = std::move(clip),
                      .soundOut = true,
                      .inState = int32_t(s.in),
                      .displayingState = int32_t(s.displaying),
                      .outState = int32_t(s.out),
                      .hide = std::move(hide),
                      .drawText = std::move(text),
                      .targetPicture = std::move(target)});
  };
  two(
      Card::Truth, truthCard, truthClip, table_.truth, [this] { HideTruthCard(); },
      [&lm] { return lm.GetRandomTruthString(); }, {});
  two(
      Card::Dare, dareCard, dareClip, table_.dare, [this] { HideDareCard(); },
      [&lm] { return lm.GetRandomDareString(); }, {});
  two(
      Card::Go, goCard, GoClip, table_.go, [this] { HideGo(); },
      [&lm] { return lm.GetRandomGoString(); }, badge("shotPlayer-", "jokerPlayer-"));
  // The Battle card comes in silently and leaves with the card-out sounds.
  two(
      Card::Battle, battleCard, "", table_.battle, [this] { HideBattle(); },
      [&lm] { return lm.GetRandomBattleString(); }, badge("shotGroup-", "jokerGroup-"));
  // The Trouble card has two pictures. CardOutComplete puts the first one back, so that the next
  // Trouble starts from ShotCard1 again.
  this->cards_.Add({.card = Card::Trouble,
                    .family = CardFamily::OneSided,
                    .front = troubleCard,
                    .clipIn = TroubleClip,
                    .inState = int32_t(table_.trouble.in),
                    .displayingState = int32_t(table_.trouble.displaying),
                    .outState = int32_t(table_.trouble.out),
                    .hide = [this] { HideTrouble(); },
                    .firstPicture = "ShotCard1",
                    .secondPicture = "ShotCard2",
                    .secondClip = SecondShotClip,
                    .arrived = [this] { tweenCompleteTrouble(); }});
  // In Shots mode the Double card waits for one of its buttons; in Jokers
  // mode a tap closes the win-a-joker panel that stands in for it.
  this->cards_.Add(
      {.card = Card::Double,
       .family = CardFamily::OneSided,
       .front = doubleCard,
       .clipIn = DoubleClip,
       .inState = int32_t(table_.double_.in),
       .displayingState = int32_t(table_.double_.displaying),
       .outState = int32_t(table_.double_.out),
       .tapHides = [this] { return this->JokersMode(); },
       .hide = [this] { HideDouble(); },
       .firstPicture = "SnitchPimpCard1-nobuttons",
       .secondPicture = "SnitchPimpCard2-nobuttons",
       .withSecondPicture = {&truthButton->node(), &dareButton->node(), &troubleButton->node()},
       .arrived = [this] { tweenCompleteDouble(); }});
}

template <typename State>
void ShotsOrJokersGame<State>::Start() {
  this->WirePresenter();
  BuildCardTable();
  // The die stays locked through the set-up dialogs: a throw there would
  // bring a card over them.
  if (this->swipeControl) this->swipeControl->isDiceThrowable = false;
  // 1. The game's card lists.
  auto& lm = LanguageManager::GetInstance();
  if (lm.GetGame() != this->rules_.game) lm.SwitchGame(this->rules_.game);
  // 2. A fresh roster.
  Roster().Reset();
  // 3, 4. The card-die.
  this->ResetCardDie();
  // 5. At most the game's number of players.
  while (Roster().GetNumberOfPlayers() > this->group_.maxPlayers)
    Roster().DecreaseNumberOfPlayers();
  // The loop has already brought the count down, so the new limit is not below the number of
  // players. With 8 players and a limit of 6 it takes two steps.
  Roster().SetMaxPlayers(this->group_.maxPlayers);
  // 6. The buttons.
  truthButton->Released.Add([this](engine::Button& b) { truthButton_ButtonUpEvent(b); });
  dareButton->Released.Add([this](engine::Button& b) { dareButton_ButtonUpEvent(b); });
  troubleButton->Released.Add([this](engine::Button& b) { troubleButton_ButtonUpEvent(b); });
  this->WireGroupButtons();
  // 7. The group layer.
  this->OpenGroupLayer();
  // 8, 9.
  this->HideHint();
  this->ListenToDie();
}

template <typename State>
void ShotsOrJokersGame<State>::Update() {
  this->QuitOnBackKey();
  this->UpdateHint();
  this->HighlightCurrentPlayer();
  // A tap needs no filter for the Double card's buttons: with shots tapHides returns false, so the
  // press can not close the card, and with jokers MayChoose turns the buttons off.
  this->TapCardsAndNotePayment();
  this->CharacterChoiceStep();
  this->UpdatePayAJoker();
}

template <typename State>
void ShotsOrJokersGame<State>::ShowKind(Card c) {
  switch (c) {
    case Card::Truth:
      ShowTruth(0.0f);
      break;
    case Card::Dare:
      ShowDare(0.0f);
      break;
    case Card::Go:
      ShowGo(0.0f);
      break;
    case Card::Battle:
      ShowBattle(0.0f);
      break;
    case Card::Trouble:
      ShowTrouble(0.0f);
      break;
    default:
      ShowDouble();
      break;
  }
}

template <typename State>
void ShotsOrJokersGame<State>::ShowTruth(float delay) {
  this->cards_.FlipIn(Card::Truth, delay);
  // A joker can be paid only in Jokers mode and once the players are set; otherwise this passes
  // false and there is no offer.
  this->ShowPayAJoker(this->JokersMode() && this->PlayersSet());
}

template <typename State>
void ShotsOrJokersGame<State>::ShowDare(float delay) {
  this->cards_.FlipIn(Card::Dare, delay);
  this->ShowPayAJoker(this->JokersMode() && this->PlayersSet());
}

template <typename State>
void ShotsOrJokersGame<State>::ShowGo(float delay) {
  this->cards_.FlipIn(Card::Go, delay);
  this->ShowPayAJoker(false);
}

template <typename State>
void ShotsOrJokersGame<State>::ShowBattle(float delay) {
  this->cards_.FlipIn(Card::Battle, delay);
  this->ShowPayAJoker(false);
}

template <typename State>
void ShotsOrJokersGame<State>::ShowTrouble(float delay) {
  // Set before the branch. With shots it holds through the delay, so the game is not idle while
  // the card waits. With jokers the delay is not used and the dialog is given the displaying
  // state, which a later write here would undo.
  this->gameState = table_.trouble.in;
  if (this->JokersMode())
    this->LoseAJokerDialog(table_.trouble.displaying);
  else
    this->cards_.FlyIn(Card::Trouble, delay);
}

template <typename State>
void ShotsOrJokersGame<State>::ShowDouble() {
  this->gameState = table_.double_.in;
  if (this->JokersMode())
    this->WinAJokerDialog(table_.double_.displaying);
  else
    this->cards_.FlyIn(Card::Double, 0.0f);
}

template <typename State>
void ShotsOrJokersGame<State>::HideTrouble() {
  // With shots the method ends here, and the turn passes in CardOutComplete when the card has
  // left. With jokers nothing flies out, so the lines below pass the turn, set idle and free the
  // die after one second.
  if (!this->JokersMode()) return this->cards_.FlyOut(Card::Trouble);
  this->HideLoseJokerDialog();  // passes the turn
  this->gameState = this->rules_.idle;
  this->ActivateDiceAfterDelay(1.0f);
}

template <typename State>
void ShotsOrJokersGame<State>::HideDouble() {
  // The Double card's buttons take this way out, as MayChoose rules out Jokers mode; a tap on the
  // win-a-joker panel takes the other one.
  if (!this->JokersMode()) return this->cards_.FlyOut(Card::Double);
  this->HideWinJokerDialog();  // passes the turn
  this->gameState = this->rules_.idle;
  this->ActivateDiceAfterDelay(1.0f);
}

template <typename State>
void ShotsOrJokersGame<State>::CardOutComplete(Card c) {
  switch (c) {
    case Card::Truth:
    case Card::Dare:
      this->ShowPayAJoker(false);
      this->EndTurn();
      break;
    case Card::Go:
      // Losers are chosen only when jokers are at stake; with shots the turn simply ends.
      if (this->JokersMode())
        this->ChooseLosingPlayer();
      else
        this->EndTurn();
      break;
    case Card::Battle:
      if (this->cardText) this->cardText->Commit();
      if (this->JokersMode())
        this->ChooseLosingGroup();
      else
        this->EndTurn();
      break;
    case Card::Trouble:
      this->cards_.PutBackFirstPicture(Card::Trouble);
      this->EndTurn();
      break;
    case Card::Double:
      // The chosen card is already on its way and keeps the die locked.
      this->cards_.PutBackFirstPicture(Card::Double);
      // EndTurn is not called here, since the chosen card has its own turn to end. If Truth was
      // pressed, the roster moves on as the Double card leaves, and EndTurn follows when the Truth
      // card has gone.
      Roster().NextPlayer();
      break;
    default:
      break;
  }
}

// The Double card's buttons act only while it is on display in Shots mode: a
// second press, or one while it flies out, brings no second card.
template <typename State>
bool ShotsOrJokersGame<State>::MayChoose() const {
  return !this->JokersMode() && this->cards_.OnDisplay(Card::Double);
}

template <typename State>
void ShotsOrJokersGame<State>::truthButton_ButtonUpEvent(engine::Button&) {
  // The test comes before the click sound, so a refused press stays silent.
  if (!MayChoose()) return;
  if (this->audioEmitter) this->audioEmitter->PlayClick();
  HideDouble();
  // The delay gives the Double card a second to leave before the Truth card comes in.
  ShowTruth(1.0f);
}

template <typename State>
void ShotsOrJokersGame<State>::dareButton_ButtonUpEvent(engine::Button&) {
  if (!MayChoose()) return;
  if (this->audioEmitter) this->audioEmitter->PlayClick();
  HideDouble();
  ShowDare(1.0f);
}

template <typename State>
void ShotsOrJokersGame<State>::troubleButton_ButtonUpEvent(engine::Button&) {
  if (!MayChoose()) return;
  if (this->audioEmitter) this->audioEmitter->PlayClick();
  HideDouble();
  // ShowTrouble sets its in state at once although the card waits a second, so it has to follow
  // HideDouble, which starts from the Double card on display.
  ShowTrouble(1.0f);
}

// The method bodies live in this .cpp file, so a game with another State type needs its own line
// here, or it will not link.
template class ShotsOrJokersGame<HenGameState>;
template class ShotsOrJokersGame<FestivalGameState>;
