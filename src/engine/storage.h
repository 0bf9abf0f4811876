#pragma once
// Files: the built-in resources folder, the per-user data folder and the
// key/value settings file. Every write is atomic: a temporary file in the same
// folder, flushed, then renamed over the old one, so a failed write never
// leaves a stored file half written.
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Storage {
 public:
  static void SetResourcesDir(std::filesystem::path dir);
  // A data folder given here (--data-dir) holds the settings file too; an
  // empty path goes back to the platform's folders.
  static void SetDataDir(std::filesystem::path dir);
  static const std::filesystem::path& ResourcesDir();
  // The per-user data folder for downloaded cards (created on first use): the
  // one given to SetDataDir, else the platform's ($XDG_DATA_HOME/partygame on
  // Linux). The first use of the platform's folder moves in what an older
  // version kept in its doubled folder (partygame/partygame).
  static const std::filesystem::path& DataDir();
  // Where the settings file is: in a data folder given to SetDataDir, else in
  // $XDG_CONFIG_HOME/partygame (default ~/.config/partygame).
  static std::filesystem::path SettingsFile();

  // A built-in text resource addressed by its path without extension
  // ("language_files/beach/go/go-en"); tries .json, .txt, then the bare name.
  static std::optional<std::string> ReadResourceText(std::string_view pathWithoutExtension);

  static bool FileExists(const std::filesystem::path& p);
  static std::optional<std::string> ReadFile(const std::filesystem::path& p);
  static bool WriteFileAtomic(const std::filesystem::path& p, std::string_view bytes);
  static bool CreateDirectories(const std::filesystem::path& p);

  // Called after every change to the stored files (a write, a move): the
  // browser build saves its persisted folder there. Empty: nothing is called.
  static void SetChangeHook(std::function<void()> hook);
};

// The key/value store kept across runs, in Storage::SettingsFile().
class Settings {
 public:
  static constexpr const char* kFileName = "settings.json";
  using Values = std::map<std::string, std::string, std::less<>>;

  // The settings file's text as read: a JSON object whose string members are
  // kept and whose other members are dropped; nothing when it is no object.
  static std::optional<Values> ParseText(std::string_view text);
  // The text a save writes; bytes that are not UTF-8 are written as U+FFFD.
  static std::string FileText(const Values& values);

  static std::optional<std::string> Get(std::string_view key);
  static bool Has(std::string_view key) { return Get(key).has_value(); }
  static void Set(std::string_view key, std::string value);
  static void Remove(std::string_view key);
  // Writes the store to disk at once; false (and a log line) when that failed.
  static bool Flush();
  // Values given on the command line: they win over the file and are not saved.
  static void SetOverride(std::string_view key, std::string value);
  static void ClearOverrides();
  // Forget what was loaded (tests, or a new data folder).
  static void Reload();
};

}  // namespace engine
