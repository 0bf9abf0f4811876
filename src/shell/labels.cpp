/*
 * Compares the label with the active language's text on each Update, so a language switch shows
 * without any notification.
 */
#include "shell/labels.h"

#include <string>

#include "content/language_manager.h"
#include "engine/layout.h"

void TextBox::Bind(engine::FieldBinder& b) {
  b.Int("which", which);
  label_ = engine::OwnLabel(b, node(), "TextBox");
}

void TextBox::Update() {
  std::string want = LanguageManager::GetInstance().GetOtherString(which);
  if (label_->text != want) label_->SetAndCommit(std::move(want));
}
