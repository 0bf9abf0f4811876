// Stored files in the browser: the page mounts IndexedDB-backed storage
// (IDBFS) on the data folder and loads it before the game starts. Files are
// written there as everywhere (temporary file, then rename), and after each
// change the folder is saved to IndexedDB in one transaction, so the saved
// copy holds either the old file or the new one. A change during a save asks
// for one more save after it.
#include <emscripten.h>

#include "engine/storage.h"
#include "engine/web_platform.h"

namespace {

// clang-format off
EM_JS(void, pg_web_save_stored_files, (), {
  var s = Module.pgSave || (Module.pgSave = {busy: false, again: false});
  if (s.busy) {
    s.again = true;
    return;
  }
  s.busy = true;
  var done = function(e) {
    if (e) console.warn("Saving the stored files failed: " + e);
    if (s.again) {
      s.again = false;
      FS.syncfs(false, done);
      return;
    }
    s.busy = false;
    if (Module.onStoredFilesSaved) Module.onStoredFilesSaved();
  };
  FS.syncfs(false, done);
});
// clang-format on

}  // namespace

namespace engine {

void PersistStoredFiles() {
  Storage::SetChangeHook([] { pg_web_save_stored_files(); });
}

}  // namespace engine
