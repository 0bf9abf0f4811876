/*
 * Binds only the node, then finds its AudioEmitter in Resolve; before that, or when none is found,
 * PlayClick does nothing.
 */
#include "shell/emitter_field.h"

#include "engine/log.h"

void EmitterField::Bind(engine::FieldBinder& b, std::string_view field) {
  b.Object(field, node_);
}

void EmitterField::Resolve(engine::Screen& s) {
  emitter_ = s.BehaviourOn<AudioEmitter>(node_);
  if (node_ && !emitter_)
    engine::Log::Write("No AudioEmitter on node '" + node_->name + "' of " + s.LayoutFile());
}

void EmitterField::PlayClick() const {
  if (emitter_) emitter_->PlayClick();
}
