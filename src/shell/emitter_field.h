#pragma once
// A layout field that names the node carrying the screen's AudioEmitter. The
// emitter is a behaviour, which may be created after the one that names it,
// so it is looked up when the screen starts.
#include <string_view>

#include "core/audio_emitter.h"
#include "engine/layout.h"
#include "engine/screen.h"

class EmitterField {
 public:
  void Bind(engine::FieldBinder& b, std::string_view field = "audioEmitter");
  // Finds the emitter; logs one line when the named node has none.
  void Resolve(engine::Screen& s);
  void PlayClick() const;
  AudioEmitter* get() const { return emitter_; }

 private:
  engine::Node* node_ = nullptr;
  AudioEmitter* emitter_ = nullptr;
};
