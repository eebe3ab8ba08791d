// Provider settings as the configure hook receives them, and the configuration they give.
#pragma once

#include <map>
#include <string>

#include "provider/provider.h"

namespace provider_test {

using Settings = std::map<std::string, std::string>;

// Settings left out of `s` reach the hook as empty text, as the framework hands an unset setting.
inline sdk::schema::ConfigureResult Configure(const Settings& s,
                                              std::string_view terraform_version = "1.7.0") {
  static const sdk::schema::SchemaMap schema = provider::Provider().schema;
  sdk::cty::ValueMap values;
  for (const auto& [key, ignored] : schema) {
    auto it = s.find(key);
    values.emplace(key, it != s.end() ? sdk::cty::StringVal(it->second) : sdk::cty::StringVal(""));
  }
  sdk::schema::ResourceData data(schema, sdk::cty::ObjectVal(std::move(values)));
  return provider::configureProvider(data, terraform_version);
}

// The one diagnostic's summary, or "" when configuration succeeded.
inline std::string ConfigureError(const Settings& s) {
  auto result = Configure(s);
  if (result.diagnostics.empty()) return "";
  return result.diagnostics.size() == 1 ? result.diagnostics[0].summary : "more than one diagnostic";
}

}  // namespace provider_test
