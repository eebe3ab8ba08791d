#include "sdk/http/curl_transport.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace sdk::http {
namespace {

// Idle handles kept beyond this are closed; more concurrent requests than this still work.
constexpr size_t kMaxIdleHandles = 64;
// How long one wait on the sockets lasts before the context is looked at again: the latency of a
// cancellation.
constexpr int kPollMillis = 10;

void GlobalInit() {
  // A static's initializer runs once even when threads arrive together, and libcurl must be set up
  // before any handle is made.
  static const bool done = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
  (void)done;
}

bool IsTokenChar(char c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
  return std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

bool IsToken(std::string_view s) { return !s.empty() && std::ranges::all_of(s, IsTokenChar); }

// Owns the header list. libcurl keeps only the pointer, so this must outlive the transfer.
struct CurlSlist {
  curl_slist* list = nullptr;
  void Append(const std::string& line) {
    if (curl_slist* l = curl_slist_append(list, line.c_str())) list = l;
  }
  ~CurlSlist() { curl_slist_free_all(list); }
};

// libcurl sends a request again on a fresh connection, unseen, when a reused connection fails before any
// byte of the answer arrives. A write may already have taken effect by then (a second create makes a second
// object), so only a read may go again. The hook runs each time a request is about to be sent.
struct Sendings {
  bool resendable;
  int count = 0;
};

int OnPrerequest(void* user, char*, char*, int, int) {
  auto* s = static_cast<Sendings*>(user);
  return ++s->count > 1 && !s->resendable ? CURL_PREREQFUNC_ABORT : CURL_PREREQFUNC_OK;
}

size_t OnBody(char* data, size_t size, size_t count, void* user) {
  static_cast<Response*>(user)->body.append(data, size * count);
  return size * count;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n')) {
    s.remove_suffix(1);
  }
  return s;
}

// Called once per header line. A status line starts a new answer: interim answers (100 Continue, a proxy's
// CONNECT) leave nothing behind.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
  auto* r = static_cast<Response*>(user);
  std::string_view line = Trim(std::string_view(data, size * count));
  if (line.starts_with("HTTP/")) {
    r->headers = Headers();
    auto sp = line.find(' ');
    // From "HTTP/1.1 404 Not Found" proto becomes HTTP/1.1 and reason Not Found; without a second
    // blank, as in "HTTP/2 200", reason is empty. The status number is read from libcurl in
    // RoundTrip.
    r->proto = std::string(line.substr(0, sp));
    if (sp != std::string_view::npos) {
      std::string_view rest = line.substr(sp + 1);
      auto sp2 = rest.find(' ');
      r->reason = sp2 == std::string_view::npos ? "" : std::string(Trim(rest.substr(sp2 + 1)));
    }
  } else if (auto colon = line.find(':'); colon != std::string_view::npos && colon > 0) {
    r->headers.Add(std::string(line.substr(0, colon)), std::string(Trim(line.substr(colon + 1))));
  }
  return size * count;
}

}  // namespace

struct CurlTransport::Handle {
  // Each handle has its own multi stack, so its connection cache (and the keep-alive connections in it) stays
  // with the handle between requests and is never touched by two threads at once.
  CURLM* multi = curl_multi_init();
  CURL* easy = curl_easy_init();
  ~Handle() {
    // The easy handle goes first, the order libcurl asks for; the null checks serve a handle whose
    // creation half failed.
    if (easy != nullptr) curl_easy_cleanup(easy);
    if (multi != nullptr) curl_multi_cleanup(multi);
  }
};

CurlTransport::Options CurlTransport::Options::FromEnvironment() {
  Options o;
  auto env = [](const char* name) -> std::optional<std::string> {
    const char* v = std::getenv(name);
    // A variable set to nothing counts as unset, leaving libcurl's default certificates in force.
    if (v == nullptr || *v == '\0') return std::nullopt;
    return std::string(v);
  };
  o.ca_file = env("SSL_CERT_FILE");
  o.ca_dir = env("SSL_CERT_DIR");
  return o;
}

CurlTransport::CurlTransport() : CurlTransport(Options::FromEnvironment()) {}

CurlTransport::CurlTransport(Options options) : options_(std::move(options)) { GlobalInit(); }

CurlTransport::~CurlTransport() = default;

std::unique_ptr<CurlTransport::Handle> CurlTransport::Acquire() const {
  {
    std::lock_guard lock(mutex_);
    if (!idle_.empty()) {
      // The handle returned last is taken first, as its connections are the likeliest to be still
      // open.
      auto h = std::move(idle_.back());
      idle_.pop_back();
      return h;
    }
  }
  auto h = std::make_unique<Handle>();
  if (h->multi == nullptr || h->easy == nullptr) return nullptr;
  return h;
}

void CurlTransport::Release(std::unique_ptr<Handle> handle) const {
  std::lock_guard lock(mutex_);
  // A handle beyond the limit is destroyed with the parameter, after the lock has been let go.
  if (idle_.size() < kMaxIdleHandles) idle_.push_back(std::move(handle));
}

Status ValidateRequest(const Request& request) {
  if (!IsToken(request.method)) return Fail(fmt::format("invalid method {:?}", request.method));
  if (!request.url.starts_with("https://") && !request.url.starts_with("http://")) {
    return Fail("invalid url: scheme must be http or https");
  }
  // The cast matters where char is signed: bytes from 0x80 up would be negative and count as
  // control characters.
  if (std::ranges::any_of(request.url,
                          [](char c) { return static_cast<unsigned char>(c) <= 0x20 || c == 0x7f; })) {
    return Fail("invalid url: contains a blank or a control character");
  }
  for (const auto& f : request.headers) {
    if (!IsToken(f.name)) return Fail(fmt::format("invalid header name {:?}", f.name));
    // The explicit length puts the NUL itself into the search set. A line break let through here
    // would start a new header line in the request.
    if (f.value.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) {
      return Fail(fmt::format("invalid header value for {:?}: contains a line break or NUL", f.name));
    }
  }
  return {};
}

Result<Response> CurlTransport::RoundTrip(Request request) const {
  if (auto ok = ValidateRequest(request); !ok) return Fail(ok.error());
  if (auto done = request.context.Err()) return Fail(*done);

  auto handle = Acquire();
  if (!handle) return Fail("cannot create a libcurl handle");
  CURL* e = handle->easy;
  curl_easy_reset(e);

  Response response;
  char errbuf[CURL_ERROR_SIZE] = {};
  CurlSlist headers;
  for (const auto& f : request.headers) {
    headers.Append(f.value.empty() ? f.name + ";" : f.name + ": " + f.value);
  }
  // libcurl adds these on its own; the request says exactly which headers go out.
  if (!request.headers.Has("Accept")) headers.Append("Accept:");
  if (!request.headers.Has("Content-Type")) headers.Append("Content-Type:");
  headers.Append("Expect:");

  curl_easy_setopt(e, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(e, CURLOPT_PATH_AS_IS, 1L);
  curl_easy_setopt(e, CURLOPT_TCP_KEEPALIVE, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  if (options_.ca_file) curl_easy_setopt(e, CURLOPT_CAINFO, options_.ca_file->c_str());
  if (options_.ca_dir) curl_easy_setopt(e, CURLOPT_CAPATH, options_.ca_dir->c_str());
  curl_easy_setopt(e, CURLOPT_HTTPHEADER, headers.list);
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, OnBody);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, &response);
  curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, OnHeader);
  curl_easy_setopt(e, CURLOPT_HEADERDATA, &response);
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, errbuf);
  Sendings sendings{.resendable = request.method == "GET" || request.method == "HEAD"};
  curl_easy_setopt(e, CURLOPT_PREREQFUNCTION, OnPrerequest);
  curl_easy_setopt(e, CURLOPT_PREREQDATA, &sendings);

  const std::string& m = request.method;
  if (m == "GET" && request.body.empty()) {
    curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
  } else if (m == "HEAD") {
    curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
  } else {
    curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, m.c_str());
    // Methods that carry a body send "Content-Length: 0" when it is empty.
    if (!request.body.empty() || m == "POST" || m == "PUT" || m == "PATCH") {
      curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
      curl_easy_setopt(e, CURLOPT_POSTFIELDS, request.body.data());
    }
  }

  const Context& ctx = request.context;
  const auto deadline = ctx.Deadline();
  curl_multi_add_handle(handle->multi, e);
  std::optional<CURLcode> result;
  std::optional<Error> failure;
  for (;;) {
    int running = 0;
    if (CURLMcode mc = curl_multi_perform(handle->multi, &running); mc != CURLM_OK) {
      failure = Error(fmt::format("libcurl: {}", curl_multi_strerror(mc)));
      break;
    }
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(handle->multi, &left)) {
      if (msg->msg == CURLMSG_DONE) result = msg->data.result;
    }
    if (result || running == 0) break;
    if (auto done = ctx.Err()) {
      failure = std::move(done);
      break;
    }
    int wait = kPollMillis;
    if (deadline) {
      auto ms = std::chrono::ceil<std::chrono::milliseconds>(*deadline - Context::Clock::now()).count();
      wait = static_cast<int>(std::clamp<long long>(ms, 0, kPollMillis));
    }
    curl_multi_poll(handle->multi, nullptr, 0, wait, nullptr);
  }
  long status = 0;
  curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &status);
  curl_multi_remove_handle(handle->multi, e);
  Release(std::move(handle));

  if (failure) return Fail(*failure);
  if (!result) return Fail("transfer ended without a result");
  if (*result == CURLE_ABORTED_BY_CALLBACK && sendings.count > 1) {
    return Fail(fmt::format("the connection failed before any answer arrived; {} is not sent twice", m));
  }
  if (*result != CURLE_OK) {
    std::string text = errbuf[0] != '\0' ? std::string(errbuf) : std::string(curl_easy_strerror(*result));
    return Fail(LowerFirstLetter(std::move(text)));
  }
  response.status = static_cast<int>(status);
  return response;
}

}  // namespace sdk::http
