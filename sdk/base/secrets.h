// The one list of secret-bearing names. Every place that renders data for people (the HTTP debug log, the
// REST runtime's dump, rendered records, error texts) masks the values of these keys.
#pragma once

#include <array>
#include <string_view>

namespace sdk {

// The text shown in place of a secret value.
inline constexpr std::string_view kMasked = "********";

// JSON keys of API records and form fields of the token exchange whose values are secret. A virtual
// machine's user data (base64 of a text that may carry passwords) counts: plans hide it too.
inline constexpr std::array<std::string_view, 11> kSecretKeys = {
    "password",      "secretValue", "secretKey",    "initialPassword", "client_secret", "access_token",
    "refresh_token", "id_token",    "clientSecret", "email",           "userData",
};

// Header names whose values are never shown.
inline constexpr std::array<std::string_view, 3> kSecretHeaders = {"Authorization", "Proxy-Authorization",
                                                                   "Cookie"};

// Exact match, then ASCII case-insensitive.
constexpr bool IsSecretKey(std::string_view key) {
  auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
  for (auto k : kSecretKeys) {
    if (k.size() != key.size()) continue;
    bool same = true;
    for (size_t i = 0; i < k.size() && same; ++i) same = lower(k[i]) == lower(key[i]);
    if (same) return true;
  }
  return false;
}

constexpr bool IsSecretHeader(std::string_view name) {
  auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
  for (auto h : kSecretHeaders) {
    if (h.size() != name.size()) continue;
    bool same = true;
    for (size_t i = 0; i < h.size() && same; ++i) same = lower(h[i]) == lower(name[i]);
    if (same) return true;
  }
  return false;
}

}  // namespace sdk
