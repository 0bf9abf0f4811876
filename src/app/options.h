#pragma once
// The command line of partygame.
#include <cstdint>
#include <optional>
#include <string>

struct Options {
  bool headless = false;
  bool fullscreen = false;
  bool testScreens = false;  // screens that exist only for the tests
  std::string script;
  std::optional<uint64_t> seed;
  std::string dataDir;
  std::string resourcesDir;
  std::string screen;
  std::string contentEndpoint;
  std::string contentBucket;
  std::string caFile;
  std::string websiteUrl;
};

// Parses argv. On --help or --version prints the usage or the version and sets exitCode 0; on a bad
// option or value prints a message and sets exitCode 2. Returns false in both cases.
bool ParseOptions(int argc, char** argv, Options& out, int& exitCode);
void PrintUsage();
