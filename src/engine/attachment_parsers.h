#pragma once
// Layout attachments beyond sprites, texts and buttons: "mesh", "animation" and
// "spritebatch". The layout loader registers them with its built-ins.
#include "engine/layout.h"

namespace engine {

void RegisterSceneAttachments();
// Checks that need the whole node tree (animation tracks naming nodes below
// their node); the loader runs them once the tree is built.
void CheckAttachmentsAfterBuild(LayoutContext& ctx);

}  // namespace engine
