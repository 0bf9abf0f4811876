/*
 * Runs the games that mix text cards with Trouble and Double, all from one Setup table. The
 * constructor turns that table into the base's rules, Bind connects the layout's fields, and Start
 * builds the card table and opens the set-up. From then on the card table's callbacks drive a
 * turn: show brings a card or panel, hide removes it, and after passes the turn or asks for a
 * loser. The callbacks ask for the play mode when they run, because the table is built before the
 * players have chosen it.
 */
#include "games/shots_or_jokers_game.h"

#include "content/language_manager.h"
#include "content/text_ids.h"
#include "core/games_table.h"
#include "core/player_manager.h"
#include "games/group_game_states.h"

namespace {
PlayerManager& Roster() {
  return PlayerManager::GetInstance();
}
}  // namespace

// The base is initialised before setup_, so it reads s while it is still whole; only then is s
// moved into the member. The card-die goes in empty and is filled in the body, because its entries
// need setup_ and the addresses of this object's texture strings. The player limit and the modes
// come from the games table, not from the Setup.
template <typename State>
ShotsOrJokersGame<State>::ShotsOrJokersGame(Setup s)
    : Group(GroupStateNames<State>({{s.truthKind, s.truthStates},
                                    {s.dareKind, s.dareStates},
                                    {Card::Go, PG_CARD_STATES(State, Go)},
                                    {Card::Battle, PG_CARD_STATES(State, Battle)},
                                    {Card::Trouble, PG_CARD_STATES(State, Trouble)},
                                    {Card::Double, PG_CARD_STATES(State, Double)}}),
            {.game = s.game, .faces = s.faces, .cardDie = {}},
            {.maxPlayers = TraitsOf(s.game).maxPlayers,
             .perRow = s.perRow,
             .targetScale = s.targetScale,
             .targetHeight = s.targetHeight,
             .containerAt = s.containerAt,
             .modeDialog = TraitsOf(s.game).modes == PlayModes::ShotsOrJokers,
             .payAJokerAtOpen = TraitsOf(s.game).modes == PlayModes::JokersOnly,
             .highlightAnyMode = TraitsOf(s.game).modes == PlayModes::JokersOnly,
             .payable = {s.truthKind, s.dareKind}}),
      setup_(std::move(s)) {
  // Each entry joins a card kind, the string that will hold its picture and the layout field that
  // fills it. For Party the first kind is Mystery, which equals truthKind, so the entry is
  // Mystery, the address of truthTexture and "mysteryTexture".
  for (size_t i = 0; i < setup_.cardDie.size(); ++i) {
    const Card c = setup_.cardDie[i];
    const char* field = c == setup_.truthKind  ? setup_.names.truthTexture
                        : c == setup_.dareKind ? setup_.names.dareTexture
                        : c == Card::Go        ? "goTexture"
                        : c == Card::Trouble   ? "troubleTexture"
                        : c == Card::Double    ? "doubleTexture"
                                               : "battleTexture";
    this->rules_.cardDie[i] = {c, TextureOf(c), field};
  }
}

// Returns the address of a member, so the card-die sees whatever the layout later puts there. The
// truth and dare kinds are tested before the switch because they differ from game to game. Any
// kind not named here gets the battle picture.
template <typename State>
std::string* ShotsOrJokersGame<State>::TextureOf(Card c) {
  if (c == setup_.truthKind) return &truthTexture;
  if (c == setup_.dareKind) return &dareTexture;
  switch (c) {
    case Card::Go:
      return &goTexture;
    case Card::Trouble:
      return &troubleTexture;
    case Card::Double:
      return &doubleTexture;
    default:
      return &battleTexture;
  }
}

// Field names that vary come from setup_.names, while the members stay the same for all the games:
// Party's "missionCard" lands in dareCard.
template <typename State>
void ShotsOrJokersGame<State>::Bind(engine::FieldBinder& b) {
  const Names& n = setup_.names;
  this->BindCards(b, {{n.truthCard, &truthCard},
                      {n.dareCard, &dareCard},
                      {"goCard", &goCard},
                      {"battleCard", &battleCard}});
  // A game with jokers only shows panels for Trouble and Double, so their picture cards and sounds
  // are not bound and keep their empty defaults.
  if (!JokersOnly()) {
    this->BindCards(b, {{"troubleCard", &troubleCard, true}, {"doubleCard", &doubleCard, true}});
    b.Clip("TroubleClip", TroubleClip);
    b.Clip("DoubleClip", DoubleClip);
    b.Clip("SecondShotClip", SecondShotClip);
  }
  b.Attached(n.choices[0], truthButton);
  b.Attached(n.choices[1], dareButton);
  b.Attached(n.choices[2], troubleButton);
  b.Clip(n.truthClip, truthClip);
  b.Clip(n.dareClip, dareClip);
  b.Clip("GoClip", GoClip);
  this->BindDiceGame(b);
  this->BindGroupLayer(b);
}

// Needs the fields bound first, since the entries copy the card pointers and sound names as they
// are now. The lambdas hold this object and the language manager by reference, so both must
// outlive the card table.
template <typename State>
void ShotsOrJokersGame<State>::BuildCardTable() {
  auto& lm = LanguageManager::GetInstance();
  // Gives a function rather than a finished name, so the mode and the language are read each time
  // the badge is needed. With jokers, Go's badge is "jokerPlayer-" followed by the active
  // language's name.
  auto badge = [this, &lm](const char* shots, const char* jokers) {
    return [this, &lm, shots, jokers] {
      return (this->PlaysWithJokers() ? jokers : shots) +
             std::string(LanguageName(lm.GetActiveLanguage()));
    };
  };
  // A text card, with pay-a-joker beside it only where a joker can skip it.
  auto text = [this](Card c, engine::Node* front, std::string clip, bool payable, bool hurry,
                     std::function<void()> after, std::function<std::string()> draw,
                     std::function<std::string()> target) {
    this->cards_.Add({.card = c,
                      .front = front,
                      .clipIn = std::move(clip),
                      .soundOut = true,
                      .hurry = hurry,
                      .show =
                          [this, c, payable](float delay) {
                            // The pay-a-joker call is made for each text card, with false when the
                            // card is not payable, when shots are played or when the players are
                            // not set yet.
                            this->cards_.FlipIn(c, delay);
                            this->ShowPayAJoker(payable && this->PlaysWithJokers() &&
                                                this->PlayersSet());
                          },
                      .after = std::move(after),
                      .drawText = std::move(draw),
                      .targetPicture = std::move(target)});
  };
  // After a Truth or Dare the turn passes; pay-a-joker goes with its card,
  // unless it stays up all game.
  auto skippable = [this] {
    if (!this->group_.payAJokerAtOpen) this->ShowPayAJoker(false);
    this->EndTurn();
  };
  // The truth and dare kinds have no badge: their empty target function stands for none.
  text(setup_.truthKind, truthCard, truthClip, true, true, skippable,
       [&lm] { return lm.GetRandomTruthString(); }, {});
  text(setup_.dareKind, dareCard, dareClip, true, true, skippable,
       [&lm] { return lm.GetRandomDareString(); }, {});
  // With jokers a Go must first find who loses one, so the turn does not end here; with shots it
  // ends at once.
  text(
      Card::Go, goCard, GoClip, false, true,
      [this] { this->PlaysWithJokers() ? this->ChooseLosingPlayer() : this->EndTurn(); },
      [&lm] { return lm.GetRandomGoString(); }, badge("shotPlayer-", "jokerPlayer-"));
  // The losers of a Battle are a group, hence the other chooser and the group badge. Without
  // battleSoundsLikeDare the sound name is empty and the card comes in silently.
  text(
      Card::Battle, battleCard, setup_.battleSoundsLikeDare ? dareClip : std::string(), false,
      setup_.battleHurry,
      [this] {
        if (this->cardText) this->cardText->Commit();
        this->PlaysWithJokers() ? this->ChooseLosingGroup() : this->EndTurn();
      },
      [&lm] { return lm.GetRandomBattleString(); }, badge("shotGroup-", "jokerGroup-"));
  AddPictureOrPanel(Card::Trouble, troubleCard, TroubleClip, "ShotCard", {});
  // Each button is paired with the kind it brings, so in Party the button held in dareButton
  // brings a Mission.
  AddPictureOrPanel(Card::Double, doubleCard, DoubleClip, setup_.names.doublePictures,
                    {{truthButton, setup_.truthKind},
                     {dareButton, setup_.dareKind},
                     {troubleButton, Card::Trouble}});
}

// Builds one entry that serves both modes: with shots a one-sided card flies in and out, with
// jokers a panel opens and closes instead. Each callback tests the mode itself, so an entry made
// before the mode dialog still follows the players' choice.
template <typename State>
void ShotsOrJokersGame<State>::AddPictureOrPanel(Card c, engine::Node* front, std::string clip,
                                                 const char* picture,
                                                 std::vector<CardChoice> choices) {
  const bool trouble = c == Card::Trouble;
  // Builds the two picture names: Trouble gives "ShotCard1" and "ShotCard2", Double with the
  // default names "SnitchPimpCard1-nobuttons" and "SnitchPimpCard2-nobuttons".
  const std::string suffix = trouble ? "" : "-nobuttons";
  this->cards_.Add({.card = c,
                    .family = CardFamily::OneSided,
                    .front = front,
                    .clipIn = std::move(clip),
                    .show =
                        [this, c, trouble](float delay) {
                          if (!this->PlaysWithJokers()) return this->cards_.FlyIn(c, delay);
                          trouble ? this->LoseAJokerDialog(c) : this->WinAJokerDialog(c);
                        },
                    .hide =
                        [this, c, trouble] {
                          // With shots the flight out is all there is to do here. The panel has no
                          // such flight, so the card table is told that it has gone and the game
                          // is put back to idle by hand.
                          if (!this->PlaysWithJokers()) return this->cards_.FlyOut(c);
                          // The panel passes the turn as it goes.
                          trouble ? this->HideLoseJokerDialog() : this->HideWinJokerDialog();
                          this->cards_.PanelGone(c);
                          this->BackToIdle();
                        },
                    // The Trouble card's turn is over; the card chosen on the Double card
                    // is already on its way and keeps the die locked.
                    .after = [this, trouble] { trouble ? this->EndTurn() : Roster().NextPlayer(); },
                    .firstPicture = std::string(picture) + "1" + suffix,
                    .secondPicture = std::string(picture) + "2" + suffix,
                    .secondClip = trouble ? SecondShotClip : std::string(),
                    // With shots the card says what it asks; with jokers the panel does,
                    // but for the buttons Party puts on it.
                    .caption =
                        [this, trouble] {
                          // CardCaption yields a function, which is called on the spot to get the
                          // text. An empty string means no caption, as for a Trouble panel, or a
                          // Double panel in a game that offers both modes.
                          const bool panel = this->PlaysWithJokers();
                          if (trouble)
                            return panel ? std::string()
                                         : CardCaption(text::kKindTrouble, text::kShotCaption)();
                          if (!panel) return CardCaption(text::kKindDouble, text::kDoubleLine)();
                          return JokersOnly()
                                     ? CardCaption(text::kKindDouble, text::kWinJokerLine)()
                                     : std::string();
                        },
                    .choices = std::move(choices),
                    // Buttons on the Double card act only with shots; on a panel always.
                    .mayChoose = [this] { return JokersOnly() || !this->JokersMode(); },
                    // A tap sends the Trouble card away; the Double card waits for a
                    // button, but with jokers a tap closes its panel.
                    .tapHides = [this, trouble] { return trouble || this->PlaysWithJokers(); }});
}

// Sets the game up in a fixed order: the card table, the die lock, the card lists, the roster, the
// buttons, then the group layer. The roster must be reset and cut to size before the group layer
// opens on it.
template <typename State>
void ShotsOrJokersGame<State>::Start() {
  this->WirePresenter();
  BuildCardTable();
  // The die stays locked through the set-up dialogs: a throw there would
  // bring a card over them.
  if (this->swipeControl) this->swipeControl->isDiceThrowable = false;
  // 1. The game's card lists (the version is left alone).
  auto& lm = LanguageManager::GetInstance();
  if (lm.GetGame() != this->rules_.game) lm.SwitchGame(this->rules_.game);
  // 2. A fresh roster.
  Roster().Reset();
  // 3, 4. The card-die.
  this->ResetCardDie();
  // 5. At most the game's number of players; a game without a choice of
  // modes plays with jokers on a roster set to Shots.
  while (Roster().GetNumberOfPlayers() > this->group_.maxPlayers)
    Roster().DecreaseNumberOfPlayers();
  if (JokersOnly()) Roster().SetGameMode(GameMode::Shots);
  // The loop above has already brought the count down to this limit, 6 in Hen, so the roster never
  // holds more players than the cap being set.
  Roster().SetMaxPlayers(this->group_.maxPlayers);
  // 6. The buttons.
  this->WireGroupButtons();
  // 7. The group layer.
  this->OpenGroupLayer();
  // 8, 9.
  this->HideHint();
  // Comes last, when the card table and the buttons are ready for a result of the die.
  this->ListenToDie();
}

// Runs the base's steps for one frame; the rules of these games add none, as their behaviour sits
// in the card table's callbacks.
template <typename State>
void ShotsOrJokersGame<State>::Update() {
  this->QuitOnBackKey();
  this->UpdateHint();
  this->HighlightCurrentPlayer();
  this->UpdateTurnBanner();
  this->TapCardsAndNotePayment();
  this->CharacterChoiceStep();
  this->UpdatePayAJoker();
}

// The template's bodies are in this source file, so each state type needs its instantiation here.
// A further game on these rules fails to link without its own line.
template class ShotsOrJokersGame<HenGameState>;
template class ShotsOrJokersGame<FestivalGameState>;
template class ShotsOrJokersGame<PartyGameState>;
