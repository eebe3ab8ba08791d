// Calling one unary RPC with a deadline and getting its answer or its failure as a value.
#pragma once

#include <grpcpp/grpcpp.h>

#include <chrono>

#include "sdk/base/error.h"

namespace testhost {

// Attached to the error of a failed call.
struct RpcStatus {
  grpc::StatusCode code;
};

// Call(stub, &Stub::GetSchema, request): the response, or an error naming the gRPC status.
template <class Stub, class Request, class Response>
sdk::Result<Response> Call(Stub& stub,
                           grpc::Status (Stub::*method)(grpc::ClientContext*, const Request&, Response*),
                           const Request& request,
                           std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
  grpc::ClientContext context;
  context.set_deadline(std::chrono::system_clock::now() + timeout);
  Response response;
  grpc::Status status = (stub.*method)(&context, request, &response);
  if (!status.ok()) {
    return sdk::Fail(sdk::Error("rpc failed with status " + std::to_string(status.error_code()) + ": " +
                                status.error_message())
                         .With(RpcStatus{status.error_code()}));
  }
  return response;
}

}  // namespace testhost
