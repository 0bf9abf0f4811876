#include "engine/storage.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/log.h"

namespace fs = std::filesystem;

namespace engine {
namespace {
// The folder name under the platform's data and config folders, once only:
// older versions used partygame/partygame for the data.
constexpr const char* kAppFolder = "partygame";

struct Folders {
  fs::path resources = "assets";
  fs::path data;      // empty until first use, or given by SetDataDir
  fs::path settings;  // the settings file, worked out together with data
};
Folders& F() {
  static Folders f;
  return f;
}

std::function<void()>& ChangeHook() {
  static std::function<void()> hook;
  return hook;
}
void Changed() {
  if (ChangeHook()) ChangeHook()();
}

fs::path PlatformDataDir() {
  if (char* pref = SDL_GetPrefPath("", kAppFolder)) {
    fs::path p = pref;
    SDL_free(pref);
    // SDL ends the path with a separator, so it has no filename and parent_path only strips that:
    // /x/partygame/ becomes /x/partygame.
    return p.has_filename() ? p : p.parent_path();
  }
  return fs::temp_directory_path() / kAppFolder;
}

// $XDG_CONFIG_HOME/partygame, ~/.config/partygame when it is unset (a relative
// value counts as unset); empty without either.
fs::path PlatformConfigDir() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / kAppFolder;
  const char* home = std::getenv("HOME");
  if (home && *home) return fs::path(home) / ".config" / kAppFolder;
  return {};
}

// Renames, or across file systems copies and then removes: the old file goes
// only once the new one is complete.
bool MoveFile(const fs::path& from, const fs::path& to, std::string& why) {
  std::error_code ec;
  fs::create_directories(to.parent_path(), ec);
  if (!fs::is_directory(to.parent_path(), ec)) {
    why = "cannot create " + to.parent_path().string();
    return false;
  }
  fs::rename(from, to, ec);
  if (!ec) {
    Changed();
    return true;
  }
  auto bytes = Storage::ReadFile(from);
  if (!bytes) {
    why = "cannot read it";
    return false;
  }
  fs::path tmp = to.parent_path() / ("." + to.filename().string() + ".moving");
  {
    std::FILE* out = std::fopen(tmp.c_str(), "wb");
    bool written = out && std::fwrite(bytes->data(), 1, bytes->size(), out) == bytes->size();
    if (out && std::fclose(out) != 0) written = false;
    if (!written) {
      fs::remove(tmp, ec);
      why = "cannot write " + to.string();
      return false;
    }
  }
  fs::rename(tmp, to, ec);
  if (ec) {
    fs::remove(tmp, ec);
    why = "cannot write " + to.string();
    return false;
  }
  fs::remove(from, ec);
  Changed();
  return true;
}

// What an older version kept in <data>/partygame: the settings file goes to
// the config folder, the downloaded cards up into the data folder. Whatever
// already exists in the new place wins, and nothing is deleted that was not
// moved; when the settings cannot move they are read where they are.
void MoveFromTheDoubledFolder(Folders& f) {
  const fs::path old = f.data / kAppFolder;
  std::error_code ec;
  if (!fs::is_directory(old, ec)) return;
  const fs::path oldSettings = old / Settings::kFileName;
  if (fs::is_regular_file(oldSettings, ec) && !fs::exists(f.settings, ec)) {
    std::string why;
    if (MoveFile(oldSettings, f.settings, why)) {
      Log::Write("Moved the settings file from " + oldSettings.string() + " to " +
                 f.settings.string());
    } else {
      Log::Write("Could not move the settings file " + oldSettings.string() + " to " +
                 f.settings.string() + " (" + why + "); reading it where it is");
      // Later loads and saves then use the old place for this run, since EnsureLoaded gets its
      // path from here.
      f.settings = oldSettings;
    }
  }
  // Names are collected before anything is renamed, because changing a folder while iterating it
  // leaves open which entries the iterator still shows.
  std::vector<fs::path> entries;
  for (auto it = fs::directory_iterator(old, ec); !ec && it != fs::directory_iterator();
       it.increment(ec))
    if (it->path() != oldSettings) entries.push_back(it->path());
  bool moved = false;
  std::string failed;
  for (const fs::path& from : entries) {
    const fs::path to = f.data / from.filename();
    if (fs::exists(to, ec)) continue;
    fs::rename(from, to, ec);
    if (ec)
      failed = from.string();
    else
      moved = true;
  }
  if (moved)
    Log::Write("Moved the downloaded cards from " + old.string() + " to " + f.data.string());
  if (!failed.empty()) Log::Write("Could not move " + failed + " into " + f.data.string());
  fs::remove(old, ec);  // only when it is empty now
  if (moved) Changed();
}

void UsePlatformFolders(Folders& f) {
  f.data = PlatformDataDir();
  const fs::path config = PlatformConfigDir();
  // Without a config folder the settings file sits beside the data. Both paths must be set before
  // the move below, which reads them.
  f.settings = (config.empty() ? f.data : config) / Settings::kFileName;
  MoveFromTheDoubledFolder(f);
}
}  // namespace

void Storage::SetResourcesDir(fs::path dir) {
  F().resources = std::move(dir);
}
void Storage::SetDataDir(fs::path dir) {
  auto& f = F();
  f.data = std::move(dir);
  f.settings = f.data.empty() ? fs::path() : f.data / Settings::kFileName;
}
const fs::path& Storage::ResourcesDir() {
  return F().resources;
}

const fs::path& Storage::DataDir() {
  auto& f = F();
  if (f.data.empty()) UsePlatformFolders(f);
  std::error_code ec;
  fs::create_directories(f.data, ec);
  return f.data;
}

fs::path Storage::SettingsFile() {
  // Called for its side effect: the settings path is filled in together with the data folder.
  DataDir();
  return F().settings;
}

std::optional<std::string> Storage::ReadResourceText(std::string_view path) {
  // The first regular file wins: with both go.json and go.txt present, go.txt is not read, even if
  // reading go.json fails.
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

// C's files rather than iostreams: the browser build would carry the whole
// of iostreams and its locales for these few lines.
std::optional<std::string> Storage::ReadFile(const fs::path& p) {
  std::FILE* in = std::fopen(p.c_str(), "rb");
  if (!in) return std::nullopt;
  std::string out;
  char buf[1 << 16];
  for (size_t n; (n = std::fread(buf, 1, sizeof buf, in)) > 0;) out.append(buf, n);
  const bool bad = std::ferror(in) != 0;
  std::fclose(in);
  if (bad) return std::nullopt;
  return out;
}

bool Storage::WriteFileAtomic(const fs::path& p, std::string_view bytes) {
  // A bare name such as a.json has an empty parent path, so the current folder is named
  // explicitly.
  fs::path dir = p.parent_path().empty() ? fs::path(".") : p.parent_path();
  std::string tmpl = (dir / ("." + p.filename().string() + ".XXXXXX")).string();
  // mkstemp writes the chosen name over the X's in tmpl, and the rename and cleanup below depend
  // on that changed string.
  int fd = mkstemp(tmpl.data());
  if (fd < 0) {
    Log::Write("Could not write " + p.string() + ": cannot create a file in its folder");
    return false;
  }
  bool ok = true;
  size_t off = 0;
  // write may take fewer bytes than asked: if 4 of 10 go out, off becomes 4 and the next round
  // sends the other 6.
  while (ok && off < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + off, bytes.size() - off);
    if (n <= 0)
      ok = false;
    else
      off += size_t(n);
  }
  // The data must be on disk before the rename; otherwise a crash could leave the final name on an
  // incomplete file.
  if (ok && ::fsync(fd) != 0) ok = false;
  if (::close(fd) != 0) ok = false;
  if (ok && std::rename(tmpl.c_str(), p.c_str()) != 0) ok = false;
  if (!ok) {
    std::remove(tmpl.c_str());
    Log::Write("Could not write " + p.string() + ": the old file is kept");
  }
  if (ok) Changed();
  return ok;
}

void Storage::SetChangeHook(std::function<void()> hook) {
  ChangeHook() = std::move(hook);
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
  // Set before reading, so a missing or unreadable file is tried once and not on every Get.
  s.loaded = true;
  s.values.clear();
  s.file = Storage::SettingsFile();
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
  // With exceptions off, bad JSON gives a discarded value, which is no object either, so both
  // cases end in the same check.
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
  // Overrides are looked up first; Remove leaves them alone, so a removed key can still return its
  // override.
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
    // Has to run before the write below replaces the original; an earlier .broken copy is
    // overwritten.
    fs::copy_file(s.file, fs::path(s.file.string() + ".broken"),
                  fs::copy_options::overwrite_existing, ec);
    s.brokenFileSeen = false;
  }
  if (s.file.has_parent_path()) Storage::CreateDirectories(s.file.parent_path());
  return Storage::WriteFileAtomic(s.file, FileText(s.values));
}

void Settings::SetOverride(std::string_view key, std::string value) {
  // Needs no load: overrides are held apart from the file's values, so Reload keeps them and Flush
  // does not write them.
  S().overrides[std::string(key)] = std::move(value);
}

void Settings::ClearOverrides() {
  S().overrides.clear();
}

void Settings::Reload() {
  // The next access clears the values and rereads the file, so anything set but not flushed is
  // lost.
  S().loaded = false;
  S().brokenFileSeen = false;
}

}  // namespace engine
