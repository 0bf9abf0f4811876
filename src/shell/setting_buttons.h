#pragma once
// The menu's switches: sound on/off, the language, and the website link. Each
// polls the shared state every frame and changes its picture or label only
// when it differs.
#include "engine/layout.h"
#include "engine/widgets.h"

class SoundButton : public engine::Behaviour {
 public:
  void Bind(engine::FieldBinder& b) override;
  void Start() override;
  void Update() override;
  void button_ButtonUpEvent();

 private:
  engine::Button* button_ = nullptr;
  engine::Sprite* sprite_ = nullptr;
};

class LanguageButton : public engine::Behaviour {
 public:
  void Bind(engine::FieldBinder& b) override;
  void Start() override;
  void Update() override;
  void button_ButtonUpEvent();

  engine::TextLabel* textMesh = nullptr;  // (layout) names the language in use

 private:
  engine::Button* button_ = nullptr;
};

class OpenUrlButton : public engine::Behaviour {
 public:
  static constexpr const char* kSetting = "website-url";

  void Bind(engine::FieldBinder& b) override;
  void Start() override;
  void button_ButtonUpEvent();

 private:
  engine::Button* button_ = nullptr;
};
