// Requests and answers rendered for people: start line, headers and body, with every secret masked.
#pragma once

#include <string>
#include <string_view>

#include "sdk/http/message.h"

namespace sdk::http {

struct DumpStyle {
  std::string_view line_end = "\r\n";
  bool pretty_json = false;  // a JSON body is pretty-printed; any other body is shown as it is (masked)
  bool body = true;          // false leaves the body out
};

// "POST /path?query HTTP/1.1", a Host line, the headers, a blank line and the body. Values of secret headers
// (Authorization, ...) and of secret members in the body are masked.
std::string DumpRequest(const Request& request, const DumpStyle& style);
// "HTTP/1.1 200 OK", the headers, a blank line and the body, masked the same way.
std::string DumpResponse(const Response& response, const DumpStyle& style);

// The host part and the path-and-query part of an absolute URL.
struct UrlParts {
  std::string_view scheme;
  std::string_view host;
  std::string_view target;  // "/" when the URL has no path
};
UrlParts SplitUrl(std::string_view url);

}  // namespace sdk::http
