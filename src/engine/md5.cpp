/*
 * Hashes a byte string with OpenSSL's EVP interface and spells the digest as lower-case
 * hexadecimal, high half of each byte first.
 */
#include "engine/md5.h"

#include <openssl/evp.h>

#include <memory>

namespace engine {

std::string Md5Hex(std::string_view bytes) {
  // Fetched once: EVP_MD_fetch looks the algorithm up in the provider tables.
  static EVP_MD* md5 = EVP_MD_fetch(nullptr, "MD5", nullptr);
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  // A failure at any step gives an empty string, which callers can tell from a digest by its
  // length.
  if (!md5 || !ctx || EVP_DigestInit_ex(ctx.get(), md5, nullptr) != 1 ||
      EVP_DigestUpdate(ctx.get(), bytes.data(), bytes.size()) != 1 ||
      EVP_DigestFinal_ex(ctx.get(), digest, &len) != 1)
    return {};
  static const char* kHex = "0123456789abcdef";
  std::string out;
  out.reserve(len * 2);
  for (unsigned i = 0; i < len; ++i) {
    // Two digits per byte: 0x3f becomes '3', then 'f'.
    out += kHex[digest[i] >> 4];
    out += kHex[digest[i] & 15];
  }
  return out;
}

}  // namespace engine
