// The content server options of the command line: https or a clear refusal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/options.h"

namespace {

struct Parsed {
  bool ok;
  int exitCode;
  std::string stderrText;
  Options options;
};

// Puts a program name in front, as main would receive it, and captures stderr around the call.
// argv points into the strings of args, so args must not change once the pointers are taken.
Parsed Parse(std::vector<std::string> args) {
  args.insert(args.begin(), "partygame");
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  Parsed p{};
  // Starts at a value the tests do not expect, so the 2 checked below must have been set by
  // ParseOptions.
  p.exitCode = -1;
  testing::internal::CaptureStderr();
  p.ok = ParseOptions(int(argv.size()), argv.data(), p.options, p.exitCode);
  p.stderrText = testing::internal::GetCapturedStderr();
  return p;
}

TEST(ContentOptions, ServerUrlsMustBeHttps) {
  Parsed good = Parse({"--content-endpoint", "https://cards.example/Prod/api/", "--content-bucket",
                       "https://files.example/quorvel"});
  EXPECT_TRUE(good.ok);
  EXPECT_EQ(good.options.contentEndpoint, "https://cards.example/Prod/api/");

  // Each option is given alone, so a refusal can only come from the one named in the message.
  for (const char* option : {"--content-endpoint", "--content-bucket"}) {
    Parsed bad = Parse({option, "http://cards.example/Prod/api/"});
    EXPECT_FALSE(bad.ok) << option;
    EXPECT_EQ(bad.exitCode, 2) << option;
    EXPECT_NE(bad.stderrText.find(std::string(option) + " must be an https URL"), std::string::npos)
        << bad.stderrText;
  }
}

}  // namespace
