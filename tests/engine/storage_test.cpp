// Storage: atomic writes keep the old file whole when a write fails; settings;
// the platform's folders and the move out of an older version's folder.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/log.h"
#include "engine/storage.h"
#include "support/engine_fixture.h"
#include "support/full_disk.h"

namespace fs = std::filesystem;
using engine::Settings;
using engine::Storage;

namespace {

// Counts the direct entries of a folder, subfolders included but not what lies inside them. The
// write tests compare the result with 1 to show that a write, whether it succeeded or failed, left
// nothing beside the target file.
size_t FilesIn(const fs::path& dir) {
  size_t n = 0;
  for (auto& e : fs::directory_iterator(dir)) (void)e, ++n;
  return n;
}

// The first text is longer than the second on purpose. A write over the old bytes without
// truncation would read back as "new content that is longer", so the exact match with "new" shows
// that the whole file was replaced.
TEST(Storage, AtomicWriteReplacesTheWholeFile) {
  auto dir = testsupport::FreshTempDir("atomic");
  auto file = dir / "cards.txt";
  ASSERT_TRUE(Storage::WriteFileAtomic(file, "old content that is longer"));
  ASSERT_TRUE(Storage::WriteFileAtomic(file, "new"));
  EXPECT_EQ(*Storage::ReadFile(file), "new");
  EXPECT_EQ(FilesIn(dir), 1u);  // no temporary left behind
}

TEST(Storage, FailedWriteLeavesTheOldFileWhole) {
  auto dir = testsupport::FreshTempDir("fullwrite");
  auto file = dir / "cards.txt";
  ASSERT_TRUE(Storage::WriteFileAtomic(file, "the good old cards"));

  // A file-size limit makes the write fail part way, as a full disk would
  // (it works for root too, unlike a read-only folder).
  bool ok = testsupport::WithFullDisk(
      1024, [&] { return Storage::WriteFileAtomic(file, std::string(100000, 'x')); });

  // The write asks for 100000 bytes under a limit of 1024, so it can't complete. The three checks
  // belong together: the failure is reported, the old text is still readable, and the partly
  // written data isn't left in the folder.
  EXPECT_FALSE(ok);
  EXPECT_EQ(*Storage::ReadFile(file), "the good old cards");
  EXPECT_EQ(FilesIn(dir), 1u);
}

TEST(Storage, WriteIntoReadOnlyFolderFailsAndKeepsTheFile) {
  if (geteuid() == 0) GTEST_SKIP() << "root may write into read-only folders";
  auto dir = testsupport::FreshTempDir("readonly");
  auto file = dir / "cards.txt";
  ASSERT_TRUE(Storage::WriteFileAtomic(file, "keep me"));
  // Read and execute without write still lets the folder be listed and its files opened, but no
  // entry can be added, renamed or removed. The file's own permissions don't change, so the
  // refusal comes from the folder.
  fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_FALSE(Storage::WriteFileAtomic(file, "lost?"));
  // Write permission has to come back, or the folder's contents could not be deleted later.
  fs::permissions(dir, fs::perms::owner_all);
  EXPECT_EQ(*Storage::ReadFile(file), "keep me");
}

TEST(Storage, ResourcesAreAddressedWithoutExtension) {
  auto dir = testsupport::FreshTempDir("res");
  fs::create_directories(dir / "language_files/beach/go");
  ASSERT_TRUE(Storage::WriteFileAtomic(dir / "language_files/beach/go/go-en.json", "[\"a\"]"));
  // The resources folder is process-wide, so the old value is kept and put back at the end.
  // Between the change and the restore there are only EXPECT checks, which don't leave the test
  // early.
  auto saved = Storage::ResourcesDir();
  Storage::SetResourcesDir(dir);
  EXPECT_EQ(Storage::ReadResourceText("language_files/beach/go/go-en").value_or(""), "[\"a\"]");
  // A missing resource gives an empty optional, which callers can tell apart from a file with no
  // text.
  EXPECT_FALSE(Storage::ReadResourceText("language_files/beach/go/go-nl").has_value());
  Storage::SetResourcesDir(saved);
}

TEST(Settings, SurviveARestartAndKeepABrokenFile) {
  auto saved = Storage::DataDir();
  auto dir = testsupport::FreshTempDir("settings");
  Storage::SetDataDir(dir);
  // Changing the folder and reloading go together: the reload replaces the values held in memory
  // with those of the new folder.
  Settings::Reload();
  Settings::Set("readdisclaimer", "true");
  ASSERT_TRUE(Settings::Flush());
  Settings::Reload();  // as a new run would
  EXPECT_EQ(Settings::Get("readdisclaimer").value_or(""), "true");

  // An unreadable file is reported, treated as empty, and kept aside on the next save.
  ASSERT_TRUE(Storage::WriteFileAtomic(dir / Settings::kFileName, "{not json"));
  Settings::Reload();
  EXPECT_FALSE(Settings::Has("readdisclaimer"));
  Settings::Set("k", "v");
  ASSERT_TRUE(Settings::Flush());
  EXPECT_EQ(*Storage::ReadFile(dir / "settings.json.broken"), "{not json");

  // Command-line values win and are not saved.
  Settings::SetOverride("content-endpoint", "https://example.test/Prod/api/");
  EXPECT_EQ(*Settings::Get("content-endpoint"), "https://example.test/Prod/api/");
  ASSERT_TRUE(Settings::Flush());
  // The search runs over the raw file text, because Get would still answer with the override and
  // hide whether it had been saved.
  EXPECT_EQ(Storage::ReadFile(dir / Settings::kFileName)->find("content-endpoint"),
            std::string::npos);

  Settings::ClearOverrides();
  // The folder is put back before the reload, so that the reload reads the earlier settings and
  // not those of the temp folder.
  Storage::SetDataDir(saved);
  Settings::Reload();
}

// The platform's folders under XDG variables that point into a temp folder.
class PlatformFolders : public ::testing::Test {
 protected:
  void SetUp() override {
    // Only variables that are set get recorded. One that was unset has no entry, which is how
    // TearDown knows to leave it unset.
    for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "HOME"})
      if (const char* v = std::getenv(name)) savedEnv_.emplace_back(name, v);
    savedData_ = Storage::DataDir();
    root_ = testsupport::FreshTempDir("xdg");
    setenv("XDG_DATA_HOME", (root_ / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1);
    setenv("HOME", (root_ / "home").c_str(), 1);
  }
  void TearDown() override {
    // All three are cleared first and the recorded ones set again, so a variable that did not
    // exist before the test does not stay behind with a temp path. This comes before the reload,
    // which should see the real environment.
    for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "HOME"}) unsetenv(name);
    for (auto& [name, value] : savedEnv_) setenv(name.c_str(), value.c_str(), 1);
    Storage::SetDataDir(savedData_);
    Settings::Reload();
  }
  // A new run with the platform's folders.
  void Start() {
    // An empty path selects the platform's folders, worked out from the environment at that
    // moment. Tests must therefore set variables and place files before calling Start.
    Storage::SetDataDir({});
    Settings::Reload();
  }
  fs::path Data() const { return root_ / "data/partygame"; }
  // The old folder lies inside the new one, so moving out of it means going up one level:
  // data/partygame/partygame/other-en.txt becomes data/partygame/other-en.txt.
  fs::path Old() const { return root_ / "data/partygame/partygame"; }
  fs::path Config() const { return root_ / "config/partygame/settings.json"; }
  void PutOld(const std::string& rel, const std::string& text) {
    fs::create_directories((Old() / rel).parent_path());
    ASSERT_TRUE(Storage::WriteFileAtomic(Old() / rel, text));
  }

  fs::path root_;
  fs::path savedData_;
  std::vector<std::pair<std::string, std::string>> savedEnv_;
};

TEST_F(PlatformFolders, DataAndSettingsGoWhereXdgSays) {
  Start();
  EXPECT_EQ(Storage::DataDir(), Data());
  EXPECT_EQ(Storage::SettingsFile(), Config());
  Settings::Set("readdisclaimer", "true");
  ASSERT_TRUE(Settings::Flush());
  EXPECT_TRUE(Storage::FileExists(Config()));
  EXPECT_FALSE(fs::exists(Data() / Settings::kFileName));
  EXPECT_FALSE(fs::exists(Old()));

  // Without XDG_CONFIG_HOME, or with a relative one (which XDG says to
  // ignore), the settings go under ~/.config.
  for (const char* config : {"", "relative/config"}) {
    SCOPED_TRACE(config);
    // The empty string stands for the case without the variable, so it is unset and not set to an
    // empty value.
    if (*config)
      setenv("XDG_CONFIG_HOME", config, 1);
    else
      unsetenv("XDG_CONFIG_HOME");
    Start();
    EXPECT_EQ(Storage::SettingsFile(), root_ / "home/.config/partygame/settings.json");
  }
}

TEST_F(PlatformFolders, AnOlderVersionsFolderMovesOnce) {
  PutOld(Settings::kFileName, "{\"readdisclaimer\": \"true\"}");
  PutOld("beach/go/go-en.txt", "[\"downloaded\"]");
  PutOld("other-en.txt", "[\"other\"]");
  // Capturing begins before Start, since the message about the move is written during it.
  engine::LogCapture log;
  Start();
  EXPECT_EQ(Settings::Get("readdisclaimer").value_or(""), "true");
  EXPECT_EQ(Storage::ReadFile(Config()).value_or(""), "{\"readdisclaimer\": \"true\"}");
  EXPECT_EQ(Storage::ReadFile(Data() / "beach/go/go-en.txt").value_or(""), "[\"downloaded\"]");
  EXPECT_EQ(Storage::ReadFile(Data() / "other-en.txt").value_or(""), "[\"other\"]");
  // Once everything in it has moved, the old folder itself goes too.
  EXPECT_FALSE(fs::exists(Old()));
  EXPECT_EQ(log.Count("Moved the settings file from " + (Old() / "settings.json").string()), 1);

  log.Clear();
  Start();  // the next run has nothing to move
  EXPECT_EQ(Settings::Get("readdisclaimer").value_or(""), "true");
  EXPECT_FALSE(log.Contains("Moved"));
}

TEST_F(PlatformFolders, WhatIsAlreadyInTheNewPlaceWins) {
  fs::create_directories(Config().parent_path());
  ASSERT_TRUE(Storage::WriteFileAtomic(Config(), "{\"language\": \"nl\"}"));
  fs::create_directories(Data() / "beach/go");
  ASSERT_TRUE(Storage::WriteFileAtomic(Data() / "beach/go/go-en.txt", "[\"new\"]"));
  PutOld(Settings::kFileName, "{\"language\": \"en\"}");
  PutOld("beach/go/go-en.txt", "[\"old\"]");
  Start();
  // The two files are not merged: both hold "language", and the value from the new place is the
  // one read.
  EXPECT_EQ(Settings::Get("language").value_or(""), "nl");
  EXPECT_EQ(*Storage::ReadFile(Data() / "beach/go/go-en.txt"), "[\"new\"]");
  // The old copies stay where they were: nothing is deleted that did not move.
  EXPECT_EQ(*Storage::ReadFile(Old() / Settings::kFileName), "{\"language\": \"en\"}");
  EXPECT_EQ(*Storage::ReadFile(Old() / "beach/go/go-en.txt"), "[\"old\"]");
}

TEST_F(PlatformFolders, SettingsThatCannotMoveAreReadWhereTheyAre) {
  // A file where the config folder should be: the folder cannot be made.
  ASSERT_TRUE(Storage::WriteFileAtomic(root_ / "config", "in the way"));
  PutOld(Settings::kFileName, "{\"readdisclaimer\": \"true\"}");
  engine::LogCapture log;
  Start();
  EXPECT_EQ(Settings::Get("readdisclaimer").value_or(""), "true");
  EXPECT_EQ(log.Count("Could not move the settings file"), 1);
  // With the config folder blocked, a save goes back to the old file. It must hold the value read
  // from there as well as the new one, so both are looked for below.
  Settings::Set("language", "nl");
  ASSERT_TRUE(Settings::Flush());
  auto kept = Storage::ReadFile(Old() / Settings::kFileName).value_or("");
  EXPECT_NE(kept.find("\"readdisclaimer\": \"true\""), std::string::npos) << kept;
  EXPECT_NE(kept.find("\"language\": \"nl\""), std::string::npos) << kept;
}

TEST_F(PlatformFolders, AGivenDataFolderKeepsItsSettings) {
  PutOld(Settings::kFileName, "{\"readdisclaimer\": \"true\"}");
  auto dir = root_ / "given";
  Storage::SetDataDir(dir);
  Settings::Reload();
  // With a folder given explicitly, the settings file sits directly in it and not under the config
  // folder.
  EXPECT_EQ(Storage::SettingsFile(), dir / Settings::kFileName);
  EXPECT_FALSE(Settings::Has("readdisclaimer"));
  EXPECT_TRUE(fs::exists(Old() / Settings::kFileName));  // the platform's folders are not touched
}

TEST(Settings, AValueThatIsNotUtf8IsSavedWithReplacementCharacters) {
  // JSON holds UTF-8 only; the save used to throw out of Flush on such bytes.
  auto saved = Storage::DataDir();
  auto dir = testsupport::FreshTempDir("settings-utf8");
  Storage::SetDataDir(dir);
  Settings::Reload();
  // In UTF-8 the byte E9 opens a three-byte sequence, but "!" can't continue one. Only the bad
  // byte is replaced and the "!" survives, giving "caf", U+FFFD, "!".
  Settings::Set("name", "caf\xE9!");
  Settings::Set("bad\xFF", "ok");
  Settings::Set("plain", "caf\u00e9");
  ASSERT_TRUE(Settings::Flush());
  Settings::Reload();
  EXPECT_EQ(Settings::Get("name").value_or(""), "caf\uFFFD!");
  // Keys are repaired like values, so after the reload the entry is found under its replaced name.
  EXPECT_EQ(Settings::Get("bad\uFFFD").value_or(""), "ok");
  EXPECT_EQ(Settings::Get("plain").value_or(""), "caf\u00e9");
  Storage::SetDataDir(saved);
  Settings::Reload();
}

TEST(Settings, TheFileKeepsStringMembersOfAnObjectOnly) {
  using Values = Settings::Values;
  // An empty optional means the text is refused as a whole, while an empty map means a valid
  // object without string members.
  struct Case {
    std::string text;
    std::optional<Values> values;
  };
  // In the first case the number, object, list and boolean are dropped without an error, and "b"
  // stays although its string is empty. The second shows that a leading byte order mark is
  // accepted and that a JSON escape is decoded.
  const Case cases[] = {
      {R"({"a": "1", "n": 2, "o": {"x": "y"}, "l": ["z"], "t": true, "b": ""})",
       Values{{"a", "1"}, {"b", ""}}},
      {"\xEF\xBB\xBF{\"a\": \"\\u00e9\"}", Values{{"a", "\u00e9"}}},
      {"{}", Values{}},
      {R"(["a"])", std::nullopt},
      {R"("a")", std::nullopt},
      {"", std::nullopt},
      {R"({"a": "1"} x)", std::nullopt},
      {"{\"a\": \"\xE9\"}", std::nullopt},  // not UTF-8
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Settings::ParseText(c.text), c.values) << c.text;
    if (c.values) {
      // Accepted values are also written out and parsed again, so FileText and ParseText must
      // agree, for the empty map too.
      EXPECT_EQ(Settings::ParseText(Settings::FileText(*c.values)), c.values) << c.text;
    }
  }
}

}  // namespace
