// Context: a deadline and a cancellation signal handed from each host call down to every HTTP request.
// Copies share state; a derived context is done when its parent is.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "sdk/base/error.h"

namespace sdk {

class Context {
 public:
  using Clock = std::chrono::steady_clock;

  // A context that is never done.
  Context();

  static Context Background() { return Context(); }

  // A child that is done at `deadline` or when this one is, whichever comes first.
  Context WithDeadline(Clock::time_point deadline) const;
  Context WithTimeout(Clock::duration timeout) const { return WithDeadline(Clock::now() + timeout); }
  // A child that can be cancelled on its own; Cancel() on it leaves the parent alone.
  Context WithCancel() const;

  // Cancels this context and every context derived from it. Safe from any thread.
  void Cancel() const;

  bool Done() const;
  // The earliest deadline along the chain.
  std::optional<Clock::time_point> Deadline() const;
  // Why the context is done: "context canceled" or "context deadline exceeded"; empty while not done.
  std::optional<Error> Err() const;

  // Sleeps up to `d`, waking early when the context is done. Returns false when it was done.
  bool SleepFor(Clock::duration d) const;

  struct State;

 private:
  explicit Context(std::shared_ptr<State> s) : state_(std::move(s)) {}
  std::shared_ptr<State> state_;
};

// Marks an error as caused by a done context (deadline or cancellation).
struct ContextDoneDetail {
  bool deadline_exceeded = false;
};

}  // namespace sdk
