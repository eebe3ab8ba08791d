/*
 * Accepts TLS connections on loopback and gives each one a thread that reads HTTP requests in
 * turn, hands them to the handler and writes the replies with the delays they ask for. The
 * constructor prepares the TLS context and the listening socket before it starts the accepting
 * thread. That thread and the connection threads share the stop flag and the set of open
 * descriptors, which the mutex guards. The destructor stops accepting first, then wakes the
 * connection threads from reads and pauses and joins them. Handlers may run on several connection
 * threads at once, so state they share needs its own locking.
 */
#include "tests/support/platform/https_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace fake {
namespace {

// Compares ASCII names without regard to case. The casts matter because std::tolower is undefined
// for negative char values, which bytes above 0x7F can be.
bool EqualFold(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

// Returns a view into the caller's text, so the result lives no longer than that text.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

std::string_view Reason(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 201:
      return "Created";
    case 202:
      return "Accepted";
    case 204:
      return "No Content";
    case 301:
      return "Moved Permanently";
    case 302:
      return "Found";
    case 307:
      return "Temporary Redirect";
    case 400:
      return "Bad Request";
    case 401:
      return "Unauthorized";
    case 403:
      return "Forbidden";
    case 404:
      return "Not Found";
    case 409:
      return "Conflict";
    case 500:
      return "Internal Server Error";
    case 502:
      return "Bad Gateway";
    case 503:
      return "Service Unavailable";
    default:
      return "Status";
  }
}

// The free function is a template argument, not a stored pointer, so one template serves each
// OpenSSL type and the unique_ptr carries no extra state.
template <auto Free>
struct Deleter {
  template <class T>
  void operator()(T* p) const {
    Free(p);
  }
};

}  // namespace

// The pointer refers into `headers` and is valid only while that vector is unchanged. An absent
// header gives null, while a header sent with no value gives an empty string.
const std::string* Request::Header(std::string_view name) const {
  for (const auto& [k, v] : headers) {
    if (EqualFold(k, name)) return &v;
  }
  return nullptr;
}

std::map<std::string, std::vector<std::string>> Request::Query() const { return ParseForm(query); }
std::map<std::string, std::vector<std::string>> Request::Form() const { return ParseForm(body); }

Reply Reply::Json(int status, std::string body) {
  Reply r;
  r.status = status;
  r.headers = {{"Content-Type", "application/json"}};
  r.body = std::move(body);
  return r;
}

// Decodes in one pass, so decoded text is not decoded again: "%2541" becomes "%41". An incomplete
// or non-hex escape such as "%4" or "%zz" is kept as it stands.
std::string Unescape(std::string_view s, bool plus_is_space) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '%' && i + 2 < s.size() && std::isxdigit(static_cast<unsigned char>(s[i + 1])) &&
        std::isxdigit(static_cast<unsigned char>(s[i + 2]))) {
      out.push_back(static_cast<char>(std::stoi(std::string(s.substr(i + 1, 2)), nullptr, 16)));
      // Skips the two hex digits; the loop's own increment skips the percent sign.
      i += 2;
    } else if (s[i] == '+' && plus_is_space) {
      out.push_back(' ');
    } else {
      out.push_back(s[i]);
    }
  }
  return out;
}

// Splits before decoding, so an encoded "%26" or "%3D" stays inside its key or value. "a=1&a=2&&b"
// gives a → ["1", "2"] and b → [""]: repeated keys keep their order, empty pairs are skipped, and
// a key without "=" gets an empty value.
std::map<std::string, std::vector<std::string>> ParseForm(std::string_view s) {
  std::map<std::string, std::vector<std::string>> out;
  while (!s.empty()) {
    auto amp = s.find('&');
    std::string_view pair = s.substr(0, amp);
    s = amp == std::string_view::npos ? std::string_view() : s.substr(amp + 1);
    if (pair.empty()) continue;
    auto eq = pair.find('=');
    std::string key = Unescape(pair.substr(0, eq), true);
    std::string value = eq == std::string_view::npos ? "" : Unescape(pair.substr(eq + 1), true);
    out[key].push_back(std::move(value));
  }
  return out;
}

// One context holds the certificate and key for the whole server; each connection makes its own
// SSL object from it.
struct HttpsServer::Tls {
  std::unique_ptr<SSL_CTX, Deleter<SSL_CTX_free>> ctx;
};

HttpsServer::HttpsServer(const std::string& cert_pem, const std::string& key_pem, Handler handler)
    : tls_(std::make_unique<Tls>()), handler_(std::move(handler)) {
  // A client that gives up mid-answer must not kill the test process with SIGPIPE.
  ::signal(SIGPIPE, SIG_IGN);

  tls_->ctx.reset(SSL_CTX_new(TLS_server_method()));
  if (!tls_->ctx) throw std::runtime_error("fake server: SSL_CTX_new failed");
  std::unique_ptr<BIO, Deleter<BIO_free_all>> cert_bio(
      BIO_new_mem_buf(cert_pem.data(), int(cert_pem.size())));
  std::unique_ptr<BIO, Deleter<BIO_free_all>> key_bio(BIO_new_mem_buf(key_pem.data(), int(key_pem.size())));
  std::unique_ptr<X509, Deleter<X509_free>> cert(
      PEM_read_bio_X509(cert_bio.get(), nullptr, nullptr, nullptr));
  std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY_free>> key(
      PEM_read_bio_PrivateKey(key_bio.get(), nullptr, nullptr, nullptr));
  // The context takes its own references to the certificate and key, so the local owners can
  // release theirs when the constructor ends.
  if (!cert || !key || SSL_CTX_use_certificate(tls_->ctx.get(), cert.get()) != 1 ||
      SSL_CTX_use_PrivateKey(tls_->ctx.get(), key.get()) != 1) {
    throw std::runtime_error("fake server: cannot load its certificate");
  }

  listen_fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  int one = 1;
  ::setsockopt(listen_fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the kernel choose a free port; getsockname below writes the chosen one back into
  // `addr`.
  addr.sin_port = 0;
  socklen_t len = sizeof addr;
  if (listen_fd_ < 0 || ::bind(listen_fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      ::listen(listen_fd_, 128) != 0 ||
      ::getsockname(listen_fd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    throw std::runtime_error("fake server: cannot listen on 127.0.0.1");
  }
  port_ = ntohs(addr.sin_port);
  // Started last, because the loop uses the context and the listening socket at once.
  acceptor_ = std::thread([this] { AcceptLoop(); });
}

HttpsServer::~HttpsServer() {
  // Set before the shutdown, so that the accept call it wakes sees a stop and not an error to
  // retry.
  stopping_ = true;
  ::shutdown(listen_fd_, SHUT_RDWR);
  // After this join no new worker or descriptor can be added, so the steps below see the full
  // sets.
  acceptor_.join();
  ::close(listen_fd_);
  {
    std::lock_guard lock(mutex_);
    // Only shuts the sockets down, which ends blocked reads and writes; each worker still closes
    // its own descriptor.
    for (int fd : open_fds_) ::shutdown(fd, SHUT_RDWR);
    stop_cv_.notify_all();
  }
  // Joined without the mutex, since each worker needs it to close its descriptor and would
  // otherwise deadlock here.
  for (auto& t : workers_) t.join();
}

// The wait releases the mutex, so other connections go on meanwhile. A zero duration returns at
// once but still reports a stop.
bool HttpsServer::Pause(std::chrono::milliseconds d) {
  std::unique_lock lock(mutex_);
  return !stop_cv_.wait_for(lock, d, [this] { return stopping_.load(); });
}

void HttpsServer::AcceptLoop() {
  while (!stopping_) {
    int fd = ::accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) {
      if (stopping_) return;
      continue;
    }
    int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    std::lock_guard lock(mutex_);
    // Checked again under the lock, as the stop may have come while accept was returning this
    // connection.
    if (stopping_) {
      ::close(fd);
      return;
    }
    open_fds_.insert(fd);
    size_t id = next_connection_++;
    workers_.emplace_back([this, fd, id] { Serve(fd, id); });
  }
}

// Runs one connection from handshake to close. `buffer` outlives each request because a read may
// bring in part of the next one, or several requests at once.
void HttpsServer::Serve(int fd, size_t id) {
  std::unique_ptr<SSL, Deleter<SSL_free>> ssl(SSL_new(tls_->ctx.get()));
  auto close_fd = [&] {
    std::lock_guard lock(mutex_);
    // Erased and closed under one lock: otherwise the kernel could reuse the number and the
    // destructor would shut down an unrelated descriptor.
    open_fds_.erase(fd);
    ::close(fd);
  };
  if (!ssl || SSL_set_fd(ssl.get(), fd) != 1 || SSL_accept(ssl.get()) != 1) {
    ERR_clear_error();
    close_fd();
    return;
  }
  auto write_all = [&](std::string_view s) {
    while (!s.empty()) {
      int n = SSL_write(ssl.get(), s.data(), static_cast<int>(s.size()));
      if (n <= 0) return false;
      s.remove_prefix(static_cast<size_t>(n));
    }
    return true;
  };

  std::string buffer;
  char chunk[16384];
  auto fill = [&] {
    int n = SSL_read(ssl.get(), chunk, sizeof chunk);
    if (n <= 0) return false;
    buffer.append(chunk, static_cast<size_t>(n));
    return true;
  };

  for (;;) {
    size_t head_end;
    // The head may arrive over several reads, or already be in the buffer from the last one, so
    // the search comes before reading.
    while ((head_end = buffer.find("\r\n\r\n")) == std::string::npos) {
      if (!fill()) {
        close_fd();
        return;
      }
    }
    Request req;
    req.connection = id;
    std::string_view head(buffer.data(), head_end);
    auto line_end = head.find("\r\n");
    std::string_view start = head.substr(0, line_end);
    // The target lies between the first and last space. In "GET /a?b=1 HTTP/1.1" these are at 3
    // and 10, giving the 6 characters "/a?b=1", then path "/a" and query "b=1".
    auto sp1 = start.find(' ');
    auto sp2 = start.rfind(' ');
    req.method = std::string(start.substr(0, sp1));
    req.target = sp1 == sp2 ? "" : std::string(start.substr(sp1 + 1, sp2 - sp1 - 1));
    std::string_view proto = start.substr(sp2 + 1);
    auto q = req.target.find('?');
    req.path = req.target.substr(0, q);
    req.query = q == std::string::npos ? "" : req.target.substr(q + 1);
    std::string_view rest =
        line_end == std::string_view::npos ? std::string_view() : head.substr(line_end + 2);
    while (!rest.empty()) {
      auto e = rest.find("\r\n");
      std::string_view line = rest.substr(0, e);
      rest = e == std::string_view::npos ? std::string_view() : rest.substr(e + 2);
      auto colon = line.find(':');
      if (colon == std::string_view::npos) continue;
      req.headers.emplace_back(std::string(line.substr(0, colon)), std::string(Trim(line.substr(colon + 1))));
    }
    size_t length = 0;
    if (const std::string* cl = req.Header("Content-Length")) length = std::stoul(*cl);
    // The 4 bytes are the blank-line terminator, so the buffer now begins with the body.
    buffer.erase(0, head_end + 4);
    while (buffer.size() < length) {
      if (!fill()) {
        close_fd();
        return;
      }
    }
    req.body = buffer.substr(0, length);
    // Bytes past the body stay for the next turn of the loop.
    buffer.erase(0, length);

    Reply reply;
    if (req.Header("Transfer-Encoding") != nullptr) {
      reply = Reply::Json(501, R"({"code":12,"message":"chunked request bodies are not supported"})");
    } else {
      reply = handler_(req);
    }
    // A dropped reply leaves before any HTTP byte is written; a stop during the delay does the
    // same.
    if (reply.drop || !Pause(reply.delay)) break;

    std::string out =
        "HTTP/1.1 " + std::to_string(reply.status) + " " +
        (reply.reason ? *reply.reason : std::string(Reason(reply.status))) + "\r\n";
    // HTTP gives 1xx, 204 and 304 answers no body, so for these a body set by the handler is not
    // sent and no length is added.
    bool has_body = reply.status != 204 && reply.status != 304 && reply.status >= 200;
    if (has_body) out += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
    for (const auto& [k, v] : reply.headers) out += k + ": " + v + "\r\n";
    out += "\r\n";
    std::string_view body = has_body ? std::string_view(reply.body) : std::string_view();
    if (reply.body_delay.count() > 0) {
      // The length already sent covers the whole body, so the client knows that more is due. For 5
      // bytes, 2 go out with the headers and 3 after the pause.
      size_t half = body.size() / 2;
      if (!write_all(out) || !write_all(body.substr(0, half)) || !Pause(reply.body_delay)) break;
      body.remove_prefix(half);
      // The headers have gone out by now; without this they would be sent again before the second
      // half.
      out.clear();
    }
    out.append(body);
    if (!write_all(out)) break;
    const std::string* conn = req.Header("Connection");
    if (proto == "HTTP/1.0" || (conn != nullptr && EqualFold(*conn, "close"))) break;
  }
  SSL_shutdown(ssl.get());
  close_fd();
}

}  // namespace fake
