/*
 * Reads the mesh, animation and spritebatch parts of a layout node into components on that node.
 * Many problems are reported through the context's Error while parsing goes on, so one load can
 * show several of them and a component may exist with only part of its settings. Missing keys take
 * defaults. Names of animated nodes are not looked up while parsing; CheckAttachmentsAfterBuild
 * does that in a separate pass.
 */
#include "engine/attachment_parsers.h"

#include <nlohmann/json.hpp>

#include "engine/mesh.h"
#include "engine/model_animation.h"
#include "engine/pictures.h"
#include "engine/sprite_batch.h"

using nlohmann::json;

namespace engine {
namespace {

glm::vec3 SizeOf(const json& j, glm::vec3 fallback) {
  // A single number sizes the three axes alike: 2 becomes (2, 2, 2).
  if (j.is_number()) return glm::vec3(j.get<float>());
  return JsonVec3(j, fallback);
}

void ParseMesh(Node& n, const json& j, LayoutContext& ctx) {
  // Added before the checks, so a node with a malformed mesh still carries a default one.
  auto& m = n.Add<Mesh>();
  if (!j.is_object()) {
    ctx.Error("mesh on '" + n.name + "' is not an object");
    return;
  }
  std::string shape = j.value("shape", "cube");
  // An unknown shape is reported, and the component keeps its own default.
  if (shape == "quad")
    m.shape = Mesh::Shape::Quad;
  else if (shape != "cube")
    ctx.Error("mesh on '" + n.name + "' has unknown shape '" + shape + "'");
  // Reading the size as json rather than as a float lets a number and an array both reach SizeOf;
  // a missing key arrives there as null.
  m.size = SizeOf(j.value("size", json()), glm::vec3(1.0f));
  m.material.color = JsonColor(j.value("color", json()), glm::vec4(1.0f));
  m.lit = j.value("lit", true);
  m.cullBack = j.value("cullBack", true);
  m.enabled = j.value("enabled", true);
  m.layer = j.value("layer", 0);
  std::string mapping = j.value("mapping", "whole");
  if (mapping == "atlas3x2")
    m.mapping = Mesh::Mapping::Atlas3x2;
  else if (mapping != "whole")
    ctx.Error("mesh on '" + n.name + "' has unknown mapping '" + mapping + "'");
  std::string picture = j.value("picture", "");
  if (!picture.empty() && !m.material.SetMainPicture(picture))
    ctx.Error("no picture '" + picture + "' for node '" + n.name + "'");
  if (auto f = j.find("faces"); f != j.end()) {
    ctx.CheckKeys(*f, {"collection", "pictures"}, "mesh faces on '" + n.name + "'");
    m.faceCollection = f->value("collection", "");
    auto pics = f->value("pictures", json::array());
    if (!pics.is_array() || pics.size() != 6) {
      ctx.Error("mesh faces on '" + n.name + "' need six pictures, faces 1 to 6 in order");
    } else {
      for (int face = 1; face <= 6; ++face) {
        // Face numbers start at 1 and the array at 0, so face 6 reads pics[5].
        const json& p = pics[size_t(face - 1)];
        // An entry that is not a string goes on as an empty name, since get would throw on it.
        std::string name = p.is_string() ? p.get<std::string>() : "";
        if (!m.SetFacePicture(face, name))
          ctx.Error("no picture '" + m.faceCollection + "/" + name + "' for face " +
                    std::to_string(face) + " of node '" + n.name + "'");
      }
    }
  }
}

// Appends keys to out and stops with false at the first one without a numeric time, leaving the
// earlier ones in out. A value that is not an array also gives false. Keys stay in the order
// written; their times are not sorted or compared here.
bool ParseKeys(const json& keys, std::vector<AnimationKey>& out, LayoutContext& ctx,
               const std::string& where) {
  if (!keys.is_array()) return false;
  for (auto& k : keys) {
    if (!k.is_object() || !k.contains("time") || !k["time"].is_number()) return false;
    ctx.CheckKeys(k, {"time", "position", "rotation", "scale"}, "a key of " + where);
    AnimationKey key;
    key.time = k["time"].get<float>();
    // A channel is set only when the key names it; the others stay as AnimationKey starts them.
    if (k.contains("position")) key.position = JsonVec3(k["position"], glm::vec3(0.0f));
    if (k.contains("rotation")) key.rotation = JsonVec3(k["rotation"], glm::vec3(0.0f));
    if (k.contains("scale")) key.scale = SizeOf(k["scale"], glm::vec3(1.0f));
    out.push_back(key);
  }
  return true;
}

void ParseAnimation(Node& n, const json& j, LayoutContext& ctx) {
  auto& a = AddModelAnimation(ctx.screen, n);
  auto clips = j.value("clips", json());
  if (!clips.is_object() || clips.empty()) {
    ctx.Error("animation on '" + n.name + "' has no clips");
    return;
  }
  for (auto& [name, c] : clips.items()) {
    std::string where = "animation clip '" + name + "' on '" + n.name + "'";
    if (!c.is_object()) {
      ctx.Error(where + " is not an object");
      continue;
    }
    ctx.CheckKeys(c, {"length", "wrap", "keys", "tracks"}, where);
    AnimationClip clip;
    clip.length = c.value("length", 0.0f);
    std::string wrap = c.value("wrap", "once");
    if (wrap == "loop")
      clip.wrap = WrapMode::Loop;
    else if (wrap != "once")
      ctx.Error(where + " has unknown wrap '" + wrap + "'");
    // Keys written directly in the clip become a track with no node name, placed before the named
    // tracks.
    if (c.contains("keys")) {
      AnimationTrack self;
      // The track is added even after a bad key, holding the keys read before it.
      if (!ParseKeys(c["keys"], self.keys, ctx, where))
        ctx.Error(where + " has a key without a time");
      clip.tracks.push_back(std::move(self));
    }
    for (auto& t : c.value("tracks", json::array())) {
      AnimationTrack track;
      ctx.CheckKeys(t, {"node", "keys"}, "a track of " + where);
      track.node = t.value("node", "");
      // A track without keys passes null, which ParseKeys refuses, so it is reported too.
      if (!ParseKeys(t.value("keys", json()), track.keys, ctx, where))
        ctx.Error(where + " has a key without a time");
      clip.tracks.push_back(std::move(track));
    }
    a.AddClip(name, std::move(clip));
  }
  // Comes after the loop because the starting clip is chosen by name from those just added.
  std::string play = j.value("play", "");
  if (!play.empty() && !a.Play(play))
    ctx.Error("animation on '" + n.name + "' plays unknown clip '" + play + "'");
}

void ParseSpriteBatch(Node& n, const json& j, LayoutContext& ctx) {
  auto& b = n.Add<SpriteBatch>();
  b.collection = j.value("collection", "");
  b.entrySize = JsonVec2(j.value("entrySize", json()), glm::vec2(0.0f));
  b.pixelsPerUnit = j.value("pixelsPerUnit", 100.0f);
  b.color = JsonColor(j.value("color", json()), glm::vec4(1.0f));
  b.enabled = j.value("enabled", true);
  auto entries = j.value("entries", json::array());
  // Capacity defaults to the number of entries. Three entries with a capacity of 10 reserve room
  // for 10.
  b.Reserve(j.value("capacity", entries.size()));
  for (auto& e : entries) {
    ctx.CheckKeys(e, {"picture", "position", "scale"}, "a sprite batch entry of '" + n.name + "'");
    std::string pic = e.value("picture", "");
    if (!b.Add(pic, JsonVec3(e.value("position", json()), glm::vec3(0.0f)),
               SizeOf(e.value("scale", json()), glm::vec3(1.0f))))
      ctx.Error("no picture '" + b.collection + "/" + pic + "' for the sprite batch of '" + n.name +
                "'");
  }
  if (!entries.empty()) b.Build();
}
}  // namespace

void RegisterSceneAttachments() {
  // These lists hold the keys each parser reads, so a new key has to go into both the list and its
  // parser.
  Layout::RegisterAttachment("mesh",
                             {"shape", "size", "color", "lit", "cullBack", "enabled", "layer",
                              "mapping", "picture", "faces"},
                             ParseMesh);
  Layout::RegisterAttachment("animation", {"clips", "play"}, ParseAnimation);
  Layout::RegisterAttachment(
      "spritebatch",
      {"collection", "entrySize", "pixelsPerUnit", "color", "enabled", "entries", "capacity"},
      ParseSpriteBatch);
}

void CheckAttachmentsAfterBuild(LayoutContext& ctx) {
  ctx.screen.Root().Walk([&](Node& n) {
    auto* a = n.Get<ModelAnimation>();
    if (!a) return;
    // An empty path, as a clip's own keys have, names no node to look for.
    for (auto& path : a->TrackTargets())
      if (!path.empty() && !n.FindChild(path))
        ctx.Error("animation on '" + n.name + "' names no node '" + path + "' below it");
  });
}

}  // namespace engine
