/*
 * Brings the data folder in line with a published manifest and shows the progress on screen.
 * Configuration supplies the two base URLs, treating a refused value like a missing one.
 * CheckForUpdates is a coroutine that fetches the manifest, hashes each listed file and passes
 * differing downloads to StoreBody, yielding a frame while it waits. One failed file does not stop
 * the others, but it decides which flag is raised at the end. UpdateTextMesh reads the status text
 * from the same shared RemoteContent instance.
 */
#include "content/remote_content.h"

#include <cctype>
#include <filesystem>

#include "engine/layout.h"
#include "engine/log.h"
#include "engine/md5.h"
#include "engine/storage.h"

namespace {

// The refused setting value logged last: each is logged once, not per read.
std::string& LastRefused() {
  // Kept behind a function so that HttpsSetting and Configuration::ResetForTests share the same
  // string.
  static std::string value;
  return value;
}

// A setting that must be an https URL; a refused value is logged once.
std::string HttpsSetting(const char* key) {
  // A missing, empty or refused setting gives the same empty result, so callers need to test only
  // for empty.
  auto v = engine::Settings::Get(key);
  if (!v || v->empty()) return {};
  if (!Configuration::IsHttpsUrl(*v)) {
    std::string& lastRefused = LastRefused();
    if (lastRefused != *v) {
      lastRefused = *v;
      engine::Log::Write(std::string("Setting ") + key + " '" + *v +
                         "' is not an https URL; content updates are off");
    }
    return {};
  }
  return *v;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  // Md5Hex gives lower-case digits while a manifest may use either case. The casts below matter
  // because tolower is undefined for negative char values.
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

// Stores a downloaded body at path when it is what the manifest promised.
bool StoreBody(const ManifestEntry& entry, const std::filesystem::path& path,
               const std::string& body) {
  // The digest is checked before anything touches the disk, so a mismatch neither creates a folder
  // nor replaces a file.
  std::string digest = engine::Md5Hex(body);
  if (!EqualsIgnoringCase(digest, entry.ETag)) {
    engine::Log::Write("Could not update " + entry.Key + ": the download's digest " + digest +
                       " does not match " + entry.ETag + "; the stored file is kept");
    return false;
  }
  if (!engine::Storage::CreateDirectories(path.parent_path())) {
    engine::Log::Write("Could not update " + entry.Key + ": its folder can not be created");
    return false;
  }
  // Byte for byte what the digest vouches for; written atomically.
  return engine::Storage::WriteFileAtomic(path, body);
}

}  // namespace

bool Configuration::IsHttpsUrl(std::string_view url) {
  constexpr std::string_view kScheme = "https://";
  if (url.size() <= kScheme.size()) return false;
  for (size_t i = 0; i < kScheme.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(url[i])) != kScheme[i]) return false;
  char host = url[kScheme.size()];
  if (host == '/' || host == '?' || host == '#') return false;
  // Refuses spaces and control characters anywhere in the URL, line breaks included.
  for (char c : url)
    if (static_cast<unsigned char>(c) <= 0x20) return false;
  return true;
}

std::string Configuration::RemoteContentEndpoint() {
  std::string v = HttpsSetting("content-endpoint");
  if (!v.empty() && v.back() != '/') v += '/';
  return v;
}

std::string Configuration::RemoteContentBucket() {
  std::string v = HttpsSetting("content-bucket");
  while (!v.empty() && v.back() == '/') v.pop_back();
  return v;
}

std::string Configuration::CaFile() {
  return engine::Settings::Get("ca-file").value_or("");
}

void Configuration::ResetForTests() {
  LastRefused().clear();
}

RemoteContent* RemoteContent::theInstance = nullptr;

void RemoteContent::ResetForTests() {
  // The object is reset in place, not deleted, because UpdateTextMesh keeps a pointer to it.
  if (!theInstance) return;
  theInstance->updateIsDone = false;
  theInstance->updateFailed = false;
  theInstance->status.clear();
  theInstance->limits_ = engine::HttpLimits{};
}

RemoteContent& RemoteContent::GetInstance() {
  if (!theInstance) theInstance = new RemoteContent();
  return *theInstance;
}

std::string RemoteContent::CalculateMD5Hash(const std::string& fileName) {
  auto bytes = engine::Storage::ReadFile(fileName);
  // An empty result never equals a 32-digit ETag, so a file that exists but can not be read is
  // downloaded again.
  return bytes ? engine::Md5Hex(*bytes) : std::string();
}

engine::Routine RemoteContent::CheckForUpdates() {
  // Both flags go down first, so a watcher does not take the result of an earlier run for this
  // one.
  updateIsDone = false;
  updateFailed = false;
  status = "Downloading manifest";
  const std::string endpoint = Configuration::RemoteContentEndpoint();
  const std::string bucket = Configuration::RemoteContentBucket();
  // Only ever goes from true to false. An empty manifest array leaves it true, and the run counts
  // as done.
  bool ok = true;
  std::vector<ManifestEntry> entries;
  // The client lives in this routine: ending the screen cancels its transfers.
  engine::HttpClient http(Configuration::CaFile(), limits_);

  if (endpoint.empty()) {
    engine::Log::Write("Could not download the manifest: no content endpoint is configured");
    ok = false;
  } else {
    int id = http.Get(endpoint + "s3proxy");
    while (http.Poll(), !http.Done(id)) co_await engine::NextFrame();
    engine::HttpResponse r = http.Take(id);
    if (!r.ok) {
      engine::Log::Write("Could not download the manifest: " + r.error);
      ok = false;
    } else if (auto parsed = content::ParseManifest(r.body)) {
      entries = std::move(*parsed);
    } else {
      ok = false;
    }
  }

  const std::filesystem::path& data = engine::Storage::DataDir();
  for (const ManifestEntry& entry : entries) {
    status = "Checking " + entry.Key;
    // Joining with an absolute path would discard the data folder; ParseManifest skips keys that
    // start with "/" or contain "..".
    const std::filesystem::path local = data / entry.Key;
    bool needed = true;
    if (engine::Storage::FileExists(local)) {
      // Exact comparison: an upper-case digest is fetched again every start.
      needed = CalculateMD5Hash(local.string()) != entry.ETag;
      if (needed) status = "Updating " + entry.Key;
    } else {
      status = "Downloading " + entry.Key;
    }
    if (needed) {
      // A missing bucket fails the run only when a file is needed; if every stored file matches,
      // the run still succeeds.
      if (bucket.empty()) {
        engine::Log::Write("Could not update " + entry.Key + ": no content bucket is configured");
        ok = false;
      } else {
        int id = http.Get(bucket + "/" + entry.Key);
        while (http.Poll(), !http.Done(id)) co_await engine::NextFrame();
        engine::HttpResponse r = http.Take(id);
        if (!r.ok) {
          engine::Log::Write("Could not update " + entry.Key + ": " + r.error);
          ok = false;
        } else if (!StoreBody(entry, local, r.body)) {
          ok = false;
        }
      }
    }
    // Yields even for files that are up to date, so the status label can follow and hashing is
    // spread over frames.
    co_await engine::NextFrame();
  }

  // Without an endpoint this is the run's only wait, so the first status can be seen before the
  // failure is raised.
  co_await engine::NextFrame();
  if (ok) {
    updateIsDone = true;
    status = "Done updating";
  } else {
    updateFailed = true;
    status = "Update failed";
  }
}

void UpdateTextMesh::Bind(engine::FieldBinder& binder) {
  if (!node().Get<engine::TextLabel>())
    binder.Error("UpdateTextMesh needs a text label on node '" + node().name + "'");
}

void UpdateTextMesh::Start() {
  remoteContent = &RemoteContent::GetInstance();
  textMesh = node().Get<engine::TextLabel>();
}

void UpdateTextMesh::Update() {
  // Commits the text only when it differs from what the label already shows; without a label
  // nothing happens.
  if (!textMesh || textMesh->Committed() == remoteContent->GetStatus()) return;
  textMesh->SetAndCommit(remoteContent->GetStatus());
}

void RegisterContentBehaviours() {
  engine::Layout::RegisterBehaviour("UpdateTextMesh",
                                    [] { return std::make_unique<UpdateTextMesh>(); });
}
