#pragma once
// The My cards screen ("MyCardsScene", from the main menu): the group's own
// cards. Pick a game, one of its kinds and a language; the list shows five
// texts a page, each with EDIT and DELETE (a second tap confirms). ADD A CARD
// and EDIT open the editor: the text is typed on the card's own text side,
// with its length counted, and saved only when a card can hold it. SHARE
// exports all own cards to one deck file, or imports one (own_cards.h,
// deck_file.h).
//
// Layout fields: gameButton, kindButton, listLanguageButton (buttons, each with a
// label child named after it: gameButtonLabel...); countLabel, pageLabel, emptyLabel (labels);
// prevButton, nextButton, addButton, shareButton; cardRow1 ... cardRow5 (each with a label "text"
// and buttons "editButton", "deleteButton" with their label children); the editor: editorDialog,
// editorCard (sprite), editorWord, editorTitle, editorCounter, editorMessage (labels), editorField
// (a TextField), saveButton, cancelButton; the share dialog: shareDialog, pathField (a TextField),
// clearPathButton, exportButton, importButton, closeShareButton, shareMessage (label);
// audioEmitter.
#include <array>
#include <string>
#include <vector>

#include "core/audio_emitter.h"
#include "engine/layout.h"
#include "engine/widgets.h"
#include "house/deck_file.h"
#include "house/own_cards.h"
#include "house/text_field.h"

namespace house {

class MyCardsScreen : public engine::Behaviour {
 public:
  static constexpr int kRows = 5;

  void Bind(engine::FieldBinder& b) override;
  void Start() override;
  void Update() override;

  void gameButton_ButtonUpEvent();
  void kindButton_ButtonUpEvent();
  void listLanguageButton_ButtonUpEvent();
  void prevButton_ButtonUpEvent();
  void nextButton_ButtonUpEvent();
  void addButton_ButtonUpEvent();
  void editButton_ButtonUpEvent(int row);
  void deleteButton_ButtonUpEvent(int row);
  void saveButton_ButtonUpEvent();
  void cancelButton_ButtonUpEvent();
  void shareButton_ButtonUpEvent();
  void exportButton_ButtonUpEvent();
  void importButton_ButtonUpEvent();
  void closeShareButton_ButtonUpEvent();

  // What is being looked at.
  Game CurrentGame() const;
  const OwnList& CurrentList() const;
  Language ListLanguage() const { return language_; }
  const std::vector<std::string>& Texts() const { return texts_; }
  int Page() const { return page_; }

  engine::Button *gameButton = nullptr, *kindButton = nullptr, *listLanguageButton = nullptr;
  engine::TextLabel *countLabel = nullptr, *pageLabel = nullptr, *emptyLabel = nullptr;
  engine::Button *prevButton = nullptr, *nextButton = nullptr, *addButton = nullptr,
                 *shareButton = nullptr;
  std::array<engine::Node*, kRows> cardRows{};
  engine::Node* editorDialog = nullptr;
  engine::Sprite* editorCard = nullptr;
  engine::TextLabel *editorWord = nullptr, *editorTitle = nullptr, *editorCounter = nullptr,
                    *editorMessage = nullptr;
  TextField* editorField = nullptr;
  engine::Button *saveButton = nullptr, *cancelButton = nullptr;
  engine::Node* shareDialog = nullptr;
  TextField* pathField = nullptr;
  engine::Button *clearPathButton = nullptr, *exportButton = nullptr, *importButton = nullptr,
                 *closeShareButton = nullptr;
  engine::TextLabel* shareMessage = nullptr;
  AudioEmitter* audioEmitter = nullptr;

 private:
  void Click();
  void Reload();
  void ShowList();
  void UpdateCounter();
  void OpenEditor(int index);
  // Stored: own cards changed, so the card-text store reads them again when
  // it holds this game's lists.
  void Changed(Game g) const;
  bool Store(std::vector<std::string> texts);
  std::string ListTitle() const;

  size_t game_ = 0, list_ = 0;
  Language language_ = Language::en;
  std::vector<std::string> texts_;
  bool readable_ = true;
  int page_ = 0;
  int editing_ = -1;        // the text being edited; -1: a new one
  int confirmDelete_ = -1;  // the row whose DELETE was tapped once
  std::vector<OwnList> lists_;
  std::string notice_;  // shown in place of the count until the next tap
  bool dirty_ = true;
  Language shownIn_ = Language::en;
};

}  // namespace house
