// The standard transport: HTTP/1.1 and HTTP/2 over TLS by libcurl, with pooled keep-alive connections.
#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "sdk/http/message.h"

namespace sdk::http {

// Safe to share: concurrent requests each take a pooled handle (with its live connections) and give it back.
// TLS peers are always verified, against the system's trust store or the files that SSL_CERT_FILE and
// SSL_CERT_DIR name. Proxies come from the usual environment variables (https_proxy, no_proxy, ...).
// Redirects are answers like any other; the path is sent as given, never normalised. The request's context
// bounds the transfer and aborts it at once when it is done.
class CurlTransport final : public RoundTripper {
 public:
  struct Options {
    std::optional<std::string> ca_file;  // replaces the system's CA bundle
    std::optional<std::string> ca_dir;   // replaces the system's CA directory
    // From SSL_CERT_FILE and SSL_CERT_DIR, read now.
    static Options FromEnvironment();
  };

  CurlTransport();
  explicit CurlTransport(Options options);
  ~CurlTransport() override;

  Result<Response> RoundTrip(Request request) const override;

 private:
  struct Handle;
  std::unique_ptr<Handle> Acquire() const;
  void Release(std::unique_ptr<Handle> handle) const;

  Options options_;
  mutable std::mutex mutex_;
  mutable std::vector<std::unique_ptr<Handle>> idle_;
};

// Refuses a request that could change meaning on the wire: a method that is not a token, a URL with blanks or
// control characters, a header name that is not a token or a header value holding CR, LF or NUL. The value
// itself never appears in the error (it may be a secret).
Status ValidateRequest(const Request& request);

}  // namespace sdk::http
