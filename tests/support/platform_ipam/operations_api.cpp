/*
 * Keeps operations in a vector under one mutex and takes them from running to done without a
 * thread of its own. Start builds an entry from the countdown or delay in force at that moment. A
 * counted operation is finished by Start itself or by the wait that uses up its count, a delayed
 * one by the first Find after its deadline. A scripted failure travels from FailNext through
 * TakeFailure into the error argument of Start, which does not look for one itself.
 */
#include "tests/support/platform_ipam/operations_api.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "sdk/openapi/base64.h"
#include "tests/support/platform/json_api.h"

namespace fake {

using nlohmann::json;

namespace {

// A packed value as the API carries one: its type and its bytes in base64.
json Any(std::string_view type_url, const std::string& bytes) {
  return {{"typeUrl", type_url}, {"value", sdk::openapi::EncodeBase64({bytes.begin(), bytes.end()})}};
}

Reply Missing(std::string_view name) {
  return StatusReply(404, kNotFound, fmt::format("operation {} not found", name));
}

// The "timeout" query of a wait, decimal seconds followed by "s": how long the wait may be held; none
// without the query, and an error answer for one of another form.
std::variant<std::optional<std::chrono::milliseconds>, Reply> Hold(const Request& request) {
  auto query = request.Query();
  auto it = query.find("timeout");
  if (it == query.end() || it->second.empty()) return std::nullopt;
  const std::string& text = it->second.front();
  double seconds = -1;
  const char* end = text.data() + text.size();
  auto [at, ec] = std::from_chars(text.data(), end, seconds);
  // from_chars stops at the first character that is no part of the number, so exactly one must be
  // left, the "s": "0.250s" gives 250 ms. For "50" nothing is left, and the length test fails
  // before *at would read past the end. isfinite is needed because from_chars also reads "inf" and
  // "nan".
  if (ec != std::errc() || seconds < 0 || !std::isfinite(seconds) || at + 1 != end || *at != 's')
    return StatusReply(400, kInvalidArgument, fmt::format("invalid timeout \"{}\"", text));
  return std::chrono::milliseconds(std::llround(seconds * 1000));
}

}  // namespace

// Waiting on held_ releases the mutex, which the held waits need to wake, answer and leave. The
// members they use must not go before holding_ is zero.
OperationsAPI::~OperationsAPI() {
  std::unique_lock lock(mutex_);
  stopping_ = true;
  held_.notify_all();
  held_.wait(lock, [&] { return holding_ == 0; });
}

OperationsAPI::OperationsAPI(Platform& platform) {
  platform.Route("GET", std::string(kOperation), [this](const Request& r) { return Get(r); });
  platform.Route("GET", std::string(kWait), [this](const Request& r) { return Wait(r); });
  platform.Route("DELETE", std::string(kOperation), [this](const Request& r) { return Delete(r); });
}

std::optional<json> OperationsAPI::TakeFailure() {
  std::lock_guard lock(mutex_);
  return std::exchange(fail_next_, std::nullopt);
}

json OperationsAPI::Start(std::string_view stack, std::string_view type_url, const json& object,
                          std::optional<json> error) {
  std::lock_guard lock(mutex_);
  const unsigned n = next_++;
  // The first operation, with n = 1, is named "operation-5eed0001-0001".
  std::string name = fmt::format("operation-{:08x}-{:04x}", 0x5eed0000u + n, n);
  // A delay takes precedence over a count: waits_left is then 0, so Wait's countdown leaves the
  // entry alone. A negative count means done at once.
  Entry entry{
      .stack = std::string(stack),
      .name = name,
      .operation = {{"name", fmt::format("stacks/{}/operations/{}", stack, name)},
                    {"metadata", Any(kMetadataType, json{{"target", object.value("id", "")}}.dump())}},
      .waits_left = done_after_ ? 0 : std::max(waits_until_done_, 0),
      .done_at = done_after_ ? std::optional(std::chrono::steady_clock::now() + *done_after_) : std::nullopt,
      .error = std::move(error),
      .response = Any(type_url, object.dump()),
  };
  // Finishing comes before the copy returned below, so that answer already shows the result. A
  // delayed operation is returned unfinished even with a delay of zero; the next Find finishes it.
  if (!entry.done_at && entry.waits_left == 0) Finish(entry);
  entries_.push_back(std::move(entry));
  return entries_.back().operation;
}

// An unfinished operation has no "done" member at all, and its absence is what Find and Wait test.
void OperationsAPI::Finish(Entry& entry) {
  entry.operation["done"] = true;
  if (entry.error) {
    entry.operation["error"] = *entry.error;
  } else {
    entry.operation["response"] = entry.response;
  }
}

// The pointer leads into entries_, so it holds only under the lock and until an entry is added or
// erased.
OperationsAPI::Entry* OperationsAPI::Find(std::string_view stack, std::string_view name) {
  auto it =
      std::ranges::find_if(entries_, [&](const Entry& e) { return e.stack == stack && e.name == name; });
  if (it == entries_.end()) return nullptr;
  if (it->done_at && !it->operation.contains("done") && std::chrono::steady_clock::now() >= *it->done_at)
    Finish(*it);
  return &*it;
}

// Shares the lookup above, so even a const caller such as Operation may finish an entry that is
// due.
const OperationsAPI::Entry* OperationsAPI::Find(std::string_view stack, std::string_view name) const {
  return const_cast<OperationsAPI*>(this)->Find(stack, name);
}

Reply OperationsAPI::Get(const Request& request) {
  std::lock_guard lock(mutex_);
  const std::string& name = request.path_params.at("operation_name");
  const Entry* entry = Find(request.path_params.at("stack_id"), name);
  return entry != nullptr ? JsonReply(200, entry->operation) : Missing(name);
}

Reply OperationsAPI::Wait(const Request& request) {
  auto hold = Hold(request);
  // A malformed timeout is refused before the countdown below, so it uses up no wait.
  if (auto* refused = std::get_if<Reply>(&hold)) return std::move(*refused);
  const auto until =
      std::chrono::steady_clock::now() + std::get<0>(hold).value_or(std::chrono::milliseconds(0));
  const std::string& stack = request.path_params.at("stack_id");
  const std::string& name = request.path_params.at("operation_name");
  std::unique_lock lock(mutex_);
  Entry* entry = Find(stack, name);
  if (entry == nullptr) return Missing(name);
  // With a count of 2, the first wait leaves 1 and answers a running operation; the second reaches
  // 0 and answers a done one.
  if (entry->waits_left > 0 && --entry->waits_left == 0) Finish(*entry);
  // Held while it runs, up to the timeout; the entry is looked up afresh, since a delete may come meanwhile.
  while (entry != nullptr && entry->done_at && !entry->operation.contains("done") && !stopping_ &&
         std::chrono::steady_clock::now() < until) {
    ++holding_;
    held_.wait_until(lock, std::min(*entry->done_at, until));
    --holding_;
    // The destructor waits on this same condition variable for holding_ to reach zero, so each
    // decrement has to be announced.
    held_.notify_all();
    // Start may also have moved the entries while the mutex was released. This Find is what
    // finishes the operation once its deadline has passed, which ends the loop.
    entry = Find(stack, name);
  }
  return entry != nullptr ? JsonReply(200, entry->operation) : Missing(name);
}

Reply OperationsAPI::Delete(const Request& request) {
  std::lock_guard lock(mutex_);
  const std::string& name = request.path_params.at("operation_name");
  Entry* entry = Find(request.path_params.at("stack_id"), name);
  if (entry == nullptr) return Missing(name);
  entries_.erase(entries_.begin() + (entry - entries_.data()));
  return NoContent();
}

void OperationsAPI::SetWaitsUntilDone(int waits) {
  std::lock_guard lock(mutex_);
  waits_until_done_ = waits;
  // Start prefers a delay when one is set, so it must be cleared for the count to take effect.
  done_after_.reset();
}

void OperationsAPI::SetDoneAfter(std::chrono::milliseconds delay) {
  std::lock_guard lock(mutex_);
  done_after_ = delay;
}

void OperationsAPI::FailNext(int code, std::string message) {
  std::lock_guard lock(mutex_);
  fail_next_ = json{{"code", code}, {"message", std::move(message)}, {"details", json::array()}};
}

std::optional<json> OperationsAPI::Operation(std::string_view stack, std::string_view name) const {
  std::lock_guard lock(mutex_);
  const Entry* entry = Find(stack, name);
  if (entry == nullptr) return std::nullopt;
  return entry->operation;
}

std::vector<std::string> OperationsAPI::Names(std::string_view stack) const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> out;
  for (const Entry& e : entries_) {
    if (e.stack == stack) out.push_back(e.name);
  }
  return out;
}

std::string OperationsAPI::WaitPath(std::string_view stack, std::string_view name) {
  return fmt::format("/ipam/v1/stacks/{}/operations/{}/wait", PathSegment(stack), PathSegment(name));
}

}  // namespace fake
