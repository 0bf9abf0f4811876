/*
 * Start reads the game and mode from HelpManager once, passes the game to the back button and
 * builds the picture's name from both plus the active language. Later changes to that state do not
 * reach a page already open.
 */
#include "shell/help_scene_script.h"

#include "content/language_manager.h"
#include "engine/layout.h"
#include "engine/log.h"
#include "shell/back_button.h"
#include "shell/help_manager.h"
#include "shell/scene_flow.h"

void HelpSceneScript::Bind(engine::FieldBinder& b) {
  b.Attached("backgroundSprite", backgroundSprite);
  // Only the node is bound here; its BackButton behaviour may not exist yet, so Start looks it up.
  b.Object("backbutton", backNode_);
}

void HelpSceneScript::Start() {
  auto& help = HelpManager::GetInstance();
  const GameMode mode = help.gameMode;
  const Language language = LanguageManager::GetInstance().GetActiveLanguage();
  const Game game = help.game;
  // Leaving the page passes through the loading screen of the game shown.
  backbutton = screen().BehaviourOn<BackButton>(backNode_);
  if (backbutton)
    backbutton->gameType = ToGameType(game);
  else
    engine::Log::Write("No BackButton on node '" + backNode_->name + "' of " +
                       screen().LayoutFile());
  std::string picture = HelpPictureName(game, mode, language);
  engine::Log::Write(picture);
  backgroundSprite->SetSprite(picture);  // an unknown name keeps the picture there is
}

void HelpSceneScript::Update() {
  QuitOnEscape();
}
