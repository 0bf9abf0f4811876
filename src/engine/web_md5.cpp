// The browser build has no OpenSSL: MD5 is the engine's own.
#include "engine/md5.h"

namespace engine {

std::string Md5Hex(std::string_view bytes) {
  return Md5HexBuiltIn(bytes);
}

}  // namespace engine
