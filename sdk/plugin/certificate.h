// Throw-away certificates for the automatic mutual TLS between host and plugin: each side makes its own and
// trusts exactly the other's.
#pragma once

#include <string>
#include <string_view>

#include "sdk/base/error.h"

namespace sdk::plugin {

struct Certificate {
  std::string cert_pem;  // "CERTIFICATE" PEM block
  std::string key_pem;   // PKCS#8 private key PEM
  std::string cert_der;  // the certificate's DER bytes
};

// The host makes P-521 keys; it accepts a plugin certificate on either curve, and P-256 keys are made and
// used many times faster.
enum class Curve { P256, P521 };

// A fresh ECDSA key on `curve` and a self-signed CA certificate for "localhost" (common name and DNS name),
// signed with SHA-256 (P-256) or SHA-512 (P-521), good for TLS server and client authentication, valid from
// 30 seconds ago for 30 years.
Result<Certificate> GenerateCertificate(Curve curve);

// Succeeds when `pem` holds at least one PEM certificate and nothing unparsable before it.
Status CheckCertificatePem(std::string_view pem);

}  // namespace sdk::plugin
