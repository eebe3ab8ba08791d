/*
 * Generates certificates on each supported curve and inspects them with OpenSSL: encoding, key,
 * names, purposes, signature and lifetime. The parameterised test runs once per CurveCase, and a
 * last test covers the check that tells certificate PEM text from other input. Handles from calls
 * that allocate are freed here, while results of get0 calls are borrowed from the certificate and
 * must not be.
 */
#include "sdk/plugin/certificate.h"
#include "sdk/plugin/openssl_util.h"

#include <gtest/gtest.h>
#include <openssl/ec.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <ctime>
#include <memory>

namespace {

using Cert = std::unique_ptr<X509, sdk::plugin::OpenSslFree<X509_free>>;

Cert FromDer(const std::string& der) {
  // d2i_X509 moves the pointer it is given past the bytes it read, so it gets a local copy. On bad
  // input it returns null, which the callers' ASSERT_TRUE catches.
  auto* p = reinterpret_cast<const unsigned char*>(der.data());
  return Cert(d2i_X509(nullptr, &p, static_cast<long>(der.size())));
}

// Ties each curve to the group name OpenSSL reports for it and to the signature expected with it:
// SHA-256 for P256, SHA-512 for P521.
struct CurveCase {
  const char* name;
  sdk::plugin::Curve curve;
  const char* group;
  int signature_nid;
};

class Certificate : public ::testing::TestWithParam<CurveCase> {};

INSTANTIATE_TEST_SUITE_P(
    Curves, Certificate,
    ::testing::Values(CurveCase{"P256", sdk::plugin::Curve::P256, "prime256v1", NID_ecdsa_with_SHA256},
                      CurveCase{"P521", sdk::plugin::Curve::P521, "secp521r1", NID_ecdsa_with_SHA512}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(Certificate, MatchesWhatTheHostChecks) {
  auto c = sdk::plugin::GenerateCertificate(GetParam().curve);
  ASSERT_TRUE(c) << c.error().message();
  Cert cert = FromDer(c->cert_der);
  ASSERT_TRUE(cert);

  // The PEM and the DER are the same certificate, and the key belongs to it.
  BIO* bio = BIO_new_mem_buf(c->cert_pem.data(), -1);
  // The BIO only reads from the memory of cert_pem, and the parsed certificate is a separate
  // object, so the BIO can be freed at once.
  Cert from_pem(PEM_read_bio_X509(bio, nullptr, nullptr, nullptr));
  BIO_free(bio);
  ASSERT_TRUE(from_pem);
  EXPECT_EQ(X509_cmp(cert.get(), from_pem.get()), 0);
  bio = BIO_new_mem_buf(c->key_pem.data(), -1);
  EVP_PKEY* key = PEM_read_bio_PrivateKey(bio, nullptr, nullptr, nullptr);
  BIO_free(bio);
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(X509_check_private_key(cert.get(), key), 1);
  char curve[32] = {};
  // On failure the buffer keeps its zero bytes, and the comparison then sees an empty string.
  EVP_PKEY_get_group_name(key, curve, sizeof curve, nullptr);
  EXPECT_STREQ(curve, GetParam().group);
  EVP_PKEY_free(key);

  // A length of 0 tells OpenSSL to measure the host name itself.
  EXPECT_EQ(X509_check_host(cert.get(), "localhost", 0, 0, nullptr), 1);
  // The last argument 0 asks about use as an end certificate. The same certificate must serve as
  // server, as client and, below, as CA.
  EXPECT_EQ(X509_check_purpose(cert.get(), X509_PURPOSE_SSL_SERVER, 0), 1);
  EXPECT_EQ(X509_check_purpose(cert.get(), X509_PURPOSE_SSL_CLIENT, 0), 1);
  EXPECT_EQ(X509_check_ca(cert.get()), 1);
  EXPECT_EQ(X509_get_signature_nid(cert.get()), GetParam().signature_nid);
  // The certificate's own key is the one made, and the signature checks with it.
  EVP_PKEY* public_key = X509_get0_pubkey(cert.get());
  ASSERT_NE(public_key, nullptr);
  // Verifying with the certificate's own key proves that it is self-signed.
  EXPECT_EQ(X509_verify(cert.get(), public_key), 1);

  // Valid now, and for decades.
  std::time_t now = std::time(nullptr);
  // X509_cmp_time returns 0 on error, so the strict comparisons here and below also fail on an
  // unreadable time.
  EXPECT_LT(X509_cmp_time(X509_get0_notBefore(cert.get()), &now), 0);
  // 29 years of 365 days, or 914,544,000 seconds; leap days are left out, so this is slightly
  // under 29 calendar years.
  std::time_t in_29_years = now + 29L * 365 * 24 * 3600;
  EXPECT_GT(X509_cmp_time(X509_get0_notAfter(cert.get()), &in_29_years), 0);

  // Each call makes a new key and serial.
  auto other = sdk::plugin::GenerateCertificate(GetParam().curve);
  ASSERT_TRUE(other);
  EXPECT_NE(other->key_pem, c->key_pem);
  Cert other_cert = FromDer(other->cert_der);
  EXPECT_NE(ASN1_INTEGER_cmp(X509_get0_serialNumber(cert.get()), X509_get0_serialNumber(other_cert.get())),
            0);
}

TEST(CheckCertificatePem, AcceptsOnlyCertificates) {
  auto c = sdk::plugin::GenerateCertificate(sdk::plugin::Curve::P521);
  ASSERT_TRUE(c);
  EXPECT_TRUE(sdk::plugin::CheckCertificatePem(c->cert_pem));
  // Empty text, text that is not PEM, valid PEM of the wrong type, and the right PEM label around
  // three zero bytes that are not a certificate. The last one shows that the content is parsed,
  // not just the label.
  for (const std::string& bad :
       {std::string(), std::string("not a certificate"), c->key_pem,
        std::string("-----BEGIN CERTIFICATE-----\nAAAA\n-----END CERTIFICATE-----\n")}) {
    EXPECT_FALSE(sdk::plugin::CheckCertificatePem(bad)) << bad;
  }
}

}  // namespace
