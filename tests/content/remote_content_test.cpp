// The content updater, driven frame by frame on a live screen against real
// HTTPS servers on 127.0.0.1: the content server of tools/content-server for
// the ordinary runs, and a fake store that misbehaves on purpose.
#include "content/remote_content.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <map>
#include <mutex>
#include <thread>

#include "content/language_manager.h"
#include "engine/log.h"
#include "engine/md5.h"
#include "engine/storage.h"
#include "loopback.h"
#include "support/engine_fixture.h"
#include "test_tls.h"

namespace {

namespace fs = std::filesystem;
using engine::Settings;
using engine::Storage;
using testtls::TestPki;

// ASSERT_TRUE needs a function returning void, and on failure it leaves only this helper: the
// calling test goes on.
void WriteFile(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  ASSERT_TRUE(Storage::WriteFileAtomic(p, text));
}

// The fallback marker keeps a file that could not be read from comparing equal to an empty one,
// and shows up plainly in a failed expectation.
std::string ReadOr(const fs::path& p, std::string fallback = "<missing>") {
  return Storage::ReadFile(p).value_or(fallback);
}

// A manifest entry in the wire format, ETag quoted inside the string.
std::string Entry(const std::string& key, const std::string& etag) {
  // Key and ETag go in as they are, so a caller who wants a quote or a backslash in the key must
  // pass it already escaped for JSON. Size is 12 whatever the body's length.
  return R"({"ETag":"\")" + etag + R"(\"","BucketName":"quorvel","Key":")" + key +
         R"(","LastModified":"2024-05-01T10:00:00.000Z","Owner":"test","Size":12})";
}

std::string Manifest(const std::vector<std::string>& entries) {
  std::string out = "[";
  for (size_t i = 0; i < entries.size(); ++i) out += (i ? "," : "") + entries[i];
  return out + "]";
}

// A store that serves what the test tells it to, and records what was asked.
class FakeStore {
 public:
  enum class How { Serve, NotFound, Redirect, Big, Stall };
  // Routes are registered before Start, because from then on the server's threads read them.
  FakeStore() : server_(TestPki().serverCert, TestPki().serverKey) {
    auto& r = server_.Routes();
    r.Get("/Prod/api/s3proxy", [this](const httplib::Request&, httplib::Response& res) {
      std::lock_guard lock(m_);
      res.status = manifestStatus;
      res.set_content(manifest, "application/json");
    });
    r.Get("/quorvel/(.+)", [this](const httplib::Request& req, httplib::Response& res) {
      How how;
      std::string body;
      {
        // The lock covers just the lookup and the copies. Held through the switch, a stalling
        // handler would block Publish and Requested on the test's thread.
        std::lock_guard lock(m_);
        // Recorded before the lookup, so a request for a key that was never published counts too.
        requested.push_back(req.matches[1]);
        auto it = files.find(req.matches[1]);
        if (it == files.end()) {
          res.status = 404;
          return;
        }
        how = it->second.second;
        body = it->second.first;
      }
      switch (how) {
        case How::Serve:
          res.set_content(body, "application/json");
          break;
        case How::NotFound:
          res.status = 404;
          res.set_content("gone", "text/plain");
          break;
        case How::Redirect:
          // The target lies under the same route, so a client that followed the redirect would
          // leave "elsewhere" in the list of requests.
          res.set_redirect("/quorvel/elsewhere");
          break;
        case How::Big:
          // 20000 bytes, above the 16384 the fixture allows for a body.
          res.set_content(std::string(20000, 'x'), "application/json");
          break;
        case How::Stall:
          // Up to 500 waits of 10 ms, about 5 seconds, which outlasts the fixture's total limit of
          // 3 seconds. The stopping flag cuts the wait short when the store is torn down.
          for (int i = 0; i < 500 && !server_.stopping; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
          res.set_content(body, "application/json");
          break;
      }
    });
    server_.Start();
  }
  // Publishing a key again replaces its body and behaviour, which is how a test changes or mends a
  // file while the store runs.
  void Publish(const std::string& key, const std::string& body, How how = How::Serve) {
    std::lock_guard lock(m_);
    files[key] = {body, how};
  }
  void SetManifest(std::string text, int status = 200) {
    std::lock_guard lock(m_);
    manifest = std::move(text);
    manifestStatus = status;
  }
  // Returns a copy made under the lock, as handlers may append to the list at the same time.
  std::vector<std::string> Requested() {
    std::lock_guard lock(m_);
    return requested;
  }
  std::string Endpoint() const { return server_.Url("/Prod/api/"); }
  std::string Bucket() const { return server_.Url("/quorvel"); }

 private:
  std::mutex m_;
  std::string manifest = "[]";
  int manifestStatus = 200;
  std::map<std::string, std::pair<std::string, How>> files;
  std::vector<std::string> requested;
  // Declared last and so destroyed first: its destructor joins the server thread while the mutex
  // and the maps that the handlers use still exist.
  testnet::LoopbackHttps server_;
};

// The updater under test is a single shared instance, so whatever the fixture changes on it or in
// the settings overrides has to be put back in the destructor, or it would leak into the next
// test.
class RemoteContentTest : public testsupport::EngineTest {
 protected:
  RemoteContentTest() {
    data_ = testsupport::FreshTempDir("update");
    // The new folder is in place before the settings reload, and overrides are cleared before the
    // test CA is set, so that the clearing does not take the CA away again.
    Storage::SetDataDir(data_);
    Settings::Reload();
    Settings::ClearOverrides();
    Settings::SetOverride("ca-file", TestPki().caFile);
    RegisterContentBehaviours();
    // Splash holds the node named "status" that RunUpdate looks up for its label. Menu is an empty
    // screen to leave Splash for.
    AddLayoutScene("Splash", R"({"nodes":[{"name":"status","text":{"text":"","maxChars":10},
                                  "behaviours":[{"type":"UpdateTextMesh"}]}]})");
    AddLayoutScene("Menu", R"({"nodes":[]})");
    // Tight limits let the stalled and oversized transfers fail well within the 20 seconds
    // RunUpdate grants a whole run. A test that adds more stalling files has to keep their sum
    // under that.
    engine::HttpLimits limits;
    limits.connectTimeoutMs = 1000;
    limits.lowSpeedSeconds = 1;
    limits.totalTimeoutMs = 3000;
    limits.maxBodyBytes = 16384;
    rc.SetLimits(limits);
  }
  ~RemoteContentTest() override {
    Settings::ClearOverrides();
    rc.SetLimits(engine::HttpLimits{});
  }

  void UseServer(const std::string& endpoint, const std::string& bucket) {
    Settings::SetOverride("content-endpoint", endpoint);
    Settings::SetOverride("content-bucket", bucket);
  }

  // Keeps repeats in perFrame, because some tests count how many frames a status lasted; Sequence
  // is for those that care only about the order.
  struct Run {
    std::vector<std::string> perFrame;  // the status at the end of each frame
    std::vector<std::string> label;     // what the label showed, changes only
    // Folds equal neighbours only: A, A, B, A gives A, B, A, so a status that comes back later is
    // still seen.
    std::vector<std::string> Sequence() const {
      std::vector<std::string> out;
      for (auto& s : perFrame)
        if (out.empty() || out.back() != s) out.push_back(s);
      return out;
    }
    int FramesShowing(const std::string& s) const {
      return int(std::count(perFrame.begin(), perFrame.end(), s));
    }
    // True once a status names a file being fetched. A call to rfind with position 0 matches at
    // the start of the string only, so it works as a prefix test.
    bool Transferred() const {
      for (auto& s : perFrame)
        if (s.rfind("Updating ", 0) == 0 || s.rfind("Downloading ", 0) == 0) {
          // The manifest's own status shares the "Downloading " prefix but is no file transfer.
          if (s != "Downloading manifest") return true;
        }
      return false;
    }
  };

  // One start of the splash screen: the run, frame by frame, to its end.
  Run RunUpdate() {
    Run run;
    engine::Screen& screen = Open("Splash");
    auto* text = screen.FindNode("status")->Get<engine::TextLabel>();
    screen.Routines().Start(rc.CheckForUpdates());
    // Taken before any frame runs, so starting the routine must already have set the first status
    // and reset both flags. A flag left over from the previous run would end the loop below at
    // once.
    run.perFrame.push_back(rc.GetStatus());
    auto start = std::chrono::steady_clock::now();
    while (!rc.updateIsDone && !rc.updateFailed &&
           std::chrono::steady_clock::now() - start < std::chrono::seconds(20)) {
      Frames(1);
      run.perFrame.push_back(rc.GetStatus());
      if (run.label.empty() || run.label.back() != text->Committed())
        run.label.push_back(text->Committed());
      // Gives the servers and the network some real time between frames, which would otherwise
      // spin through.
      std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    Frames(1);  // the label catches up one frame later
    if (run.label.back() != text->Committed()) run.label.push_back(text->Committed());
    // Unequal flags mean that exactly one is set. This also catches a run that hit the 20 seconds,
    // where both are still false.
    EXPECT_TRUE(rc.updateIsDone != rc.updateFailed) << "a run ends in exactly one way";
    return run;
  }

  fs::path data_;
  RemoteContent& rc = RemoteContent::GetInstance();
};

TEST_F(RemoteContentTest, AnEmptyManifestIsDoneOneFrameLater) {
  FakeStore store;
  UseServer(store.Endpoint(), store.Bucket());
  Run run = RunUpdate();
  EXPECT_TRUE(rc.updateIsDone);
  EXPECT_EQ(run.Sequence(), (std::vector<std::string>{"Downloading manifest", "Done updating"}));
  EXPECT_EQ(run.label, (std::vector<std::string>{"Downloading manifest", "Done updating"}));
  // The manifest arrives in some frame; the run ends in the next one.
  ASSERT_GE(run.perFrame.size(), 3u);
  // Three entries are the least there can be: the one before the first frame, the frame in which
  // the manifest arrives, and the one that ends the run. The size check above also keeps the
  // subtraction here from wrapping.
  EXPECT_EQ(run.perFrame[run.perFrame.size() - 2], "Downloading manifest");
}

// Three starts on one data folder: the first fetches a missing and an outdated file, the second
// only the file changed in between, the third nothing. The status reads "Downloading" where no
// local file exists and "Updating" where one exists with another digest.
TEST_F(RemoteContentTest, DownloadsNewAndChangedFilesThenFindsNothingToDo) {
  const fs::path published = testsupport::FreshTempDir("published");
  const std::string henKey = "hen/noble/truth/truth-nl.txt";
  WriteFile(published / henKey, R"(["Vertel over je \"beste\" vakantie"])");
  WriteFile(published / "other-en.txt", R"(["published other"])");
  WriteFile(data_ / "other-en.txt", R"(["old local other"])");
  WriteFile(data_ / "mine.txt", "not listed, not touched");
  // Becomes "<missing>" if there is no settings file yet, so the comparison at the end also
  // notices a run that creates one.
  const std::string settingsBefore = ReadOr(data_ / Settings::kFileName);
  testnet::RunningContentServer server(published, TestPki().serverCert, TestPki().serverKey);
  UseServer(server.Endpoint(), server.Bucket());

  Run first = RunUpdate();
  EXPECT_TRUE(rc.updateIsDone);
  // "Checking" gives way to the transfer within the same frame.
  EXPECT_EQ(first.Sequence(),
            (std::vector<std::string>{"Downloading manifest", "Downloading " + henKey,
                                      "Updating other-en.txt", "Done updating"}));
  EXPECT_EQ(ReadOr(data_ / henKey), ReadOr(published / henKey));
  EXPECT_EQ(ReadOr(data_ / "other-en.txt"), ReadOr(published / "other-en.txt"));

  // The store reads the downloaded file from its next load.
  LanguageManager& lm = LanguageManager::GetInstance();
  // Game, version and language together select hen/noble/truth/truth-nl.txt, the file just
  // downloaded.
  lm.SwitchGame(Game::Hen);
  lm.SetGameVersion(GameVersion::Noble);
  lm.switchLanguage(Language::nl);
  EXPECT_EQ(lm.GetRandomTruthString(), "Vertel over je \"beste\" vakantie");
  // The language manager is shared as well, so game and language are switched back for what
  // follows.
  lm.SwitchGame(Game::Classic);
  lm.switchLanguage(Language::en);

  // Publishing a changed card: the next start updates just that file.
  WriteFile(published / henKey, R"(["Een nieuwe kaart"])");
  Run second = RunUpdate();
  // The unchanged file now keeps its "Checking" status to the end of the frame, since no transfer
  // replaces it; in the first run both files were fetched and it never showed.
  EXPECT_EQ(second.Sequence(),
            (std::vector<std::string>{"Downloading manifest", "Updating " + henKey,
                                      "Checking other-en.txt", "Done updating"}));
  EXPECT_EQ(ReadOr(data_ / henKey), R"(["Een nieuwe kaart"])");

  Run third = RunUpdate();
  EXPECT_TRUE(rc.updateIsDone);
  EXPECT_FALSE(third.Transferred());
  // An entry that is up to date takes exactly one frame. These counts fail if the updater checks
  // several entries in a frame or idles between them.
  EXPECT_EQ(third.FramesShowing("Checking " + henKey), 1);
  EXPECT_EQ(third.FramesShowing("Checking other-en.txt"), 2)
      << "the last entry, then one more frame";
  EXPECT_EQ(ReadOr(data_ / "mine.txt"), "not listed, not touched");
  EXPECT_EQ(ReadOr(data_ / Settings::kFileName), settingsBefore);
}

// Local digests are lower case and compared as text, so a published upper-case one never equals
// them and the file is fetched at each start. The fetched body must still be accepted, so the
// check after the transfer has to ignore case.
TEST_F(RemoteContentTest, AnUpperCaseDigestIsFetchedAgainEveryStart) {
  FakeStore store;
  const std::string body = R"(["shout"])";
  std::string upper = engine::Md5Hex(body);
  for (char& c : upper) c = char(std::toupper(static_cast<unsigned char>(c)));
  store.SetManifest(Manifest({Entry("beach/go/go-en.txt", upper)}));
  store.Publish("beach/go/go-en.txt", body);
  UseServer(store.Endpoint(), store.Bucket());
  // The first start finds no local file and the second finds the one just written, hence the two
  // different verbs for the same key.
  for (const char* expected : {"Downloading beach/go/go-en.txt", "Updating beach/go/go-en.txt"}) {
    Run run = RunUpdate();
    EXPECT_TRUE(rc.updateIsDone);
    EXPECT_GE(run.FramesShowing(expected), 1) << expected;
    EXPECT_EQ(ReadOr(data_ / "beach/go/go-en.txt"), body);
  }
  EXPECT_EQ(store.Requested().size(), 2u);
}

TEST_F(RemoteContentTest, AFailedManifestFailsTheRunAndWritesNothing) {
  struct Case {
    const char* what;
    std::string body;
    int status;
    bool trusted;
    bool reachable;
  };
  // Each row breaks one thing and leaves the others in order, so a failure points at its cause.
  const std::vector<Case> cases = {
      {"error status", "[]", 500, true, true},
      {"not JSON", "<html>maintenance</html>", 200, true, true},
      {"an object, not an array", R"({"Key":"other-en.txt"})", 200, true, true},
      {"an untrusted server", "[]", 200, false, true},
      {"nobody listening", "[]", 200, true, false},
  };
  WriteFile(data_ / "other-en.txt", "kept");
  for (const Case& c : cases) {
    FakeStore store;
    store.SetManifest(c.body, c.status);
    if (c.reachable) {
      UseServer(store.Endpoint(), store.Bucket());
    } else {
      // Connecting to a closed loopback port is refused at once, so this case does not have to
      // wait for the connect timeout.
      std::string closed = "https://127.0.0.1:" + std::to_string(testnet::ClosedPort());
      UseServer(closed + "/Prod/api/", closed + "/quorvel");
    }
    // Set anew for each row, or the untrusted case would carry over into the next one.
    Settings::SetOverride("ca-file", c.trusted ? TestPki().caFile : "");
    Run run = RunUpdate();
    EXPECT_TRUE(rc.updateFailed) << c.what;
    EXPECT_FALSE(rc.updateIsDone) << c.what;
    EXPECT_EQ(run.Sequence(), (std::vector<std::string>{"Downloading manifest", "Update failed"}))
        << c.what;
    EXPECT_EQ(run.label.back(), "Update failed") << c.what;
    EXPECT_TRUE(store.Requested().empty()) << c.what;
  }
  size_t files = 0;
  // Adds 1 for a regular file and 0 for a folder. The total of 1 is the file written before the
  // loop, so none of the failed runs left anything behind.
  for (auto& e : fs::recursive_directory_iterator(data_)) files += e.is_regular_file();
  EXPECT_EQ(files, 1u);
  EXPECT_EQ(ReadOr(data_ / "other-en.txt"), "kept");
}

TEST_F(RemoteContentTest, UnusableEntriesAreSkippedAndTheOthersStillRun) {
  FakeStore store;
  const std::string good = R"(["good"])";
  const std::string md5 = engine::Md5Hex(good);
  store.Publish("classic/go/go-en.txt", good);
  // These are JSON string contents inside C++ literals: four backslashes here are two in the
  // manifest, which spell a single one in the key.
  const std::vector<std::string> hostileKeys = {"/etc/passwd",
                                                "../escape.txt",
                                                "classic/../../escape.txt",
                                                "classic\\\\go.txt",
                                                "classic//go.txt",
                                                "./go.txt",
                                                "classic/./go.txt",
                                                "classic/go/",
                                                "",
                                                ".",
                                                "settings.json",
                                                "with space.txt",
                                                "C:\\\\go.txt",
                                                "quo\\\"te.txt"};
  std::vector<std::string> entries = {
      "42",
      R"({"ETag":"\")" + md5 + R"(\""})",               // no Key
      R"({"Key":"classic/go/go-nl.txt"})",              // no ETag
      R"({"Key":"classic/go/go-nl.txt","ETag":"ab"})",  // ETag too short
      R"({"Key":"classic/go/go-nl.txt","ETag":7})",     // ETag not a string
      Entry("classic/go/go-nl.txt", "W/not-a-digest"),
  };
  // The bad keys carry a valid digest, so the key alone can be the reason an entry is skipped.
  for (auto& k : hostileKeys) entries.push_back(Entry(k, md5));
  // The good entry comes last: it is reached only if none of the bad ones ended the run.
  entries.push_back(Entry("classic/go/go-en.txt", md5));
  store.SetManifest(Manifest(entries));
  WriteFile(data_ / Settings::kFileName, R"({"readdisclaimer":"1"})");
  UseServer(store.Endpoint(), store.Bucket());

  engine::LogCapture log;
  Run run = RunUpdate();
  EXPECT_TRUE(rc.updateIsDone) << "skipped entries are bad data, not failed transfers";
  EXPECT_EQ(store.Requested(), std::vector<std::string>{"classic/go/go-en.txt"});
  EXPECT_EQ(ReadOr(data_ / "classic/go/go-en.txt"), good);
  EXPECT_EQ(ReadOr(data_ / Settings::kFileName), R"({"readdisclaimer":"1"})");
  // Both keys with ".." and escape.txt resolve to this path, one level above the data folder.
  EXPECT_FALSE(fs::exists(data_.parent_path() / "escape.txt"));
  // One log line for each bad entry: 6 malformed ones and 14 bad keys make 20 of the 21 entries.
  EXPECT_EQ(log.Count("; skipped"), int(entries.size()) - 1);
  EXPECT_EQ(run.Sequence(),
            (std::vector<std::string>{"Downloading manifest", "Downloading classic/go/go-en.txt",
                                      "Done updating"}));
}

// One run meets several kinds of failure with a good file among them. It must go on past each
// failure, still store the good file, and report failure only at the end.
TEST_F(RemoteContentTest, FailedTransfersKeepStoredFilesWholeAndAreRetriedNextStart) {
  FakeStore store;
  struct File {
    std::string key;
    FakeStore::How how;
    std::string served;  // what the store sends (differs from the digest for "corrupt")
    bool storedBefore;
  };
  const std::vector<File> files = {
      {"a/not-found.txt", FakeStore::How::NotFound, "", true},
      {"b/redirected.txt", FakeStore::How::Redirect, "", false},
      {"c/too-big.txt", FakeStore::How::Big, "", true},
      {"d/stalled.txt", FakeStore::How::Stall, "", true},
      {"e/corrupt.txt", FakeStore::How::Serve, R"(["tampered"])", true},
      {"f/good.txt", FakeStore::How::Serve, "", false},
      {"g/blocked.txt", FakeStore::How::Serve, "", false},  // a folder stands in its way
  };
  std::vector<std::string> entries;
  for (auto& f : files) {
    const std::string published = R"(["new )" + f.key + R"("])";
    // The digest is that of the published text, not of what is served, so a row with its own
    // served text arrives intact and yet fails the comparison. Rows with an empty served field
    // send the published text where their behaviour sends the body at all.
    entries.push_back(Entry(f.key, engine::Md5Hex(published)));
    store.Publish(f.key, f.served.empty() ? published : f.served, f.how);
    if (f.storedBefore) WriteFile(data_ / f.key, "old " + f.key);
  }
  // The child keeps the folder from being empty, so it can be neither replaced by a file nor
  // removed as an empty folder.
  fs::create_directories(data_ / "g/blocked.txt/inside");
  store.SetManifest(Manifest(entries));
  UseServer(store.Endpoint(), store.Bucket());

  engine::LogCapture log;
  Run run = RunUpdate();
  EXPECT_TRUE(rc.updateFailed);
  EXPECT_EQ(run.perFrame.back(), "Update failed");
  EXPECT_FALSE(log.Contains("Done updating"));
  EXPECT_TRUE(fs::is_directory(data_ / "g/blocked.txt"));
  for (auto& f : files) {
    // The good file and the blocked one have checks of their own, as neither is expected to be in
    // its former state or absent.
    if (f.key == "f/good.txt" || f.key == "g/blocked.txt") continue;
    EXPECT_EQ(ReadOr(data_ / f.key, "<none>"), f.storedBefore ? "old " + f.key : "<none>") << f.key;
  }
  EXPECT_EQ(ReadOr(data_ / "f/good.txt"), R"(["new f/good.txt"])");
  EXPECT_TRUE(log.Contains("does not match"));
  for (auto& e : fs::recursive_directory_iterator(data_))
    EXPECT_NE(e.path().filename().string()[0], '.') << "no temporary file left: " << e.path();

  // The store is mended: the next start fetches exactly what failed.
  for (auto& f : files) store.Publish(f.key, R"(["new )" + f.key + R"("])");
  fs::remove_all(data_ / "g/blocked.txt");
  // The store's list keeps growing over both runs, so the retry is measured as a difference: 7
  // files less the good one makes 6 requests.
  const size_t before = store.Requested().size();
  Run retry = RunUpdate();
  EXPECT_TRUE(rc.updateIsDone);
  EXPECT_EQ(retry.perFrame.back(), "Done updating");
  for (auto& f : files) EXPECT_EQ(ReadOr(data_ / f.key), R"(["new )" + f.key + R"("])") << f.key;
  EXPECT_EQ(store.Requested().size() - before, files.size() - 1)
      << "the good file is not fetched again";
}

TEST_F(RemoteContentTest, EndingTheScreenMidTransferCancelsIt) {
  FakeStore store;
  // The digest fits the body the store would send, so a mismatch cannot be why the file is missing
  // at the end.
  store.SetManifest(Manifest({Entry("slow.txt", engine::Md5Hex("x"))}));
  store.Publish("slow.txt", "x", FakeStore::How::Stall);
  UseServer(store.Endpoint(), store.Bucket());
  engine::Screen& screen = Open("Splash");
  screen.Routines().Start(rc.CheckForUpdates());
  // Stops at the first frame that shows the transfer, with a bound of 400 frames. The assertion
  // after the loop tells a transfer under way from a bound that ran out.
  for (int i = 0; i < 400 && rc.GetStatus() != "Downloading slow.txt"; ++i) {
    Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_EQ(rc.GetStatus(), "Downloading slow.txt");
  // Opening another screen ends Splash and the routines it runs, the update among them. The frames
  // after it give a late write the chance to show.
  Open("Menu");
  Frames(3);
  EXPECT_FALSE(fs::exists(data_ / "slow.txt"));
}

// Does not use the fixture, so it clears the overrides itself at both ends.
TEST(ContentConfiguration, OnlyHttpsUrlsCount) {
  Settings::ClearOverrides();
  EXPECT_FALSE(Configuration::IsReachable()) << "no endpoint configured: offline";

  Settings::SetOverride("content-endpoint", "https://cards.example/Prod/api");
  Settings::SetOverride("content-bucket", "https://files.example/quorvel/");
  EXPECT_TRUE(Configuration::IsReachable());
  // The endpoint gains a closing slash and the bucket loses one, so that a name can be appended to
  // the first directly and "/" plus a key to the second.
  EXPECT_EQ(Configuration::RemoteContentEndpoint(), "https://cards.example/Prod/api/");
  EXPECT_EQ(Configuration::RemoteContentBucket(), "https://files.example/quorvel");

  // Wrong schemes, no scheme, no host, and a space in the path. The bucket stays valid throughout,
  // so the endpoint alone makes the result false.
  for (const char* bad : {"http://cards.example/Prod/api/", "ftp://cards.example/", "cards.example",
                          "https://", "https:///path", "https://host/with space"}) {
    // A new capture for each URL, so that a message logged for an earlier one cannot satisfy the
    // check.
    engine::LogCapture log;
    Settings::SetOverride("content-endpoint", bad);
    EXPECT_FALSE(Configuration::IsReachable()) << bad;
    EXPECT_TRUE(log.Contains("is not an https URL")) << bad;
  }
  EXPECT_TRUE(Configuration::IsHttpsUrl("HTTPS://Cards.Example/Prod/api/"));
  Settings::ClearOverrides();
}

}  // namespace
