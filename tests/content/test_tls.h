#pragma once
// Certificates made at test time: a test CA, a server certificate for
// 127.0.0.1 signed by it, one for another host name signed by it, and a
// self-signed one nobody trusts. Made once per test program.
#include <filesystem>
#include <string>

namespace testtls {

struct Pki {
  std::filesystem::path dir;
  std::string caFile;                         // the CA's certificate (PEM)
  std::string serverCert, serverKey;          // CN/SAN 127.0.0.1, signed by the CA
  std::string otherHostCert, otherHostKey;    // SAN DNS:other.invalid, signed by the CA
  std::string selfSignedCert, selfSignedKey;  // SAN 127.0.0.1, signed by itself
};

const Pki& TestPki();

}  // namespace testtls
