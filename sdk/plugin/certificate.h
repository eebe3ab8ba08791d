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

// A fresh ECDSA P-521 key and a self-signed CA certificate for "localhost" (common name and DNS name), good
// for TLS server and client authentication, valid from 30 seconds ago for 30 years.
Result<Certificate> GenerateCertificate();

// Succeeds when `pem` holds at least one PEM certificate and nothing unparsable before it.
Status CheckCertificatePem(std::string_view pem);

}  // namespace sdk::plugin
