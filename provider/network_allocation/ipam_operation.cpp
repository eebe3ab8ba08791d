#include "provider/network_allocation/ipam_operation.h"

#include <fmt/format.h>

#include <algorithm>
#include <regex>

#include "provider/errors.h"
#include "sdk/base/duration.h"

namespace provider {

namespace {

using Clock = sdk::Context::Clock;
using std::chrono::milliseconds;

// The pauses after answers that come back much sooner than asked: doubling from the first to the last.
constexpr milliseconds kFirstPause{50};
constexpr milliseconds kLongestPause{5000};

// The hold asked of the platform, as the "timeout" query spells a duration: decimal seconds ("50s",
// "0.250s").
std::string HoldQuery(milliseconds hold) {
  if (hold.count() % 1000 == 0) return fmt::format("{}s", hold.count() / 1000);
  return fmt::format("{}.{:03}s", hold.count() / 1000, hold.count() % 1000);
}

// Up to the longest hold, and no longer than the context has left.
milliseconds HoldFor(const sdk::Context& ctx) {
  milliseconds hold = kLongestOperationHold;
  if (auto deadline = ctx.Deadline()) {
    auto left = std::chrono::ceil<milliseconds>(*deadline - Clock::now());
    hold = std::clamp(left, milliseconds(1), hold);
  }
  return hold;
}

bool DeadlinePassed(const sdk::Context& ctx) {
  auto err = ctx.Err();
  const auto* done = err ? err->Find<sdk::ContextDoneDetail>() : nullptr;
  return done != nullptr && done->deadline_exceeded;
}

// Tenths of a second from a second on, milliseconds below.
std::string Elapsed(Clock::duration d) {
  auto ms = std::chrono::round<milliseconds>(d);
  if (ms >= std::chrono::seconds(1)) ms = std::chrono::round<std::chrono::duration<int64_t, std::deci>>(ms);
  return sdk::FormatDuration(ms);
}

}  // namespace

std::string extractOperationName(std::string_view name) {
  // Static, so the pattern is compiled on the first call only.
  static const std::regex kShortName("stacks/[a-f0-9-]+/operations/(operation-[a-f0-9-]+)");
  std::match_results<std::string_view::const_iterator> match;
  if (!std::regex_search(name.begin(), name.end(), match, kShortName)) return std::string(name);
  return match[1].str();
}

sdk::Result<ipam_models::V1Operation> waitForIPAMOperationToBeDone(const sdk::Context& ctx,
                                                                   std::string_view name,
                                                                   const std::string& stackID,
                                                                   const Config& config) {
  const std::string operation = extractOperationName(name);
  if (operation.empty()) return sdk::Fail("received blank operation name");
  const Clock::time_point started = Clock::now();
  auto ended = [&](const sdk::Error& cause) -> sdk::Error {
    if (DeadlinePassed(ctx)) {
      return sdk::Error(fmt::format("timed out waiting for operation {} to be done after {}", operation,
                                    Elapsed(Clock::now() - started)));
    }
    return sdk::Error(
        fmt::format("failed to wait for operation {}: {}", operation, NewCorvellanError(cause).message()));
  };
  milliseconds pause = kFirstPause;
  while (!ctx.Done()) {
    const milliseconds hold = HoldFor(ctx);
    ipam_client::operations::WaitOperationParams params;
    params.Context = ctx;
    params.StackID = stackID;
    params.OperationName = operation;
    params.Timeout = HoldQuery(hold);
    const Clock::time_point asked = Clock::now();
    auto waited = config.brenvossNetworking->Operations->WaitOperation(std::move(params));
    if (!waited) return sdk::Fail(ended(waited.error()));
    if (waited->Payload.Done) return std::move(waited->Payload);
    if (Clock::now() - asked >= hold / 2) {
      pause = kFirstPause;  // the platform held the request: ask again at once
    } else {
      ctx.SleepFor(pause);
      pause = std::min(pause * 2, kLongestPause);
    }
  }
  return sdk::Fail(ended(*ctx.Err()));
}

}  // namespace provider
