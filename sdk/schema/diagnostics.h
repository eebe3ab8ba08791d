// Diagnostics: what the provider tells the host about a problem, optionally pointing at one attribute.
#pragma once

#include <string>
#include <vector>

#include "sdk/base/error.h"
#include "sdk/cty/path.h"

namespace sdk::schema {

enum class Severity { Error, Warning };

struct Diagnostic {
  Severity severity = Severity::Error;
  std::string summary;
  std::string detail;
  cty::Path attribute;  // empty: the whole block
};

using Diagnostics = std::vector<Diagnostic>;

Diagnostic ErrorDiagnostic(std::string summary, cty::Path attribute = {});
Diagnostic WarningDiagnostic(std::string summary, cty::Path attribute = {});
// One error diagnostic whose summary is the error's whole text; its attribute is the error's PathDetail, if
// any.
Diagnostic FromError(const Error& e);

bool HasError(const Diagnostics& diags);
void Append(Diagnostics& to, Diagnostics from);

}  // namespace sdk::schema
