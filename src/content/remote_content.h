#pragma once
// The content updater. At start-up the splash screen runs CheckForUpdates once:
// it fetches the manifest of published card files, compares each file's MD5
// digest with the copy in the data folder and downloads what is missing or
// different. The card-text store prefers a downloaded file from its next load.
//
// A run ends in one of two ways, and the splash screen watches both flags:
//   updateIsDone  the manifest and every needed transfer succeeded; status
//                 "Done updating" (the splash shows the "content updated"
//                 dialog);
//   updateFailed  the manifest, a transfer or a write failed; status
//                 "Update failed" (the splash moves on without the dialog).
// Nothing is ever written from a failed response: a body is stored only when
// its MD5 matches the manifest's ETag (compared without regard to case), and
// atomically, so a stored file is always whole. Files that failed are simply
// tried again at the next start. Every transfer has time limits, so a run
// always ends.
#include <string>
#include <string_view>

#include "content/manifest.h"
#include "engine/http.h"
#include "engine/routine.h"
#include "engine/screen.h"
#include "engine/widgets.h"

// Where the content lives: settings (command line or settings file) with no
// built-in host. Only https URLs are accepted; any other value is refused
// with a log line and counts as not configured.
class Configuration {
 public:
  // "content-endpoint": the API base, e.g. https://host/Prod/api/ (always
  // returned ending with "/").
  static std::string RemoteContentEndpoint();
  // "content-bucket": the file store base, e.g. https://host/quorvel (always
  // returned without a trailing "/").
  static std::string RemoteContentBucket();
  // "ca-file": an extra trusted root certificate (PEM), or empty.
  static std::string CaFile();
  // Network reachability for the game: an endpoint is configured.
  static bool IsReachable() { return !RemoteContentEndpoint().empty(); }
  static bool IsHttpsUrl(std::string_view url);
  // Forget which refused values were logged, so each is logged again as in a
  // new run (tests).
  static void ResetForTests();
};

class RemoteContent {
 public:
  static RemoteContent& GetInstance();
  // No run yet: flags down, empty status, the standard limits (tests).
  static void ResetForTests();

  // True after a run that got everything it needed; false during a run.
  bool updateIsDone = false;
  // True after a run in which something failed; false during a run.
  bool updateFailed = false;

  const std::string& GetStatus() const { return status; }

  // One complete update, resumed once per frame by the screen that starts it.
  engine::Routine CheckForUpdates();

  // The MD5 of the file's bytes as 32 lower-case hexadecimal digits; empty
  // when the file can not be read.
  static std::string CalculateMD5Hash(const std::string& fileName);

  // The limits of every transfer (tests shorten them).
  void SetLimits(const engine::HttpLimits& limits) { limits_ = limits; }

 private:
  RemoteContent() = default;
  RemoteContent(const RemoteContent&) = delete;
  RemoteContent& operator=(const RemoteContent&) = delete;

  static RemoteContent* theInstance;  // created on first use, never destroyed
  std::string status;
  engine::HttpLimits limits_;
};

// The status label of the splash screen: shows GetStatus() every frame.
// Needs a text label on its own node.

class UpdateTextMesh : public engine::Behaviour {
 public:
  void Bind(engine::FieldBinder& binder) override;
  void Start() override;
  void Update() override;

 private:
  RemoteContent* remoteContent = nullptr;
  engine::TextLabel* textMesh = nullptr;
};

// Registers the content widgets with the layouts.
void RegisterContentBehaviours();
