/*
 * Renders requests and answers as text, masking secret header values and secret body members on
 * the way. Both dump functions build one string in wire order: start line, headers, an empty line,
 * then the body. The request side first cuts its URL with SplitUrl, since the target belongs in
 * the start line and the host in the Host line.
 */
#include "sdk/http/dump.h"

#include <fmt/format.h>

#include "sdk/base/secrets.h"
#include "sdk/http/mask.h"

namespace sdk::http {
namespace {

void AppendHeaders(std::string& out, const Headers& headers, std::string_view eol) {
  for (const auto& f : headers) {
    out += fmt::format("{}: {}{}", f.name, IsSecretHeader(f.name) ? kMasked : std::string_view(f.value), eol);
  }
}

void AppendBody(std::string& out, std::string_view body, const DumpStyle& style) {
  if (!style.body || body.empty()) return;
  if (style.pretty_json) {
    // PrettyMaskedJSON masks before it prints. When it yields nothing (not JSON, or nested too
    // deep), the body falls through to MaskSecrets below, so both ways out are masked.
    if (auto pretty = PrettyMaskedJSON(body)) {
      out += *pretty;
      return;
    }
  }
  out += MaskSecrets(body);
}

}  // namespace

// The parts are views into `url`, which must outlive them. Without "://" the scheme stays empty
// and the text is read as a host from its start.
UrlParts SplitUrl(std::string_view url) {
  UrlParts p;
  auto scheme_end = url.find("://");
  std::string_view rest = url;
  if (scheme_end != std::string_view::npos) {
    p.scheme = url.substr(0, scheme_end);
    rest = url.substr(scheme_end + 3);
  }
  auto slash = rest.find_first_of("/?");
  p.host = rest.substr(0, slash);
  p.target = slash == std::string_view::npos ? std::string_view("/") : rest.substr(slash);
  return p;
}

std::string DumpRequest(const Request& request, const DumpStyle& style) {
  UrlParts url = SplitUrl(request.url);
  std::string out = fmt::format("{} {} HTTP/1.1{}", request.method, url.target, style.line_end);
  // A Host header set by the caller is printed with the other headers, so adding one here would
  // show it twice.
  if (!request.headers.Has("Host")) out += fmt::format("Host: {}{}", url.host, style.line_end);
  AppendHeaders(out, request.headers, style.line_end);
  out += style.line_end;
  AppendBody(out, request.body, style);
  return out;
}

std::string DumpResponse(const Response& response, const DumpStyle& style) {
  std::string out = fmt::format("{} {}", response.proto, response.status);
  if (!response.reason.empty()) out += " " + response.reason;
  out += style.line_end;
  AppendHeaders(out, response.headers, style.line_end);
  out += style.line_end;
  AppendBody(out, response.body, style);
  return out;
}

}  // namespace sdk::http
