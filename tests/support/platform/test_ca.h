// A certificate authority made afresh for each test run, and a server certificate for loopback signed by it.
#pragma once

#include <string>

namespace fake {

struct TestCertificates {
  std::string ca_pem;           // the CA certificate clients trust
  std::string server_cert_pem;  // for 127.0.0.1, ::1 and localhost
  std::string server_key_pem;
};

// Throws std::runtime_error when OpenSSL fails (a broken test environment, not a test outcome).
TestCertificates MakeTestCertificates();

}  // namespace fake
