#include "sdk/http/mask.h"

#include <nlohmann/json.hpp>

#include "sdk/base/secrets.h"

namespace sdk::http {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

size_t SkipSpace(std::string_view s, size_t i) {
  while (i < s.size() && IsSpace(s[i])) ++i;
  return i;
}

// `i` is at an opening quote; returns the index just past the closing one (or the end of an unterminated
// text).
size_t StringEnd(std::string_view s, size_t i) {
  for (++i; i < s.size(); ++i) {
    if (s[i] == '\\') {
      ++i;
    } else if (s[i] == '"') {
      return i + 1;
    }
  }
  return s.size();
}

// The end of the value that starts at `i`: a string, a nested object or array, or a scalar.
size_t ValueEnd(std::string_view s, size_t i) {
  if (i >= s.size()) return i;
  if (s[i] == '"') return StringEnd(s, i);
  if (s[i] == '{' || s[i] == '[') {
    int depth = 0;
    while (i < s.size()) {
      char c = s[i];
      if (c == '"') {
        i = StringEnd(s, i);
        continue;
      }
      if (c == '{' || c == '[') ++depth;
      if ((c == '}' || c == ']') && --depth == 0) return i + 1;
      ++i;
    }
    return i;
  }
  while (i < s.size() && !IsSpace(s[i]) && s[i] != ',' && s[i] != '}' && s[i] != ']') ++i;
  return i;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The text between the quotes with its escapes resolved (enough to recognise a key spelt with \u escapes).
std::string Unescape(std::string_view quoted) {
  std::string out;
  std::string_view s = quoted.substr(1, quoted.size() >= 2 ? quoted.size() - 2 : 0);
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\\' || i + 1 >= s.size()) {
      out.push_back(s[i]);
      continue;
    }
    char e = s[++i];
    if (e == 'u' && i + 4 < s.size()) {
      int v = 0;
      for (size_t k = 1; k <= 4 && v >= 0; ++k) {
        int h = HexValue(s[i + k]);
        v = h < 0 ? -1 : v * 16 + h;
      }
      if (v >= 0) {
        out.push_back(v < 0x80 ? static_cast<char>(v) : '?');
        i += 4;
        continue;
      }
    }
    out.push_back(e);
  }
  return out;
}

// Pretty printing recurses once per level of nesting; a hostile answer must not be able to exhaust the stack.
constexpr int kMaxPrettyDepth = 256;

bool NestedDeeperThan(std::string_view s, int limit) {
  int depth = 0;
  for (size_t i = 0; i < s.size();) {
    char c = s[i];
    if (c == '"') {
      i = StringEnd(s, i);
      continue;
    }
    if ((c == '{' || c == '[') && ++depth > limit) return true;
    if (c == '}' || c == ']') --depth;
    ++i;
  }
  return false;
}

}  // namespace

std::string MaskSecrets(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    if (s[i] != '"') {
      out.push_back(s[i++]);
      continue;
    }
    size_t end = StringEnd(s, i);
    std::string_view token = s.substr(i, end - i);
    out.append(token);
    size_t colon = SkipSpace(s, end);
    i = end;
    if (colon >= s.size() || s[colon] != ':' || !IsSecretKey(Unescape(token))) continue;
    size_t value = SkipSpace(s, colon + 1);
    out.append(s.substr(end, value - end));
    size_t value_end = ValueEnd(s, value);
    std::string_view v = s.substr(value, value_end - value);
    if (v == "null" || v == "\"\"" || v.empty()) {
      out.append(v);
    } else {
      out.push_back('"');
      out.append(kMasked);
      out.push_back('"');
    }
    i = value_end;
  }
  return out;
}

std::optional<std::string> PrettyMaskedJSON(std::string_view text) {
  std::string masked = MaskSecrets(text);
  if (NestedDeeperThan(masked, kMaxPrettyDepth)) return std::nullopt;
  auto j = nlohmann::json::parse(masked, nullptr, /*allow_exceptions=*/false);
  if (j.is_discarded()) return std::nullopt;
  return j.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace sdk::http
