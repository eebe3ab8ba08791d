/*
 * Builds the error results the resource steps return, each a list of exactly one error diagnostic,
 * so a step can hand it straight back.
 */
#include "provider/common/resource_steps.h"

#include <fmt/format.h>

#include "provider/errors.h"

namespace provider {

sdk::schema::Diagnostics StepError(std::string message) {
  return {sdk::schema::ErrorDiagnostic(std::move(message))};
}

sdk::schema::Diagnostics CallError(std::string_view action, const sdk::Error& error) {
  return StepError(fmt::format("{}: {}", action, NewCorvellanError(error).message()));
}

sdk::schema::Diagnostics AnswerWithoutID(std::string_view action, std::string_view record) {
  return StepError(fmt::format("{}: the answer holds no {} ID", action, record));
}

// Any purpose but Update reads as "created", Refresh included; GoneOrFailed handles a refresh
// before it asks for this text.
std::string UnreadAfterWrite(std::string_view what, ReadFor purpose) {
  return fmt::format("the {} was {} but could not be read back", what,
                     purpose == ReadFor::Update ? "updated" : "created");
}

}  // namespace provider
