#include "engine/storage.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/log.h"

namespace fs = std::filesystem;

namespace engine {
namespace {
fs::path& ResDir() {
  static fs::path p = "assets";
  return p;
}
fs::path& DatDir() {
  static fs::path p;
  return p;
}

fs::path DefaultDataDir() {
  if (char* pref = SDL_GetPrefPath("partygame", "partygame")) {
    fs::path p = pref;
    SDL_free(pref);
    return p;
  }
  return fs::temp_directory_path() / "partygame";
}
}  // namespace

void Storage::SetResourcesDir(fs::path dir) {
  ResDir() = std::move(dir);
}
void Storage::SetDataDir(fs::path dir) {
  DatDir() = std::move(dir);
}
const fs::path& Storage::ResourcesDir() {
  return ResDir();
}

const fs::path& Storage::DataDir() {
  auto& d = DatDir();
  if (d.empty()) d = DefaultDataDir();
  std::error_code ec;
  fs::create_directories(d, ec);
  return d;
}

std::optional<std::string> Storage::ReadResourceText(std::string_view path) {
  for (const char* ext : {".json", ".txt", ""}) {
    fs::path p = ResourcesDir() / (std::string(path) + ext);
    std::error_code ec;
    if (fs::is_regular_file(p, ec)) return ReadFile(p);
  }
  return std::nullopt;
}

bool Storage::FileExists(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(p, ec);
}

std::optional<std::string> Storage::ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return ss.str();
}

bool Storage::WriteFileAtomic(const fs::path& p, std::string_view bytes) {
  fs::path dir = p.parent_path().empty() ? fs::path(".") : p.parent_path();
  std::string tmpl = (dir / ("." + p.filename().string() + ".XXXXXX")).string();
  int fd = mkstemp(tmpl.data());
  if (fd < 0) {
    Log::Write("Could not write " + p.string() + ": cannot create a file in its folder");
    return false;
  }
  bool ok = true;
  size_t off = 0;
  while (ok && off < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + off, bytes.size() - off);
    if (n <= 0)
      ok = false;
    else
      off += size_t(n);
  }
  if (ok && ::fsync(fd) != 0) ok = false;
  if (::close(fd) != 0) ok = false;
  if (ok && std::rename(tmpl.c_str(), p.c_str()) != 0) ok = false;
  if (!ok) {
    std::remove(tmpl.c_str());
    Log::Write("Could not write " + p.string() + ": the old file is kept");
  }
  return ok;
}

bool Storage::CreateDirectories(const fs::path& p) {
  std::error_code ec;
  fs::create_directories(p, ec);
  return fs::is_directory(p, ec);
}

// ---------------------------------------------------------------- settings
namespace {
struct SettingsState {
  bool loaded = false;
  fs::path file;
  Settings::Values values;
  Settings::Values overrides;
  bool brokenFileSeen = false;
};
SettingsState& S() {
  static SettingsState s;
  return s;
}

void EnsureLoaded() {
  auto& s = S();
  if (s.loaded) return;
  s.loaded = true;
  s.values.clear();
  s.file = Storage::DataDir() / Settings::kFileName;
  auto text = Storage::ReadFile(s.file);
  if (!text) return;
  auto values = Settings::ParseText(*text);
  if (!values) {
    Log::Write("Settings file " + s.file.string() + " is unreadable; starting with no settings");
    s.brokenFileSeen = true;
    return;
  }
  s.values = std::move(*values);
}
}  // namespace

std::optional<Settings::Values> Settings::ParseText(std::string_view text) {
  auto j = nlohmann::json::parse(text, nullptr, false);
  if (!j.is_object()) return std::nullopt;
  Values values;
  for (auto& [k, v] : j.items())
    if (v.is_string()) values[k] = v.get<std::string>();
  return values;
}

std::string Settings::FileText(const Values& values) {
  nlohmann::json j = nlohmann::json::object();
  for (auto& [k, v] : values) j[k] = v;
  // A value that is not UTF-8 (JSON holds nothing else) is saved with U+FFFD
  // in place of its bad bytes rather than throwing out of the save.
  return j.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

std::optional<std::string> Settings::Get(std::string_view key) {
  EnsureLoaded();
  auto& s = S();
  if (auto it = s.overrides.find(key); it != s.overrides.end()) return it->second;
  if (auto it = s.values.find(key); it != s.values.end()) return it->second;
  return std::nullopt;
}

void Settings::Set(std::string_view key, std::string value) {
  EnsureLoaded();
  S().values[std::string(key)] = std::move(value);
}

void Settings::Remove(std::string_view key) {
  EnsureLoaded();
  auto& v = S().values;
  if (auto it = v.find(key); it != v.end()) v.erase(it);
}

bool Settings::Flush() {
  EnsureLoaded();
  auto& s = S();
  if (s.brokenFileSeen) {
    // Keep the unreadable file for whoever wants to look at it.
    std::error_code ec;
    fs::copy_file(s.file, fs::path(s.file.string() + ".broken"),
                  fs::copy_options::overwrite_existing, ec);
    s.brokenFileSeen = false;
  }
  return Storage::WriteFileAtomic(s.file, FileText(s.values));
}

void Settings::SetOverride(std::string_view key, std::string value) {
  S().overrides[std::string(key)] = std::move(value);
}

void Settings::ClearOverrides() {
  S().overrides.clear();
}

void Settings::Reload() {
  S().loaded = false;
  S().brokenFileSeen = false;
}

}  // namespace engine
