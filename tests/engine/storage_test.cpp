// Storage: atomic writes keep the old file whole when a write fails; settings.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/storage.h"
#include "support/engine_fixture.h"

namespace fs = std::filesystem;
using engine::Settings;
using engine::Storage;

namespace {

size_t FilesIn(const fs::path& dir) {
  size_t n = 0;
  for (auto& e : fs::directory_iterator(dir)) (void)e, ++n;
  return n;
}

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
  struct rlimit old {};
  getrlimit(RLIMIT_FSIZE, &old);
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old;
  small.rlim_cur = 1024;
  setrlimit(RLIMIT_FSIZE, &small);
  bool ok = Storage::WriteFileAtomic(file, std::string(100000, 'x'));
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_FALSE(ok);
  EXPECT_EQ(*Storage::ReadFile(file), "the good old cards");
  EXPECT_EQ(FilesIn(dir), 1u);
}

TEST(Storage, WriteIntoReadOnlyFolderFailsAndKeepsTheFile) {
  if (geteuid() == 0) GTEST_SKIP() << "root may write into read-only folders";
  auto dir = testsupport::FreshTempDir("readonly");
  auto file = dir / "cards.txt";
  ASSERT_TRUE(Storage::WriteFileAtomic(file, "keep me"));
  fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_FALSE(Storage::WriteFileAtomic(file, "lost?"));
  fs::permissions(dir, fs::perms::owner_all);
  EXPECT_EQ(*Storage::ReadFile(file), "keep me");
}

TEST(Storage, ResourcesAreAddressedWithoutExtension) {
  auto dir = testsupport::FreshTempDir("res");
  fs::create_directories(dir / "language_files/beach/go");
  ASSERT_TRUE(Storage::WriteFileAtomic(dir / "language_files/beach/go/go-en.json", "[\"a\"]"));
  auto saved = Storage::ResourcesDir();
  Storage::SetResourcesDir(dir);
  EXPECT_EQ(Storage::ReadResourceText("language_files/beach/go/go-en").value_or(""), "[\"a\"]");
  EXPECT_FALSE(Storage::ReadResourceText("language_files/beach/go/go-nl").has_value());
  Storage::SetResourcesDir(saved);
}

TEST(Settings, SurviveARestartAndKeepABrokenFile) {
  auto saved = Storage::DataDir();
  auto dir = testsupport::FreshTempDir("settings");
  Storage::SetDataDir(dir);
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
  EXPECT_EQ(Storage::ReadFile(dir / Settings::kFileName)->find("content-endpoint"),
            std::string::npos);

  Settings::ClearOverrides();
  Storage::SetDataDir(saved);
  Settings::Reload();
}

TEST(Settings, AValueThatIsNotUtf8IsSavedWithReplacementCharacters) {
  // JSON holds UTF-8 only; the save used to throw out of Flush on such bytes.
  auto saved = Storage::DataDir();
  auto dir = testsupport::FreshTempDir("settings-utf8");
  Storage::SetDataDir(dir);
  Settings::Reload();
  Settings::Set("name", "caf\xE9!");
  Settings::Set("bad\xFF", "ok");
  Settings::Set("plain", "caf\u00e9");
  ASSERT_TRUE(Settings::Flush());
  Settings::Reload();
  EXPECT_EQ(Settings::Get("name").value_or(""), "caf\uFFFD!");
  EXPECT_EQ(Settings::Get("bad\uFFFD").value_or(""), "ok");
  EXPECT_EQ(Settings::Get("plain").value_or(""), "caf\u00e9");
  Storage::SetDataDir(saved);
  Settings::Reload();
}

TEST(Settings, TheFileKeepsStringMembersOfAnObjectOnly) {
  using Values = Settings::Values;
  struct Case {
    std::string text;
    std::optional<Values> values;
  };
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
      EXPECT_EQ(Settings::ParseText(Settings::FileText(*c.values)), c.values) << c.text;
    }
  }
}

}  // namespace
