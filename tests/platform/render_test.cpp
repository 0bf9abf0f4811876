// Drawing a screen: placement in the letterboxed design space, tree order,
// flips and tints, committed text only, and a cube's faces through a camera.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/camera.h"
#include "engine/layout.h"
#include "engine/mesh.h"
#include "engine/renderer.h"
#include "engine/sdl_platform.h"
#include "engine/sprite_batch.h"
#include "engine/widgets.h"

namespace {
using engine::OffscreenRenderer;

std::unique_ptr<engine::Screen> Build(const std::string& json) {
  std::string error;
  auto s = engine::Layout::FromText("T", json, "render_test.json", &error);
  EXPECT_TRUE(s) << error;
  return s;
}

// A white test picture tinted to a colour: exact colours on the output.
std::string Square(const char* name, int x, int y, int size, const char* color,
                   const std::string& extra = "") {
  return std::string(R"({"name":")") + name + R"(","position":[)" + std::to_string(x) + "," +
         std::to_string(y) + R"(,0],"sprite":{"collection":"test","name":"white","size":[)" +
         std::to_string(size) + "," + std::to_string(size) + R"(],"color":")" + color + R"("})" +
         extra + "}";
}

constexpr uint32_t kBlack = 0x000000, kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF;

TEST(Letterbox, DesignSpaceFitsTheOutputWithBars) {
  struct Case {
    int w, h;
    SDL_Rect expect;
    float scale;
  } cases[] = {
      {1920, 1080, {0, 0, 1920, 1080}, 1.0f},
      {1280, 720, {0, 0, 1280, 720}, 2.0f / 3.0f},
      {1000, 1000, {0, 218, 1000, 563}, 1000.0f / 1920.0f},  // bars above and below
      {2560, 1080, {320, 0, 1920, 1080}, 1.0f},              // bars left and right
      {3840, 2160, {0, 0, 3840, 2160}, 2.0f},                // high-DPI output
  };
  for (auto& c : cases) {
    float s = 0;
    SDL_Rect r = engine::Renderer::FitDesign(c.w, c.h, &s);
    EXPECT_EQ(r.x, c.expect.x) << c.w << "x" << c.h;
    EXPECT_EQ(r.y, c.expect.y) << c.w << "x" << c.h;
    EXPECT_EQ(r.w, c.expect.w) << c.w << "x" << c.h;
    EXPECT_EQ(r.h, c.expect.h) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(s, c.scale);
  }
}

TEST(Letterbox, WindowPointsMapIntoDesignPixels) {
  struct Case {
    glm::vec2 point;
    glm::ivec2 window, output;
    glm::vec2 design;
  } cases[] = {
      {{640, 360}, {1280, 720}, {1280, 720}, {960, 540}},
      {{0, 0}, {1280, 720}, {1280, 720}, {0, 0}},
      // High DPI: twice the pixels of the window's points.
      {{640, 360}, {1280, 720}, {2560, 1440}, {960, 540}},
      {{1280, 720}, {1280, 720}, {2560, 1440}, {1920, 1080}},
      // A square window: the design space sits between bars; a point on the
      // top bar lies above the design space.
      {{500, 218}, {1000, 1000}, {1000, 1000}, {960, 0}},
      {{500, 100}, {1000, 1000}, {1000, 1000}, {960, -226.56f}},
  };
  for (auto& c : cases) {
    glm::vec2 d = engine::SdlPlatform::MapToDesign(c.point, c.window, c.output);
    EXPECT_NEAR(d.x, c.design.x, 1.0f) << c.point.x << "," << c.point.y;
    EXPECT_NEAR(d.y, c.design.y, 1.0f) << c.point.x << "," << c.point.y;
  }
}

TEST(Render, SpritesDrawAtTheirNodeInTreeOrderAndBarsStayBlack) {
  auto s = Build(R"({"nodes":[)" + Square("under", 960, 540, 200, "#ff0000") + "," +
                 Square("over", 1010, 540, 100, "#00ff00") + "," +
                 R"({"name":"hidden","active":false,"children":[)" +
                 Square("child", 300, 900, 100, "#0000ff") + "]}]}");
  OffscreenRenderer r(2560, 1080);  // wider than the design: bars of 320 at each side
  r.Draw(s.get());
  EXPECT_EQ(r.PixelAt(320 + 900, 540), kRed);
  EXPECT_EQ(r.PixelAt(320 + 1010, 540), kGreen);        // the later sibling is on top
  EXPECT_EQ(r.PixelAt(320 + 300, 1080 - 900), kBlack);  // hidden with its parent
  EXPECT_EQ(r.PixelAt(100, 540), kBlack);               // bar
  EXPECT_EQ(r.Draws().LastStats().sprites, 2);
}

TEST(Render, FlippingAndFlyingCardsFollowTheirTransform) {
  auto s = Build(R"({"nodes":[{"name":"card","position":[400,540,0],"children":[)" +
                 Square("face", 0, 0, 200, "#ff0000") + "]}]}");
  OffscreenRenderer r;
  engine::Node* card = s->FindNode("card");
  struct Step {
    glm::vec3 position, scale;
    int sprites;
    int probeX;  // output x that must be red (or -1)
    int emptyX;  // output x that must be black
  } steps[] = {
      {{400, 540, 0}, {1, 1, 1}, 1, 480, 520},
      {{400, 540, 0}, {1, 0.5f, 1}, 1, 480, 520},  // half turned: still drawn
      {{400, 540, 0}, {1, 0, 1}, 0, -1, 400},      // edge on: nothing
      {{400, 540, 0}, {-1, 1, 1}, 1, 320, 520},    // turned over: mirrored, same place
      {{1500, 540, 0}, {1, 1, 1}, 1, 1580, 400},   // flown across
  };
  for (auto& st : steps) {
    card->position = st.position;
    card->scale = st.scale;
    r.Draw(s.get());
    EXPECT_EQ(r.Draws().LastStats().sprites, st.sprites);
    if (st.probeX >= 0) {
      EXPECT_EQ(r.PixelAt(st.probeX, 540), kRed) << st.probeX;
    }
    EXPECT_EQ(r.PixelAt(st.emptyX, 540), kBlack) << st.emptyX;
  }
  // Half height really is half: rows 40 above the centre are red, 60 are not.
  card->position = {400, 540, 0};
  card->scale = {1, 0.5f, 1};
  r.Draw(s.get());
  EXPECT_EQ(r.PixelAt(400, 540 - 40), kRed);
  EXPECT_EQ(r.PixelAt(400, 540 - 60), kBlack);
}

TEST(Render, HeldButtonIsTintedAndDisabledSpriteIsNotDrawn) {
  auto s =
      Build(R"({"nodes":[)" +
            Square("b", 960, 540, 200, "#ffffff", R"(,"button":{"pressedTint":[0.5,0.5,0.5,1]})") +
            "," + Square("off", 200, 200, 100, "#ff0000") + "]}");
  s->FindNode("off")->Get<engine::Sprite>()->enabled = false;
  OffscreenRenderer r;
  r.Draw(s.get());
  EXPECT_EQ(r.PixelAt(960, 540), 0xFFFFFFu);
  EXPECT_EQ(r.PixelAt(200, 880), kBlack);
  s->FindNode("b")->Get<engine::Button>()->SetDown(true);
  r.Draw(s.get());
  uint32_t held = r.PixelAt(960, 540);
  EXPECT_NEAR(int(held >> 16), 128, 2);
  EXPECT_NEAR(int(held & 0xFF), 128, 2);
}

// Columns of the output that have any lit pixel in rows [y0, y1).
struct Ink {
  int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
};
Ink InkOf(const OffscreenRenderer& r) {
  Ink ink;
  SDL_Surface* s = r.Surface();
  for (int y = 0; y < s->h; y += 2)
    for (int x = 0; x < s->w; x += 2)
      if (r.PixelAt(x, y) != kBlack) {
        ink.left = std::min(ink.left, x);
        ink.right = std::max(ink.right, x);
        ink.top = std::min(ink.top, y);
        ink.bottom = std::max(ink.bottom, y);
      }
  return ink;
}

TEST(Render, OnlyCommittedTextIsDrawn) {
  auto s = Build(R"({"nodes":[{"name":"t","position":[960,540,0],"text":{"size":60}}]})");
  auto* t = s->FindNode("t")->Get<engine::TextLabel>();
  OffscreenRenderer r;
  t->text = "Truth";
  t->maxChars = 20;
  r.Draw(s.get());
  EXPECT_EQ(InkOf(r).right, -1) << "pending text was drawn";
  t->Commit();
  r.Draw(s.get());
  Ink one = InkOf(r);
  EXPECT_GT(one.right, one.left);
  EXPECT_NEAR((one.left + one.right) / 2, 960, 8);  // centred on the node
  t->maxChars = 2;
  t->Commit();
  r.Draw(s.get());
  Ink two = InkOf(r);
  EXPECT_LT(two.right - two.left, (one.right - one.left) / 2) << "maxChars did not cut the text";
}

TEST(Render, TextWrapsInsideItsBoxWithItsAlignment) {
  const std::string words = "Tell the group the last thing you searched for online";
  struct Case {
    const char* align;
    int edge;  // the output column the text must keep to, on its aligned side
  } cases[] = {{"left", 960 - 300}, {"right", 960 + 300}, {"center", -1}};
  for (auto& c : cases) {
    auto s = Build(
        std::string(
            R"({"nodes":[{"name":"t","position":[960,540,0],"text":{"size":48,"box":[600,400],"align":")") +
        c.align + R"(","text":")" + words + R"("}}]})");
    OffscreenRenderer r;
    r.Draw(s.get());
    Ink ink = InkOf(r);
    EXPECT_GE(ink.left, 960 - 300 - 2) << c.align;
    EXPECT_LE(ink.right, 960 + 300 + 2) << c.align;
    EXPECT_GT(ink.bottom - ink.top, 70) << c.align << ": not wrapped onto several lines";
    if (std::string(c.align) == "left") {
      EXPECT_NEAR(ink.left, c.edge, 12);
    }
    if (std::string(c.align) == "right") {
      EXPECT_NEAR(ink.right, c.edge, 12);
    }
    if (std::string(c.align) == "center") {
      EXPECT_NEAR((ink.left + ink.right) / 2, 960, 12);
    }
  }
}

// A unit cube 4 units in front of the camera, seen face on; the atlas gives
// every face its own solid colour (faces 1 to 6: red, green, blue, yellow,
// cyan, magenta), so the colour in the middle tells which face is in front.
std::string CubeScene(glm::vec3 rotation, const std::string& meshExtra = "") {
  char rot[96];
  std::snprintf(rot, sizeof rot, "[%g,%g,%g]", rotation.x, rotation.y, rotation.z);
  return std::string(R"({"nodes":[{"name":"world","world3d":{"camera":"cam"},"children":[
      {"name":"cam","position":[0,0,4],"camera":{"fov":40}},
      {"name":"cube","rotation":)") +
         rot + R"(,"mesh":{"size":1,"lit":false,"picture":"test/atlas","mapping":"atlas3x2")" +
         meshExtra + "}}]}]}";
}

TEST(Render, CubeFacesMatchTheDieTableAndBackFacesAreCulled) {
  struct Case {
    glm::vec3 rotation;
    int face;
    uint32_t color;
  } cases[] = {
      {{0, 0, 0}, 5, 0x00FFFF},   {{0, 180, 0}, 2, 0x00FF00}, {{0, 90, 0}, 1, 0xFF0000},
      {{0, -90, 0}, 6, 0xFF00FF}, {{90, 0, 0}, 3, 0x0000FF},  {{-90, 0, 0}, 4, 0xFFFF00},
  };
  OffscreenRenderer r;
  for (auto& c : cases) {
    auto s = Build(CubeScene(c.rotation));
    r.Draw(s.get());
    EXPECT_EQ(r.PixelAt(960, 540), c.color) << "face " << c.face;
    EXPECT_EQ(r.Draws().LastStats().meshFaces, 1) << "face " << c.face;
  }
  // Turned 45 degrees, two faces show, and the cube's outline is symmetric.
  auto s = Build(CubeScene({0, 45, 0}));
  r.Draw(s.get());
  EXPECT_EQ(r.Draws().LastStats().meshFaces, 2);
  EXPECT_EQ(r.PixelAt(900, 540), 0xFF0000u);   // face 1 (-X) turned towards the left
  EXPECT_EQ(r.PixelAt(1020, 540), 0x00FFFFu);  // face 5 (+Z) on the right
}

TEST(Render, FacePicturesAndMaterialChangesShow) {
  auto s = Build(CubeScene({0, 0, 0}, R"(,"faces":{"collection":"test",
      "pictures":["white","white","white","white","","white"]})"));
  auto* mesh = s->FindNode("cube")->Get<engine::Mesh>();
  OffscreenRenderer r;
  r.Draw(s.get());
  EXPECT_EQ(r.PixelAt(960, 540), 0x00FFFFu) << "a face without its own picture shows the material";
  ASSERT_TRUE(mesh->SetFacePicture(5, "white"));
  r.Draw(s.get());
  EXPECT_EQ(r.PixelAt(960, 540), 0xFFFFFFu);
  EXPECT_FALSE(mesh->SetFacePicture(5, "no-such-picture"));
  EXPECT_FALSE(mesh->SetFacePicture(7, "white"));
  EXPECT_EQ(mesh->FacePicture(5), "white");
  EXPECT_FALSE(mesh->material.SetMainPicture("test/no-such-picture"));
  EXPECT_EQ(mesh->material.mainPicture, "test/atlas");
}

TEST(Render, ACubeBehindTheCameraDrawsNothing) {
  auto s = Build(CubeScene({0, 0, 0}));
  s->FindNode("cube")->position = {0, 0, 6};  // the camera sits at z 4 looking towards -z
  OffscreenRenderer r;
  r.Draw(s.get());
  EXPECT_EQ(r.Draws().LastStats().meshFaces, 0);
  s->FindNode("cube")->position = {0, 0, 3.9f};  // around the camera itself
  r.Draw(s.get());
  EXPECT_EQ(r.PixelAt(960, 540), kBlack);
}

TEST(Render, SpriteBatchTakesOnlyKnownPicturesAndRoomItHas) {
  auto s = Build(R"({"nodes":[{"name":"balls","position":[960,540,0]}]})");
  auto& b = s->FindNode("balls")->Add<engine::SpriteBatch>();
  b.collection = "test";
  b.entrySize = {1, 1};
  b.color = {0, 0, 1, 1};
  b.Reserve(2);
  EXPECT_TRUE(b.Add("white", {-100, 0, 0}, glm::vec3(50)));
  EXPECT_FALSE(b.Add("Ball99", {0, 0, 0}, glm::vec3(50)));
  EXPECT_TRUE(b.Add("white", {100, 0, 0}, glm::vec3(50)));
  EXPECT_FALSE(b.Add("white", {0, 100, 0}, glm::vec3(50))) << "added beyond its room";
  OffscreenRenderer r;
  r.Draw(s.get());
  EXPECT_EQ(r.Draws().LastStats().batchEntries, 0) << "drawn before it was built";
  b.Build();
  r.Draw(s.get());
  EXPECT_EQ(r.Draws().LastStats().batchEntries, 2);
  EXPECT_EQ(r.PixelAt(860, 540), kBlue);
  EXPECT_EQ(r.PixelAt(1060, 540), kBlue);
  EXPECT_EQ(r.PixelAt(960, 540), kBlack);
  // Upright entries are plain copies; a turned batch goes through triangles
  // and lands in the same places, turned with it.
  s->FindNode("balls")->rotation = {0, 0, 90};
  r.Draw(s.get());
  EXPECT_EQ(r.Draws().LastStats().batchEntries, 2);
  EXPECT_EQ(r.PixelAt(960, 440), kBlue);
  EXPECT_EQ(r.PixelAt(960, 640), kBlue);
  EXPECT_EQ(r.PixelAt(860, 540), kBlack);
}

}  // namespace

namespace {
TEST(Render, PicturesLiveAsLongAsTheScreenThatShowsThem) {
  auto menu = Build(R"({"nodes":[{"name":"bg","sprite":{"collection":"test","name":"panel"}},
      {"name":"hidden","active":false,"sprite":{"collection":"test","name":"card"}}]})");
  auto game = Build(R"({"nodes":[{"name":"b","sprite":{"collection":"test","name":"button"}}]})");
  OffscreenRenderer r;
  r.Draw(menu.get());
  auto& cache = r.Draws().Textures();
  EXPECT_TRUE(cache.Holds("test/panel"));
  EXPECT_TRUE(cache.Holds("test/card")) << "a hidden sprite's picture is not ready to show";
  r.Draw(game.get());
  EXPECT_FALSE(cache.Holds("test/panel")) << "the old screen's pictures stay in memory";
  EXPECT_TRUE(cache.Holds("test/button"));
  EXPECT_EQ(cache.Size(), 1u);
}
}  // namespace

namespace {
TEST(Render, ALowerLayerNeverCoversTheDie) {
  // Seen from above and in front, a big table top has its centre nearer the
  // camera than the die; on a lower layer it still stays underneath.
  auto s = Build(R"({"nodes":[{"name":"world","world3d":{"camera":"cam"},"children":[
      {"name":"cam","position":[0,3,6],"rotation":[-26.565,0,0],"camera":{"fov":40}},
      {"name":"table","position":[0,-0.5,2],"rotation":[-90,0,0],
       "mesh":{"shape":"quad","size":[20,20,0],"color":"#808080","lit":false,"layer":-1}},
      {"name":"die","mesh":{"size":1,"lit":false,"picture":"test/atlas","mapping":"atlas3x2"}}]}]})");
  OffscreenRenderer r;
  r.Draw(s.get());
  EXPECT_EQ(r.Draws().LastStats().meshFaces, 3);  // table top, die top, die front
  uint32_t centre = r.PixelAt(960, 540);
  EXPECT_TRUE(centre == 0x0000FFu || centre == 0x00FFFFu) << std::hex << centre;
  EXPECT_EQ(r.PixelAt(960, 1000), 0x808080u);  // the table in front of the die
}
}  // namespace

namespace {
// The software renderer keeps a picture stretched to the size it was drawn
// at; a sprite that grows, shrinks or changes back must cover exactly its new
// size, never the old one.
TEST(Render, APictureDrawnAtANewSizeCoversExactlyThatSize) {
  auto s = Build(R"({"nodes":[{"name":"p","position":[960,540,0],
      "sprite":{"collection":"test","name":"white","size":[200,100]}}]})");
  auto* sprite = s->FindNode("p")->Get<engine::Sprite>();
  OffscreenRenderer r;
  const glm::vec2 sizes[] = {{200, 100}, {400, 100}, {200, 300}, {64, 64}, {200, 100}};
  for (glm::vec2 size : sizes) {
    SCOPED_TRACE(testing::Message() << size.x << " x " << size.y);
    sprite->size = size;
    r.Draw(s.get());
    const int hw = int(size.x) / 2, hh = int(size.y) / 2;
    EXPECT_EQ(r.PixelAt(960 + hw - 2, 540), 0xFFFFFFu);
    EXPECT_EQ(r.PixelAt(960 + hw + 2, 540), kBlack);
    EXPECT_EQ(r.PixelAt(960, 540 - hh + 2), 0xFFFFFFu);
    EXPECT_EQ(r.PixelAt(960, 540 - hh - 2), kBlack);
  }
}
}  // namespace
