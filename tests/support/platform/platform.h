// The fake Corvellan platform: an HTTPS server on 127.0.0.1 with a per-run test CA, the OAuth2 token
// endpoint, routes that test suites register, a record of every request, and scripted faults.
#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/platform/https_server.h"

namespace fake {

class Platform {
 public:
  static constexpr std::string_view kTokenPath = "/identity/v1/oauth2/token";
  static constexpr std::string_view kClientID = "test-client";
  static constexpr std::string_view kClientSecret = "test-secret";

  using Handler = std::function<Reply(const Request&)>;

  // Makes a CA, writes it to a fresh temporary directory and starts serving.
  Platform();
  ~Platform();
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  std::string Host() const;     // "127.0.0.1:<port>"
  std::string BaseURL() const;  // "https://127.0.0.1:<port>"
  std::string TokenURL() const;
  const std::string& CAFile() const { return ca_file_; }
  // Points SSL_CERT_FILE at the test CA (and clears SSL_CERT_DIR) so that transports built afterwards trust
  // this platform, through the same path that users' overrides take. Call before any transport is built.
  void TrustTestCA() const;

  // Answers `method` requests whose encoded path matches `pattern`; a "{name}" segment matches any one
  // segment and is handed to the handler decoded in path_params. Later registrations win over earlier ones.
  void Route(std::string method, std::string pattern, Handler handler);
  // The next `times` requests matching method and pattern get `reply` instead of their route's answer (token
  // endpoint included). Scripts run in the order they were added.
  void Script(std::string method, std::string pattern, Reply reply, int times = 1);
  // The same, armed only once a request matches `after_method` and `after_pattern` (that request is answered
  // as it would be): a fault that follows a write, such as a 404 on the read right after a create or an
  // update while the platform still propagates the object.
  void ScriptAfter(std::string after_method, std::string after_pattern, std::string method,
                   std::string pattern, Reply reply, int times = 1);

  // The one client the token endpoint knows: an unknown ID gets 404, a wrong secret 401.
  void SetClient(std::string id, std::string secret);
  // The expires_in of tokens issued from now on; zero leaves it out.
  void SetTokenLifetime(std::chrono::seconds lifetime);
  // The token endpoint answers this late, so that concurrent first requests overlap its fetch.
  void SetTokenDelay(std::chrono::milliseconds delay);
  // Routes accept "Bearer <token>" for tokens the endpoint issued and for these.
  void AcceptToken(std::string token);
  // When off, routes answer requests without a valid bearer token too. On by default.
  void RequireAuth(bool on);

  // Every request so far in arrival order, or those to one encoded path.
  std::vector<Request> Requests() const;
  std::vector<Request> Requests(std::string_view path) const;
  size_t TokenFetches() const { return Requests(kTokenPath).size(); }
  void ClearRequests();
  // Recording is on by default; a long benchmark turns it off.
  void Capture(bool on);
  // Connections the server has accepted.
  size_t Connections() const { return server_ ? server_->connections() : 0; }

  // The body of an error status answer: {"code":<code>,"message":<message>,"details":[]}.
  static std::string StatusBody(int code, std::string_view message);

 private:
  struct Entry {
    std::string method;
    std::vector<std::string> pattern;
    Handler handler;
  };
  struct Scripted {
    std::string method;
    std::vector<std::string> pattern;
    Reply reply;
    int remaining;
  };
  struct Armed {
    std::string method;  // of the request that arms the script
    std::vector<std::string> pattern;
    Scripted script;
  };

  Reply Dispatch(Request& request);
  Reply Token(const Request& request);
  bool Authorized(const Request& request) const;

  std::string dir_;
  std::string ca_file_;
  mutable std::mutex mutex_;
  std::vector<Entry> routes_;
  std::deque<Scripted> scripts_;
  std::vector<Armed> armed_;  // scripts waiting for the request that arms them
  std::vector<Request> requests_;
  std::string client_id_{kClientID};
  std::string client_secret_{kClientSecret};
  std::chrono::seconds lifetime_{3600};
  std::chrono::milliseconds token_delay_{0};
  std::set<std::string> tokens_;
  bool require_auth_ = true;
  bool capture_ = true;
  int issued_ = 0;
  std::unique_ptr<HttpsServer> server_;  // last: stops before the rest goes away
};

}  // namespace fake
