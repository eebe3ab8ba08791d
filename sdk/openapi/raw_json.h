// One JSON value kept as it was read, for readers that look at a value before they know what it holds (the
// details of an error status are read by their "@type"). Copies share the parsed document.
#pragma once

#include <memory>
#include <string>

namespace sdk::openapi {

class RawJSON {
 public:
  // Nothing: the member it was to hold was absent.
  RawJSON() = default;

  bool empty() const { return node_ == nullptr; }
  bool IsNull() const;
  // Compact JSON text of the value; empty when there is none.
  std::string Text() const;

  bool operator==(const RawJSON& other) const;

 private:
  friend struct RawJSONAccess;
  explicit RawJSON(std::shared_ptr<const void> node) : node_(std::move(node)) {}
  std::shared_ptr<const void> node_;  // a value inside its parsed document, which it keeps alive
};

}  // namespace sdk::openapi
