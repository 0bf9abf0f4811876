/*
 * Makes the throwaway certificates for the TLS tests with OpenSSL: a CA, two server certificates
 * signed by it and one signed with its own key. They are generated on the first call to TestPki,
 * written as PEM files into a new temporary folder and handed out as paths, while the OpenSSL
 * objects are freed. Later calls in the same process return the same set.
 */
#include "test_tls.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <stdexcept>

#include <random>

namespace testtls {
namespace {

EVP_PKEY* NewKey() {
  return EVP_EC_gen("P-256");
}

// The context names issuer and subject because the key identifiers are computed from them, so the
// public key must be set on the certificate before this is called. X509_add_ext stores a copy,
// which is why the extension is freed here.
void AddExt(X509* cert, X509* issuer, int nid, const char* value) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
  X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
  if (!ext) throw std::runtime_error("bad extension");
  X509_add_ext(cert, ext, -1);
  X509_EXTENSION_free(ext);
}

// A certificate for key, signed by issuerKey (itself when issuer is null).
X509* MakeCert(EVP_PKEY* key, const char* cn, X509* issuer, EVP_PKEY* issuerKey, bool ca,
               const char* san, long serial) {
  X509* c = X509_new();
  // Versions count from zero: 2 means X.509 v3, which extensions require.
  X509_set_version(c, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(c), serial);
  // Starting an hour in the past tolerates clocks that differ a little.
  X509_gmtime_adj(X509_getm_notBefore(c), -3600);
  X509_gmtime_adj(X509_getm_notAfter(c), 7 * 24 * 3600);
  X509_set_pubkey(c, key);
  X509_NAME* name = X509_get_subject_name(c);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(cn),
                             -1, -1, 0);
  X509_set_issuer_name(c, issuer ? X509_get_subject_name(issuer) : name);
  X509* signer = issuer ? issuer : c;
  AddExt(c, signer, NID_subject_key_identifier, "hash");
  // Must follow the subject key identifier: a self-signed certificate is its own signer, and the
  // identifier is read from the extension just added.
  AddExt(c, signer, NID_authority_key_identifier, "keyid:always");
  if (ca) {
    AddExt(c, signer, NID_basic_constraints, "critical,CA:TRUE");
    AddExt(c, signer, NID_key_usage, "critical,keyCertSign,cRLSign");
  } else {
    AddExt(c, signer, NID_basic_constraints, "critical,CA:FALSE");
    AddExt(c, signer, NID_ext_key_usage, "serverAuth");
    AddExt(c, signer, NID_subject_alt_name, san);
  }
  // Signing comes last, since the signature covers the fields and extensions above.
  if (!X509_sign(c, issuerKey ? issuerKey : key, EVP_sha256())) throw std::runtime_error("sign");
  return c;
}

void WriteCert(const std::string& file, X509* c) {
  FILE* f = std::fopen(file.c_str(), "wb");
  PEM_write_X509(f, c);
  std::fclose(f);
}

void WriteKey(const std::string& file, EVP_PKEY* k) {
  FILE* f = std::fopen(file.c_str(), "wb");
  PEM_write_PrivateKey(f, k, nullptr, nullptr, 0, nullptr, nullptr);
  std::fclose(f);
}

std::filesystem::path FreshDir() {
  std::random_device rd;
  auto dir = std::filesystem::temp_directory_path() /
             ("pg-tls-" + std::to_string(rd()) + std::to_string(rd()));
  std::filesystem::create_directories(dir);
  return dir;
}

Pki Make() {
  Pki p;
  p.dir = FreshDir();
  auto at = [&](const char* n) { return (p.dir / n).string(); };
  EVP_PKEY* caKey = NewKey();
  X509* ca = MakeCert(caKey, "Party Test CA", nullptr, nullptr, true, nullptr, 1);
  p.caFile = at("ca.pem");
  WriteCert(p.caFile, ca);

  struct Leaf {
    std::string *cert, *key;
    const char* cn;
    const char* san;
    bool selfSigned;
  };
  p.serverCert = at("server.pem"), p.serverKey = at("server.key");
  p.otherHostCert = at("other.pem"), p.otherHostKey = at("other.key");
  p.selfSignedCert = at("self.pem"), p.selfSignedKey = at("self.key");
  long serial = 2;
  // The leaves point into p, so the paths are filled in first. The second has a trusted issuer but
  // the wrong host, the third the right address but no trusted issuer, so each can be refused for
  // one reason only.
  for (Leaf l :
       {Leaf{&p.serverCert, &p.serverKey, "127.0.0.1", "IP:127.0.0.1", false},
        Leaf{&p.otherHostCert, &p.otherHostKey, "other.invalid", "DNS:other.invalid", false},
        Leaf{&p.selfSignedCert, &p.selfSignedKey, "127.0.0.1", "IP:127.0.0.1", true}}) {
    EVP_PKEY* k = NewKey();
    X509* c = l.selfSigned ? MakeCert(k, l.cn, nullptr, nullptr, false, l.san, serial++)
                           : MakeCert(k, l.cn, ca, caKey, false, l.san, serial++);
    WriteCert(*l.cert, c);
    WriteKey(*l.key, k);
    X509_free(c);
    EVP_PKEY_free(k);
  }
  X509_free(ca);
  EVP_PKEY_free(caKey);
  return p;
}

}  // namespace

const Pki& TestPki() {
  // A local static is initialised once even with several threads calling; if Make throws, the next
  // call tries again.
  static const Pki pki = Make();
  return pki;
}

}  // namespace testtls
