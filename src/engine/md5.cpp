// MD5 is the engine's own on every platform: the desktop need not load
// OpenSSL at start for it, and the browser has none.
#include "engine/md5.h"

namespace engine {

std::string Md5Hex(std::string_view bytes) {
  return Md5HexBuiltIn(bytes);
}

}  // namespace engine
