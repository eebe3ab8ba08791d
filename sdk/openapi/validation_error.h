// Validation failures of records: a field failure (code, name, location, value), a coded failure (a code and
// a text), or the composite "validation failure list" that holds the failures of one record.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sdk/base/error.h"

namespace sdk::openapi {

inline constexpr int kCodeInvalidType = 601;  // a text that is not of its format, or an unknown format name
inline constexpr int kCodeRequired = 602;
inline constexpr int kCodeEnum = 606;
inline constexpr int kCodeReadOnly = 619;
inline constexpr int kCodeComposite = 422;

class ValidationError {
 public:
  enum class Kind { Field, Coded, Composite };

  // Field failures; `name` may be empty and given later by the field that holds the value (Named).
  static ValidationError Required(std::string name, std::string in);
  static ValidationError ReadOnly(std::string name, std::string in);
  static ValidationError Enum(std::string name, std::string in, std::string value,
                              std::vector<std::string> allowed);
  static ValidationError InvalidType(std::string name, std::string in, std::string format, std::string value);
  // A failure with a code and a text only (no name, no location).
  static ValidationError Coded(int code, std::string text);
  static ValidationError InvalidTypeName(std::string_view format);
  // Code 422, "validation failure list", holding `errors` in order.
  static ValidationError Composite(std::vector<ValidationError> errors);

  Kind kind() const { return kind_; }
  int code() const { return code_; }
  const std::string& name() const { return name_; }
  const std::string& in() const { return in_; }
  const std::string& value() const { return value_; }
  const std::vector<std::string>& values() const { return values_; }
  const std::vector<ValidationError>& errors() const { return errors_; }

  // The whole text: the name (when there is one) before the field failure's text; a composite lists the texts
  // of its failures after a colon, one per line.
  std::string Message() const;

  // A field failure without a name takes `name`, which then leads its text; any other failure stays as it is.
  ValidationError Named(std::string_view name) &&;

  // As an error value: Message() as its text and this failure as its detail.
  sdk::Error ToError() const;

  bool operator==(const ValidationError&) const = default;

 private:
  ValidationError(Kind kind, int code) : kind_(kind), code_(code) {}

  Kind kind_;
  int code_;
  std::string name_;
  std::string in_;
  std::string value_;
  std::vector<std::string> values_;
  std::string text_;  // without the name
  std::vector<ValidationError> errors_;
};

}  // namespace sdk::openapi
