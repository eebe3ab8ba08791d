// The one translation of a failed API call into an error a user can read.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sdk/base/error.h"

namespace provider {

// The token endpoint did not know the client (404).
struct InvalidClientIDError {
  std::string Error() const { return "invalid or unknown Corvellan client ID"; }
};

// The token endpoint refused the client's secret (401).
struct InvalidClientSecretError {
  std::string Error() const { return "invalid Corvellan client secret"; }
};

struct fieldViolation {
  std::string description;
  std::string field;
};

// An API error status as one message: status, message, field violations, request ID.
struct APIError {
  int statusCode = 0;
  std::string message;
  std::string requestID;
  std::vector<fieldViolation> fieldViolations;

  // a 400 error was returned from Corvellan: "bad request". The following fields have errors: name: is
  // required, slug: is too long (request ID r1)
  std::string Error() const;
};

// The HTTP status for a gRPC-style status code; 500 for codes outside 0 to 16.
int HTTPStatusFromCode(std::int32_t code);

// A token endpoint refusal of 401 or 404 becomes the credential error; an error answer carrying an API error
// status (of any of the three APIs) with a message becomes an APIError; anything else comes back unchanged.
// The result carries the typed error as a detail (err.Find<APIError>()).
sdk::Error NewCorvellanError(const sdk::Error& err);

}  // namespace provider
