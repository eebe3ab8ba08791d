// A REST transport for client tests that sends nothing: it records every operation record handed to it, runs
// its writers onto a request of its own, and answers with a scripted status and body.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "sdk/rest/operation.h"

namespace fake {

class RecordingTransport final : public sdk::rest::ClientTransport {
 public:
  struct Sent {
    sdk::rest::Operation operation;    // as submitted, options applied
    sdk::rest::ClientRequest request;  // what the parameter and authentication writers bound
    std::string path;                  // the path the runtime sends under base path "/", values escaped
    std::string query;                 // the query the runtime sends, encoded
  };

  // The answer to every later operation; JSON unless another media type is given.
  void Answer(int status, std::string body = "", std::string media_type = "application/json");

  sdk::Result<sdk::rest::Answer> Send(const sdk::rest::Operation& operation) const override;

  std::vector<Sent> Operations() const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  mutable std::vector<Sent> sent_;
  int status_ = 200;
  std::string body_;
  std::string media_type_ = "application/json";
};

}  // namespace fake
