/*
 * Turns the bytes of a card file into a list of raw texts: decode to UTF-8, parse, then take the
 * array's items in order. Only a failed parse or a root that is not an array loses the whole list;
 * lesser trouble is logged and the list is still returned.
 */
#include "content/card_file.h"

#include "content/raw_json.h"
#include "content/text_encoding.h"
#include "engine/log.h"

namespace content {

std::optional<CardEntries> ReadCardList(std::string_view bytes, std::string_view source) {
  DecodedText decoded = BytesToUtf8(bytes);
  std::string error;
  auto doc = ParseRawJson(decoded.text, &error);
  if (!doc) {
    engine::Log::Write("Card file " + std::string(source) + " is not a JSON array: " + error);
    return std::nullopt;
  }
  if (doc->kind != RawValue::Kind::Array) {
    engine::Log::Write("Card file " + std::string(source) + " is not a JSON array");
    return std::nullopt;
  }
  CardEntries list;
  list.reserve(doc->items.size());
  size_t notStrings = 0;
  for (auto& item : doc->items) {
    if (item.IsString()) {
      list.emplace_back(std::move(item.text));
    } else {
      // The empty place keeps later positions unchanged: in ["a", 5, "b"] the "b" stays at index
      // 2, which matters to lookups by number.
      list.emplace_back(std::nullopt);
      ++notStrings;
    }
  }
  if (notStrings > 0)
    engine::Log::Write("Card file " + std::string(source) + " has " + std::to_string(notStrings) +
                       " entr" + (notStrings == 1 ? "y" : "ies") +
                       " that are not strings; they show as empty cards");
  if (decoded.replaced > 0)
    engine::Log::Write("Card file " + std::string(source) + " has " +
                       std::to_string(decoded.replaced) +
                       " invalid UTF-8 sequence(s), shown as U+FFFD");
  return list;
}

}  // namespace content
