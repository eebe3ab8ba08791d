/*
 * Builds the error diagnostics of failed steps: Failed puts the action before the translated API
 * error and passes the text to Failure.
 */
#include "provider/resource_steps.h"

#include <fmt/format.h>

#include <utility>

#include "provider/errors.h"

namespace provider {

sdk::schema::Diagnostics Failure(std::string message) {
  return {sdk::schema::ErrorDiagnostic(std::move(message))};
}

sdk::schema::Diagnostics Failed(std::string_view action, const sdk::Error& error) {
  return Failure(fmt::format("{}: {}", action, NewCorvellanError(error).message()));
}

}  // namespace provider
