// A small HTTP/1.1 server over TLS on 127.0.0.1: one thread per connection, keep-alive, and answers that can
// be scripted to misbehave (late, stalled mid-body, or never given).
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace fake {

using Fields = std::vector<std::pair<std::string, std::string>>;

// One request as the server read it off the wire.
struct Request {
  std::string method;
  std::string target;  // path and query exactly as sent, still encoded
  std::string path;    // the encoded path part of the target
  std::string query;   // the encoded query part, without "?"
  Fields headers;      // in arrival order
  std::string body;
  size_t connection = 0;                           // which connection carried it (counts from 1)
  std::map<std::string, std::string> path_params;  // decoded values of the route's {name} segments

  // The first value of a header (names compare without case), or nullptr.
  const std::string* Header(std::string_view name) const;
  // The decoded query, or a decoded form body, as key → values.
  std::map<std::string, std::vector<std::string>> Query() const;
  std::map<std::string, std::vector<std::string>> Form() const;
};

struct Reply {
  int status = 200;
  Fields headers;  // Content-Length is added
  std::string body;
  std::chrono::milliseconds delay{0};       // waits this long before the status line
  std::chrono::milliseconds body_delay{0};  // sends headers and half the body, waits, then the rest
  bool drop = false;                        // closes the connection without answering
  std::optional<std::string> reason;        // the status line's reason phrase; unset: the status's usual one

  static Reply Json(int status, std::string body);
};

// Percent-decoding of a path segment or (with `plus_is_space`) a form field.
std::string Unescape(std::string_view s, bool plus_is_space);
std::map<std::string, std::vector<std::string>> ParseForm(std::string_view s);

class HttpsServer {
 public:
  using Handler = std::function<Reply(Request&)>;

  // Listens on 127.0.0.1 with an ephemeral port. Throws std::runtime_error when it cannot.
  HttpsServer(const std::string& cert_pem, const std::string& key_pem, Handler handler);
  ~HttpsServer();
  HttpsServer(const HttpsServer&) = delete;
  HttpsServer& operator=(const HttpsServer&) = delete;

  int port() const { return port_; }
  // Connections accepted so far.
  size_t connections() const { return next_connection_.load() - 1; }

 private:
  struct Tls;
  void AcceptLoop();
  void Serve(int fd, size_t id);
  // Sleeps up to `d`; false when the server is stopping.
  bool Pause(std::chrono::milliseconds d);

  std::unique_ptr<Tls> tls_;
  Handler handler_;
  int listen_fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::atomic<size_t> next_connection_{1};
  std::mutex mutex_;
  std::condition_variable stop_cv_;
  std::set<int> open_fds_;
  std::vector<std::thread> workers_;
  std::thread acceptor_;
};

}  // namespace fake
