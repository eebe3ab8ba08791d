/*
 * Builds diagnostics and gathers them in lists; FromError turns a failed Result's error into one,
 * and HasError ignores warnings, so a list of warnings alone is no failure.
 */
#include "sdk/schema/diagnostics.h"

#include <algorithm>

namespace sdk::schema {

Diagnostic ErrorDiagnostic(std::string summary, cty::Path attribute) {
  return {Severity::Error, std::move(summary), {}, std::move(attribute)};
}

Diagnostic WarningDiagnostic(std::string summary, cty::Path attribute) {
  return {Severity::Warning, std::move(summary), {}, std::move(attribute)};
}

Diagnostic FromError(const Error& e) {
  const auto* at = e.Find<cty::PathDetail>();
  return ErrorDiagnostic(e.message(), at ? at->path : cty::Path());
}

bool HasError(const Diagnostics& diags) {
  return std::any_of(diags.begin(), diags.end(),
                     [](const Diagnostic& d) { return d.severity == Severity::Error; });
}

void Append(Diagnostics& to, Diagnostics from) {
  // The parameter is the function's own copy, so its elements can be moved out.
  to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

}  // namespace sdk::schema
