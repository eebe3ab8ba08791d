/*
 * Builds validation failures and turns them into text. Each factory fixes the kind and code and
 * stores a text without the name, because Named may add the name later, while the failure travels
 * outward; Message joins the two only when asked. A composite owns its failures, and Message
 * recurses into them. ToError carries both forms, the finished text and the failure itself.
 */
#include "sdk/openapi/validation_error.h"

#include <fmt/format.h>

#include "sdk/openapi/quote.h"

namespace sdk::openapi {

ValidationError ValidationError::Required(std::string name, std::string in) {
  ValidationError e(Kind::Field, kCodeRequired);
  // The text is formatted before `in` is moved into the failure; the other way round it would read
  // an emptied string. The other field factories keep the same order.
  e.text_ = fmt::format("in {} is required", in);
  e.name_ = std::move(name);
  e.in_ = std::move(in);
  return e;
}

ValidationError ValidationError::ReadOnly(std::string name, std::string in) {
  ValidationError e(Kind::Field, kCodeReadOnly);
  e.text_ = fmt::format("in {} is readOnly", in);
  e.name_ = std::move(name);
  e.in_ = std::move(in);
  return e;
}

ValidationError ValidationError::Enum(std::string name, std::string in, std::string value,
                                      std::vector<std::string> allowed) {
  ValidationError e(Kind::Field, kCodeEnum);
  // With the allowed values a and b in "body" the text is "in body should be one of [a b]".
  e.text_ = fmt::format("in {} should be one of [{}]", in, fmt::join(allowed, " "));
  e.name_ = std::move(name);
  e.in_ = std::move(in);
  e.value_ = std::move(value);
  e.values_ = std::move(allowed);
  return e;
}

ValidationError ValidationError::InvalidType(std::string name, std::string in, std::string format,
                                             std::string value) {
  ValidationError e(Kind::Field, kCodeInvalidType);
  // The format name goes into the text only; no member keeps it, whereas the value is also stored
  // unquoted.
  e.text_ = fmt::format("in {} must be of type {}: {}", in, format, QuoteText(value));
  e.name_ = std::move(name);
  e.in_ = std::move(in);
  e.value_ = std::move(value);
  return e;
}

ValidationError ValidationError::Coded(int code, std::string text) {
  ValidationError e(Kind::Coded, code);
  e.text_ = std::move(text);
  return e;
}

ValidationError ValidationError::InvalidTypeName(std::string_view format) {
  return Coded(kCodeInvalidType, fmt::format("{} is an invalid type name", QuoteText(format)));
}

ValidationError ValidationError::Composite(std::vector<ValidationError> errors) {
  ValidationError e(Kind::Composite, kCodeComposite);
  e.text_ = "validation failure list";
  e.errors_ = std::move(errors);
  return e;
}

std::string ValidationError::Message() const {
  if (kind_ == Kind::Composite) {
    std::string out = text_;
    if (!errors_.empty()) out += ':';
    // A nested composite puts its own heading on a line and its failures on the lines after it,
    // without indentation, so the depth does not show in the text.
    for (const auto& e : errors_) out += '\n' + e.Message();
    return out;
  }
  if (name_.empty()) return text_;
  return name_ + ' ' + text_;
}

// Callable on an rvalue only, since the failure is moved out into the result.
ValidationError ValidationError::Named(std::string_view name) && {
  if (kind_ == Kind::Field && name_.empty()) name_ = name;
  return std::move(*this);
}

sdk::Error ValidationError::ToError() const { return sdk::Error(Message()).With(*this); }

}  // namespace sdk::openapi
