// The look, as assets/STYLE.md writes it down: every text colour pair is
// readable (contrast 4.5:1 or more), and every listed picture exists in the
// built resources at its listed size.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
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

double Luminance(const std::string& hex) {
  auto channel = [&](int at) {
    double c = std::stoi(hex.substr(size_t(at), 2), nullptr, 16) / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(1) + 0.7152 * channel(3) + 0.0722 * channel(5);
}

double Contrast(const std::string& a, const std::string& b) {
  double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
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

}  // namespace
