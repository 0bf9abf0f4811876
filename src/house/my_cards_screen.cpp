/*
 * Lets the player browse, add, edit, delete, export and import own card texts, one list at a time.
 * Game, kind and language select the list; Reload reads it into texts_, and ShowList puts the
 * current page on the labels and rows. Button handlers begin with Click, which marks the screen
 * for a redraw in the next Update. An edit or a delete goes through Store, which writes the list
 * first and replaces texts_ only when that worked. Bind has to come before Start, which uses the
 * bound pointers.
 */
#include "house/my_cards_screen.h"

#include <algorithm>
#include <cctype>

#include "content/language_manager.h"
#include "core/player_manager.h"
#include "engine/input.h"
#include "engine/log.h"
#include "house/card_mixer.h"
#include "house/fit_text.h"
#include "house/house_settings.h"
#include "house/settings_screen.h"
#include "house/texts.h"

namespace house {
namespace {
// Start passes it through DeckPath, so the field shows the expanded path.
constexpr const char* kDefaultDeck = "~/partygame-deck.json";
// How far past a card's length the editor takes typing (shown as too long).
constexpr size_t kEditorSlack = 60;
// A row shows at most two lines of its text.
constexpr int kRowTextSize = 32;
constexpr float kRowTextWidth = 860.0f;

// A missing label is ignored and an unchanged text is not committed again, so a redraw can call
// this for every label.
void SetLabel(engine::TextLabel* label, const std::string& text) {
  if (label && label->text != text) label->SetAndCommit(text);
}

// Finds the label by name: a button on node "editButton" needs a child "editButtonLabel". Without
// the button or that child nothing happens.
void SetButtonLabel(engine::Button* b, const std::string& text) {
  engine::Node* n = b ? b->node().FindChild(b->node().name + "Label") : nullptr;
  SetLabel(n ? n->Get<engine::TextLabel>() : nullptr, text);
}

// Each language is named in its own words, whatever language the menus are in.
std::string LanguageWord(Language l) {
  return l == Language::nl ? "NEDERLANDS" : "ENGLISH";
}
}  // namespace

void MyCardsScreen::Bind(engine::FieldBinder& b) {
  b.Attached("gameButton", gameButton);
  b.Attached("kindButton", kindButton);
  b.Attached("listLanguageButton", listLanguageButton);
  b.Attached("countLabel", countLabel);
  b.Attached("pageLabel", pageLabel);
  b.Attached("emptyLabel", emptyLabel);
  b.Attached("prevButton", prevButton);
  b.Attached("nextButton", nextButton);
  b.Attached("addButton", addButton);
  b.Attached("shareButton", shareButton);
  for (int r = 0; r < kRows; ++r) {
    b.Object("cardRow" + std::to_string(r + 1), cardRows[size_t(r)]);
    engine::Node* row = cardRows[size_t(r)];
    // Start and ShowList use these children without a null test, so a layout that lacks one is
    // reported here by name.
    for (const char* part : {"text", "editButton", "deleteButton"})
      if (row && !row->FindChild(part))
        b.Error("card row '" + row->name + "' has no child \"" + part + "\"");
  }
  b.Object("editorDialog", editorDialog);
  b.Attached("editorCard", editorCard);
  b.Attached("editorWord", editorWord);
  b.Attached("editorTitle", editorTitle);
  b.Attached("editorCounter", editorCounter);
  b.Attached("editorMessage", editorMessage);
  b.BehaviourOn("editorField", editorField);
  b.Attached("saveButton", saveButton);
  b.Attached("cancelButton", cancelButton);
  b.Object("shareDialog", shareDialog);
  b.BehaviourOn("pathField", pathField);
  b.Attached("clearPathButton", clearPathButton);
  b.Attached("exportButton", exportButton);
  b.Attached("importButton", importButton);
  b.Attached("closeShareButton", closeShareButton);
  b.Attached("shareMessage", shareMessage);
  b.BehaviourOn("audioEmitter", audioEmitter);
}

void MyCardsScreen::Start() {
  // fn is captured by copy because the handler outlives this call.
  auto on = [](engine::Button* b, auto fn) { b->Released.Add([fn](engine::Button&) { fn(); }); };
  on(gameButton, [this] { gameButton_ButtonUpEvent(); });
  on(kindButton, [this] { kindButton_ButtonUpEvent(); });
  on(listLanguageButton, [this] { listLanguageButton_ButtonUpEvent(); });
  on(prevButton, [this] { prevButton_ButtonUpEvent(); });
  on(nextButton, [this] { nextButton_ButtonUpEvent(); });
  on(addButton, [this] { addButton_ButtonUpEvent(); });
  on(shareButton, [this] { shareButton_ButtonUpEvent(); });
  on(saveButton, [this] { saveButton_ButtonUpEvent(); });
  on(cancelButton, [this] { cancelButton_ButtonUpEvent(); });
  on(exportButton, [this] { exportButton_ButtonUpEvent(); });
  on(importButton, [this] { importButton_ButtonUpEvent(); });
  on(closeShareButton, [this] { closeShareButton_ButtonUpEvent(); });
  on(clearPathButton, [this] {
    Click();
    pathField->SetText("");
    pathField->Focus();
  });
  // r is captured by value, so each button keeps its own row number. Which card that row stands
  // for is worked out at the tap, from the page then shown.
  for (int r = 0; r < kRows; ++r) {
    engine::Node* row = cardRows[size_t(r)];
    if (auto* edit = row->FindChild("editButton")->Get<engine::Button>())
      on(edit, [this, r] { editButton_ButtonUpEvent(r); });
    if (auto* del = row->FindChild("deleteButton")->Get<engine::Button>())
      on(del, [this, r] { deleteButton_ButtonUpEvent(r); });
  }
  // The field holds more than a card, so a long text is never cut where the
  // typing stops: the counter and the message say it is too long until it
  // fits, and a paste past even that says so too.
  editorField->maxChars = int(kMaxTextChars + kEditorSlack);
  editorField->Changed.Add([this](TextField&) { UpdateCounter(); });
  editorField->Overflowed.Add([this](TextField&) { SetLabel(editorMessage, Say(kTooLong)); });
  editorField->LeftOut.Add(
      [this](TextField&) { SetLabel(editorMessage, Say(kLeftOutCharacters)); });
  // Submitting the field runs the same checks as the save button.
  editorField->Submitted.Add([this](TextField&) { saveButton_ButtonUpEvent(); });
  pathField->maxChars = 400;
  pathField->SetText(DeckPath(kDefaultDeck).string());
  pathField->Submitted.Add([this](TextField&) { pathField->Blur(); });
  editorDialog->SetActive(false);
  shareDialog->SetActive(false);
  // The game chosen last in the menus (its carousel place is the menus' order).
  const int last = PlayerManager::GetInstance().lastGame;
  // A negative or too large place falls back to the first game, so game_ is a valid index into
  // kGames from here on.
  game_ = last >= 0 && size_t(last) < kGames.size() ? size_t(last) : 0;
  language_ = LanguageManager::GetInstance().GetActiveLanguage();
  // Comes last, since it reads the list that game_ and language_ select.
  Reload();
}

Game MyCardsScreen::CurrentGame() const {
  return kGames[game_];
}

// The reference points into lists_, so it must not be kept across a Reload, which replaces that
// vector.
const OwnList& MyCardsScreen::CurrentList() const {
  return lists_[list_];
}

// Clears the notice, so a handler that wants to show one has to set it after this call.
void MyCardsScreen::Click() {
  if (audioEmitter) audioEmitter->PlayClick();
  notice_.clear();
  dirty_ = true;  // every tap may change what the list shows
}

// The order matters: the lists of the game come first, then list_ is brought into range, and only
// then can CurrentList name what to read. Also withdraws a pending delete question, as the rows
// may now hold other cards.
void MyCardsScreen::Reload() {
  lists_ = OwnListsOf(CurrentGame());
  if (list_ >= lists_.size()) list_ = 0;
  auto read = OwnCards::Read(CurrentGame(), CurrentList().key, language_);
  texts_ = std::move(read.texts);
  readable_ = read.readable;
  // Rounds up, with at least one page for an empty list. If kRows were 5, 11 texts would give 15 /
  // 5 = 3 pages; after deleting one, 14 / 5 gives 2, and a page_ of 2 is clamped to 1.
  const int pages = std::max(1, int((texts_.size() + kRows - 1) / kRows));
  page_ = std::clamp(page_, 0, pages - 1);
  confirmDelete_ = -1;
  ShowList();
}

std::string MyCardsScreen::ListTitle() const {
  return KindWord(CurrentList().card) + " \u00b7 " + LanguageWord(language_);
}

void MyCardsScreen::ShowList() {
  dirty_ = false;
  shownIn_ = LanguageManager::GetInstance().GetActiveLanguage();
  // Indexed by game_, so the entries must stay in the order of kGames, and a game added there
  // needs one here.
  static constexpr Text kGameNames[] = {Text(4), Text(8), Text(5), Text(6), Text(7)};
  SetButtonLabel(gameButton, Say(kGameNames[game_]));
  SetButtonLabel(kindButton, KindWord(CurrentList().card));
  SetButtonLabel(listLanguageButton, LanguageWord(language_));
  // A notice takes the place of the card count until the next tap clears it.
  SetLabel(countLabel,
           notice_.empty() ? Fill(Say(kCardCount), std::to_string(texts_.size())) : notice_);
  const int pages = std::max(1, int((texts_.size() + kRows - 1) / kRows));
  SetLabel(pageLabel, Fill(Say(kPage), std::to_string(page_ + 1), std::to_string(pages)));
  emptyLabel->node().SetActive(texts_.empty());
  // Tells a list that could not be read apart from one that is merely empty; both have no texts to
  // show.
  SetLabel(emptyLabel, Say(readable_ ? kNoOwnCards : kUnreadableList));
  prevButton->node().SetActive(page_ > 0);
  nextButton->node().SetActive(page_ + 1 < pages);
  for (int r = 0; r < kRows; ++r) {
    const size_t index = size_t(page_ * kRows + r);
    engine::Node* row = cardRows[size_t(r)];
    // On the last page the rows past the end are hidden, and the loop skips them before texts_ is
    // indexed.
    row->SetActive(index < texts_.size());
    if (index >= texts_.size()) continue;
    auto* text = row->FindChild("text")->Get<engine::TextLabel>();
    if (text) SetLabel(text, FitLines(texts_[index], text->font, kRowTextSize, kRowTextWidth, 2));
    SetButtonLabel(row->FindChild("editButton")->Get<engine::Button>(), Say(kEdit));
    SetButtonLabel(row->FindChild("deleteButton")->Get<engine::Button>(),
                   Say(confirmDelete_ == r ? kSure : kDelete));
  }
}

void MyCardsScreen::Update() {
  // One press closes one thing: an open editor first, then the share dialog, and only with neither
  // open does it leave the screen.
  if (engine::Input::EscapePressed()) {
    if (editorDialog->activeSelf())
      cancelButton_ButtonUpEvent();
    else if (shareDialog->activeSelf())
      closeShareButton_ButtonUpEvent();
    else
      BackToMainMenuOnEscape();
  }
  // The words follow the language the menus are in.
  if (dirty_ || shownIn_ != LanguageManager::GetInstance().GetActiveLanguage()) ShowList();
}

void MyCardsScreen::gameButton_ButtonUpEvent() {
  Click();
  game_ = (game_ + 1) % kGames.size();
  // The next game may have other lists, so both the list and the page start over.
  list_ = 0;
  page_ = 0;
  Reload();
}

void MyCardsScreen::kindButton_ButtonUpEvent() {
  Click();
  list_ = (list_ + 1) % lists_.size();
  page_ = 0;
  Reload();
}

void MyCardsScreen::listLanguageButton_ButtonUpEvent() {
  Click();
  language_ = language_ == Language::en ? Language::nl : Language::en;
  page_ = 0;
  Reload();
}

void MyCardsScreen::prevButton_ButtonUpEvent() {
  Click();
  // No redraw is called here: Click has set dirty_, so the next Update shows the new page.
  if (page_ > 0) --page_;
  // confirmDelete_ is a row, not a card. Kept across a page turn, the question would stand at
  // another card, and one tap would delete it.
  confirmDelete_ = -1;
}

void MyCardsScreen::nextButton_ButtonUpEvent() {
  Click();
  // (page_ + 1) * kRows is the index of the first card of the next page, so the page turns only if
  // that card exists.
  if ((page_ + 1) * kRows < int(texts_.size())) ++page_;
  confirmDelete_ = -1;
}

// The lists in play are read again only if the game g is the one loaded and its switch lets own
// cards in; otherwise the change does not affect them.
void MyCardsScreen::Changed(Game g) const {
  if (HouseSettings::Cards(g) != CardSource::BuiltIn &&
      LanguageManager::GetInstance().GetGame() == g)
    ReloadCardLists();
}

// Writes before it touches texts_, so after a failure the screen still holds the old list. Callers
// pass an edited copy for the same reason.
bool MyCardsScreen::Store(std::vector<std::string> texts) {
  if (!OwnCards::Write(CurrentGame(), CurrentList().key, language_, texts)) return false;
  texts_ = std::move(texts);
  readable_ = true;
  Changed(CurrentGame());
  return true;
}

// index is a place in texts_, not a row; -1 opens the editor for a new card. It is kept in
// editing_, which tells saving whether to replace or append.
void MyCardsScreen::OpenEditor(int index) {
  editing_ = index;
  confirmDelete_ = -1;
  editorDialog->SetActive(true);
  std::string side = "back_" + std::string(CardName(CurrentList().card));
  // A card name "Dare" gives the sprite "back_dare". The cast is needed because tolower is
  // undefined for negative char values.
  for (char& c : side) c = char(std::tolower(static_cast<unsigned char>(c)));
  // The text is typed on the card as the game sets it.
  if (!editorCard->SetSprite(side)) editorCard->SetSprite("back");
  SetLabel(editorWord, KindWord(CurrentList().card));
  SetLabel(editorTitle, ListTitle());
  editorField->SetHint(Say(kEditorHint));
  editorField->SetText(index >= 0 ? texts_[size_t(index)] : std::string());
  editorField->Focus();
  // Cleared before UpdateCounter, which sets the message again if the text just loaded is too
  // long.
  SetLabel(editorMessage, "");
  UpdateCounter();
}

// Counts the cleaned text, the same form that is checked and stored on saving, so the number can
// differ from what was typed. When the text fits again only the too-long message is removed;
// another message stays.
void MyCardsScreen::UpdateCounter() {
  const std::string clean = CleanCardText(editorField->Text());
  SetLabel(editorCounter,
           std::to_string(ShownLength(clean)) + " / " + std::to_string(kMaxTextChars));
  if (CheckCardText(clean) == TextProblem::TooLong)
    SetLabel(editorMessage, Say(kTooLong));
  else if (editorMessage->Committed() == Say(kTooLong))
    SetLabel(editorMessage, "");  // it fits again
}

void MyCardsScreen::addButton_ButtonUpEvent() {
  Click();
  OpenEditor(-1);
}

void MyCardsScreen::editButton_ButtonUpEvent(int row) {
  Click();
  const int index = page_ * kRows + row;
  // Guards the index, as the list may have no card at that row.
  if (index < int(texts_.size())) OpenEditor(index);
}

void MyCardsScreen::deleteButton_ButtonUpEvent(int row) {
  Click();
  const int index = page_ * kRows + row;
  if (index >= int(texts_.size())) return;
  // The first tap only marks the row, whose button then asks for confirmation; a second tap on the
  // same row deletes. A tap on another row's delete button moves the question there.
  if (confirmDelete_ != row) {
    confirmDelete_ = row;
    return;
  }
  confirmDelete_ = -1;
  auto texts = texts_;
  texts.erase(texts.begin() + index);
  if (Store(std::move(texts)))
    engine::Log::Write("Own card deleted");
  else
    notice_ = Say(kNotSaved);
  // Reads the list again and redraws it. The notice set above survives this, since only Click
  // clears it.
  Reload();
}

void MyCardsScreen::saveButton_ButtonUpEvent() {
  Click();
  const std::string clean = CleanCardText(editorField->Text());
  switch (CheckCardText(clean)) {
    case TextProblem::Empty:
      return SetLabel(editorMessage, Say(kNeedsText));
    case TextProblem::TooLong:
      return SetLabel(editorMessage, Say(kTooLong));
    case TextProblem::None:
      break;
  }
  // Compares folded texts, as the import does. The card being edited is left out, so it can be
  // saved again unchanged.
  for (size_t i = 0; i < texts_.size(); ++i)
    if (int(i) != editing_ && FoldText(texts_[i]) == FoldText(clean))
      return SetLabel(editorMessage, Say(kAlreadyThere));
  // The limit applies to new cards only; a card in a full list can still be edited.
  if (editing_ < 0 && texts_.size() >= kMaxCardsPerList)
    return SetLabel(editorMessage, Say(kListFull));
  auto texts = texts_;
  if (editing_ >= 0 && size_t(editing_) < texts.size())
    texts[size_t(editing_)] = clean;
  else
    texts.push_back(clean);
  if (!Store(std::move(texts))) return SetLabel(editorMessage, Say(kNotSaved));
  engine::Log::Write("Own card saved: " + clean);
  // Store has already put the new card in texts_. If kRows were 5 and it were the 11th, (11 - 1) /
  // 5 gives page_ 2, the third page.
  if (editing_ < 0) page_ = int((texts_.size() - 1) / kRows);  // where the new one is
  editorField->Blur();
  editorDialog->SetActive(false);
  Reload();
}

// What was typed is dropped: texts_ is not touched while the editor is open, so there is nothing
// to undo.
void MyCardsScreen::cancelButton_ButtonUpEvent() {
  Click();
  editorField->Blur();
  editorDialog->SetActive(false);
}

void MyCardsScreen::shareButton_ButtonUpEvent() {
  Click();
  // The question would otherwise still be pending when the dialog closes.
  confirmDelete_ = -1;
  shareDialog->SetActive(true);
  SetLabel(shareMessage, "");
}

void MyCardsScreen::exportButton_ButtonUpEvent() {
  Click();
  pathField->Blur();
  DeckResult r = ExportDeck(DeckPath(pathField->Text()));
  SetLabel(shareMessage, r.outcome == DeckResult::Outcome::Exported
                             ? Fill(Say(kExported), std::to_string(r.cards))
                             : Say(kCannotWrite));
}

void MyCardsScreen::importButton_ButtonUpEvent() {
  Click();
  pathField->Blur();
  DeckResult r = ImportDeck(DeckPath(pathField->Text()));
  switch (r.outcome) {
    case DeckResult::Outcome::Imported:
      SetLabel(shareMessage,
               Fill(Say(kImported), std::to_string(r.cards)) +
                   (r.unshowable ? " " + Fill(Say(kLeftOutUnshowable), std::to_string(r.unshowable))
                                 : std::string()));
      // A deck can hold lists of several games, so each one is offered; Changed passes over those
      // that are not loaded.
      for (Game g : kGames) Changed(g);
      break;
    case DeckResult::Outcome::NotADeck:
      SetLabel(shareMessage, Say(kNotADeck));
      break;
    case DeckResult::Outcome::CannotRead:
      SetLabel(shareMessage, Say(kCannotRead));
      break;
    // Covers CannotWrite, where the import has already tried to put the earlier lists back.
    default:
      SetLabel(shareMessage, Say(kNotSaved));
      break;
  }
  // The list behind the dialog may have gained cards, so it is read again here.
  Reload();
}

void MyCardsScreen::closeShareButton_ButtonUpEvent() {
  Click();
  pathField->Blur();
  shareDialog->SetActive(false);
}

}  // namespace house
