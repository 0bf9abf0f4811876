#include "engine/renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

#include "engine/camera.h"
#include "engine/display.h"
#include "engine/mesh.h"
#include "engine/png_file.h"
#include "engine/sprite_batch.h"
#include "engine/widgets.h"

namespace engine {
namespace {

SDL_Color ToColor(glm::vec4 c) {
  // The added 0.5 rounds to the nearest byte: 0.5 becomes 127.5 + 0.5 = 128. Clamping first keeps
  // a tint above 1 from wrapping round.
  auto b = [](float v) { return Uint8(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

// Light for meshes: from above, a little from the front and the right.
const glm::vec3 kLightDir = glm::normalize(glm::vec3(0.35f, 0.85f, 0.4f));
// The share of light that a face turned away from kLightDir still gets; the remaining 0.45 grows
// with the cosine of the angle.
constexpr float kAmbient = 0.55f;
// Faces are split into a grid (at least this fine) so the affine texture
// mapping of triangles does not visibly bend the pictures under perspective.
constexpr int kFaceGrid = 4;

// Both vectors are in the mesh's local frame. CollectFaces derives the picture's right as
// cross(up, normal), so the first side, with normal +Z and up +Y, has its right along +X.
struct CubeSide {
  glm::vec3 normal, up;
};
// Picture "up" on each side: the side faces stand upright, the top and bottom
// faces have their top towards -Z and +Z.
constexpr CubeSide kCubeSides[] = {{{0, 0, 1}, {0, 1, 0}},  {{0, 0, -1}, {0, 1, 0}},
                                   {{0, 1, 0}, {0, 0, -1}}, {{0, -1, 0}, {0, 0, 1}},
                                   {{1, 0, 0}, {0, 1, 0}},  {{-1, 0, 0}, {0, 1, 0}}};
}  // namespace

// One visible mesh side, as a slice of the shared vertices_ and indices_. It holds offsets, not
// pointers, because those vectors may reallocate while later faces are added.
struct Renderer::Face {
  SDL_Texture* texture;
  int layer;
  float depth;
  int firstVertex, vertexCount, firstIndex, indexCount;
};

Renderer::Renderer(SDL_Renderer* r) : renderer_(r), textures_(r), texts_(r) {
  SDL_RendererInfo info{};
  software_ = SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SDL_Texture* Renderer::ScaledCopy(TextureCache::Entry& p, int w, int h) {
  if (p.scaled && p.scaledWidth == w && p.scaledHeight == h) return p.scaled;
  if (p.scaled) SDL_DestroyTexture(p.scaled);
  p.scaled = nullptr;
  Uint32 format = 0;
  SDL_QueryTexture(p.texture, &format, nullptr, nullptr, nullptr);
  SDL_Texture* t = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!t) return p.texture;
  // Stretched by the very code SDL runs for a scaled copy (into a picture of
  // the drawn size, then blended from there), so the frame is the same.
  SDL_BlendMode mode = SDL_BLENDMODE_NONE;
  SDL_GetTextureBlendMode(p.texture, &mode);
  SDL_Texture* target = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, t);
  SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_NONE);
  SDL_Rect all{0, 0, w, h};
  SDL_RenderCopy(renderer_, p.texture, nullptr, &all);
  SDL_SetTextureBlendMode(p.texture, mode);
  SDL_SetRenderTarget(renderer_, target);
  SDL_SetTextureBlendMode(t, mode);
  p.scaled = t;
  p.scaledWidth = w;
  p.scaledHeight = h;
  return t;
}
Renderer::~Renderer() {
  DropBatchCaches();
  DropLayers();
}

// Finds the largest centred rectangle with the design's proportions. An output twice the design
// width and exactly its height gives scale 1 and a bar of half a design width on each side.
SDL_Rect Renderer::FitDesign(int w, int h, float* scale) {
  float s = std::min(float(w) / Display::kDesignWidth, float(h) / Display::kDesignHeight);
  // An output with no width or height would give scale 0, by which OutputToDesign divides.
  if (s <= 0.0f) s = 1.0f;
  int vw = int(std::lround(Display::kDesignWidth * s));
  int vh = int(std::lround(Display::kDesignHeight * s));
  if (scale) *scale = s;
  return {(w - vw) / 2, (h - vh) / 2, vw, vh};
}

// The result keeps the output's downward y, measured from the viewport's top, whereas ToOutput
// takes an upward y.
glm::vec2 Renderer::OutputToDesign(glm::vec2 p) const {
  return {(p.x - float(viewport_.x)) / scale_, (p.y - float(viewport_.y)) / scale_};
}

// Design y grows upward and output y downward, so design y 0 lands on the viewport's bottom edge.
SDL_FPoint Renderer::ToOutput(glm::vec2 d) const {
  return {float(viewport_.x) + d.x * scale_,
          float(viewport_.y) + (float(Display::kDesignHeight) - d.y) * scale_};
}

bool Renderer::Quad(SDL_Texture* tex, const glm::vec2 c[4], glm::vec4 uv, glm::vec4 color,
                    TextureCache::Entry* picture) {
  SDL_Color col = ToColor(color);
  SDL_FPoint o[4];
  for (int i = 0; i < 4; ++i) o[i] = ToOutput(c[i]);
  // An upright rectangle (the common case, mirrored or not) is a plain copy:
  // exact, and fast on the software renderer.
  constexpr float eps = 0.01f;
  bool upright = std::abs(o[0].y - o[1].y) < eps && std::abs(o[2].y - o[3].y) < eps &&
                 std::abs(o[0].x - o[3].x) < eps && std::abs(o[1].x - o[2].x) < eps;
  if (upright && tex) {
    int tw = 0, th = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    SDL_Rect src{int(std::lround(uv.x * float(tw))), int(std::lround(uv.y * float(th))),
                 int(std::lround((uv.z - uv.x) * float(tw))),
                 int(std::lround((uv.w - uv.y) * float(th)))};
    float x0 = std::min(o[0].x, o[1].x), x1 = std::max(o[0].x, o[1].x);
    float y0 = std::min(o[0].y, o[3].y), y1 = std::max(o[0].y, o[3].y);
    if (x1 - x0 < eps || y1 - y0 < eps) return false;  // edge-on (a card mid-flip)
    int flip = SDL_FLIP_NONE;
    if (o[1].x < o[0].x) flip |= SDL_FLIP_HORIZONTAL;
    if (o[3].y > o[0].y) flip |= SDL_FLIP_VERTICAL;
    SDL_FRect dst{x0, y0, x1 - x0, y1 - y0};
    // The software renderer stretches a picture anew on every draw; one drawn
    // at the same size frame after frame (a background, a button) is
    // stretched once and then copied. SDL takes the drawn size whole.
    const int w = int(dst.w), h = int(dst.h);
    if (picture && software_ && flip == SDL_FLIP_NONE && w > 0 && h > 0 && (w != tw || h != th) &&
        src.x == 0 && src.y == 0 && src.w == tw && src.h == th) {
      tex = ScaledCopy(*picture, w, h);
      if (tex != picture->texture) src = {0, 0, w, h};
    }
    SDL_SetTextureColorMod(tex, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(tex, col.a);
    // The plain copy is the software renderer's fast path; Ex only for mirrors.
    if (flip == SDL_FLIP_NONE)
      SDL_RenderCopyF(renderer_, tex, &src, &dst);
    else
      SDL_RenderCopyExF(renderer_, tex, &src, &dst, 0.0, nullptr, SDL_RendererFlip(flip));
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    return true;
  }
  // Anything else as triangles, split into cells of at most kMaxCell pixels:
  // the software rasteriser loses precision on very large triangles.
  constexpr float kMaxCell = 256.0f;
  auto dist = [](SDL_FPoint a, SDL_FPoint b) { return std::hypot(a.x - b.x, a.y - b.y); };
  int nx =
      std::clamp(int(std::ceil(std::max(dist(o[0], o[1]), dist(o[3], o[2])) / kMaxCell)), 1, 16);
  int ny =
      std::clamp(int(std::ceil(std::max(dist(o[0], o[3]), dist(o[1], o[2])) / kMaxCell)), 1, 16);
  quadVertices_.clear();
  quadIndices_.clear();
  for (int j = 0; j <= ny; ++j)
    for (int i = 0; i <= nx; ++i) {
      float a = float(i) / float(nx), b = float(j) / float(ny);
      // Bilinear over the corners: 0 bottom left, 1 bottom right, 2 top right, 3 top left.
      auto lerp = [](SDL_FPoint p, SDL_FPoint q, float t) {
        return SDL_FPoint{p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t};
      };
      SDL_FPoint bottom = lerp(o[0], o[1], a), top = lerp(o[3], o[2], a);
      SDL_FPoint pos = lerp(bottom, top, b);
      SDL_FPoint tc{uv.x + (uv.z - uv.x) * a, uv.w + (uv.y - uv.w) * b};
      quadVertices_.push_back({pos, col, tc});
    }
  int row = nx + 1;
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i) {
      int v0 = j * row + i;
      for (int k : {v0, v0 + 1, v0 + row + 1, v0, v0 + row + 1, v0 + row})
        quadIndices_.push_back(k);
    }
  return SDL_RenderGeometry(renderer_, tex, quadVertices_.data(), int(quadVertices_.size()),
                            quadIndices_.data(), int(quadIndices_.size())) == 0;
}

void Renderer::Draw(Screen* screen) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  viewport_ = FitDesign(w, h, &scale_);
  stats_ = {};
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  // Nothing may spill into the letterbox bars.
  SDL_RenderSetClipRect(renderer_, &viewport_);
  if (screen && screen != lastScreen_) Prepare(*screen);
  lastScreen_ = screen;
  if (screen) {
    // The root's leading layers that stay as they are come from one texture.
    Node& root = screen->Root();
    if (root.activeSelf() && !root.Get<World3D>()) {
      DrawBatch(root, *screen);
      DrawSprite(root, *screen);
      DrawText(root, *screen);
      const size_t cached = DrawStaticLayers(root, *screen);
      for (size_t i = cached; i < root.children().size(); ++i)
        DrawNode(*root.children()[i], *screen);
    } else {
      DrawNode(root, *screen);
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  texts_.EndFrame();
}

// Collects texture keys of the form collection/name; the set folds pictures used by several nodes
// into one. A sprite adds only the picture it shows at this moment.
std::set<std::string, std::less<>> Renderer::PicturesOf(Screen& screen) {
  std::set<std::string, std::less<>> keys;
  auto add = [&](const std::string& collection, const std::string& name) {
    if (!name.empty()) keys.insert(collection + "/" + name);
  };
  screen.Root().Walk([&](Node& n) {
    if (auto* s = n.Get<Sprite>()) add(s->collection, s->CurrentName());
    if (auto* m = n.Get<Mesh>()) {
      // mainPicture is already a whole key, while face pictures are bare names that need their
      // collection in front.
      if (!m->material.mainPicture.empty()) keys.insert(m->material.mainPicture);
      for (auto& f : m->facePictures) add(m->faceCollection, f);
    }
    if (auto* b = n.Get<SpriteBatch>())
      for (auto& e : b->Entries()) add(b->collection, e.picture);
  });
  return keys;
}

void Renderer::Prepare(Screen& screen) {
  // Textures live as long as the screen that shows them, so memory stays at
  // one screen's pictures however long the game is played. They are decoded
  // on the texture cache's worker, the first drawn first; pictures a screen
  // switches to later load when first drawn.
  auto keys = PicturesOf(screen);
  DropBatchCaches();
  DropLayers();
  textures_.Retain(keys);
  texts_.Clear();
  textures_.Prefetch(keys);
}

// The order of calls is the stacking order: batch, sprite, label, then children, so children cover
// their parent and later siblings cover earlier ones. An inactive node hides its whole subtree.
void Renderer::DrawNode(Node& n, Screen& screen) {
  if (!n.activeSelf()) return;
  // The 2D walk ends here: sprites, labels and batches on this node or below it are not drawn.
  if (auto* w = n.Get<World3D>()) {
    Draw3D(n, *w);
    return;
  }
  DrawBatch(n, screen);
  DrawSprite(n, screen);
  DrawText(n, screen);
  for (auto& c : n.children()) DrawNode(*c, screen);
}

void Renderer::DrawSprite(Node& n, Screen& screen) {
  auto* s = n.Get<Sprite>();
  if (!s || !s->enabled || s->CurrentName().empty()) return;
  auto& tex = textures_.Get(s->collection, s->CurrentName());
  if (!tex.texture) return;
  glm::vec2 size = s->size;
  if (size.x <= 0.0f || size.y <= 0.0f) size = glm::vec2(tex.width, tex.height);
  glm::vec4 color = s->color;
  if (auto* b = n.Get<Button>(); b && b->IsDown()) color *= b->pressedTint;
  glm::mat4 m = n.WorldMatrix();
  glm::vec2 half = size * 0.5f;
  const glm::vec2 local[4] = {
      {-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
  glm::vec2 c[4];
  for (int i = 0; i < 4; ++i)
    c[i] = screen.view2d.WorldToScreen(glm::vec3(m * glm::vec4(local[i], 0.0f, 1.0f)));
  if (Quad(tex.texture, c, {0, 0, 1, 1}, color, &tex)) ++stats_.sprites;
}

void Renderer::DrawText(Node& n, Screen& screen) {
  auto* t = n.Get<TextLabel>();
  if (!t || t->Committed().empty()) return;
  // Rasterised at the size the text has on the output; the node's own scale
  // (a card flipping) is applied to the quad, so the texture stays cached.
  float px = t->fontSize * scale_ * screen.view2d.scale;
  // Besides skipping unreadable text, this returns before the division below when the view's scale
  // is 0.
  if (px < 1.0f) return;
  // Turns raster pixels back into local units. With a total scale of 1.5, a 20 unit font is
  // rasterised at 30 pixels, and a texture 90 pixels wide covers 60 units.
  float toLocal = 1.0f / (scale_ * screen.view2d.scale);
  // The wrap width is in raster pixels: a 200 unit box at scale 1.5 wraps at about 300. A box
  // without width passes 0.
  int wrap = t->box.x > 0.0f ? int(t->box.x / toLocal) : 0;
  const auto& e = texts_.Get(t->font, int(std::lround(px)), t->Committed(), wrap, t->align);
  if (!e.texture) return;
  float bw = float(e.width) * toLocal, bh = float(e.height) * toLocal;
  // With a box, the origin is its centre and the text lines up with the box's edges. Without one,
  // the origin is the text's own left edge, centre or right edge, by alignment. Vertically the
  // text is centred in both cases.
  float x0 = -bw * 0.5f;
  if (t->align == TextAlign::Left) x0 = t->box.x > 0.0f ? -t->box.x * 0.5f : 0.0f;
  if (t->align == TextAlign::Right) x0 = t->box.x > 0.0f ? t->box.x * 0.5f - bw : -bw;
  glm::mat4 m = n.WorldMatrix();
  const glm::vec2 local[4] = {
      {x0, -bh * 0.5f}, {x0 + bw, -bh * 0.5f}, {x0 + bw, bh * 0.5f}, {x0, bh * 0.5f}};
  glm::vec2 c[4];
  for (int i = 0; i < 4; ++i)
    c[i] = screen.view2d.WorldToScreen(glm::vec3(m * glm::vec4(local[i], 0.0f, 1.0f)));
  // The hook gets the label's bounding rectangle in output pixels, taken over all four corners
  // because a turned or mirrored label changes which one is lowest.
  if (beforeText) {
    SDL_FPoint lo = ToOutput(c[0]), hi = lo;
    for (auto& p : c) {
      SDL_FPoint o = ToOutput(p);
      lo = {std::min(lo.x, o.x), std::min(lo.y, o.y)};
      hi = {std::max(hi.x, o.x), std::max(hi.y, o.y)};
    }
    // SDL may queue draw commands; the flush puts what lies beneath the text on the target before
    // the hook runs.
    SDL_RenderFlush(renderer_);
    SDL_Rect r{int(std::floor(lo.x)), int(std::floor(lo.y)), int(std::ceil(hi.x - lo.x)),
               int(std::ceil(hi.y - lo.y))};
    beforeText(n, r, ToColor(t->color));
  }
  if (Quad(e.texture, c, {0, 0, 1, 1}, t->color)) ++stats_.texts;
}

void Renderer::DrawBatch(Node& n, Screen& screen) {
  auto* b = n.Get<SpriteBatch>();
  if (!b || !b->enabled || !b->Built() || b->Entries().empty()) return;
  glm::mat4 m = n.WorldMatrix();
  // A texture of its own pays off for a batch of many entries only.
  constexpr size_t kCachedEntries = 16;
  if (b->Entries().size() >= kCachedEntries && DrawCachedBatch(*b, m, screen)) return;
  DrawBatchEntries(*b, m, screen);
}

namespace {
// Entries go into a batch's texture with their colour already weighted by
// their alpha (premultiplied), so drawing the texture over the screen blends
// each pixel once, exactly as drawing the entries there would.
SDL_BlendMode IntoCache() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}
SDL_BlendMode FromCache() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}
}  // namespace

bool Renderer::CanCache() {
  if (cacheSupport_ < 0) {
    cacheSupport_ = 0;
    if (SDL_RenderTargetSupported(renderer_)) {
      SDL_Texture* t =
          SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 1, 1);
      if (t && SDL_SetTextureBlendMode(t, IntoCache()) == 0 &&
          SDL_SetTextureBlendMode(t, FromCache()) == 0)
        cacheSupport_ = 1;
      if (t) SDL_DestroyTexture(t);
    }
  }
  return cacheSupport_ == 1;
}

namespace {
template <typename T>
void Append(std::string& s, const T& v) {
  s.append(reinterpret_cast<const char*>(&v), sizeof v);
}
}  // namespace

bool Renderer::LayerSignature(Node& n, std::string& sig, std::set<SDL_Texture*>& textures) {
  if (!n.activeSelf()) {
    sig += '0';
    return true;
  }
  if (n.Get<World3D>() || n.Get<TextLabel>() || n.Get<Mesh>() || n.Get<Button>()) return false;
  sig += '1';
  Append(sig, n.WorldMatrix());
  if (auto* sp = n.Get<Sprite>()) {
    SDL_Texture* t = sp->CurrentName().empty()
                         ? nullptr
                         : textures_.Get(sp->collection, sp->CurrentName()).texture;
    Append(sig, t);
    Append(sig, sp->enabled);
    Append(sig, sp->color);
    Append(sig, sp->size);
    if (t) textures.insert(t);
  }
  if (auto* b = n.Get<SpriteBatch>()) {
    Append(sig, b->Version());
    Append(sig, b->enabled);
    Append(sig, b->Built());
    Append(sig, b->color);
    Append(sig, b->entrySize);
    Append(sig, b->pixelsPerUnit);
    sig += b->collection;
    for (auto& e : b->Entries()) {
      SDL_Texture* t = textures_.Get(b->collection, e.picture).texture;
      if (!t) return false;  // drawn when it has come
      textures.insert(t);
    }
  }
  for (auto& c : n.children())
    if (!LayerSignature(*c, sig, textures)) return false;
  return true;
}

size_t Renderer::DrawStaticLayers(Node& root, Screen& screen) {
  if (!CanCache()) return 0;
  ++frame_;
  // The leading layers that show only pictures and have not changed for a
  // while (a layer that moves now and then is left out rather than drawn
  // into the texture again and again).
  constexpr unsigned kSettleFrames = 30;
  std::string all;
  Append(all, screen.view2d.origin);
  Append(all, screen.view2d.scale);
  Append(all, viewport_);
  std::set<SDL_Texture*> textures;
  size_t count = 0;
  for (auto& c : root.children()) {
    std::string sig;
    std::set<SDL_Texture*> used;
    if (!LayerSignature(*c, sig, used)) break;
    LayerState& st = layers_[c.get()];
    if (st.signature != sig) {
      st.signature = sig;
      st.changed = frame_;
    }
    if (frame_ - st.changed < kSettleFrames) break;
    all += sig;
    textures.insert(used.begin(), used.end());
    ++count;
  }
  // A texture of their own pays off for a few pictures at least.
  if (textures.size() < 2) return 0;
  LayerCache& c = layerCache_;
  if (!c.texture || c.count != count || c.signature != all) {
    if (!SizeCacheTexture(c.texture, c.w, c.h)) return 0;
    DrawIntoCache(c.texture, textures, [&] {
      inLayer_ = true;
      for (size_t i = 0; i < count; ++i) DrawNode(*root.children()[i], screen);
      inLayer_ = false;
    });
    c.count = count;
    c.signature = all;
  }
  SDL_RenderCopy(renderer_, c.texture, nullptr, &viewport_);
  return count;
}

bool Renderer::SizeCacheTexture(SDL_Texture*& texture, int& w, int& h) {
  if (texture && w == viewport_.w && h == viewport_.h) return true;
  if (texture) SDL_DestroyTexture(texture);
  texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                              viewport_.w, viewport_.h);
  if (!texture) return false;
  w = viewport_.w;
  h = viewport_.h;
  SDL_SetTextureBlendMode(texture, FromCache());
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
  return true;
}

void Renderer::DrawIntoCache(SDL_Texture* cache, const std::set<SDL_Texture*>& pictures,
                             const std::function<void()>& draw) {
  std::map<SDL_Texture*, SDL_BlendMode> modes;
  for (SDL_Texture* t : pictures) {
    SDL_GetTextureBlendMode(t, &modes[t]);
    SDL_SetTextureBlendMode(t, IntoCache());
  }
  SDL_Texture* target = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, cache);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  // Drawn as on the output, shifted to the texture's corner.
  const SDL_Rect output = viewport_;
  viewport_.x = viewport_.y = 0;
  draw();
  viewport_ = output;
  SDL_SetRenderTarget(renderer_, target);
  for (auto& [t, mode] : modes) SDL_SetTextureBlendMode(t, mode);
}

void Renderer::DropLayers() {
  if (layerCache_.texture) SDL_DestroyTexture(layerCache_.texture);
  layerCache_ = {};
  layers_.clear();
}

bool Renderer::DrawCachedBatch(SpriteBatch& b, const glm::mat4& m, Screen& screen) {
  if (inLayer_ || !CanCache()) return false;
  BatchCache& c = batchCaches_[&b];
  const bool same = c.texture && c.version == b.Version() && c.world == m && c.color == b.color &&
                    c.entrySize == b.entrySize && c.pixelsPerUnit == b.pixelsPerUnit &&
                    c.collection == b.collection && c.viewOrigin == screen.view2d.origin &&
                    c.viewScale == screen.view2d.scale && SDL_RectEquals(&c.viewport, &viewport_);
  if (!same) {
    // The batch never draws outside the design area: a texture of its size.
    if (!SizeCacheTexture(c.texture, c.rect.w, c.rect.h)) {
      batchCaches_.erase(&b);
      return false;
    }
    c.rect = viewport_;
    std::set<SDL_Texture*> pictures;
    for (auto& e : b.Entries())
      if (SDL_Texture* t = textures_.Get(b.collection, e.picture).texture) pictures.insert(t);
    bool complete = false;
    DrawIntoCache(c.texture, pictures, [&] { complete = DrawBatchEntries(b, m, screen); });
    // A picture that did not load is tried again next frame.
    c.version = complete ? b.Version() : b.Version() - 1;
    c.world = m;
    c.color = b.color;
    c.entrySize = b.entrySize;
    c.pixelsPerUnit = b.pixelsPerUnit;
    c.collection = b.collection;
    c.viewOrigin = screen.view2d.origin;
    c.viewScale = screen.view2d.scale;
    c.viewport = viewport_;
  }
  SDL_RenderCopy(renderer_, c.texture, nullptr, &c.rect);
  return true;
}

void Renderer::DropBatchCaches() {
  for (auto& [batch, c] : batchCaches_)
    if (c.texture) SDL_DestroyTexture(c.texture);
  batchCaches_.clear();
}

bool Renderer::DrawBatchEntries(SpriteBatch& b, const glm::mat4& m, Screen& screen) {
  SDL_Color col = ToColor(b.color);
  bool complete = true;
  // Entries are placed without rotation, so a batch whose node is not turned
  // is all upright rectangles: plain copies, the software renderer's fast
  // path (triangles cost it ten times as much). Otherwise one geometry call
  // per picture: the batch is drawn as a few meshes.
  constexpr float kTilt = 1e-5f;
  const bool upright = std::abs(m[0].y) < kTilt && std::abs(m[1].x) < kTilt;
  std::map<SDL_Texture*, std::pair<std::vector<SDL_Vertex>, std::vector<int>>> meshes;
  for (auto& e : b.Entries()) {
    const auto& tex = textures_.Get(b.collection, e.picture);
    if (!tex.texture) {
      complete = false;
      continue;
    }
    glm::vec2 size = b.entrySize;
    if (size.x <= 0.0f || size.y <= 0.0f)
      size = glm::vec2(tex.width, tex.height) / std::max(b.pixelsPerUnit, 1e-3f);
    glm::mat4 em = m * e.placement;
    glm::vec2 half = size * 0.5f;
    const glm::vec2 local[4] = {
        {-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
    if (upright) {
      glm::vec2 c[4];
      for (int i = 0; i < 4; ++i)
        c[i] = screen.view2d.WorldToScreen(glm::vec3(em * glm::vec4(local[i], 0.0f, 1.0f)));
      if (Quad(tex.texture, c, {0, 0, 1, 1}, b.color)) ++stats_.batchEntries;
      continue;
    }
    const SDL_FPoint tc[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    auto& [verts, idx] = meshes[tex.texture];
    int base = int(verts.size());
    for (int i = 0; i < 4; ++i) {
      glm::vec2 p = screen.view2d.WorldToScreen(glm::vec3(em * glm::vec4(local[i], 0.0f, 1.0f)));
      verts.push_back({ToOutput(p), col, tc[i]});
    }
    for (int k : {0, 1, 2, 0, 2, 3}) idx.push_back(base + k);
    ++stats_.batchEntries;
  }
  for (auto& [tex, mesh] : meshes)
    SDL_RenderGeometry(renderer_, tex, mesh.first.data(), int(mesh.first.size()),
                       mesh.second.data(), int(mesh.second.size()));
  return complete;
}

// Collects the faces of the active subtree, sorts them and paints them. Without an active camera
// node it draws nothing. The buffers are emptied on each call, so every World3D is sorted on its
// own and painted over what was drawn before.
void Renderer::Draw3D(Node& root, const World3D& world) {
  Node* camNode = root.Find(world.cameraNode);
  Camera* cam = camNode ? camNode->Get<Camera>() : nullptr;
  if (!cam || !camNode->ActiveInHierarchy()) return;
  glm::mat4 viewProj = cam->Projection() * cam->View();
  vertices_.clear();
  indices_.clear();
  faces_.clear();
  // Walk the active part of the subtree.
  auto walk = [&](auto& self, Node& n) -> void {
    if (!n.activeSelf()) return;
    if (auto* m = n.Get<Mesh>(); m && m->enabled) {
      CollectFaces(*m, *cam, viewProj);
      ++stats_.meshes;
    }
    for (auto& c : n.children()) self(self, *c);
  };
  walk(walk, root);
  // Painter's order: lower layers first, then far faces before near ones.
  std::vector<const Face*> order;
  // Pointers into faces_ hold only because the walk is over and the vector no longer grows.
  for (auto& f : faces_) order.push_back(&f);
  // Depth counts only within a layer: layer 0 at depth 9, layer 0 at depth 4, then layer 1 at
  // depth 20. The stable sort keeps faces of equal depth in tree order, so they do not swap
  // between frames.
  std::stable_sort(order.begin(), order.end(), [](const Face* a, const Face* b) {
    return a->layer != b->layer ? a->layer < b->layer : a->depth > b->depth;
  });
  for (const Face* f : order) {
    // The vertex pointer starts at the face's own slice, which is why emit stores indices relative
    // to firstVertex.
    SDL_RenderGeometry(renderer_, f->texture, vertices_.data() + f->firstVertex, f->vertexCount,
                       indices_.data() + f->firstIndex, f->indexCount);
    ++stats_.meshFaces;
  }
}

// Appends the visible sides of one mesh to faces_, with their vertices already projected to output
// pixels. A side is culled, given a picture and shade, divided into a grid, then cut at the near
// plane.
void Renderer::CollectFaces(const Mesh& mesh, const Camera& cam, const glm::mat4& viewProj) {
  const Node& n = mesh.node();
  glm::mat4 model = n.WorldMatrix();
  // The inverse transpose keeps normals perpendicular to their faces when the node is scaled
  // unevenly.
  glm::mat3 normalMat = glm::transpose(glm::inverse(glm::mat3(model)));
  glm::vec3 camPos = cam.node().WorldPosition();
  glm::mat4 view = cam.View();
  glm::vec3 half = mesh.size * 0.5f;

  // A shape other than a cube uses only the first entry of kCubeSides: one face towards +Z through
  // the mesh's centre.
  int sideCount = mesh.shape == Mesh::Shape::Cube ? 6 : 1;
  for (int side = 0; side < sideCount; ++side) {
    glm::vec3 normal = kCubeSides[side].normal, up = kCubeSides[side].up;
    glm::vec3 right = glm::cross(up, normal);
    // Picks the half size along a coordinate axis, whatever its sign: for size (2, 4, 6) both +X
    // and -X give 1.
    auto extent = [&](glm::vec3 axis) { return glm::dot(glm::abs(axis), half); };
    glm::vec3 centre = mesh.shape == Mesh::Shape::Cube ? normal * extent(normal) : glm::vec3(0.0f);
    float hr = extent(right), hu = extent(up);

    glm::vec3 worldCentre = glm::vec3(model * glm::vec4(centre, 1.0f));
    glm::vec3 worldNormal = glm::normalize(normalMat * normal);
    // Tests the direction from the face to the camera, not the camera's view direction, because
    // under perspective a side face can be visible off centre. A face seen exactly edge-on is
    // dropped too.
    if (mesh.cullBack && glm::dot(worldNormal, camPos - worldCentre) <= 0.0f) continue;

    // The picture of this face.
    int faceValue = CubeFaceOnAxis(normal);
    // A face's own picture wins over the material's main one; with neither, the texture stays null
    // and the face is plain colour.
    SDL_Texture* tex = nullptr;
    glm::vec4 uv(0, 0, 1, 1);
    const std::string& own =
        mesh.shape == Mesh::Shape::Cube ? mesh.FacePicture(faceValue) : std::string();
    if (!own.empty()) {
      tex = textures_.Get(mesh.faceCollection, own).texture;
    } else if (!mesh.material.mainPicture.empty()) {
      tex = textures_.Get(mesh.material.mainPicture).texture;
      if (mesh.mapping == Mesh::Mapping::Atlas3x2 && mesh.shape == Mesh::Shape::Cube) {
        // Face values start at 1 and fill the atlas row by row. Face 5 is cell 4: column 1, row 1,
        // so uv is (1/3, 1/2, 2/3, 1).
        int cell = faceValue - 1;
        float u0 = float(cell % 3) / 3.0f, v0 = float(cell / 3) / 2.0f;
        uv = {u0, v0, u0 + 1.0f / 3.0f, v0 + 0.5f};
      }
    }
    glm::vec4 color = mesh.material.color;
    if (mesh.lit) {
      // A face turned away from the light gets 0.55, and a cosine of 0.5 gives 0.55 + 0.45 * 0.5 =
      // 0.775. Alpha is left alone.
      float shade = kAmbient + (1.0f - kAmbient) * std::max(0.0f, glm::dot(worldNormal, kLightDir));
      color = glm::vec4(glm::vec3(color) * shade, color.a);
    }
    SDL_Color col = ToColor(color);

    // The camera looks along negative Z in view space, so the negated z grows with distance. The
    // whole face sorts by its centre. Both counts stay 0 until the triangles are emitted.
    Face face{tex,
              mesh.layer,
              -(view * glm::vec4(worldCentre, 1.0f)).z,
              int(vertices_.size()),
              0,
              int(indices_.size()),
              0};
    // The face as a grid of points in clip space: finer for faces that cover
    // much of the screen, so the affine mapping of each triangle stays close
    // to true perspective.
    struct ClipVertex {
      glm::vec4 clip;
      SDL_FPoint uv;
    };
    glm::mat4 mvp = viewProj * model;
    // Maps a and b, each from -1 to 1, to a point on the face. The v coordinate is turned over so
    // that b = 1 is the top of the picture.
    auto at = [&](float a, float b) {
      glm::vec3 local = centre + right * (a * hr) + up * (b * hu);
      float u = (a + 1.0f) * 0.5f, v = (1.0f - b) * 0.5f;
      return ClipVertex{mvp * glm::vec4(local, 1.0f),
                        {uv.x + (uv.z - uv.x) * u, uv.y + (uv.w - uv.y) * v}};
    };
    float nearW = cam.nearPlane;
    int grid = kFaceGrid;
    {
      // Projects only the corners to estimate how much of the screen the face covers. One at or
      // behind the near plane has no usable projection, so the span is then taken as 2, the full
      // width of NDC.
      ClipVertex c[4] = {at(-1, -1), at(1, -1), at(1, 1), at(-1, 1)};
      bool allFront = true;
      glm::vec2 lo(1e9f), hi(-1e9f);
      for (auto& v : c) {
        if (v.clip.w <= nearW)
          allFront = false;
        else {
          lo = glm::min(lo, glm::vec2(v.clip) / v.clip.w);
          hi = glm::max(hi, glm::vec2(v.clip) / v.clip.w);
        }
      }
      float span = allFront ? std::max(hi.x - lo.x, hi.y - lo.y) : 2.0f;  // in NDC
      // Eight cells per NDC unit: a span of 1.2 gives ceil(9.6) = 10 cells, and 2 or more gives
      // the limit of 16.
      grid = std::clamp(int(std::ceil(span * 8.0f)), kFaceGrid, 16);
    }
    std::vector<ClipVertex> pts;
    pts.reserve(size_t((grid + 1) * (grid + 1)));
    for (int j = 0; j <= grid; ++j)
      for (int i = 0; i <= grid; ++i)
        pts.push_back(
            at(-1.0f + 2.0f * float(i) / float(grid), -1.0f + 2.0f * float(j) / float(grid)));
    // Divides by w, so callers must pass only points in front of the near plane. Each triangle
    // gets its own three vertices, and the indices simply count up.
    auto emit = [&](const ClipVertex& v) {
      glm::vec2 ndc = glm::vec2(v.clip) / v.clip.w;
      glm::vec2 design((ndc.x + 1.0f) * 0.5f * float(Display::Width()),
                       (ndc.y + 1.0f) * 0.5f * float(Display::Height()));
      vertices_.push_back({ToOutput(design), col, v.uv});
      indices_.push_back(int(vertices_.size()) - 1 - face.firstVertex);
    };
    // Each triangle is cut at the near plane (in clip space, where straight
    // interpolation is exact): a floor that reaches behind the camera keeps
    // the part in front of it.
    auto triangle = [&](const ClipVertex& p0, const ClipVertex& p1, const ClipVertex& p2) {
      const ClipVertex* in[3] = {&p0, &p1, &p2};
      if (p0.clip.w > nearW && p1.clip.w > nearW && p2.clip.w > nearW) {
        for (auto* v : in) emit(*v);
        return;
      }
      // One plane cuts a triangle into at most four corners: one corner behind leaves 4, two leave
      // 3, and all three leave none.
      ClipVertex poly[4];
      int n = 0;
      for (int k = 0; k < 3; ++k) {
        const ClipVertex& a = *in[k];
        const ClipVertex& b = *in[(k + 1) % 3];
        bool aIn = a.clip.w > nearW, bIn = b.clip.w > nearW;
        if (aIn) poly[n++] = a;
        if (aIn != bIn) {
          // Aims just past the near plane, so that the new point's w is nearW + 1e-4. The divisor
          // is not zero, because the two ends lie on different sides of the plane.
          float t = (nearW + 1e-4f - a.clip.w) / (b.clip.w - a.clip.w);
          poly[n++] = {a.clip + (b.clip - a.clip) * t,
                       {a.uv.x + (b.uv.x - a.uv.x) * t, a.uv.y + (b.uv.y - a.uv.y) * t}};
        }
      }
      // Fans out from the first corner, so four corners give (0, 1, 2) and (0, 2, 3), and an empty
      // polygon gives nothing.
      for (int k = 1; k + 1 < n; ++k) {
        emit(poly[0]);
        emit(poly[k]);
        emit(poly[k + 1]);
      }
    };
    int row = grid + 1;
    for (int j = 0; j < grid; ++j)
      for (int i = 0; i < grid; ++i) {
        int v0 = j * row + i;
        triangle(pts[size_t(v0)], pts[size_t(v0 + 1)], pts[size_t(v0 + row + 1)]);
        triangle(pts[size_t(v0)], pts[size_t(v0 + row + 1)], pts[size_t(v0 + row)]);
      }
    if (int(vertices_.size()) == face.firstVertex) continue;  // wholly behind the camera
    face.vertexCount = int(vertices_.size()) - face.firstVertex;
    face.indexCount = int(indices_.size()) - face.firstIndex;
    faces_.push_back(face);
  }
}

// ------------------------------------------------------------------ offscreen
OffscreenRenderer::OffscreenRenderer(int w, int h) {
  // RGBA byte order, as PNG stores it: the screenshot is written without a
  // converted copy of the whole frame.
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  // Each step needs the one before it. After a failure renderer_ stays null and Draw does nothing.
  if (surface_) sdl_ = SDL_CreateSoftwareRenderer(surface_);
  if (sdl_) {
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
    renderer_ = std::make_unique<Renderer>(sdl_);
    // The textures use the surface's own pixel format, which spares the software renderer a
    // conversion on copies. This is set before any drawing loads them.
    renderer_->Textures().SetPixelFormat(SDL_PIXELFORMAT_RGBA32);
    renderer_->Texts().SetPixelFormat(SDL_PIXELFORMAT_RGBA32);
  }
}

OffscreenRenderer::~OffscreenRenderer() {
  // Taken down in reverse order of creation: the textures in renderer_ belong to sdl_, which in
  // turn draws into surface_.
  renderer_.reset();
  if (sdl_) SDL_DestroyRenderer(sdl_);
  if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenRenderer::Draw(Screen* screen) {
  if (renderer_) renderer_->Draw(screen);
}

// Returns 0xRRGGBB without alpha: bytes 255, 128, 0 give 0xFF8000. A point outside the surface
// gives 0, the same as black. Rows are reached by pitch, since they may be padded.
uint32_t OffscreenRenderer::PixelAt(int x, int y) const {
  if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
  auto* row = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch;
  const uint8_t* p = row + x * 4;  // R, G, B, A in memory
  return uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | uint32_t(p[2]);
}

bool OffscreenRenderer::SavePng(const std::string& file, std::string& error) const {
  if (!surface_) {
    error = "no surface to save";
    return false;
  }
  return engine::SavePng(surface_, file, error);
}

bool OffscreenScreenshot(Screen* live, const std::string& file, std::string& error) {
  // Made at the first screenshot and kept, so repeated shots of one screen reuse its loaded
  // pictures. A failed setup is kept as well, and later calls report an error again.
  static OffscreenRenderer offscreen;
  if (!offscreen.Ok()) {
    error = std::string("cannot make an off-screen renderer: ") + SDL_GetError();
    return false;
  }
  offscreen.Draw(live);
  return offscreen.SavePng(file, error);
}

}  // namespace engine
