// The registry of named string formats that record checks use. The default registry knows "date-time".
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace sdk::openapi {

class Formats {
 public:
  using Check = std::function<bool(std::string_view)>;

  // An empty registry.
  Formats() = default;
  // The registry used when a check is given none: "date-time" only.
  static const Formats& Default();

  void Add(std::string name, Check check);
  bool Contains(std::string_view name) const;
  // False also for a name the registry does not know.
  bool Validates(std::string_view name, std::string_view text) const;

 private:
  std::map<std::string, Check, std::less<>> checks_;
};

// The "date-time" format: a calendar date, "T" in either case, hours up to 23, minutes and seconds up to 59,
// an optional fraction, then "Z" in either case or a signed hours:minutes offset.
bool IsDateTimeText(std::string_view text);

}  // namespace sdk::openapi
