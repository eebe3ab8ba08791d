/*
 * Supplies the non-template parts of Call: the fallback registry and the errors for results that
 * are not the success answer.
 */
#include "api/common_client/operation.h"

#include <fmt/format.h>

#include "sdk/rest/api_error.h"

namespace common_client {

// Aliasing an empty pointer gives a non-null reference that owns nothing, so dropping the last
// copy does not delete the registry.
FormatsRef DefaultFormats() { return FormatsRef(FormatsRef(), &sdk::openapi::Formats::Default()); }

sdk::Error UnexpectedSuccess(std::any answer, const std::string& payload_rendering, int code) {
  return sdk::rest::NewAPIError(std::string(sdk::rest::kUnexpectedSuccess), std::move(answer),
                                "{\"Payload\":" + payload_rendering + "}", code);
}

sdk::Error UnexpectedResult(std::string_view operation_id) {
  return sdk::Error(fmt::format(
      "unexpected success response for {}: API contract not enforced by server. Client expected to get an "
      "error, but got: a result without an answer",
      operation_id));
}

}  // namespace common_client
