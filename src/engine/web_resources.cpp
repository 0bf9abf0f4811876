#include "engine/web_resources.h"

#include <emscripten.h>

#include <map>
#include <string>

#include "engine/engine.h"
#include "engine/layout.h"
#include "engine/log.h"
#include "engine/pictures.h"

namespace {

// clang-format off
// wants: one "collection" or "collection/name" a line. The page's packs
// (page.js) say whether they hold all of them, fetching those that are
// missing. A page without packs (every file already there) says yes.
EM_JS(int, pg_web_packs_ready, (const char* wants), {
  return Module.pgPacks ? Module.pgPacks.ready(UTF8ToString(wants)) : 1;
});
// clang-format on

struct SceneWants {
  std::string wants;
  bool waited = false;
};

}  // namespace

namespace engine {

bool WebSceneReady(std::string_view scene) {
  static std::map<std::string, SceneWants, std::less<>> scenes;
  auto it = scenes.find(scene);
  if (it == scenes.end()) {
    SceneWants w;
    const std::string text = Engine::Get().SceneLayoutText(scene);
    if (!text.empty())
      for (auto& p : Layout::PicturesNamed(text, std::string(scene))) w.wants += p + "\n";
    it = scenes.emplace(std::string(scene), std::move(w)).first;
  }
  SceneWants& w = it->second;
  if (w.wants.empty()) return true;
  if (pg_web_packs_ready(w.wants.c_str())) {
    // The collections listed before the pictures came are listed afresh.
    if (w.waited) Pictures::Rescan();
    w.waited = false;
    return true;
  }
  if (!w.waited) Log::Write("Waiting for the pictures of " + std::string(scene));
  w.waited = true;
  return false;
}

bool Pictures::Ready(std::string_view wants) {
  static std::map<std::string, bool, std::less<>> waited;
  const std::string w(wants);
  if (pg_web_packs_ready(w.c_str())) {
    if (waited[w]) Pictures::Rescan();  // the new pictures are listed afresh
    waited[w] = false;
    return true;
  }
  waited[w] = true;
  return false;
}

}  // namespace engine
