// Shared by the value codecs: the path being worked on and errors that name it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sdk/base/error.h"
#include "sdk/cty/path.h"

namespace sdk::cty::internal {

// One step of the place being coded. Names point into the type, the value or the input, which outlive the
// walk; a Path is built from them only when an error needs one.
struct Step {
  PathStep::Kind kind;
  std::string_view name;
  int64_t index = 0;
};
inline Step AttributeStep(std::string_view name) { return {PathStep::Kind::Attribute, name}; }
inline Step IndexStep(int64_t index) { return {PathStep::Kind::Index, {}, index}; }
inline Step KeyStep(std::string_view key) { return {PathStep::Kind::Key, key}; }

// The steps from the root to the value being coded; pushed and popped as the codec descends.
using Steps = std::vector<Step>;

inline Error AtPath(const Steps& steps, std::string message) {
  std::vector<PathStep> owned;
  owned.reserve(steps.size());
  for (const auto& s : steps) owned.push_back({s.kind, std::string(s.name), s.index});
  Path path(std::move(owned));
  std::string text = path.empty() ? std::move(message) : path.ToString() + ": " + message;
  return Error(std::move(text)).With(PathDetail{std::move(path)});
}

// Pushes a step for the lifetime of the guard.
class StepGuard {
 public:
  StepGuard(Steps& steps, Step step) : steps_(steps) { steps_.push_back(step); }
  ~StepGuard() { steps_.pop_back(); }
  StepGuard(const StepGuard&) = delete;
  StepGuard& operator=(const StepGuard&) = delete;

 private:
  Steps& steps_;
};

}  // namespace sdk::cty::internal
