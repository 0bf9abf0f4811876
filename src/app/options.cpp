/*
 * Turns the command line into an Options value in one pass from left to right, then checks the
 * content addresses once all arguments are in. Flags set a bool, the seed is parsed as a number,
 * and the other options store their text through one shared path. Errors go to stderr and
 * requested output to stdout. What was parsed before an error stays in the caller's Options, so
 * that must not be used after a false return.
 */
#include "app/options.h"

#include <cstdio>
#include <cstring>
#include <string_view>
#include <utility>

#include "content/remote_content.h"

void PrintUsage() {
  std::printf(
      "Usage: partygame [options]\n"
      "  --headless               no window and no sound device; fixed 1/60 s frames\n"
      "  --fullscreen             start in fullscreen (F11 toggles)\n"
      "  --script FILE            run the commands in FILE, then exit\n"
      "  --seed N                 seed every random generator (default: from the clock)\n"
      "  --data-dir DIR           keep downloaded cards and settings in DIR (default: cards\n"
      "                           in ~/.local/share/partygame, settings in ~/.config/partygame)\n"
      "  --resources DIR          the built-in resources folder (default: the installed one\n"
      "                           next to the binary, else the build's)\n"
      "  --screen NAME            start on the screen with that scene name\n"
      "  --content-endpoint URL   content server API base (https), e.g. https://host/Prod/api/\n"
      "  --content-bucket URL     content file store base (https), e.g. https://host/quorvel\n"
      "  --ca-file FILE           an extra trusted root certificate (PEM)\n"
      "  --website-url URL        the address the website button opens\n"
      "  --version                print the version and exit\n"
      "  --help                   show this text\n");
}

// The first argument that ends the parse decides the outcome: "--help --bogus" prints the usage
// with exit code 0, while "--bogus --help" reports the unknown option with 2. An option given
// twice keeps its last value. On success exitCode is left untouched.
bool ParseOptions(int argc, char** argv, Options& o, int& exitCode) {
  auto bad = [&](const std::string& msg) {
    std::fprintf(stderr, "partygame: %s (see --help)\n", msg.c_str());
    exitCode = 2;
    return false;
  };
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    // Takes the next argument and moves i past it, so the loop does not read it as an option: for
    // "--seed 42" at i = 1 it reads argv[2] and leaves i at 2. A missing or empty value fails and
    // moves nothing.
    auto value = [&](std::string& out) {
      if (i + 1 >= argc || argv[i + 1][0] == '\0') return false;
      out = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      PrintUsage();
      exitCode = 0;
      return false;
    } else if (a == "--version") {
      std::printf("partygame %s\n", PG_VERSION);
      exitCode = 0;
      return false;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--test-screens") {
      o.testScreens = true;
    } else if (a == "--seed") {
      if (!value(v)) return bad("--seed needs a number");
      char* end = nullptr;
      // strtoull sets errno on overflow but does not clear it on success, so an old error would
      // otherwise reject a good number.
      errno = 0;
      unsigned long long n = std::strtoull(v.c_str(), &end, 10);
      // The end pointer catches "12x" and "abc", and errno catches numbers beyond 64 bits. The
      // minus sign needs its own test because strtoull accepts it and wraps: "-5" would become
      // 18446744073709551611.
      if (errno || *end || v[0] == '-') return bad("--seed needs a whole number, not '" + v + "'");
      o.seed = n;
    } else {
      std::string* target = nullptr;
      if (a == "--script")
        target = &o.script;
      else if (a == "--data-dir")
        target = &o.dataDir;
      else if (a == "--resources")
        target = &o.resourcesDir;
      else if (a == "--screen")
        target = &o.screen;
      else if (a == "--content-endpoint")
        target = &o.contentEndpoint;
      else if (a == "--content-bucket")
        target = &o.contentBucket;
      else if (a == "--ca-file")
        target = &o.caFile;
      else if (a == "--website-url")
        target = &o.websiteUrl;
      // The name is tested before the value, so an unknown option at the end of the line is
      // reported as unknown, not as lacking a value.
      if (!target) return bad("unknown option '" + std::string(a) + "'");
      if (!value(*target)) return bad(std::string(a) + " needs a value");
    }
  }
  // The content server is only ever reached over https.
  for (auto [name, url] : {std::pair{"--content-endpoint", &o.contentEndpoint},
                           std::pair{"--content-bucket", &o.contentBucket}})
    if (!url->empty() && !Configuration::IsHttpsUrl(*url))
      return bad(std::string(name) + " must be an https URL, not '" + *url + "'");
  return true;
}
