#include "content/card_file.h"

#include "content/raw_json.h"
#include "content/text_encoding.h"
#include "engine/log.h"

namespace content {

std::optional<std::vector<std::string>> ReadCardList(std::string_view bytes,
                                                     std::string_view source) {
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
  std::vector<std::string> list;
  list.reserve(doc->items.size());
  for (size_t i = 0; i < doc->items.size(); ++i) {
    if (!doc->items[i].IsString()) {
      engine::Log::Write("Card file " + std::string(source) +
                         " has an entry that is not a string (entry " + std::to_string(i) + ")");
      return std::nullopt;
    }
    list.push_back(std::move(doc->items[i].text));
  }
  if (decoded.replaced > 0)
    engine::Log::Write("Card file " + std::string(source) + " has " +
                       std::to_string(decoded.replaced) +
                       " invalid UTF-8 sequence(s), shown as U+FFFD");
  return list;
}

}  // namespace content
