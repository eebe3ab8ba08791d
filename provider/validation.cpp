#include "provider/validation.h"

#include <fmt/format.h>

#include "provider/cidr.h"
#include "sdk/openapi/quote.h"

namespace provider {

sdk::schema::Diagnostics validateSubnet(const sdk::cty::Value& value, const sdk::cty::Path&) {
  const std::string& text = value.AsString();
  // Only the success of the parse counts; the parsed network is not kept.
  if (auto parsed = ParseCIDR(text); !parsed) {
    return {sdk::schema::ErrorDiagnostic(
        fmt::format("could not parse '{}' as a valid CIDR: {}", text, parsed.error().message()))};
  }
  return {};
}

sdk::schema::Diagnostics validateObjectStorageBucketVisibility(const sdk::cty::Value& value,
                                                               const sdk::cty::Path& path) {
  const std::string& text = value.AsString();
  // The comparison is exact, so "private" is refused.
  if (text == "PRIVATE" || text == "PUBLIC") return {};
  return {sdk::schema::ErrorDiagnostic(fmt::format("{} must be either PRIVATE or PUBLIC got {}",
                                                   sdk::openapi::QuoteText(path.ToString()),
                                                   sdk::openapi::QuoteText(text)))};
}

sdk::schema::Diagnostics validateNotEmpty(const sdk::cty::Value& value, const sdk::cty::Path& path) {
  if (!value.AsString().empty()) return {};
  return {sdk::schema::ErrorDiagnostic(
      fmt::format("{} must not be empty", sdk::openapi::QuoteText(path.ToString())))};
}

sdk::schema::Diagnostics validateAllocationSlug(const sdk::cty::Value& value, const sdk::cty::Path& path) {
  if (auto empty = validateNotEmpty(value, path); !empty.empty()) return empty;
  const std::string& text = value.AsString();
  if (text.find('/') == std::string::npos) return {};
  return {sdk::schema::ErrorDiagnostic(fmt::format(
      "{} must not contain \"/\", which separates the stack from the slug in the resource ID: got {}",
      sdk::openapi::QuoteText(path.ToString()), sdk::openapi::QuoteText(text)))};
}

sdk::schema::Diagnostics validateNetworkPolicyProtocol(const sdk::cty::Value& value,
                                                       const sdk::cty::Path& path) {
  for (const sdk::cty::Value& block : value.Elements()) {
    // Such a block has no entries to look at, so it is passed over rather than refused.
    if (block.IsNull() || block.IsUnknown()) continue;
    bool named = false;
    for (const auto& [protocol, blocks] : block.Entries()) {
      // A protocol that is not known yet may well be given.
      named = named || blocks.IsUnknown() || (!blocks.IsNull() && blocks.Length() > 0);
    }
    // A block whose protocols are all null or empty ends the check, so later blocks go unreported
    // until this one is corrected. A value with no blocks never gets here and passes.
    if (!named) {
      return {
          sdk::schema::ErrorDiagnostic(fmt::format("{}: name at least one protocol, or leave the block out",
                                                   sdk::openapi::QuoteText(path.ToString())))};
    }
  }
  return {};
}

}  // namespace provider
