/*
 * Turns the error of a failed API or token call into one with a readable message and a typed
 * detail that callers can look up. NewCorvellanError tests for a token refusal first, then lets
 * FromPayload search for the status type of each API in turn. FromStatus copies the status it
 * finds into an APIError, gathering the request ID and field violations from its details, and
 * APIError::Error composes the text. Where neither route yields a typed error, the caller gets the
 * original back.
 */
#include "provider/errors.h"

#include <fmt/format.h>

#include <string_view>
#include <type_traits>

#include "api/ipam/ipam_models/api_status.h"
#include "api/storage/storage_models/corvellanapi_status.h"
#include "api/workload/workload_models/corvellanapi_status.h"
#include "sdk/log/log.h"
#include "sdk/oauth2/client_credentials.h"

namespace provider {
namespace {

template <class E>
sdk::Error Typed(E e) {
  // The text is taken before `e` is moved into the detail; moving first would leave Error()
  // reading a moved-from object.
  sdk::Error out(e.Error());
  return std::move(out).With(std::move(e));
}

// How the log names each API's service in lines about details that add nothing to the message.
template <class Api>
constexpr std::string_view kServiceName = std::is_same_v<Api, workload_models::Api> ? "workload"
                                          : std::is_same_v<Api, ipam_models::Api>   ? "IPAM"
                                                                                    : "storage";

// The details are walked, and those that add nothing logged, whether or not the status has a message; without
// one the error comes back unchanged.
template <class Api>
std::optional<APIError> FromStatus(const status_family::Status<Api>& status) {
  APIError e{.statusCode = HTTPStatusFromCode(status.Code),
             .message = status.Message,
             .requestID = {},
             .fieldViolations = {}};
  for (const auto& detail : status.Details().value_or(std::vector<status_family::Detail<Api>>{})) {
    std::visit(
        [&]<class K>(const K& kind) {
          if constexpr (std::is_same_v<K, status_family::RequestInfo<Api>>) {
            // A later request ID replaces an earlier one, whereas the violations of several
            // BadRequest details add up.
            e.requestID = kind.RequestID;
          } else if constexpr (std::is_same_v<K, status_family::BadRequest<Api>>) {
            for (const auto& v : kind.FieldViolations.value_or(
                     std::vector<std::optional<status_family::BadRequestFieldViolation<Api>>>{})) {
              if (v) e.fieldViolations.push_back({.description = v->Description, .field = v->Field});
            }
          } else {
            sdk::log::Printf("Received a {} detail from a Corvellan API {} service error: {}",
                             K::Fields().name(), kServiceName<Api>, sdk::openapi::Render(kind));
          }
        },
        detail.kind());
  }
  if (status.Message.empty()) return std::nullopt;
  return e;
}

// The APIError of the first error status the error carries, of whichever API.
std::optional<APIError> FromPayload(const sdk::Error& err) {
  // The first type found decides: a workload status with an empty message gives nullopt, and the
  // other two types are not tried.
  if (const auto* s = err.Find<workload_models::CorvellanapiStatus>()) return FromStatus(*s);
  if (const auto* s = err.Find<ipam_models::APIStatus>()) return FromStatus(*s);
  if (const auto* s = err.Find<storage_models::CorvellanapiStatus>()) return FromStatus(*s);
  return std::nullopt;
}

}  // namespace

std::string APIError::Error() const {
  std::string text = fmt::format("a {} error was returned from Corvellan: \"{}\"", statusCode, message);
  if (!fieldViolations.empty()) {
    text += ". The following fields have errors:";
    for (size_t i = 0; i < fieldViolations.size(); ++i) {
      if (i > 0) text += ",";
      text += fmt::format(" {}: {}", fieldViolations[i].field, fieldViolations[i].description);
    }
  }
  if (!requestID.empty()) text += fmt::format(" (request ID {})", requestID);
  return text;
}

int HTTPStatusFromCode(std::int32_t code) {
  // Indexed by the code: 5 gives 404 and 16, the last entry, gives 401. 17 lies outside the table
  // and gives 500, as does -1.
  static constexpr int kStatuses[] = {200, 408, 500, 400, 504, 404, 409, 403, 429,
                                      400, 409, 400, 501, 500, 503, 500, 401};
  if (code < 0 || code >= static_cast<std::int32_t>(std::size(kStatuses))) return 500;
  return kStatuses[code];
}

sdk::Error NewCorvellanError(const sdk::Error& err) {
  if (const auto* refusal = err.Find<sdk::oauth2::RetrieveError>()) {
    // A refusal with any other status falls through to the payload search below.
    if (refusal->response.status == 401) return Typed(InvalidClientSecretError{});
    if (refusal->response.status == 404) return Typed(InvalidClientIDError{});
  }
  auto api = FromPayload(err);
  if (!api) return err;
  // The new error is built from `api` alone, so the incoming error's own text is kept only in this
  // log line.
  sdk::log::Printf("Error received from the Corvellan API: {}", err.message());
  return Typed(std::move(*api));
}

}  // namespace provider
