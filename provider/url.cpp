/*
 * Splits a URL text into scheme, host and decoded path. ParseURL cuts off the fragment and passes
 * the rest to ParseWithoutFragment, which takes off the scheme, then the query, then the
 * authority, and decodes what remains as the path. User information and fragment are checked but
 * not returned; the query is dropped unchecked. The inner functions return bare reasons, and
 * ParseURL alone adds the redacted URL text to them.
 */
#include "provider/url.h"

#include <fmt/format.h>

#include <algorithm>

#include "sdk/openapi/quote.h"

namespace provider {
namespace {

using sdk::openapi::QuoteText;

// Names the piece being decoded. Unescape applies stricter rules to Host and treats the other
// three alike.
enum class Part { Host, Path, Fragment, UserInfo };

bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
// Expects a character that IsHex accepted; anything else gives a meaningless number.
int Unhex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return c - 'A' + 10;
}
bool IsAlnum(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// Characters a host may hold as they are (sub-delimiters, ":" and the brackets of IPv6 literals included).
bool HostChar(char c) {
  return IsAlnum(c) || std::string_view("-_.~!$&'()*+,;=:[]<>\"").find(c) != std::string_view::npos ||
         static_cast<unsigned char>(c) >= 0x80;
}

// Decodes percent escapes; in a host, only escapes of bytes from 0x80 up (and "%25") are allowed.
sdk::Result<std::string> Unescape(std::string_view s, Part part) {
  std::string out;
  for (size_t i = 0; i < s.size();) {
    if (s[i] == '%') {
      // Needs two hex digits after the "%", so "%4" at the end of the text fails here before
      // anything is read past it.
      if (i + 2 >= s.size() || !IsHex(s[i + 1]) || !IsHex(s[i + 2])) {
        return sdk::Fail("invalid URL escape " + QuoteText(s.substr(i, 3)));
      }
      // A first digit below 8 means a byte below 0x80: "%41" is refused in a host, while "%C3"
      // passes.
      if (part == Part::Host && Unhex(s[i + 1]) < 8 && s.substr(i, 3) != "%25") {
        return sdk::Fail("invalid URL escape " + QuoteText(s.substr(i, 3)));
      }
      // For "%2F" this is 2 * 16 + 15 = 47, the "/" character.
      out += static_cast<char>(Unhex(s[i + 1]) * 16 + Unhex(s[i + 2]));
      i += 3;
      continue;
    }
    if (part == Part::Host && !HostChar(s[i])) {
      return sdk::Fail("invalid character " + QuoteText(s.substr(i, 1)) + " in host name");
    }
    out += s[i++];
  }
  return out;
}

// Empty, or ":" followed by decimal digits only.
bool ValidOptionalPort(std::string_view port) {
  if (port.empty()) return true;
  if (port[0] != ':') return false;
  // A lone ":" passes too, because all_of holds for an empty range.
  return std::all_of(port.begin() + 1, port.end(), [](char c) { return c >= '0' && c <= '9'; });
}

sdk::Result<std::string> ParseHost(std::string_view host) {
  size_t port_at = std::string_view::npos;
  // An IPv6 literal has colons of its own, so its port can only start after the closing bracket:
  // "[::1]:8080" gives ":8080". Without brackets the last colon starts the port.
  if (host.starts_with('[')) {
    const size_t close = host.rfind(']');
    if (close == std::string_view::npos) return sdk::Fail("missing ']' in host");
    port_at = close + 1;
  } else {
    port_at = host.rfind(':');
  }
  if (port_at != std::string_view::npos && !ValidOptionalPort(host.substr(port_at))) {
    return sdk::Fail(fmt::format("invalid port {} after host", QuoteText(host.substr(port_at))));
  }
  return Unescape(host, Part::Host);
}

bool ValidUserInfo(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) {
    return IsAlnum(c) || std::string_view("-._:~!$&'()*+,;=%@").find(c) != std::string_view::npos;
  });
}

sdk::Result<std::string> ParseAuthority(std::string_view authority) {
  // The last "@" separates the host, since the user information may itself contain "@".
  const size_t at = authority.rfind('@');
  auto host = ParseHost(at == std::string_view::npos ? authority : authority.substr(at + 1));
  if (!host || at == std::string_view::npos) return host;
  const std::string_view user_info = authority.substr(0, at);
  if (!ValidUserInfo(user_info)) return sdk::Fail("net/url: invalid userinfo");
  // Decoded only to find bad escapes; the decoded text is thrown away.
  if (auto decoded = Unescape(user_info, Part::UserInfo); !decoded) return sdk::Fail(decoded.error());
  return host;
}

// The scheme and the rest; no scheme when the text does not start with letters (then letters, digits, "+-.")
// followed by ":".
sdk::Result<std::pair<std::string_view, std::string_view>> SplitScheme(std::string_view s) {
  for (size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) continue;
    if ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.') {
      if (i == 0) break;
      continue;
    }
    if (c == ':') {
      if (i == 0) return sdk::Fail("missing protocol scheme");
      return std::pair{s.substr(0, i), s.substr(i + 1)};
    }
    break;
  }
  return std::pair{std::string_view(), s};
}

sdk::Result<URL> ParseWithoutFragment(std::string_view text) {
  if (std::any_of(text.begin(), text.end(),
                  [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; })) {
    return sdk::Fail("net/url: invalid control character in URL");
  }
  URL url;
  if (text.empty() || text == "*") {
    url.path = text;
    return url;
  }
  auto split = SplitScheme(text);
  if (!split) return sdk::Fail(split.error());
  auto [scheme, rest] = *split;
  url.scheme = scheme;
  std::ranges::transform(url.scheme, url.scheme.begin(),
                         [](char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; });

  if (rest.ends_with('?') && std::ranges::count(rest, '?') == 1) {
    rest.remove_suffix(1);
  } else if (size_t q = rest.find('?'); q != std::string_view::npos) {
    rest = rest.substr(0, q);
  }
  if (!rest.starts_with('/')) {
    if (!url.scheme.empty()) return url;  // an opaque URL ("mailto:x") has no host
    if (rest.substr(0, rest.find('/')).find(':') != std::string_view::npos) {
      return sdk::Fail("first path segment in URL cannot contain colon");
    }
  }
  if (rest.starts_with("//") && (!url.scheme.empty() || !rest.starts_with("///"))) {
    std::string_view authority = rest.substr(2);
    rest = {};
    if (size_t slash = authority.find('/'); slash != std::string_view::npos) {
      rest = authority.substr(slash);
      authority = authority.substr(0, slash);
    }
    auto host = ParseAuthority(authority);
    if (!host) return sdk::Fail(host.error());
    url.host = std::move(*host);
  }
  auto path = Unescape(rest, Part::Path);
  if (!path) return sdk::Fail(path.error());
  url.path = std::move(*path);
  return url;
}

// The URL as error texts show it: a password in the user information is replaced by "xxxxx".
std::string Redacted(std::string_view text) {
  std::string out(text);
  const size_t scheme_end = out.find("://");
  const size_t authority = scheme_end == std::string::npos ? 0 : scheme_end + 3;
  const size_t authority_end = out.find_first_of("/?#", authority);
  // Searches backwards from the end of the authority, so an "@" in the path is not taken for the
  // end of the user information.
  const size_t at = out.rfind('@', authority_end == std::string::npos ? std::string::npos : authority_end);
  if (at == std::string::npos || at < authority) return out;
  const size_t colon = out.find(':', authority);
  if (colon == std::string::npos || colon > at) return out;
  return out.replace(colon + 1, at - colon - 1, "xxxxx");
}

}  // namespace

sdk::Result<URL> ParseURL(std::string_view text) {
  const size_t hash = text.find('#');
  const std::string_view before = text.substr(0, hash);
  auto url = ParseWithoutFragment(before);
  if (!url) return sdk::Fail(fmt::format("parse {}: {}", QuoteText(Redacted(before)), url.error().message()));
  if (hash != std::string_view::npos) {
    // The fragment can only make the parse fail, through a bad escape; a good one changes nothing
    // in the result.
    if (auto fragment = Unescape(text.substr(hash + 1), Part::Fragment); !fragment) {
      return sdk::Fail(fmt::format("parse {}: {}", QuoteText(Redacted(text)), fragment.error().message()));
    }
  }
  return url;
}

}  // namespace provider
