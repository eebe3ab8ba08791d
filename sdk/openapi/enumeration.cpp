/*
 * Reads an enumeration's allowed values from a JSON array literal and checks texts against them.
 * The static list in Enumeration is filled through LoadAllowedValues, and its Validate passes that
 * list to CheckMembership.
 */
#include "sdk/openapi/enumeration.h"

#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

namespace sdk::openapi {

sdk::Result<std::vector<std::string>> ParseAllowedValues(std::string_view json_array) {
  // The false argument turns parse exceptions off; bad JSON comes back as a discarded value
  // instead.
  const auto parsed = nlohmann::json::parse(json_array, nullptr, false);
  if (parsed.is_discarded()) return sdk::Fail("allowed values are not valid JSON");
  if (!parsed.is_array()) return sdk::Fail("allowed values are not a JSON array");
  std::vector<std::string> values;
  for (const auto& v : parsed) {
    if (!v.is_string()) return sdk::Fail(fmt::format("allowed value {} is not a string", v.dump()));
    values.push_back(v.get<std::string>());
  }
  return values;
}

std::vector<std::string> LoadAllowedValues(std::string_view enumeration, std::string_view json_array) {
  auto values = ParseAllowedValues(json_array);
  if (!values) {
    // A string_view need not end in NUL, so the name is printed with an explicit length.
    std::fprintf(stderr, "fatal: enumeration %.*s: %s\n", static_cast<int>(enumeration.size()),
                 enumeration.data(), values.error().message().c_str());
    std::exit(1);
  }
  return std::move(*values);
}

std::optional<ValidationError> CheckMembership(const std::string& value,
                                               const std::vector<std::string>& allowed) {
  for (const auto& a : allowed) {
    if (a == value) return std::nullopt;
  }
  return ValidationError::Enum("", "body", value, allowed);
}

}  // namespace sdk::openapi
