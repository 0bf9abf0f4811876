// The raw card-file reader and the escape decoder: small hand-written parsers
// that read outside data, so they get hostile input too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/card_file.h"
#include "content/escapes.h"
#include "content/raw_json.h"
#include "content/text_encoding.h"
#include "engine/log.h"

using content::DecodeEscapes;
using content::ReadCardList;

namespace {

struct Decoded {
  const char* raw;
  std::string expected;
};

TEST(Escapes, DecodeByTheRegularExpressionRules) {
  const std::vector<Decoded> cases = {
      {"plain text, no backslash", "plain text, no backslash"},
      {R"(line\nbreak)", "line\nbreak"},
      {R"(\r\t\f\v\a\b\e)", "\r\t\f\v\a\b\x1B"},
      {R"(100\% sure)", "100% sure"},
      {R"(say \"hi\")", "say \"hi\""},
      {R"(back\\slash and \/ slash)", "back\\slash and / slash"},
      {R"(\x41\x62)", "Ab"},
      {R"(\x41BC)", "ABC"},                                // exactly two digits are taken
      {R"(\u0041\u00e9\u20AC)", "A\xC3\xA9\xE2\x82\xAC"},  // code points become UTF-8
      {R"(\xe9)", "\xC3\xA9"},                    // a code above 0x7F is a character, not a byte
      {R"(\ud83d\ude00)", "\xF0\x9F\x98\x80"},    // a surrogate pair is one character
      {R"(\ud83d alone)", "\xEF\xBF\xBD alone"},  // a lone surrogate is U+FFFD
      {R"(\101\60\0)", std::string("A0\0", 3)},   // octal, at most three digits
      {R"(\1011)", "A1"},
      {R"(\777)", "\xC3\xBF"},            // 511 modulo 256 = 255
      {R"(\400)", std::string("\0", 1)},  // 256 modulo 256 = 0
      {R"(\cA\ca\c@\c[\c_)", std::string("\x01\x01\x00\x1B\x1F", 5)},
      {"ends in a backslash\\", "ends in a backslash"},  // a lone final backslash is dropped
      {"\\\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9"},      // a non-ASCII character stands for itself
      {"", ""},
  };
  for (auto& c : cases) {
    auto got = DecodeEscapes(c.raw);
    ASSERT_TRUE(got.has_value()) << c.raw;
    EXPECT_EQ(*got, c.expected) << c.raw;
  }
}

TEST(Escapes, ErrorsYieldNothing) {
  for (const char* raw : {R"(\q)", R"(\z)", R"(\8)", R"(\9)", R"(\_)", R"(\x)", R"(\x4)", R"(\x4g)",
                          R"(\u123)", R"(\u12G4)", R"(\u)", R"(\c)", R"(\c?)", R"(\c1)", R"(\c`)",
                          "\\c\xC3\xA9", R"(fine until \k)"})
    EXPECT_FALSE(DecodeEscapes(raw).has_value()) << raw;
}

TEST(CardFile, ReadsEntriesRawAndInOrder) {
  auto list = ReadCardList(" [ \"one\" ,\"two \\\"quoted\\\" \\n\", \"\" ]\n", "t");
  ASSERT_TRUE(list);
  EXPECT_EQ(*list, (content::CardEntries{"one", "two \\\"quoted\\\" \\n", ""}));
  EXPECT_EQ(ReadCardList("[]", "t"), content::CardEntries{});
}

TEST(CardFile, AStringEndsAtTheFirstQuoteNotAfterABackslash) {
  // In file form "a\\" does not end at its last quote, so the text runs on.
  auto list = ReadCardList(R"(["a\\", "b"])", "t");
  EXPECT_FALSE(list);
  list = ReadCardList(R"(["a\\", "])", "t");
  ASSERT_TRUE(list);
  EXPECT_EQ(*list, content::CardEntries{R"(a\\", )"});
}

TEST(CardFile, EntriesThatAreNotStringsStayAsEmptyCards) {
  engine::LogCapture log;
  auto list = ReadCardList(R"(["a", 1, null, ["b"], {"c": "d"}, "e"])", "mixed.txt");
  ASSERT_TRUE(list);
  EXPECT_EQ(*list, (content::CardEntries{"a", std::nullopt, std::nullopt, std::nullopt,
                                         std::nullopt, "e"}));
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.Contains("mixed.txt has 4 entries that are not strings"));
}

TEST(CardFile, AnythingButAJsonArrayYieldsNoListAndOneLogLine) {
  for (const char* bad :
       {"", "   ", "{}", "\"text\"", "[\"a\",]", "[\"a\" \"b\"]", "[\"unterminated", "[\"a\"",
        "[\"a\"] trailing", "[\"raw\nnewline\"]", "[\"a\"]]", "\\", "[\"\\"}) {
    engine::LogCapture log;
    EXPECT_FALSE(ReadCardList(bad, "bad.txt")) << bad;
    EXPECT_EQ(log.Lines().size(), 1u) << bad;
    EXPECT_TRUE(log.Contains("bad.txt")) << bad;
  }
}

TEST(CardFile, ByteOrderMarksSelectTheEncoding) {
  const std::string text = "[\"h\xC3\xA9\xF0\x9F\x98\x80\"]";  // "hé😀"
  const content::CardEntries expected = {"h\xC3\xA9\xF0\x9F\x98\x80"};
  auto utf16 = [&](bool bigEndian) {
    // The same text in UTF-16 with its BOM, é as one unit and 😀 as a pair.
    std::vector<unsigned> units = {0xFEFF, '[', '"', 'h', 0xE9, 0xD83D, 0xDE00, '"', ']'};
    std::string out;
    for (unsigned u : units) {
      char hi = char(u >> 8), lo = char(u & 0xFF);
      out += bigEndian ? hi : lo;
      out += bigEndian ? lo : hi;
    }
    return out;
  };
  EXPECT_EQ(ReadCardList(text, "t"), expected);
  EXPECT_EQ(ReadCardList("\xEF\xBB\xBF" + text, "t"), expected);
  EXPECT_EQ(ReadCardList(utf16(false), "t"), expected);
  EXPECT_EQ(ReadCardList(utf16(true), "t"), expected);
}

TEST(CardFile, InvalidUtf8BecomesReplacementCharacters) {
  // A Latin-1 é, a stray continuation byte, an overlong slash, an encoded
  // surrogate and a truncated sequence: each becomes U+FFFD, the list stays.
  engine::LogCapture log;
  auto list =
      ReadCardList("[\"caf\xE9\", \"\x80x\", \"\xC0\xAF\", \"\xED\xA0\x80\", \"\xE2\x82\"]", "t");
  ASSERT_TRUE(list);
  const std::string r = "\xEF\xBF\xBD";
  EXPECT_EQ((*list)[0], "caf" + r);
  EXPECT_EQ((*list)[1], r + "x");
  EXPECT_EQ((*list)[2], r + r);
  EXPECT_EQ((*list)[3], r + r + r);
  EXPECT_EQ((*list)[4], r + r);
  EXPECT_TRUE(log.Contains("invalid UTF-8"));
  // UTF-16 with an odd last byte and an unpaired low surrogate.
  auto odd =
      content::BytesToUtf8(std::string("\xFF\xFE"
                                       "a\0\x00\xDC"
                                       "b",
                                       7));
  EXPECT_EQ(odd.text, "a" + r + r);
  EXPECT_EQ(odd.replaced, 2);
}

TEST(CardFile, HugeAndDeeplyNestedInputIsHandled) {
  std::string big = "[";
  for (int i = 0; i < 200000; ++i) big += (i ? ",\"" : "\"") + std::string(40, 'x') + "\\n\"";
  big += "]";
  auto list = ReadCardList(big, "big");
  ASSERT_TRUE(list);
  EXPECT_EQ(list->size(), 200000u);
  // An unterminated string running to the end of 8 MB, and nesting deep
  // enough to overflow a naive recursive reader.
  EXPECT_FALSE(ReadCardList("[\"" + std::string(8 << 20, 'y'), "big"));
  EXPECT_FALSE(content::ParseRawJson(std::string(1 << 20, '[')));
  EXPECT_TRUE(content::ParseRawJson(std::string(60, '[') + std::string(60, ']')));
}

}  // namespace
