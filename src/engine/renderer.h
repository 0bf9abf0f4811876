#pragma once
// Draws a screen's node tree with an SDL_Renderer. The 1920 x 1080 design
// space is scaled to fit the output and letterboxed with black bars.
//
// Drawing order is tree order, parents before children. Under a World3D node
// the meshes are drawn through that subtree's camera instead (sorted far to
// near, back faces culled); everywhere else a node's sprite batch, sprite and
// text label draw at its world transform through the screen's view2d, so a card
// that scales one axis to flip or moves to fly looks right. A button's sprite
// is tinted with pressedTint while the button is held. Only committed text is
// drawn.
//
// A sprite batch that stays as it is (the Classic screen's wall of balls) is
// drawn once into a texture of its own and that texture is drawn each frame,
// until the batch, its node's place or the output changes. So are the
// screen's leading layers that show only pictures (the Classic room behind
// those balls) once they have stayed as they are for half a second, all
// into one texture. Renderers without target textures or custom blending
// (the software one) draw them directly.
#include <SDL.h>

#include <functional>
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/screen.h"
#include "engine/text_cache.h"
#include "engine/texture_cache.h"

namespace engine {

class Mesh;
class Camera;
class SpriteBatch;

class Renderer {
 public:
  // What the last Draw drew, for tests and benchmarks.
  struct Stats {
    int sprites = 0, texts = 0, batchEntries = 0, meshes = 0, meshFaces = 0;
  };

  explicit Renderer(SDL_Renderer* renderer);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Clears the output to black and draws the screen (null: black only).
  void Draw(Screen* screen);

  // Where the design space lies on an output of that size, and its scale.
  static SDL_Rect FitDesign(int outputWidth, int outputHeight, float* scale);
  SDL_Rect Viewport() const { return viewport_; }
  // An output pixel as a design pixel (origin top left), for pointer input.
  glm::vec2 OutputToDesign(glm::vec2 outputPixel) const;

  const Stats& LastStats() const { return stats_; }
  // The pictures a screen's tree shows or may show now ("collection/name").
  static std::set<std::string, std::less<>> PicturesOf(Screen& screen);
  TextureCache& Textures() { return textures_; }
  TextCache& Texts() { return texts_; }
  SDL_Renderer* Sdl() const { return renderer_; }

  // Called just before each text is drawn, with the output rectangle its
  // quad covers and its colour; the output then holds exactly what lies
  // behind the text (the legibility tests read it).
  std::function<void(const Node& node, const SDL_Rect& outputRect, SDL_Color color)> beforeText;

 private:
  struct Face;
  // A sprite batch drawn once, with what it was drawn from.
  struct BatchCache {
    SDL_Texture* texture = nullptr;
    SDL_Rect rect{0, 0, 0, 0};  // where it lies on the output
    unsigned version = 0;
    glm::mat4 world{1.0f};
    glm::vec4 color{1.0f};
    glm::vec2 entrySize{0.0f};
    float pixelsPerUnit = 0.0f;
    std::string collection;
    glm::vec2 viewOrigin{0.0f};
    float viewScale = 0.0f;
    SDL_Rect viewport{0, 0, 0, 0};
  };
  // A new screen: drop the pictures of the old one and load the new one's.
  void Prepare(Screen& screen);
  void DrawNode(Node& n, Screen& screen);
  void DrawSprite(Node& n, Screen& screen);
  void DrawText(Node& n, Screen& screen);
  void DrawBatch(Node& n, Screen& screen);
  // The batch's entries as quads; false when a picture of it is missing.
  bool DrawBatchEntries(SpriteBatch& b, const glm::mat4& world, Screen& screen);
  // Draws the batch through its cache; false when it cannot be cached.
  bool DrawCachedBatch(SpriteBatch& b, const glm::mat4& world, Screen& screen);
  void DropBatchCaches();
  bool CanCache();
  // The look of a layer (its subtree) as bytes, with the textures it draws;
  // false when it shows more than pictures (text, a mesh, a button).
  bool LayerSignature(Node& n, std::string& sig, std::set<SDL_Texture*>& textures);
  // Draws the root's leading unchanging layers from their texture; how many.
  size_t DrawStaticLayers(Node& root, Screen& screen);
  void DropLayers();
  // A cache texture of the output's size (made again when the size changed);
  // false when none can be made.
  bool SizeCacheTexture(SDL_Texture*& texture, int& w, int& h);
  // Draws into cache as on the output, with pictures blended for a cache.
  void DrawIntoCache(SDL_Texture* cache, const std::set<SDL_Texture*>& pictures,
                     const std::function<void()>& draw);
  void Draw3D(Node& root, const World3D& world);
  void CollectFaces(const Mesh& mesh, const Camera& camera, const glm::mat4& viewProj);
  // Design pixel (origin bottom left) to output pixel.
  SDL_FPoint ToOutput(glm::vec2 design) const;
  // False when nothing was drawn (edge on, or SDL refused).
  bool Quad(SDL_Texture* tex, const glm::vec2 corners[4], glm::vec4 uv, glm::vec4 color,
            TextureCache::Entry* picture = nullptr);
  // The software renderer's copy of a picture at w x h, made on first need.
  SDL_Texture* ScaledCopy(TextureCache::Entry& picture, int w, int h);

  SDL_Renderer* renderer_;
  TextureCache textures_;
  TextCache texts_;
  SDL_Rect viewport_{0, 0, 1920, 1080};
  float scale_ = 1.0f;
  bool software_ = false;  // SDL's software renderer (headless, benchmarks)
  Stats stats_;
  const Screen* lastScreen_ = nullptr;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<Face> faces_;
  std::vector<SDL_Vertex> quadVertices_;
  std::vector<int> quadIndices_;
  std::map<const SpriteBatch*, BatchCache> batchCaches_;
  struct LayerState {
    std::string signature;
    unsigned changed = 0;  // the frame it last changed in
  };
  std::map<const Node*, LayerState> layers_;
  struct LayerCache {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    size_t count = 0;
    std::string signature;
  };
  LayerCache layerCache_;
  unsigned frame_ = 0;
  bool inLayer_ = false;   // drawing into the layers' texture
  int cacheSupport_ = -1;  // -1 not yet known, then 0 or 1
};

// A renderer that draws into a 1920 x 1080 memory surface through SDL's
// software renderer: headless screenshots and benchmarks, no display needed.
class OffscreenRenderer {
 public:
  OffscreenRenderer(int width = 1920, int height = 1080);
  ~OffscreenRenderer();
  OffscreenRenderer(const OffscreenRenderer&) = delete;
  OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

  bool Ok() const { return renderer_ != nullptr; }
  void Draw(Screen* screen);
  SDL_Surface* Surface() const { return surface_; }
  // The colour at a pixel (origin top left) as 0xRRGGBB.
  uint32_t PixelAt(int x, int y) const;
  bool SavePng(const std::string& file, std::string& error) const;
  Renderer& Draws() { return *renderer_; }

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
};

// The headless screenshot (engine::SetOffscreenShot takes it): draws the live
// screen with a process-wide OffscreenRenderer and writes a PNG.
bool OffscreenScreenshot(Screen* live, const std::string& file, std::string& error);

}  // namespace engine
