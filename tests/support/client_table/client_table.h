// The pieces every API client's table-driven tests share: one row per operation (what the API documents for
// it, a call with distinctive parameters and what that call must send), a summary of what a call came back
// with, the text formula every answer follows, and the transport and registry a group client holds.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "api/common_client/client.h"
#include "sdk/base/error.h"
#include "sdk/openapi/model.h"
#include "sdk/rest/api_error.h"

namespace client_table {

struct Outcome {
  // "OK", "NoContent", "Unauthorized", "InternalServerError", "Default", "APIError <operation name>" or
  // "error".
  std::string kind;
  // The success answer's Error() text, or the error's message.
  std::string text;
  // The Default answer's Code() or the runtime API error's code; 0 otherwise.
  int code = 0;
  // The rendering of the payload: the success model, or the error status found on the error.
  std::string payload;
  // The payload equals a fresh, empty one.
  bool empty = false;
};

// `Status` is the API's error status, looked up on the error whether or not the operation has error answers.
template <class Op, class Status>
Outcome Summarise(const sdk::Result<common_client::SuccessAnswer<Op>>& r) {
  namespace oa = sdk::openapi;
  if (r) {
    if constexpr (common_client::kNoContent<Op>) {
      return {"NoContent", r->Error(), 0, "", true};
    } else {
      const std::string payload = oa::Render(r->GetPayload());
      return {"OK", r->Error(), 0, payload, payload == oa::Render(typename Op::Payload{})};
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
      return {"Default", e.message(), other->Code(), payload, empty};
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

template <class Root>
struct Row {
  std::string id;
  std::string group;
  std::string method;
  std::string pattern;
  int success = 200;
  // False where every status but the success is the runtime's API error.
  bool error_answers = true;
  // A success body that fills the payload; empty for a 204 operation.
  std::string sample;
  // The call; with `filled` the distinctive parameters (and a context), else no parameters record at all.
  std::function<Outcome(Root&, bool filled)> call;
  // What the filled call sends: the escaped path, the encoded query and the JSON body ("" for none).
  std::string path;
  std::string query;
  std::string body;
  // The decoder's own error for a success body (none for 204 operations).
  std::function<std::string(const std::string& body)> decoder_error;
};

// The row's answer text with its method and pattern.
template <class Root>
std::string AnswerText(const Row<Root>& row, int code, const std::string& name,
                       const std::string* rendering) {
  return AnswerText(row.method, row.pattern, code, name, rendering);
}

// The path pattern with every parameter left empty: the path a call without a parameters record sends.
inline std::string BlankPath(std::string pattern) {
  for (auto open = pattern.find('{'); open != std::string::npos; open = pattern.find('{')) {
    pattern.erase(open, pattern.find('}', open) - open + 1);
  }
  return pattern;
}

// A record read from JSON that the test knows to be good.
template <class T>
T Parse(std::string_view json) {
  T value{};
  (void)sdk::openapi::ReadJSON(json, value);
  return value;
}

// The values of a row's error-answer column.
inline constexpr bool kErrorAnswers = true;
inline constexpr bool kNoErrorAnswers = false;

// The row of operation `Op` of an API whose error status is `Status`; `call` calls it on a root. What the API
// documents (ID, group, method, pattern, success code, error answers) is given as written there, never taken
// from `Op`, so that a descriptor that strays from it fails the checks that run on the row.
template <class Status, class Op, class Root, class Call>
Row<Root> MakeRow(std::string id, std::string group, std::string method, std::string pattern, int success,
                  bool error_answers, Call call, typename Op::Params filled, std::string path,
                  std::string query, std::string sample) {
  namespace cc = common_client;
  namespace oa = sdk::openapi;
  Row<Root> row;
  row.id = std::move(id);
  row.group = std::move(group);
  row.method = std::move(method);
  row.pattern = std::move(pattern);
  row.success = success;
  row.error_answers = error_answers;
  row.sample = std::move(sample);
  // Built field by field with a context, as the resources build them: the zero timeout has no effect.
  filled.Context = sdk::Context::Background();
  row.call = [call, filled](Root& root, bool with_params) {
    auto summarise = Summarise<Op, Status>;
    return with_params ? summarise(call(root, filled)) : summarise(call(root, std::nullopt));
  };
  row.path = std::move(path);
  row.query = std::move(query);
  if constexpr (requires { filled.Body; }) {
    if (filled.Body) row.body = oa::WriteJSON(*filled.Body, oa::JSONForm::RequestBody).value();
  }
  if constexpr (!cc::kNoContent<Op>) {
    row.decoder_error = [](const std::string& body) {
      typename Op::Payload payload{};
      auto read = oa::ReadJSON(body, payload);
      return read ? std::string("(no error)") : read.error().message();
    };
  }
  return row;
}

// The transport and the registry that a group client of a root holds; both null for another implementation.
template <class Service>
std::pair<common_client::Transport, common_client::FormatsRef> Held(const std::shared_ptr<Service>& service) {
  const auto* client = dynamic_cast<const common_client::Client<Service>*>(service.get());
  if (client == nullptr) return {};
  return {client->transport(), client->formats()};
}

}  // namespace client_table
