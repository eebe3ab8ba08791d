// Enumerations: text types limited to a fixed, case-sensitive list of values. Each enumeration's list is read
// once at start-up from a JSON array literal; a literal that does not read stops the program.
//
//   struct V1IPFamily : sdk::openapi::Enumeration<V1IPFamily> {
//     using Enumeration::Enumeration;
//     static constexpr std::string_view kName = "V1IPFamily";
//     static constexpr std::string_view kValues = R"(["UNSPECIFIED", "IPv4", "IPv6"])";
//   };
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/base/error.h"
#include "sdk/openapi/validation_error.h"

namespace sdk::openapi {

class Formats;
class ValidationContext;

// The texts of a JSON array literal, in order.
sdk::Result<std::vector<std::string>> ParseAllowedValues(std::string_view json_array);
// The same for a compiled-in literal: a failure is written to standard error and ends the program.
std::vector<std::string> LoadAllowedValues(std::string_view enumeration, std::string_view json_array);

// The membership check shared by all enumerations: an unnamed failure that the holding field names.
std::optional<ValidationError> CheckMembership(const std::string& value,
                                               const std::vector<std::string>& allowed);

// The text held by every enumeration value.
class EnumerationValue {
 public:
  const std::string& str() const { return value_; }

 protected:
  EnumerationValue() = default;
  explicit EnumerationValue(std::string value) : value_(std::move(value)) {}
  friend struct EnumerationAccess;
  std::string value_;
};

template <class Self>
class Enumeration : public EnumerationValue {
 public:
  Enumeration() = default;
  explicit Enumeration(std::string value) : EnumerationValue(std::move(value)) {}
  explicit Enumeration(const char* value) : EnumerationValue(value) {}

  // The allowed values in the order of the literal.
  static const std::vector<std::string>& Allowed() { return allowed_; }

  // Exact, case-sensitive membership (the empty text is not a member).
  sdk::Status Validate(const Formats* = nullptr) const {
    if (auto failure = CheckMembership(value_, allowed_)) return sdk::Fail(failure->ToError());
    return {};
  }
  sdk::Status ContextValidate(const ValidationContext&, const Formats* = nullptr) const { return {}; }

  friend bool operator==(const Enumeration& a, const Enumeration& b) { return a.value_ == b.value_; }

 private:
  inline static const std::vector<std::string> allowed_ = LoadAllowedValues(Self::kName, Self::kValues);
};

}  // namespace sdk::openapi
