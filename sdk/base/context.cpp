/*
 * Carries cancellation and deadlines down a chain of shared states. A child keeps its parent's
 * state alive and looks upward whenever it is asked, so cancelling a parent reaches its children
 * but never the reverse. Sleepers of all contexts wait on one process-wide condition variable.
 */
#include "sdk/base/context.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>

namespace sdk {

struct Context::State {
  std::shared_ptr<State> parent;
  std::optional<Clock::time_point> deadline;  // this level's own deadline
  std::atomic<bool> cancelled{false};
};

namespace {
// One process-wide wake-up for sleepers; cancellation is rare, so a broadcast is cheap enough.
std::mutex g_sleep_mutex;
std::condition_variable g_sleep_cv;
}  // namespace

Context::Context() : state_(std::make_shared<State>()) {}

Context Context::WithDeadline(Clock::time_point deadline) const {
  auto s = std::make_shared<State>();
  s->parent = state_;
  s->deadline = deadline;
  return Context(std::move(s));
}

Context Context::WithCancel() const {
  auto s = std::make_shared<State>();
  s->parent = state_;
  return Context(std::move(s));
}

// The flag is set before the lock is taken: a sleeper either sees it in its check or is already
// waiting when the broadcast comes.
void Context::Cancel() const {
  state_->cancelled.store(true);
  std::lock_guard lock(g_sleep_mutex);
  g_sleep_cv.notify_all();
}

// The earliest deadline in the chain wins, so a child asking for 10 s under a parent with 3 s left
// gets 3 s.
std::optional<Context::Clock::time_point> Context::Deadline() const {
  std::optional<Clock::time_point> d;
  for (const State* s = state_.get(); s != nullptr; s = s->parent.get()) {
    if (s->deadline && (!d || *s->deadline < *d)) d = s->deadline;
  }
  return d;
}

// Cancellation is tested first, so a context both cancelled and expired reports the cancellation.
std::optional<Error> Context::Err() const {
  for (const State* s = state_.get(); s != nullptr; s = s->parent.get()) {
    if (s->cancelled.load()) return Error("context canceled").With(ContextDoneDetail{false});
  }
  if (auto d = Deadline(); d && Clock::now() >= *d) {
    return Error("context deadline exceeded").With(ContextDoneDetail{true});
  }
  return std::nullopt;
}

bool Context::Done() const { return Err().has_value(); }

bool Context::SleepFor(Clock::duration d) const {
  auto until = Clock::now() + d;
  if (auto dl = Deadline()) until = std::min(until, *dl);
  std::unique_lock lock(g_sleep_mutex);
  while (!Done() && Clock::now() < until) {
    // Each wait lasts at most 50 ms before the loop checks again. A 120 ms sleep with 80 ms to the
    // deadline ends at about 80 ms and returns false.
    g_sleep_cv.wait_until(lock, std::min(until, Clock::now() + std::chrono::milliseconds(50)));
  }
  return !Done();
}

}  // namespace sdk
