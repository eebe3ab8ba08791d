/*
 * Builds errors that carry a readable text and, for callers that inspect them, the typed answer.
 */
#include "sdk/rest/api_error.h"

#include <fmt/format.h>

#include "sdk/http/mask.h"
#include "sdk/rest/response.h"

namespace sdk::rest {

Error NewAPIError(std::string operation_name, std::any response, std::string response_json, int code) {
  // Formatted before the moves below empty its inputs; only this text is masked, while the detail
  // keeps the JSON unchanged.
  std::string text =
      fmt::format("{} (status {}): {}", operation_name, code, http::MaskSecrets(response_json));
  return Error(std::move(text))
      .With(APIError{std::move(operation_name), std::move(response), std::move(response_json), code});
}

Error NewAPIError(std::string operation_name, const ClientResponse& response) {
  return NewAPIError(std::move(operation_name), response, "{}", response.Code());
}

}  // namespace sdk::rest
