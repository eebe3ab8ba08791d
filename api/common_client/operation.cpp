#include "api/common_client/operation.h"

#include "sdk/rest/api_error.h"

namespace common_client {

FormatsRef DefaultFormats() { return FormatsRef(FormatsRef(), &sdk::openapi::Formats::Default()); }

sdk::Error UnexpectedSuccess(std::any answer, const std::string& payload_rendering, int code) {
  return sdk::rest::NewAPIError(std::string(sdk::rest::kUnexpectedSuccess), std::move(answer),
                                "{\"Payload\":" + payload_rendering + "}", code);
}

}  // namespace common_client
