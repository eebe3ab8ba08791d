// One call of an operation: fill the operation record from the descriptor and the parameters record, let the
// options change it, submit it through the transport and hand back the success answer or an error.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "api/common_client/reader.h"
#include "sdk/openapi/formats.h"
#include "sdk/rest/operation.h"

namespace common_client {

// The runtime transport that submits operation records.
using Transport = std::shared_ptr<const sdk::rest::ClientTransport>;
// A format registry, shared by the groups of a client root.
using FormatsRef = std::shared_ptr<const sdk::openapi::Formats>;
// Receives the filled operation record before it is submitted and may change any part of it (the typed reader
// excepted). Options run in the order given, for that call only.
using ClientOption = std::function<void(sdk::rest::Operation&)>;
using ClientOptions = std::vector<ClientOption>;
// Binds credentials onto the request; absent, the runtime's default authentication applies.
using AuthInfoWriter = sdk::rest::RequestWriter;

// The process's default registry, not owned.
FormatsRef DefaultFormats();

// The runtime's API error for a catch-all answer with a success-class status: its text is
// "unexpected success response: content available as default response in error (status <code>):
// {"Payload":…}".
sdk::Error UnexpectedSuccess(std::any answer, const std::string& payload_rendering, int code);

// The error for a reader result other than the success answer of an operation without error answers:
// "unexpected success response for <ID>: API contract not enforced by server. Client expected to get an
// error, but got: <what>".
sdk::Error UnexpectedResult(std::string_view operation_id);

// An absent registry is the default one.
template <class Op>
sdk::Result<SuccessAnswer<Op>> Call(const Transport& transport, FormatsRef formats,
                                    std::optional<typename Op::Params> params, AuthInfoWriter auth_info,
                                    const ClientOptions& options) {
  using ReadResult = ReaderResult<Op>;
  if (!formats) formats = DefaultFormats();
  // Shared so that the record outlives the call even if an option keeps a copy of the operation record.
  auto record = std::make_shared<const typename Op::Params>(params ? std::move(*params) : Op::Params::New());
  const Reader<Op> reader{formats};

  sdk::rest::ClientOperation<ReadResult> op;
  op.id = Op::kID;
  op.method = Op::kMethod;
  op.path_pattern = Op::kPathPattern;
  op.produces = {std::string(kMediaType)};
  op.consumes = {std::string(kMediaType)};
  op.schemes = {std::string(kScheme)};
  op.params = [record, formats](sdk::rest::ClientRequest& r) { return record->WriteToRequest(r, *formats); };
  op.auth_info = std::move(auth_info);
  op.context = record->Context;
  op.client = record->HTTPClient;
  op.reader = [reader](const sdk::rest::ClientResponse& r, const sdk::rest::Consumer& c) {
    return reader.ReadResponse(r, c);
  };
  for (const auto& option : options) {
    if (option) option(op);
  }

  if (!transport) return sdk::Fail("operation " + op.id + ": the client has no transport");
  auto result = transport->Submit(op);
  if (!result) return sdk::Fail(std::move(result.error()));
  if (auto* success = std::get_if<SuccessAnswer<Op>>(&*result)) return std::move(*success);
  if constexpr (HasErrorAnswers<Op>) {
    // The reader's only other result: the catch-all with a 2xx status.
    auto& other = std::get<Default<Op>>(*result);
    const int code = other.Code();
    const std::string rendering = sdk::openapi::Render(other.Payload);
    return sdk::Fail(UnexpectedSuccess(std::move(other), rendering, code));
  } else {
    // The reader of an operation without error answers gives its success answer or an error, nothing else.
    return sdk::Fail(UnexpectedResult(Op::kID));
  }
}

}  // namespace common_client
