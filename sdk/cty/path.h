// Attribute paths: the steps from the root of a value to one part of it (an attribute, a list index, a map
// key).
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace sdk::cty {

struct PathStep {
  enum class Kind { Attribute, Index, Key };
  Kind kind = Kind::Attribute;
  std::string name;  // the attribute name or the map key
  int64_t index = 0;

  static PathStep Attribute(std::string name) { return {Kind::Attribute, std::move(name), 0}; }
  static PathStep Index(int64_t index) { return {Kind::Index, {}, index}; }
  static PathStep Key(std::string key) { return {Kind::Key, std::move(key), 0}; }

  friend bool operator==(const PathStep&, const PathStep&) = default;
};

class Path {
 public:
  Path() = default;
  explicit Path(std::vector<PathStep> steps) : steps_(std::move(steps)) {}

  Path Attribute(std::string name) const { return With(PathStep::Attribute(std::move(name))); }
  Path Index(int64_t index) const { return With(PathStep::Index(index)); }
  Path Key(std::string key) const { return With(PathStep::Key(std::move(key))); }

  const std::vector<PathStep>& steps() const { return steps_; }
  bool empty() const { return steps_.empty(); }

  // The configuration spelling: rule[0].path, labels["env"]; empty for the root.
  std::string ToString() const;

  friend bool operator==(const Path&, const Path&) = default;

 private:
  Path With(PathStep step) const {
    Path p = *this;
    p.steps_.push_back(std::move(step));
    return p;
  }
  std::vector<PathStep> steps_;
};

// For test output.
void PrintTo(const Path& p, std::ostream* os);

// Attached to an error about one part of a value, so that diagnostics can point at it.
struct PathDetail {
  Path path;
};

}  // namespace sdk::cty
