#include <cctype>

#include "engine/http.h"

namespace engine {

// A string shorter than the eight characters of the scheme is refused first, which keeps url[i] in
// range.
bool IsHttpsUrl(std::string_view url) {
  constexpr std::string_view kScheme = "https://";
  if (url.size() < kScheme.size()) return false;
  for (size_t i = 0; i < kScheme.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(url[i])) != kScheme[i]) return false;
  return true;
}

}  // namespace engine
