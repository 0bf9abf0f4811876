#pragma once
// MD5 digests as 32 lower-case hexadecimal digits (the engine's own, RFC 1321). Used to
// compare stored card files with a content server's listing, not for security.
#include <string>
#include <string_view>

namespace engine {

std::string Md5Hex(std::string_view bytes);
// The digest itself (RFC 1321 written out), which Md5Hex gives on every platform.
std::string Md5HexBuiltIn(std::string_view bytes);

}  // namespace engine
