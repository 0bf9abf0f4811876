// Every help page lays out without overflow, in both languages: the pages as
// built (tools/helpgen's SVGs, the ones drawn into the game's pictures) are
// measured again here with SDL_ttf, the game's own text engine, so a slip in
// the generator's font metrics is caught too.
//
// The rules, on each text's box (its advance width, from the top of its
// capitals to the bottom of its descenders):
// - a text in a Plum panel stays at least 40 px from the panel's edges; the
//   title and mode chip stay on the page and out of the top 200 x 200
//   corners, where the screen's buttons go;
// - no two texts overlap;
// - the rows of a panel (a rule, a card; <g class="row"> in the SVG) read as
//   rows: the space between two rows is at least 20 px and at least twice the
//   widest space between the lines inside either of them (a two-line card
//   text that crowds the next card fails this).
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <regex>
#include <sstream>

#include "engine/fonts.h"
#include "engine/storage.h"

namespace fs = std::filesystem;

namespace {

constexpr float kPanelClearance = 40.0f;
constexpr float kCorner = 200.0f;
constexpr float kMinRowGap = 20.0f;
constexpr float kRowGapOverLineGap = 2.0f;
constexpr const char* kPlum = "#2E2370";

struct Box {
  float x0, y0, x1, y1;
  bool Contains(float x, float y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
  bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

struct Text {
  std::string content;
  int row = -1;  // -1: outside every row
  Box ink{};     // see TextBox
};

struct Page {
  std::vector<Box> panels;
  std::vector<Text> texts;
};

std::string Attr(const std::string& tag, const std::string& name) {
  std::smatch m;
  std::regex re("\\s" + name + "=\"([^\"]*)\"");
  return std::regex_search(tag, m, re) ? m[1].str() : std::string();
}

std::string Unescape(std::string s) {
  const std::pair<const char*, const char*> entities[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
  for (auto& [from, to] : entities)
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + 1))
      s.replace(at, std::strlen(from), to);
  return s;
}

class FontSet {
 public:
  ~FontSet() {
    for (auto& [k, f] : open_) TTF_CloseFont(f);
  }
  TTF_Font* Get(int weight, int size) {
    auto& f = open_[{weight, size}];
    if (!f)
      f = TTF_OpenFont(engine::Fonts::PathOf(weight >= 900 ? "black" : "bold").string().c_str(),
                       size);
    return f;
  }

 private:
  std::map<std::pair<int, int>, TTF_Font*> open_;
};

// The box of a text set at (x, baseline y) as the SVG sets it: its advance
// width, from the top of the font's capitals to the bottom of its descenders.
// Font-wide heights, not the letters' own, so the spaces between lines and
// rows are those of the layout whatever the words.
Box TextBox(TTF_Font* font, const std::string& text, float x, float y, const std::string& anchor) {
  int w = 0, h = 0;
  TTF_SizeUTF8(font, text.c_str(), &w, &h);
  float left = x;
  if (anchor == "middle") left = x - float(w) / 2;
  if (anchor == "end") left = x - float(w);
  int minx, maxx, miny, maxy, advance;
  int cap = TTF_GlyphMetrics32(font, 'H', &minx, &maxx, &miny, &maxy, &advance) == 0 ? maxy : 0;
  int depth = TTF_GlyphMetrics32(font, 'g', &minx, &maxx, &miny, &maxy, &advance) == 0 ? miny : 0;
  return {left, y - float(cap), left + float(w), y - float(depth)};
}

Page Measure(const std::string& svg, FontSet& fonts) {
  Page page;
  // Rows are <g class="row"> groups; groups nest. A text inside a moved or
  // scaled group is part of an icon (the "x2" of Double), not page text.
  std::regex tag("<(/?)(g|text|rect)\\b([^>]*)>");
  int depth = 0, rowDepth = -1, row = -1, rows = 0;
  std::vector<bool> transformed;
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), tag); it != std::sregex_iterator();
       ++it) {
    const std::smatch& m = *it;
    bool closing = m[1] == "/";
    std::string name = m[2], attrs = m[3];
    bool selfClosing = !attrs.empty() && attrs.back() == '/';
    if (name == "g" && !selfClosing) {
      if (closing) {
        if (--depth == rowDepth) rowDepth = row = -1;
        if (!transformed.empty()) transformed.pop_back();
      } else {
        transformed.push_back(!Attr(attrs, "transform").empty());
        if (Attr(attrs, "class") == "row" && row < 0) {
          row = rows++;
          rowDepth = depth;
        }
        ++depth;
      }
    } else if (name == "rect" && !closing && Attr(attrs, "fill") == kPlum) {
      float x = std::stof(Attr(attrs, "x")), y = std::stof(Attr(attrs, "y"));
      page.panels.push_back(
          {x, y, x + std::stof(Attr(attrs, "width")), y + std::stof(Attr(attrs, "height"))});
    } else if (name == "text" && !closing &&
               std::none_of(transformed.begin(), transformed.end(), [](bool t) { return t; })) {
      size_t start = size_t(m.position(0) + m.length(0));
      std::string content = Unescape(svg.substr(start, svg.find("</text>", start) - start));
      int weight = std::stoi(Attr(attrs, "font-weight"));
      int size = std::stoi(Attr(attrs, "font-size"));
      TTF_Font* font = fonts.Get(weight, size);
      if (!font) continue;
      page.texts.push_back({content, row,
                            TextBox(font, content, std::stof(Attr(attrs, "x")),
                                    std::stof(Attr(attrs, "y")), Attr(attrs, "text-anchor"))});
    }
  }
  return page;
}

// The rules above, one line per fault.
std::string Faults(const Page& page) {
  std::ostringstream out;
  auto panelOf = [&](const Text& t) -> const Box* {
    for (auto& p : page.panels)
      if (p.Contains(t.ink.x0, t.ink.y1)) return &p;
    return nullptr;
  };
  for (auto& t : page.texts) {
    if (const Box* p = panelOf(t)) {
      float room =
          std::min({t.ink.x0 - p->x0, p->x1 - t.ink.x1, t.ink.y0 - p->y0, p->y1 - t.ink.y1});
      if (room < kPanelClearance)
        out << "\"" << t.content << "\" is " << room << " px from its panel's edge\n";
    } else {
      bool onPage = t.ink.x0 >= 0 && t.ink.y0 >= 0 && t.ink.x1 <= 1920 && t.ink.y1 <= 1080;
      bool inCorner = t.ink.y0 < kCorner && (t.ink.x0 < kCorner || t.ink.x1 > 1920 - kCorner);
      if (!onPage || inCorner)
        out << "\"" << t.content << "\" is off the page or in a button corner\n";
    }
  }
  for (size_t i = 0; i < page.texts.size(); ++i)
    for (size_t j = i + 1; j < page.texts.size(); ++j)
      if (page.texts[i].ink.Overlaps(page.texts[j].ink))
        out << "\"" << page.texts[i].content << "\" overlaps \"" << page.texts[j].content << "\"\n";
  // Rows, panel by panel, top to bottom.
  for (auto& panel : page.panels) {
    std::map<int, std::vector<const Text*>> rows;
    for (auto& t : page.texts)
      if (t.row >= 0 && panelOf(t) == &panel) rows[t.row].push_back(&t);
    struct Extent {
      float top, bottom, lineGap;
      std::string first;
    };
    std::vector<Extent> extents;
    for (auto& [r, texts] : rows) {
      auto sorted = texts;
      std::sort(sorted.begin(), sorted.end(),
                [](const Text* a, const Text* b) { return a->ink.y0 < b->ink.y0; });
      Extent e{sorted.front()->ink.y0, sorted.front()->ink.y1, 0.0f, sorted.front()->content};
      for (auto* t : sorted) {
        e.lineGap = std::max(e.lineGap, t->ink.y0 - e.bottom);
        e.bottom = std::max(e.bottom, t->ink.y1);
      }
      extents.push_back(e);
    }
    std::sort(extents.begin(), extents.end(),
              [](const Extent& a, const Extent& b) { return a.top < b.top; });
    for (size_t k = 0; k + 1 < extents.size(); ++k) {
      const Extent &a = extents[k], &b = extents[k + 1];
      float gap = b.top - a.bottom;
      float need = std::max(kMinRowGap, kRowGapOverLineGap * std::max(a.lineGap, b.lineGap));
      if (gap < need)
        out << "the rows \"" << a.first << "\" and \"" << b.first << "\" are " << gap
            << " px apart, " << need << " needed\n";
    }
  }
  return out.str();
}

TEST(HelpFit, EveryHelpPageLaysOutWithoutOverflow) {
  ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
  {
    FontSet fonts;
    const char* src = std::getenv("PG_SOURCE_DIR");
    fs::path sources = fs::path(src ? src : ".") / "assets/help";
    int checked = 0;
    for (auto& e : fs::directory_iterator(sources)) {
      if (e.path().extension() != ".txt") continue;
      std::string name = e.path().stem().string();
      SCOPED_TRACE(name);
      auto svg = engine::Storage::ReadFile(fs::path(PG_HELP_SVG_DIR) / (name + ".svg"));
      ASSERT_TRUE(svg) << "the build wrote no page for " << name;
      Page page = Measure(*svg, fonts);
      EXPECT_EQ(page.panels.size(), 2u);
      EXPECT_GE(page.texts.size(), 10u);
      EXPECT_EQ(Faults(page), "");
      ++checked;
    }
    EXPECT_EQ(checked, 14) << "seven games and modes, two languages each";
  }
  TTF_Quit();
}

// The rules catch what they are about: a row that runs into the next one and
// a line that runs up to the panel's edge.
TEST(HelpFit, CrowdedRowsAndTextAtTheEdgeAreFaults) {
  ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
  {
    FontSet fonts;
    auto text = [](int x, int y, const char* s, int size = 32, int weight = 700) {
      return "<text x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) +
             "\" font-weight=\"" + std::to_string(weight) + "\" font-size=\"" +
             std::to_string(size) + "\" text-anchor=\"start\">" + s + "</text>";
    };
    std::string panel =
        "<rect x=\"1050\" y=\"215\" width=\"790\" height=\"835\" rx=\"36\" fill=\"" +
        std::string(kPlum) + "\"/>";
    // Two card rows: a name, its text 40 px lower, and the next row below.
    auto page = [&](int nextRowAt, int textX) {
      return panel + "<g class=\"row\">" + text(1230, 400, "ACTIE", 40, 900) +
             text(textX, 440, "Quick task. The loser gives you a joker.") + "</g>" +
             "<g class=\"row\">" + text(1230, nextRowAt, "DUEL", 40, 900) + "</g>";
    };
    EXPECT_EQ(Faults(Measure(page(520, 1230), fonts)), "");
    std::string crowded = Faults(Measure(page(480, 1230), fonts));
    EXPECT_NE(crowded.find("the rows \"ACTIE\" and \"DUEL\""), std::string::npos) << crowded;
    std::string edge = Faults(Measure(page(520, 1260), fonts));
    EXPECT_NE(edge.find("from its panel's edge"), std::string::npos) << edge;
    std::string overlap = Faults(Measure(page(445, 1230), fonts));
    EXPECT_NE(overlap.find("overlaps"), std::string::npos) << overlap;
  }
  TTF_Quit();
}

}  // namespace
