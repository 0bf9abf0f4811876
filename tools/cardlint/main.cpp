// cardlint [--min N] [--max-length N] [--partial] FOLDER
// Lints the card files under FOLDER (normally assets/language_files); prints
// one line per problem and exits 1 when there is any.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "card_lint.h"
#include "engine/log.h"

int main(int argc, char** argv) {
  cardlint::Rules rules;
  std::string folder;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--min" && i + 1 < argc)
      rules.minTexts = std::strtoul(argv[++i], nullptr, 10);
    else if (a == "--max-length" && i + 1 < argc)
      rules.maxLength = std::strtoul(argv[++i], nullptr, 10);
    else if (a == "--partial")
      rules.requireAllLists = false;
    else if (!a.empty() && a[0] != '-' && folder.empty())
      folder = a;
    else {
      std::fprintf(stderr, "usage: cardlint [--min N] [--max-length N] [--partial] FOLDER\n");
      return 2;
    }
  }
  if (folder.empty()) {
    std::fprintf(stderr, "usage: cardlint [--min N] [--max-length N] [--partial] FOLDER\n");
    return 2;
  }
  engine::Log::SetEchoToStdout(false);
  auto problems = cardlint::Lint(folder, rules);
  for (auto& p : problems) std::printf("%s\n", p.c_str());
  std::printf("%zu problem%s\n", problems.size(), problems.size() == 1 ? "" : "s");
  return problems.empty() ? 0 : 1;
}
