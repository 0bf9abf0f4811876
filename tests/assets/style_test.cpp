// The look, as assets/STYLE.md writes it down: every text colour pair is
// readable (contrast 4.5:1 or more), every listed picture exists in the
// built resources at its listed size, the areas the game writes labels on are
// readable in every pixel, and every character has its tiles and avatars.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <numbers>
#include <sstream>

#include "engine/pictures.h"
#include "engine/storage.h"

namespace {

std::string StyleGuide() {
  const char* src = std::getenv("PG_SOURCE_DIR");
  std::ifstream in(std::string(src ? src : ".") + "/assets/STYLE.md");
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The rows of the markdown table that follows the given heading.
std::vector<std::vector<std::string>> TableAfter(const std::string& doc,
                                                 const std::string& heading) {
  std::vector<std::vector<std::string>> rows;
  auto at = doc.find(heading);
  if (at == std::string::npos) return rows;
  std::istringstream in(doc.substr(at));
  std::string line;
  bool inTable = false;
  while (std::getline(in, line)) {
    if (line.rfind("|", 0) != 0) {
      if (inTable) break;
      continue;
    }
    inTable = true;
    if (line.find("---") != std::string::npos) continue;
    std::vector<std::string> cells;
    std::stringstream cs(line.substr(1));
    std::string cell;
    while (std::getline(cs, cell, '|')) {
      auto b = cell.find_first_not_of(' '), e = cell.find_last_not_of(' ');
      cells.push_back(b == std::string::npos ? "" : cell.substr(b, e - b + 1));
    }
    rows.push_back(cells);
  }
  if (!rows.empty()) rows.erase(rows.begin());  // the header row
  return rows;
}

// sRGB channel (0..255) to linear light, as the contrast formula wants it.
double Linear(int c8) {
  static const auto table = [] {
    std::array<double, 256> t{};
    for (int i = 0; i < 256; ++i) {
      double c = i / 255.0;
      t[size_t(i)] = c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    }
    return t;
  }();
  return table[size_t(c8)];
}

double Luminance(int r, int g, int b) {
  return 0.2126 * Linear(r) + 0.7152 * Linear(g) + 0.0722 * Linear(b);
}

double Luminance(const std::string& hex) {
  auto channel = [&](int at) { return std::stoi(hex.substr(size_t(at), 2), nullptr, 16); };
  return Luminance(channel(1), channel(3), channel(5));
}

double Contrast(double la, double lb) {
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double Contrast(const std::string& a, const std::string& b) {
  return Contrast(Luminance(a), Luminance(b));
}

TEST(Style, EveryTextColourPairIsReadable) {
  auto rows = TableAfter(StyleGuide(), "### Text colour pairs");
  ASSERT_GE(rows.size(), 5u) << "STYLE.md lists no text colour pairs";
  for (auto& r : rows) {
    ASSERT_GE(r.size(), 3u);
    ASSERT_EQ(r[0].size(), 7u) << r[0];
    ASSERT_EQ(r[1].size(), 7u) << r[1];
    EXPECT_GE(Contrast(r[0], r[1]), 4.5) << r[0] << " on " << r[1] << " (" << r[2] << ")";
  }
  EXPECT_LT(Contrast("#FFFFFF", "#FFC21A"), 4.5);  // the guide's own "never" example
}

// "help_hen_shots_en/nl" -> both languages; "face1 ... face6" -> the six faces.
std::vector<std::string> ExpandNames(const std::string& cell) {
  std::vector<std::string> out;
  std::string clean;
  for (char c : cell)
    if (c != '"') clean += c;
  if (auto dots = clean.find(" ... "); dots != std::string::npos) {
    std::string first = clean.substr(0, dots), last = clean.substr(dots + 5);
    std::string stem = first.substr(0, first.find_first_of("0123456789"));
    int a = std::stoi(first.substr(stem.size())), b = std::stoi(last.substr(stem.size()));
    for (int i = a; i <= b; ++i) out.push_back(stem + std::to_string(i));
    return out;
  }
  std::stringstream ss(clean);
  std::string name;
  while (std::getline(ss, name, ',')) {
    auto b = name.find_first_not_of(' '), e = name.find_last_not_of(' ');
    name = name.substr(b, e - b + 1);
    if (name.size() > 6 && name.compare(name.size() - 6, 6, "_en/nl") == 0) {
      out.push_back(name.substr(0, name.size() - 3));
      out.push_back(name.substr(0, name.size() - 6) + "_nl");
    } else {
      out.push_back(name);
    }
  }
  return out;
}

bool PngSize(const std::filesystem::path& p, int& w, int& h) {
  std::ifstream in(p, std::ios::binary);
  unsigned char head[24];
  if (!in.read(reinterpret_cast<char*>(head), 24)) return false;
  w = (head[16] << 24) | (head[17] << 16) | (head[18] << 8) | head[19];
  h = (head[20] << 24) | (head[21] << 16) | (head[22] << 8) | head[23];
  return true;
}

TEST(Style, EveryListedPictureExistsAtItsSize) {
  auto rows = TableAfter(StyleGuide(), "## The pictures");
  ASSERT_GE(rows.size(), 10u) << "STYLE.md lists no pictures";
  engine::Pictures::Rescan();
  int checked = 0;
  for (auto& r : rows) {
    ASSERT_GE(r.size(), 3u);
    int w = 0, h = 0;
    ASSERT_EQ(std::sscanf(r[2].c_str(), "%d x %d", &w, &h), 2) << r[2];
    for (auto& name : ExpandNames(r[1])) {
      SCOPED_TRACE(r[0] + "/" + name);
      ASSERT_TRUE(engine::Pictures::Has(r[0], name)) << "missing picture";
      int pw = 0, ph = 0;
      ASSERT_TRUE(PngSize(engine::Pictures::PathOf(r[0], name), pw, ph));
      EXPECT_EQ(pw, w);
      EXPECT_EQ(ph, h);
      ++checked;
    }
  }
  EXPECT_GE(checked, 60);
}

// A built picture's pixels as RGBA bytes, whatever the PNG's own format.
struct Picture {
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> s{nullptr, SDL_FreeSurface};
  explicit Picture(const std::filesystem::path& file) {
    if (SDL_Surface* raw = IMG_Load(file.string().c_str())) {
      s.reset(SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0));
      SDL_FreeSurface(raw);
    }
  }
  int W() const { return s->w; }
  int H() const { return s->h; }
  const Uint8* At(int x, int y) const {
    return static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
  }
  double Luma(int x, int y) const {
    const Uint8* p = At(x, y);
    return Luminance(p[0], p[1], p[2]);
  }
  // Mean luminance of the picture over a black background.
  double MeanLuma() const {
    double sum = 0;
    for (int y = 0; y < H(); ++y)
      for (int x = 0; x < W(); ++x) sum += Luma(x, y) * At(x, y)[3] / 255.0;
    return sum / (double(W()) * H());
  }
};

std::unique_ptr<Picture> Load(const std::string& collection, const std::string& name) {
  if (!engine::Pictures::Has(collection, name)) return nullptr;
  auto p = std::make_unique<Picture>(engine::Pictures::PathOf(collection, name));
  if (!p->s) return nullptr;
  return p;
}

TEST(Style, LabelAreasAreReadableInEveryPixel) {
  auto rows = TableAfter(StyleGuide(), "### Label areas");
  ASSERT_GE(rows.size(), 10u) << "STYLE.md lists no label areas";
  engine::Pictures::Rescan();
  for (auto& r : rows) {
    ASSERT_GE(r.size(), 3u);
    SCOPED_TRACE(r[0] + " [" + r[1] + "]");
    auto slash = r[0].find('/');
    ASSERT_NE(slash, std::string::npos);
    auto pic = Load(r[0].substr(0, slash), r[0].substr(slash + 1));
    ASSERT_TRUE(pic) << "missing or unreadable picture";
    int x0 = 0, y0 = 0, w = 0, h = 0;
    ASSERT_EQ(std::sscanf(r[1].c_str(), "%d, %d, %d, %d", &x0, &y0, &w, &h), 4);
    ASSERT_TRUE(x0 >= 0 && y0 >= 0 && w > 0 && h > 0 && x0 + w <= pic->W() && y0 + h <= pic->H())
        << "area outside the picture";
    double text = Luminance(r[2]);
    int seeThrough = 0, tooLittle = 0;
    double worst = 21;
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x) {
        if (pic->At(x, y)[3] < 255) ++seeThrough;
        double c = Contrast(pic->Luma(x, y), text);
        worst = std::min(worst, c);
        if (c < 4.5) ++tooLittle;
      }
    EXPECT_EQ(seeThrough, 0) << "pixels the background shows through";
    EXPECT_EQ(tooLittle, 0) << "pixels under 4.5:1 with " << r[2] << ", worst " << worst;
  }
}

// Sun (#FFC21A), opaque, give or take a little blending.
bool IsSun(const Uint8* p) {
  return p[3] == 255 && p[0] > 230 && p[1] > 170 && p[1] < 215 && p[2] < 80;
}

// The group dialogs build these names from the character's name: "choose_" +
// name, "choose" swapped for "chosen" when picked, "avatar_" + the name in
// lower case and "_active" added for the current player.
TEST(Style, EveryCharacterHasItsTilesAndAvatarsAndThePickedOnesStandOut) {
  engine::Pictures::Rescan();
  int characters = 0;
  for (auto& tile : engine::Pictures::Names("characters")) {
    if (tile.rfind("choose_", 0) != 0) continue;
    std::string name = tile.substr(7);
    SCOPED_TRACE(name);
    ++characters;
    EXPECT_EQ(name.find_first_of("_ "), std::string::npos) << "names split at '_'";
    auto free = Load("characters", tile), picked = Load("characters", "chosen_" + name);
    ASSERT_TRUE(free && picked);
    EXPECT_GT(picked->MeanLuma(), free->MeanLuma()) << "the picked tile is not brighter";
    // The picked tile's edge is a Sun ring all round; the free tile has none.
    int ringed = 0, plainEdge = 0, samples = 0;
    for (int t = 40; t <= 280; t += 20)
      for (auto [x, y] : {std::pair{t, 9}, {t, 310}, {9, t}, {310, t}}) {
        ++samples;
        if (IsSun(picked->At(x, y))) ++ringed;
        if (!IsSun(free->At(x, y))) ++plainEdge;
      }
    EXPECT_EQ(ringed, samples) << "the picked tile has no Sun ring";
    EXPECT_EQ(plainEdge, samples) << "the free tile looks picked";
    // Round corners: the very corner pixel is see-through on both tiles.
    EXPECT_EQ(free->At(0, 0)[3], 0);
    EXPECT_EQ(picked->At(0, 0)[3], 0);

    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    auto plain = Load("avatars", "avatar_" + lower),
         lit = Load("avatars", "avatar_" + lower + "_active");
    ASSERT_TRUE(plain && lit);
    // Just outside the portrait disc the active avatar has its opaque Sun ring,
    // the plain one nothing but see-through margin.
    int sunny = 0, around = 0;
    for (int i = 0; i < 72; ++i) {
      double a = i * 2 * std::numbers::pi / 72;
      int x = int(std::lround(75 + 62 * std::cos(a))), y = int(std::lround(75 + 62 * std::sin(a)));
      if (IsSun(lit->At(x, y))) ++sunny;
      int ox = int(std::lround(75 + 70 * std::cos(a))),
          oy = int(std::lround(75 + 70 * std::sin(a)));
      if (plain->At(ox, oy)[3] == 0) ++around;
    }
    EXPECT_EQ(sunny, 72) << "the active avatar has no Sun ring";
    EXPECT_EQ(around, 72) << "the plain avatar is not a disc on a see-through margin";
  }
  EXPECT_EQ(characters, 10);
}

}  // namespace
