// What every resource step shares: the configuration it runs with, the one error diagnostic it reports a
// failure as, and the test for an object the platform no longer knows.
#pragma once

#include <string>
#include <string_view>

#include "provider/config.h"
#include "sdk/base/error.h"
#include "sdk/schema/diagnostics.h"
#include "sdk/schema/schema.h"

namespace provider::steps {

// One error diagnostic whose summary is the whole message.
sdk::schema::Diagnostics Failure(std::string message);

// A failed API call: the action, then the error as the translation puts it.
sdk::schema::Diagnostics Failed(std::string_view action, const sdk::Error& error);

// Whether a call failed with a 404: only the catch-all answer carries a status code, so transport failures
// and the 401 and 500 answers never count as a missing object.
template <class DefaultAnswer>
bool NotFound(const sdk::Error& error) {
  const auto* answer = error.Find<DefaultAnswer>();
  return answer != nullptr && answer->Code() == 404;
}

// The configuration the configure hook made, or null when the provider was never configured.
const Config* Configured(const sdk::schema::Meta& meta);

// Runs a step with the provider's configuration; the framework hands every step the meta value that the
// configure hook made, so anything else means the provider was never configured.
template <class Step>
sdk::schema::Diagnostics WithConfig(const sdk::schema::Meta& meta, Step step) {
  const Config* config = Configured(meta);
  if (config == nullptr) return Failure("the provider is not configured");
  return step(*config);
}

}  // namespace provider::steps
