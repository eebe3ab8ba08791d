// What a client operation came back with, summarised the same way for every API so that table-driven client
// tests compare kinds, texts, codes and payloads, and the text formula every answer follows.
#pragma once

#include <string>

#include "api/common_client/answers.h"
#include "sdk/base/error.h"
#include "sdk/openapi/model.h"
#include "sdk/rest/api_error.h"

namespace client_answers {

struct Outcome {
  // "OK", "NoContent", "Unauthorized", "InternalServerError", "Default", "APIError <operation name>" or
  // "error".
  std::string kind;
  // The success answer's Error() text, or the error's message.
  std::string text;
  // The Default answer's Code() or the runtime API error's code; 0 otherwise.
  int code = 0;
  // The rendering of the payload: the success model, or the error status `Status` found on the error.
  std::string payload;
  // The payload equals a fresh, empty one.
  bool empty = false;
  // The error carries a catch-all answer of the operation, the one answer with Code().
  bool catch_all = false;
};

// `Status` is the API's error status, looked up on the error whether or not the operation has error answers.
template <class Op, class Status>
Outcome Summarise(const sdk::Result<common_client::SuccessAnswer<Op>>& r) {
  namespace oa = sdk::openapi;
  if (r) {
    if constexpr (common_client::kNoContent<Op>) {
      return {"NoContent", r->Error(), 0, "", true, false};
    } else {
      const std::string payload = oa::Render(r->GetPayload());
      return {"OK", r->Error(), 0, payload, payload == oa::Render(typename Op::Payload{}), false};
    }
  }
  const sdk::Error& e = r.error();
  const auto* status = e.Find<Status>();
  const std::string payload = status ? oa::Render(*status) : "";
  const bool empty = status && payload == oa::Render(Status{});
  if constexpr (common_client::HasErrorAnswers<Op>) {
    if (e.Find<common_client::Unauthorized<Op>>()) return {"Unauthorized", e.message(), 0, payload, empty};
    if (e.Find<common_client::InternalServerError<Op>>())
      return {"InternalServerError", e.message(), 0, payload, empty};
    if (const auto* other = e.Find<common_client::Default<Op>>())
      return {"Default", e.message(), other->Code(), payload, empty, true};
  }
  if (const auto* api = e.Find<sdk::rest::APIError>()) {
    return {"APIError " + api->operation_name, e.message(), api->code, payload, empty};
  }
  return {"error", e.message(), 0, payload, empty};
}

// "[<method> <pattern>][<code>] <name>" and, with a payload, "  <rendering>"; without one, a trailing blank.
inline std::string AnswerText(const std::string& method, const std::string& pattern, int code,
                              const std::string& name, const std::string* rendering) {
  std::string text = "[" + method + " " + pattern + "][" + std::to_string(code) + "] " + name;
  return rendering ? text + "  " + *rendering : text + " ";
}

}  // namespace client_answers
