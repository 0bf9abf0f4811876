#pragma once
// Where partygame finds its built-in resources when --resources is not given.
#include <filesystem>

// The folder the running binary is in (empty when the platform cannot say).
std::filesystem::path BinaryDir();

// An install keeps the resources at a fixed place relative to the binary
// (bin/../share/partygame), so a moved install folder still finds its own; a
// binary in the build tree finds none there and takes the build's assets.
// A folder counts when it has the layouts in it.
std::filesystem::path FindResourcesDir(const std::filesystem::path& binaryDir);

// The HTTPS module of an install (bin/../lib/partygame), when it is there;
// empty for a binary in the build tree, which opens the build's.
std::filesystem::path FindHttpsModule(const std::filesystem::path& binaryDir);
