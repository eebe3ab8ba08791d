// The long-running operations of the fake networking API: what allocation and allocation claim writes answer
// with, and the routes that read, await and delete them.
//
// An operation lives in one stack, under the resource name "stacks/<stack>/operations/operation-<hex>"; the
// routes address it by the short name alone. It is done after the number of waits that was set when it
// started (0: done at once, so the write's answer already says so); each wait request counts one. A done
// operation carries the written object as its response, or the error status a test scripted for it; a write
// whose operation is to fail is not made.
#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/platform/platform.h"

namespace fake {

class OperationsAPI {
 public:
  static constexpr std::string_view kOperation = "/ipam/v1/stacks/{stack_id}/operations/{operation_name}";
  static constexpr std::string_view kWait = "/ipam/v1/stacks/{stack_id}/operations/{operation_name}/wait";
  // The type of the metadata every operation carries.
  static constexpr std::string_view kMetadataType = "type.corvellan.com/corvellan.ipam.v1.OperationMetadata";

  // Registers the routes on `platform`, which must outlive this object's use.
  explicit OperationsAPI(Platform& platform);
  OperationsAPI(const OperationsAPI&) = delete;
  OperationsAPI& operator=(const OperationsAPI&) = delete;

  // The error status scripted for the next operation, which the write about to start it must not make; it is
  // taken, so the operation after it succeeds again.
  std::optional<nlohmann::json> TakeFailure();
  // Starts an operation in `stack` on the object a write produced, of type `type_url`, finishing with `error`
  // when one is given, and answers the operation as the write's answer gives it.
  nlohmann::json Start(std::string_view stack, std::string_view type_url, const nlohmann::json& object,
                       std::optional<nlohmann::json> error = std::nullopt);

  // Test hooks.
  // Operations started from now on are done after this many waits; 1 by default.
  void SetWaitsUntilDone(int waits);
  // The next operation started finishes with this error status instead of a response.
  void FailNext(int code, std::string message);
  // The operation as the routes answer it, by its short name, or nothing.
  std::optional<nlohmann::json> Operation(std::string_view stack, std::string_view name) const;
  // Short names of the stack's operations, in the order they started.
  std::vector<std::string> Names(std::string_view stack) const;
  // The encoded path of an operation's wait, as the client sends it.
  static std::string WaitPath(std::string_view stack, std::string_view name);

 private:
  struct Entry {
    std::string stack;
    std::string name;  // the short name
    nlohmann::json operation;
    int waits_left = 0;
    std::optional<nlohmann::json> error;
    nlohmann::json response;
  };

  // Hold mutex_.
  Entry* Find(std::string_view stack, std::string_view name);
  const Entry* Find(std::string_view stack, std::string_view name) const;
  static void Finish(Entry& entry);

  Reply Get(const Request& request) const;
  Reply Wait(const Request& request);
  Reply Delete(const Request& request);

  mutable std::mutex mutex_;
  std::vector<Entry> entries_;
  int waits_until_done_ = 1;
  std::optional<nlohmann::json> fail_next_;
  unsigned next_ = 1;
};

}  // namespace fake
