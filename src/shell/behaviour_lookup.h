#pragma once
// Finding a behaviour by the node it runs on, for layout fields that name a
// node whose behaviour (an emitter, a detector) may be created after theirs.
#include "engine/screen.h"

// The behaviour of type T that runs on node n, if any.
template <typename T>
T* BehaviourOn(engine::Screen& s, const engine::Node* n) {
  if (!n) return nullptr;
  for (T* b : s.FindBehaviours<T>())
    if (&b->node() == n) return b;
  return nullptr;
}
