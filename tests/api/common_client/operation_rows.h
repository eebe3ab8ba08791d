// Tables of an API client's operations for its tests: for each operation what the API documents (method, path
// pattern, success status), a call with distinctive parameters, what that call must put on the wire, and a
// summary of the answer it came back with. `Root` is the API's client root; `Wire` says what a filled call
// sends in the form the suite can see (encoded path and query on a server, bound parameters on a recording
// transport).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "api/common_client/client.h"
#include "api/common_client/operation.h"
#include "sdk/openapi/model.h"
#include "sdk/rest/api_error.h"

namespace operation_rows {

namespace cc = common_client;
namespace oa = sdk::openapi;

// What a call came back with.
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

template <class Root, class Wire>
struct Row {
  std::string id;
  std::string group;
  std::string method;
  std::string pattern;
  int success = 200;
  // A success body that fills the payload; empty for a 204 operation.
  std::string sample;
  // The call; with `filled` the distinctive parameters (and a context), else no parameters record at all.
  std::function<Outcome(Root&, bool filled)> call;
  // What the filled call sends, and whether with a body.
  Wire wire;
  bool body = false;
  // The decoder's own error for a success body (none for 204 operations).
  std::function<std::string(const std::string& body)> decoder_error;
};

// A record read from JSON that the test knows to be valid.
template <class T>
T Parse(std::string_view json) {
  T value{};
  (void)oa::ReadJSON(json, value);
  return value;
}

template <class Op>
Outcome Summarise(const sdk::Result<cc::SuccessAnswer<Op>>& r) {
  using Status = typename Op::Status;
  if (r) {
    if constexpr (cc::kNoContent<Op>) {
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
  if (e.Find<cc::Unauthorized<Op>>()) return {"Unauthorized", e.message(), 0, payload, empty};
  if (e.Find<cc::InternalServerError<Op>>()) return {"InternalServerError", e.message(), 0, payload, empty};
  if (const auto* other = e.Find<cc::Default<Op>>())
    return {"Default", e.message(), other->Code(), payload, empty};
  if (const auto* api = e.Find<sdk::rest::APIError>()) {
    return {"APIError " + api->operation_name, e.message(), api->code, "", false};
  }
  return {"error", e.message(), 0, "", false};
}

// A row of operation `Op`: `call` takes the root and the parameters record (or none) and makes the call.
template <class Op, class Root, class Wire, class Call>
Row<Root, Wire> MakeRow(std::string group, std::string method, std::string pattern, Call call,
                        typename Op::Params filled, Wire wire, std::string sample) {
  Row<Root, Wire> row;
  row.id = std::string(Op::kID);
  row.group = std::move(group);
  row.method = std::move(method);
  row.pattern = std::move(pattern);
  row.success = cc::kNoContent<Op> ? 204 : 200;
  row.sample = std::move(sample);
  // Built field by field with a context, as the resources build them: the zero timeout has no effect.
  filled.Context = sdk::Context::Background();
  row.call = [call, filled](Root& root, bool with_params) {
    return with_params ? Summarise<Op>(call(root, filled)) : Summarise<Op>(call(root, std::nullopt));
  };
  row.wire = std::move(wire);
  if constexpr (requires { filled.Body; }) row.body = filled.Body.has_value();
  if constexpr (!cc::kNoContent<Op>) {
    row.decoder_error = [](const std::string& body) {
      typename Op::Payload payload{};
      auto read = oa::ReadJSON(body, payload);
      return read ? std::string("(no error)") : read.error().message();
    };
  }
  return row;
}

// The transport and the registry that each group client holds, in the order given; a group whose service is
// not a group client gives an empty pair.
template <class... Services>
std::vector<std::pair<cc::Transport, cc::FormatsRef>> GroupClients(
    const std::shared_ptr<Services>&... services) {
  std::vector<std::pair<cc::Transport, cc::FormatsRef>> out;
  auto add = [&out]<class Service>(const std::shared_ptr<Service>& service) {
    const auto* client = dynamic_cast<const cc::Client<Service>*>(service.get());
    out.emplace_back(client ? client->transport() : nullptr, client ? client->formats() : nullptr);
  };
  (add(services), ...);
  return out;
}

// The text formula of every answer: "[<method> <pattern>][<code>] <name>" and, with a payload, "
// <rendering>".
template <class Row>
std::string AnswerText(const Row& row, int code, const std::string& name, const std::string* rendering) {
  std::string text = "[" + row.method + " " + row.pattern + "][" + std::to_string(code) + "] " + name;
  return rendering ? text + "  " + *rendering : text + " ";
}

}  // namespace operation_rows
