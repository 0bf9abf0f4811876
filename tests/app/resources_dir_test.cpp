// Which resources folder a binary takes: its install's, wherever the install
// folder is, else the build's.
#include "app/resources_dir.h"

#include <gtest/gtest.h>

#include "support/engine_fixture.h"

namespace fs = std::filesystem;

namespace {

TEST(ResourcesDir, AnInstallFindsItsOwnElseTheBuildsAreTaken) {
  const fs::path root = testsupport::FreshTempDir("install");
  const fs::path bin = root / "prefix/bin";
  const fs::path installed = (bin / PG_RESOURCES_FROM_BINARY).lexically_normal();
  fs::create_directories(installed / "layouts");
  fs::create_directories(root / "empty/bin");
  fs::create_directories(root / "empty/share/partygame");  // no layouts: not a resources folder

  EXPECT_EQ(FindResourcesDir(bin), installed);
  fs::rename(root / "prefix", root / "moved");
  EXPECT_EQ(FindResourcesDir(root / "moved/bin"),
            (root / "moved/bin" / PG_RESOURCES_FROM_BINARY).lexically_normal());

  for (const fs::path& elsewhere : {root / "empty/bin", root / "prefix/bin", fs::path()})
    EXPECT_EQ(FindResourcesDir(elsewhere), fs::path(PG_BUILD_RESOURCES)) << elsewhere;
}

}  // namespace
