#pragma once
// Opening a web address in the system's browser. Only a real window does it:
// headless runs (and the dummy video driver) log the address instead, so tests
// never start a browser. Tests may install their own opener.
#include <functional>
#include <string>

namespace engine {

class Browser {
 public:
  using Opener = std::function<bool(const std::string& url)>;

  // True when the address was handed to the system (or to the test opener).
  static bool Open(const std::string& url);
  // Replaces what Open does; an empty opener restores the system one.
  static void SetOpener(Opener opener);
};

}  // namespace engine
