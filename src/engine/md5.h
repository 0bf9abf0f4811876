#pragma once
// MD5 digests as 32 lower-case hexadecimal digits (OpenSSL EVP on the desktop). Used to
// compare stored card files with a content server's listing, not for security.
#include <string>
#include <string_view>

namespace engine {

std::string Md5Hex(std::string_view bytes);
// The same digest without OpenSSL (RFC 1321 written out): the browser build's
// Md5Hex, which has no OpenSSL.
std::string Md5HexBuiltIn(std::string_view bytes);

}  // namespace engine
