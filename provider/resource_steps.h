// What the steps of every resource share: the one error diagnostic a failed step hands the host, the
// recognition of an object the platform no longer knows, and the provider configuration a step runs with.
#pragma once

#include <string>
#include <string_view>

#include "provider/provider.h"
#include "sdk/base/error.h"
#include "sdk/schema/diagnostics.h"
#include "sdk/schema/schema.h"

namespace provider {

// One error diagnostic whose summary is the whole message.
sdk::schema::Diagnostics Failure(std::string message);

// A failed API call: the action ("failed to read compute workload"), then the error as NewCorvellanError puts
// it.
sdk::schema::Diagnostics Failed(std::string_view action, const sdk::Error& error);

// Whether a call failed with a 404: only the catch-all answer carries a status code, so transport failures
// and the 401 and 500 answers never count as a missing object.
template <class DefaultAnswer>
bool NotFound(const sdk::Error& error) {
  const auto* answer = error.Find<DefaultAnswer>();
  return answer != nullptr && answer->Code() == 404;
}

// Runs a step with the provider's configuration, whose client root `Root` (&Config::brenvoss, ...) the step
// calls. The framework hands every step the meta value that the configure hook made, so anything else means
// the provider was never configured.
template <auto Root, class Step>
sdk::schema::Diagnostics WithConfig(const sdk::schema::Meta& meta, Step step) {
  const Config* config = ConfigFromMeta(meta);
  if (config == nullptr || !(config->*Root)) return Failure("the provider is not configured");
  return step(*config);
}

}  // namespace provider
