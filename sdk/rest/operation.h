// An operation record (what to send and how to read the answer) and the transport that submits it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/base/context.h"
#include "sdk/http/client.h"
#include "sdk/rest/request.h"
#include "sdk/rest/response.h"

namespace sdk::rest {

// Binds parameters (or credentials) onto the request under construction.
using RequestWriter = std::function<Status(ClientRequest&)>;

template <class T>
using ResponseReader = std::function<Result<T>(const ClientResponse&, const Consumer&)>;

struct Operation {
  std::string id;                     // "GetWorkloads"
  std::string method;                 // "GET"
  std::string path_pattern;           // "/workload/v1/stacks/{stack_id}/workloads"
  std::vector<std::string> produces;  // media types of the answer: the Accept header
  std::vector<std::string> consumes;  // media types of the body: the first non-empty one is the Content-Type
  std::vector<std::string> schemes;   // used when the runtime has none of its own
  RequestWriter params;
  RequestWriter auth_info;  // none: the runtime's default authentication (none)
  // With a context the exchange runs under it and the request's timeout has no effect.
  std::optional<Context> context;
  std::shared_ptr<const http::Client> client;  // replaces the runtime's client for this call
};

template <class T>
struct ClientOperation : Operation {
  ResponseReader<T> reader;
};

// The answer to a sent operation and the decoder for its media type.
struct Answer {
  ClientResponse response;
  Consumer consumer;
};

class ClientTransport {
 public:
  virtual ~ClientTransport() = default;

  // Builds the request the operation describes, sends it and returns the answer; every failure (a writer's,
  // the exchange's, no decoder for the answer's media type) comes back as the error.
  virtual Result<Answer> Send(const Operation& operation) const = 0;

  // Sends the operation and hands the answer to its reader.
  template <class T>
  Result<T> Submit(const ClientOperation<T>& operation) const {
    auto answer = Send(operation);
    if (!answer) return std::unexpected(std::move(answer.error()));
    if (!operation.reader) return Fail("operation " + operation.id + " has no reader");
    return operation.reader(answer->response, answer->consumer);
  }
};

}  // namespace sdk::rest
