// soundgen RECIPES OUTDIR: writes OUTDIR/<name>.wav for every recipe in the
// RECIPES file ({ "<name>": <recipe>, ... }, see synth.h).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "synth.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: soundgen RECIPES.json OUTDIR\n");
    return 2;
  }
  std::ifstream in(argv[1]);
  std::stringstream text;
  text << in.rdbuf();
  // With exceptions off, bad JSON yields a discarded value, which is not an object and so fails
  // the same test as a wrong top-level type.
  auto doc = nlohmann::json::parse(text.str(), nullptr, false);
  if (!in || !doc.is_object()) {
    std::fprintf(stderr, "soundgen: %s is not a JSON object of recipes\n", argv[1]);
    return 1;
  }
  std::filesystem::path out = argv[2];
  std::filesystem::create_directories(out);
  uint32_t seed = 1;
  for (auto& [name, j] : doc.items()) {
    soundgen::Recipe r;
    std::string error;
    if (!soundgen::ParseRecipe(j, r, error)) {
      std::fprintf(stderr, "soundgen: %s: %s\n", name.c_str(), error.c_str());
      return 1;
    }
    // Each recipe gets its own noise seed by position. The JSON object iterates in name order, so
    // adding a name shifts the seeds of those after it and changes their noise.
    std::string wav = soundgen::EncodeWav(soundgen::Render(r, seed++));
    // The inner scope closes the stream before the rename, so the final name never refers to a
    // half-written file.
    auto tmp = out / (name + ".wav.tmp");
    {
      std::ofstream f(tmp, std::ios::binary);
      f.write(wav.data(), std::streamsize(wav.size()));
      if (!f) {
        std::fprintf(stderr, "soundgen: cannot write %s\n", tmp.c_str());
        return 1;
      }
    }
    std::filesystem::rename(tmp, out / (name + ".wav"));
  }
  return 0;
}
