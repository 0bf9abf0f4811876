#pragma once
// The table of scene names: each maps to a layout file and the behaviours that
// run on it.
namespace engine {
class Engine;
}

// Registers every behaviour type that layouts may name.
void RegisterBehaviours();
// Registers every scene name with its layout. testScreens adds the screens
// that exist only for the tests.
void RegisterScenes(engine::Engine& engine, bool testScreens);
// The screen the game opens on.
const char* FirstScene();
