// The content server's manifest: what it lists, that the game reads it back,
// and that the live server and --write-manifest give the same text.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "content/manifest.h"
#include "engine/http.h"
#include "engine/md5.h"
#include "engine/storage.h"
#include "loopback.h"
#include "manifest_builder.h"
#include "support/engine_fixture.h"
#include "test_tls.h"

namespace {

namespace fs = std::filesystem;

TEST(ContentServer, ListsTheFolderAndServesTheSameManifestItWrites) {
  const fs::path dir = testsupport::FreshTempDir("served");
  // Creates the parent folders first, since a key may contain several. The ASSERT leaves only this
  // lambda, so the test itself would run on after a failed write.
  auto put = [&](const std::string& key, const std::string& text) {
    fs::create_directories((dir / key).parent_path());
    ASSERT_TRUE(engine::Storage::WriteFileAtomic(dir / key, text));
  };
  // Written before the hen file, yet expected after it: the manifest is ordered by key, not by
  // creation.
  put("other-nl.txt", R"(["Hoi"])");
  put("hen/dirty/go/go-en.txt", R"(["Shot!"])");
  put(".editor-swap", "hidden");
  put("hen/.cache/x.txt", "hidden");
  // A key with a space is left out of the manifest but reported in skipped. The two dot names
  // above are left out without a report.
  put("with space.txt", "[]");

  std::vector<std::string> skipped;
  const std::string text = contentserver::ManifestText(dir, "quorvel", &skipped);
  EXPECT_EQ(skipped, std::vector<std::string>{"with space.txt"});
  auto entries = content::ParseManifest(text);
  ASSERT_TRUE(entries);
  ASSERT_EQ(entries->size(), 2u);
  EXPECT_EQ((*entries)[0].Key, "hen/dirty/go/go-en.txt");
  EXPECT_EQ((*entries)[0].ETag, engine::Md5Hex(R"(["Shot!"])"));
  // The size counts the bytes of the file, brackets and quotes included: 2 + 2 + 5 = 9.
  EXPECT_EQ((*entries)[0].Size, 9);
  EXPECT_EQ((*entries)[0].BucketName, "quorvel");
  EXPECT_EQ((*entries)[1].Key, "other-nl.txt");

  testnet::RunningContentServer server(dir, testtls::TestPki().serverCert,
                                       testtls::TestPki().serverKey);
  engine::HttpClient http(testtls::TestPki().caFile);
  // Gives up after 5000 rounds of at least 1 ms. Take then cancels the transfer, so a silent
  // server fails the checks instead of hanging the test.
  auto fetch = [&](const std::string& url) {
    int id = http.Get(url);
    for (int i = 0; i < 5000 && (http.Poll(), !http.Done(id)); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return http.Take(id);
  };
  EXPECT_EQ(fetch(server.Endpoint() + "s3proxy").body, text);
  EXPECT_EQ(fetch(server.Bucket() + "/hen/dirty/go/go-en.txt").body, R"(["Shot!"])");
  // "%2e%2e" is ".." in encoded form, so that request tries to climb out of the served folder.
  for (const char* hidden :
       {"/.editor-swap", "/hen/.cache/x.txt", "/%2e%2e/escape", "/nothing.txt"})
    EXPECT_EQ(fetch(server.Bucket() + hidden).status, 404) << hidden;
}

}  // namespace
