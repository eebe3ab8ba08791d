// The runtime's API error: an answer the operation's contract does not cover.
#pragma once

#include <any>
#include <string>
#include <string_view>

#include "sdk/base/error.h"

namespace sdk::rest {

class ClientResponse;

// The operation name of the error for a success-class status that the operation does not document.
inline constexpr std::string_view kUnexpectedSuccess =
    "unexpected success response: content available as default response in error";
// The operation name of the error for a status that an operation without a catch-all answer does not
// document.
inline constexpr std::string_view kUndocumentedStatus =
    "response status code does not match any response statuses defined for this endpoint in the swagger spec";

// The typed detail of the error.
struct APIError {
  std::string operation_name;
  std::any response;          // the answer value (a catch-all answer record, or the raw ClientResponse)
  std::string response_json;  // its JSON text
  int code = 0;
};

// An error whose text is "<operation name> (status <code>): <response JSON>", secrets in the JSON masked.
Error NewAPIError(std::string operation_name, std::any response, std::string response_json, int code);
// The same for the raw answer, which has no public fields: its JSON text is "{}".
Error NewAPIError(std::string operation_name, const ClientResponse& response);

}  // namespace sdk::rest
