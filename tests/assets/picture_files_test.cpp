// The engine reads and writes PNG through libpng itself; SDL2_image, which
// the tools still use, is the reference it is held to.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <atomic>
#include <filesystem>
#include <memory>

#include "engine/png_file.h"
#include "engine/storage.h"
#include "support/engine_fixture.h"

namespace {
namespace fs = std::filesystem;
using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SurfacePtr Reference(const fs::path& file) {
  SurfacePtr raw(IMG_Load(file.string().c_str()), SDL_FreeSurface);
  if (!raw) return {nullptr, SDL_FreeSurface};
  return {SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface};
}

// The first pixel where a and b differ, or -1.
long FirstDifference(SDL_Surface* a, SDL_Surface* b) {
  for (int y = 0; y < a->h; ++y)
    for (int x = 0; x < a->w; ++x) {
      auto* pa = static_cast<const Uint8*>(a->pixels) + y * a->pitch + x * 4;
      auto* pb = static_cast<const Uint8*>(b->pixels) + y * b->pitch + x * 4;
      // Fully transparent pixels may keep any colour.
      if (pa[3] == 0 && pb[3] == 0) continue;
      for (int c = 0; c < 4; ++c)
        if (pa[c] != pb[c]) return long(y) * a->w + x;
    }
  return -1;
}

// Every picture the game ships (palette ones with alpha from pngquant, full
// colour ones it left alone, the help pages, the icon), as SDL2_image reads it.
TEST(PictureFiles, EveryShippedPictureReadsAsSdlImageReadsIt) {
  int checked = 0, palette = 0;
  for (auto& e : fs::recursive_directory_iterator(engine::Storage::ResourcesDir())) {
    if (e.path().extension() != ".png") continue;
    SCOPED_TRACE(e.path().string());
    std::string error;
    SurfacePtr ours(engine::LoadPng(e.path().string(), error), SDL_FreeSurface);
    ASSERT_TRUE(ours) << error;
    EXPECT_EQ(ours->format->format, Uint32(SDL_PIXELFORMAT_RGBA32));
    SurfacePtr ref = Reference(e.path());
    ASSERT_TRUE(ref);
    ASSERT_EQ(ours->w, ref->w);
    ASSERT_EQ(ours->h, ref->h);
    EXPECT_EQ(FirstDifference(ours.get(), ref.get()), -1);
    SurfacePtr raw(IMG_Load(e.path().string().c_str()), SDL_FreeSurface);
    if (raw->format->BytesPerPixel == 1) ++palette;
    ++checked;
  }
  EXPECT_GE(checked, 150);
  EXPECT_GE(palette * 5, checked) << "the pictures are not palette-quantised";
}

TEST(PictureFiles, WrittenPicturesReadBackTheSame) {
  const fs::path dir = testsupport::FreshTempDir("png-write");
  // A frame as the renderers read it back (ARGB) and as the off-screen one
  // holds it (RGBA), with every alpha.
  for (Uint32 format : {Uint32(SDL_PIXELFORMAT_ARGB8888), Uint32(SDL_PIXELFORMAT_RGBA32)}) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 37, 5, 32, format), SDL_FreeSurface);
    for (int y = 0; y < s->h; ++y)
      for (int x = 0; x < s->w; ++x)
        static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] =
            SDL_MapRGBA(s->format, Uint8(x * 7), Uint8(y * 50), Uint8(255 - x), Uint8(x * 6 + y));
    auto file = (dir / "frame.png").string();
    std::string error;
    ASSERT_TRUE(engine::SavePng(s.get(), file, error)) << error;
    SurfacePtr back(engine::LoadPng(file, error), SDL_FreeSurface);
    ASSERT_TRUE(back) << error;
    SurfacePtr want(SDL_ConvertSurfaceFormat(s.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    EXPECT_EQ(FirstDifference(back.get(), want.get()), -1) << SDL_GetPixelFormatName(format);
    SurfacePtr ref = Reference(file);
    ASSERT_TRUE(ref) << "SDL2_image can not read what the game wrote";
    EXPECT_EQ(FirstDifference(ref.get(), want.get()), -1);
  }
}

TEST(PictureFiles, BadFilesAndStoppedDecodesGiveNothing) {
  const fs::path dir = testsupport::FreshTempDir("png-bad");
  auto junk = dir / "junk.png";
  ASSERT_TRUE(engine::Storage::WriteFileAtomic(junk, "\x89PNG\r\n\x1a\n not really"));
  auto splash = engine::Storage::ResourcesDir() / "pictures" / "screens" / "splash.png";
  std::atomic<bool> stop{true};
  struct Case {
    fs::path file;
    const std::atomic<bool>* cancel;
    const char* error;
  } cases[] = {
      {dir / "missing.png", nullptr, "cannot open"},
      {junk, nullptr, "is not a readable PNG"},
      {splash, &stop, "stopped"},
  };
  for (auto& c : cases) {
    std::string error;
    EXPECT_EQ(engine::LoadPng(c.file.string(), error, c.cancel), nullptr) << c.file;
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

}  // namespace
