/*
 * Polls the active language's text on each Update, so a language switch reaches the label without
 * an event.
 */
#include "shell/labels.h"

#include <string>

#include "content/language_manager.h"
#include "content/text_ids.h"
#include "engine/layout.h"

void TextBox::Bind(engine::FieldBinder& b) {
  std::string name;
  b.String("which", name);
  if (auto id = text::IdByName(name))
    which = *id;
  else
    b.Error("field 'which' names no interface text: '" + name + "'");
  label_ = engine::OwnLabel(b, node(), "TextBox");
}

void TextBox::Update() {
  std::string want = LanguageManager::GetInstance().GetOtherString(which);
  // Commits only when the wording differs, leaving an unchanged label alone.
  if (label_->text != want) label_->SetAndCommit(std::move(want));
}
