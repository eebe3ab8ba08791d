#include "provider/validation.h"

#include <fmt/format.h>

#include "provider/cidr.h"
#include "sdk/openapi/quote.h"

namespace provider {

sdk::schema::Diagnostics validateSubnet(const sdk::cty::Value& value, const sdk::cty::Path&) {
  const std::string& text = value.AsString();
  if (auto parsed = ParseCIDR(text); !parsed) {
    return {sdk::schema::ErrorDiagnostic(
        fmt::format("could not parse '{}' as a valid CIDR: {}", text, parsed.error().message()))};
  }
  return {};
}

sdk::schema::Diagnostics validateObjectStorageBucketVisibility(const sdk::cty::Value& value,
                                                               const sdk::cty::Path& path) {
  const std::string& text = value.AsString();
  if (text == "PRIVATE" || text == "PUBLIC") return {};
  return {sdk::schema::ErrorDiagnostic(fmt::format("{} must be either PRIVATE or PUBLIC got {}",
                                                   sdk::openapi::QuoteText(path.ToString()),
                                                   sdk::openapi::QuoteText(text)))};
}

sdk::schema::Diagnostics validateAllocationSlug(const sdk::cty::Value& value, const sdk::cty::Path& path) {
  const std::string& text = value.AsString();
  if (text.find('/') == std::string::npos) return {};
  return {sdk::schema::ErrorDiagnostic(fmt::format(
      "{} must not contain \"/\", which separates the stack from the slug in the resource ID: got {}",
      sdk::openapi::QuoteText(path.ToString()), sdk::openapi::QuoteText(text)))};
}

}  // namespace provider
