// The long-running operations of the fake networking API: what allocation and allocation claim writes answer
// with, and the routes that read, await and delete them.
//
// An operation lives in one stack, under the resource name "stacks/<stack>/operations/operation-<hex>"; the
// routes address it by the short name alone. A test chooses how operations started from now on finish:
// - after a number of waits (0: done at once, so the write's answer already says so), as on a platform whose
//   wait endpoint answers at once: each wait request counts one and answers at once, not done before the
//   last;
// - after a delay from their start, as on a platform that holds a wait: a wait request that asks for a
//   "timeout" (decimal seconds, "50s", "0.250s") is held until the operation is done or the timeout has
//   passed, and then answered; one without a timeout is answered at once.
// A done operation carries the written object as its response, or the error status a test scripted for it;
// a write whose operation is to fail is not made. Held waits end when this object goes away.
#pragma once

#include <chrono>
#include <condition_variable>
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
  // Answers the waits it holds, and returns once they have left.
  ~OperationsAPI();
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
  // Operations started from now on are done this long after they start, whatever the waits.
  void SetDoneAfter(std::chrono::milliseconds delay);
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
    int waits_left = 0;  // waits until done, when it is done after a number of waits
    std::optional<std::chrono::steady_clock::time_point> done_at;  // when it is done after a delay
    std::optional<nlohmann::json> error;
    nlohmann::json response;
  };

  // Hold mutex_. Find finishes an operation whose time has come.
  Entry* Find(std::string_view stack, std::string_view name);
  const Entry* Find(std::string_view stack, std::string_view name) const;
  static void Finish(Entry& entry);

  Reply Get(const Request& request);
  Reply Wait(const Request& request);
  Reply Delete(const Request& request);

  mutable std::mutex mutex_;
  std::vector<Entry> entries_;
  std::condition_variable held_;  // signalled when this object goes away
  int holding_ = 0;               // waits held now
  bool stopping_ = false;
  int waits_until_done_ = 1;
  std::optional<std::chrono::milliseconds> done_after_;
  std::optional<nlohmann::json> fail_next_;
  unsigned next_ = 1;
};

}  // namespace fake
