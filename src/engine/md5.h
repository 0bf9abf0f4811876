#pragma once
// MD5 digests as 32 lower-case hexadecimal digits (OpenSSL EVP). Used to
// compare stored card files with a content server's listing, not for security.
#include <string>
#include <string_view>

namespace engine {

std::string Md5Hex(std::string_view bytes);

}  // namespace engine
