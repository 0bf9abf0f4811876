// Reading the manifest the way the updater does, and the digests it compares
// with the store's: raw member texts, the trimmed ETag, and MD5 as the object
// store spells it.
#include <gtest/gtest.h>

#include "content/manifest.h"
#include "content/remote_content.h"
#include "engine/md5.h"
#include "engine/storage.h"
#include "support/engine_fixture.h"

namespace {

const std::string kDigest = "900150983cd24fb0d6963f7d28e17f72";

TEST(Manifest, MembersAreReadRawInAnyOrderAndTheETagLosesItsQuotes) {
  // Members out of order, an unknown member, escapes left as written, and
  // sizes truncated toward zero.
  const std::string body = R"([
    {"Size": 12.9, "Owner": "team \"blue\"", "Extra": [1, {"x": 2}],
     "Key": "hen/noble/truth/truth-nl.txt", "LastModified": "2024-05-01T10:00:00.000Z",
     "BucketName": "quorvel", "ETag": "\")" +
                           kDigest + R"(\""},
    {"ETag": "\")" + kDigest +
                           R"(\"", "Key": "other-en.txt", "Size": -3.7},
    {"ETag": "\")" + std::string(32, 'F') +
                           R"(\"", "Key": "beach/go/go-en.txt", "Size": 0}
  ])";
  auto entries = content::ParseManifest(body);
  ASSERT_TRUE(entries);
  ASSERT_EQ(entries->size(), 3u);
  const ManifestEntry& hen = (*entries)[0];
  EXPECT_EQ(hen.Key, "hen/noble/truth/truth-nl.txt");
  EXPECT_EQ(hen.ETag, kDigest);
  EXPECT_EQ(hen.Owner, R"(team \"blue\")");
  EXPECT_EQ(hen.BucketName, "quorvel");
  EXPECT_EQ(hen.LastModified, "2024-05-01T10:00:00.000Z");
  EXPECT_EQ(hen.Size, 12);
  EXPECT_EQ((*entries)[1].Key, "other-en.txt");
  EXPECT_EQ((*entries)[1].Size, -3);
  EXPECT_EQ((*entries)[2].ETag, std::string(32, 'F')) << "the case is kept as published";

  auto written = content::ParseManifest(content::WriteManifest(*entries));
  ASSERT_TRUE(written);
  ASSERT_EQ(written->size(), 3u);
  for (size_t i = 0; i < written->size(); ++i) {
    EXPECT_EQ((*written)[i].Key, (*entries)[i].Key);
    EXPECT_EQ((*written)[i].ETag, (*entries)[i].ETag);
    EXPECT_EQ((*written)[i].Size, (*entries)[i].Size);
  }
}

TEST(Manifest, DigestsAreLowerCaseMd5OfTheStoredBytes) {
  struct Case {
    std::string bytes;
    std::string md5;
  };
  const Case cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"abc", kDigest},
      {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
      // Bytes as stored: a byte-order mark and CRLF line ends count.
      {"\xEF\xBB\xBF[\"a\"]\r\n", "05871b145d3f18622854c5434cb3e9d9"},
  };
  const auto dir = testsupport::FreshTempDir("md5");
  for (const Case& c : cases) {
    EXPECT_EQ(engine::Md5Hex(c.bytes), c.md5) << c.bytes;
    const auto file = dir / "card.txt";
    ASSERT_TRUE(engine::Storage::WriteFileAtomic(file, c.bytes));
    EXPECT_EQ(RemoteContent::CalculateMD5Hash(file.string()), c.md5) << c.bytes;
  }
  EXPECT_EQ(RemoteContent::CalculateMD5Hash((dir / "missing.txt").string()), "");
}

// The players' own cards are theirs: no manifest key reaches into their folder.
TEST(Manifest, NoKeyWritesIntoTheOwnCardsFolder) {
  for (const char* key : {"own-cards/hen/truth/truth-en.json", "own-cards", "own-cards/x"})
    EXPECT_FALSE(content::IsUsableKey(key)) << key;
  for (const char* key : {"own-cards-2/a.txt", "hen/own-cards/a.txt", "hen/truth/truth-en.txt"})
    EXPECT_TRUE(content::IsUsableKey(key)) << key;
}

}  // namespace
