/*
 * Shapes step failures into diagnostics and finds the configuration for a step. Configured gives
 * null both for a foreign meta value and for a Config without its brenvoss root, so callers need
 * one check.
 */
#include "provider/step_results.h"

#include <fmt/format.h>

#include "provider/errors.h"
#include "provider/provider.h"

namespace provider::steps {

sdk::schema::Diagnostics Failure(std::string message) {
  return {sdk::schema::ErrorDiagnostic(std::move(message))};
}

sdk::schema::Diagnostics Failed(std::string_view action, const sdk::Error& error) {
  return Failure(fmt::format("{}: {}", action, NewCorvellanError(error).message()));
}

const Config* Configured(const sdk::schema::Meta& meta) {
  const Config* config = ConfigFromMeta(meta);
  // The configure hook builds every client root together.
  return config != nullptr && config->brenvoss ? config : nullptr;
}

}  // namespace provider::steps
