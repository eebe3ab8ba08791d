/*
 * Makes an elliptic-curve key and a self-signed certificate in memory and returns them as PEM and
 * DER; a second entry point tests whether a text holds a PEM certificate. Generation runs in a
 * fixed order: key, names and dates, public key, serial number and extensions, then the signature,
 * then encoding. The signature covers the fields before it, so a change to the certificate after
 * signing would invalidate it. The helpers return a Status with OpenSSL's queued error in it, and
 * GenerateCertificate adds its own prefix. The OpenSSL objects sit in owning pointers, so an early
 * return releases them.
 */
#include "sdk/plugin/certificate.h"

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/objects.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>

#include "sdk/plugin/openssl_util.h"

namespace sdk::plugin {
namespace {

using Key = std::unique_ptr<EVP_PKEY, OpenSslFree<EVP_PKEY_free>>;
using Cert = std::unique_ptr<X509, OpenSslFree<X509_free>>;
using Bio = std::unique_ptr<BIO, OpenSslFree<BIO_free_all>>;
using Bignum = std::unique_ptr<BIGNUM, OpenSslFree<BN_free>>;
using Name = std::unique_ptr<X509_NAME, OpenSslFree<X509_NAME_free>>;
using Extension = std::unique_ptr<X509_EXTENSION, OpenSslFree<X509_EXTENSION_free>>;

// Reads and clears OpenSSL's error queue, so call it right after the failing call, before other
// OpenSSL calls change the queue.
Error OpenSslError(std::string_view what) { return Error(OpenSslErrorText(what)); }

// The bytes belong to the BIO, hence the copy: the result stays valid after the BIO is freed.
std::string BioText(BIO* bio) {
  char* data = nullptr;
  long n = BIO_get_mem_data(bio, &data);
  return std::string(data, n > 0 ? static_cast<size_t>(n) : 0);
}

// `value` uses OpenSSL's configuration syntax, where a leading "critical," marks the extension as
// critical. The context has no configuration database, so the value cannot refer to a section of
// one.
Status AddExtension(X509* cert, int nid, const char* value) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  // The certificate is given as both issuer and subject because it signs itself.
  X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
  Extension ext(X509V3_EXT_conf_nid(nullptr, &ctx, nid, value));
  // X509_add_ext stores a copy, so `ext` is still ours to free; -1 appends at the end.
  if (!ext || X509_add_ext(cert, ext.get(), -1) != 1)
    return Fail(OpenSslError(std::string("add extension ") + value));
  return {};
}

Status SetRandomSerial(X509* cert) {
  Bignum serial(BN_new());
  // Draws 128 random bits without forcing the top or bottom bit, then writes them into the serial
  // number the certificate already owns, so there is no new integer to free.
  if (!serial || BN_rand(serial.get(), 128, BN_RAND_TOP_ANY, BN_RAND_BOTTOM_ANY) != 1 ||
      BN_to_ASN1_INTEGER(serial.get(), X509_get_serialNumber(cert)) == nullptr) {
    return Fail(OpenSslError("set serial number"));
  }
  return {};
}

// Fills in the certificate's public key from the key's encoded point and curve, which is what
// X509_set_pubkey writes too, without the encode and decode round trip it makes through OpenSSL's providers.
Status SetPublicKey(X509* cert, EVP_PKEY* key, int curve_nid) {
  size_t len = 0;
  // The first call, with no buffer, only asks for the length. An uncompressed point is one byte
  // plus two coordinates: 65 bytes for P-256 and 133 for P-521.
  if (EVP_PKEY_get_octet_string_param(key, OSSL_PKEY_PARAM_ENCODED_PUBLIC_KEY, nullptr, 0, &len) != 1)
    return Fail(OpenSslError("read public key"));
  // Has to come from OPENSSL_malloc, because the certificate later releases it with OpenSSL's own
  // free. Until the handover succeeds, each failure path frees it by hand; freeing null is
  // harmless.
  auto* point = static_cast<unsigned char*>(OPENSSL_malloc(len));
  if (point == nullptr ||
      EVP_PKEY_get_octet_string_param(key, OSSL_PKEY_PARAM_ENCODED_PUBLIC_KEY, point, len, &len) != 1) {
    OPENSSL_free(point);
    return Fail(OpenSslError("read public key"));
  }
  // On success the certificate owns the point.
  if (X509_PUBKEY_set0_param(X509_get_X509_PUBKEY(cert), OBJ_nid2obj(NID_X9_62_id_ecPublicKey), V_ASN1_OBJECT,
                             OBJ_nid2obj(curve_nid), point, static_cast<int>(len)) != 1) {
    OPENSSL_free(point);
    return Fail(OpenSslError("set public key"));
  }
  return {};
}

// 30 years of 365.25 days are 30 * 8766 = 262980 hours. The product, 946728000 seconds, also fits
// a 32-bit long.
constexpr long kValiditySeconds = 262980L * 3600L;  // about 30 years
constexpr long kBackdateSeconds = 30;               // tolerates small clock differences between the two sides

}  // namespace

Result<Certificate> GenerateCertificate(Curve curve) {
  const bool p256 = curve == Curve::P256;
  const char* curve_name = p256 ? "P-256" : "P-521";
  Key key(EVP_EC_gen(curve_name));
  if (!key) {
    return Fail(
        Error::Wrap("generate certificate", OpenSslError(std::string("generate ") + curve_name + " key")));
  }

  Cert cert(X509_new());
  Name name(X509_NAME_new());
  if (!cert || !name) return Fail(Error::Wrap("generate certificate", OpenSslError("allocate")));
  auto localhost = reinterpret_cast<const unsigned char*>("localhost");
  // Subject and issuer get the same name, as a self-signed certificate needs. The first -1 lets
  // OpenSSL measure the string and the second appends the entry. Both dates are offsets in seconds
  // from the current time.
  if (X509_set_version(cert.get(), X509_VERSION_3) != 1 ||
      X509_NAME_add_entry_by_txt(name.get(), "CN", MBSTRING_ASC, localhost, -1, -1, 0) != 1 ||
      X509_set_subject_name(cert.get(), name.get()) != 1 ||
      X509_set_issuer_name(cert.get(), name.get()) != 1 ||
      X509_gmtime_adj(X509_getm_notBefore(cert.get()), -kBackdateSeconds) == nullptr ||
      X509_gmtime_adj(X509_getm_notAfter(cert.get()), kValiditySeconds) == nullptr) {
    return Fail(Error::Wrap("generate certificate", OpenSslError("fill certificate")));
  }
  // The list is built in full, left to right, before the loop starts, so the later steps run even
  // if an early one failed. The loop then reports the first failure in that order.
  for (auto step :
       {SetPublicKey(cert.get(), key.get(), p256 ? NID_X9_62_prime256v1 : NID_secp521r1),
        SetRandomSerial(cert.get()), AddExtension(cert.get(), NID_basic_constraints, "critical,CA:TRUE"),
        AddExtension(cert.get(), NID_key_usage,
                     "critical,digitalSignature,keyEncipherment,keyAgreement,keyCertSign"),
        AddExtension(cert.get(), NID_ext_key_usage, "serverAuth,clientAuth"),
        AddExtension(cert.get(), NID_subject_alt_name, "DNS:localhost")}) {
    if (!step) return Fail(Error::Wrap("generate certificate", step.error()));
  }
  // X509_sign returns the signature's size, so 0 is the failure value here, not anything other
  // than 1.
  if (X509_sign(cert.get(), key.get(), p256 ? EVP_sha256() : EVP_sha512()) == 0) {
    return Fail(Error::Wrap("generate certificate", OpenSslError("sign")));
  }

  Certificate out;
  Bio cert_pem(BIO_new(BIO_s_mem()));
  Bio key_pem(BIO_new(BIO_s_mem()));
  // No cipher and no passphrase are given, so the private key is written unencrypted.
  if (!cert_pem || !key_pem || PEM_write_bio_X509(cert_pem.get(), cert.get()) != 1 ||
      PEM_write_bio_PrivateKey(key_pem.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1) {
    return Fail(Error::Wrap("generate certificate", OpenSslError("encode PEM")));
  }
  out.cert_pem = BioText(cert_pem.get());
  out.key_pem = BioText(key_pem.get());
  // With a null target i2d_X509 only returns the length, which sizes the buffer for the second
  // call.
  int der_len = i2d_X509(cert.get(), nullptr);
  if (der_len <= 0) return Fail(Error::Wrap("generate certificate", OpenSslError("encode DER")));
  out.cert_der.resize(static_cast<size_t>(der_len));
  // The encoder moves the pointer it is given past the bytes it wrote, so it gets this copy.
  auto* p = reinterpret_cast<unsigned char*>(out.cert_der.data());
  i2d_X509(cert.get(), &p);
  return out;
}

Status CheckCertificatePem(std::string_view pem) {
  // The BIO reads `pem` in place and by length, so the view needs no terminating zero but must
  // outlive the BIO.
  Bio bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
  // Only the first certificate is parsed, and the result is dropped at return. If the BIO could
  // not be made, the null takes the same error path.
  Cert cert(bio ? PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr) : nullptr);
  if (!cert) return Fail(OpenSslError("no PEM certificate found"));
  return {};
}

}  // namespace sdk::plugin
