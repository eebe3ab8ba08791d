// The record engine's type-erased entry points: one reader, one writer and one checker that serve every
// record, enumeration, map and list through its type description. model.h wraps them for typed use.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "sdk/base/context.h"
#include "sdk/base/error.h"
#include "sdk/openapi/formats.h"
#include "sdk/openapi/json_writer.h"
#include "sdk/openapi/raw_json.h"
#include "sdk/openapi/table.h"
#include "sdk/openapi/types.h"
#include "sdk/openapi/validation_error.h"

namespace sdk::openapi {

// The context of ContextValidate: the caller's context and whether the check runs on a request, in which case
// read-only fields must hold their empty value.
class ValidationContext {
 public:
  ValidationContext() = default;
  ValidationContext(sdk::Context context) : context_(std::move(context)) {}  // NOLINT: implicit on purpose

  // The request mark.
  static ValidationContext Request(sdk::Context context = {}) {
    ValidationContext c(std::move(context));
    c.request_ = true;
    return c;
  }

  bool IsRequest() const { return request_; }
  const sdk::Context& context() const { return context_; }

 private:
  sdk::Context context_;
  bool request_ = false;
};

// The detail of a reading error for input that holds no JSON value at all (empty or only white space).
struct EndOfInput {};

namespace engine {

// Fills `value` (of `type`) from JSON text; on failure `value` may be half filled, so callers read into a
// fresh one.
sdk::Status Read(std::string_view text, const Type& type, void* value);
sdk::Status Read(const RawJSON& raw, const Type& type, void* value);
// Reads an object's members by the table alone, bypassing a record's own JSON form.
sdk::Status ReadFields(const RawJSON& raw, const Table& table, void* record);

void Write(JSONWriter& w, const Type& type, const void* value);
// The members of a record by the table, into an object the caller has opened.
void WriteFields(JSONWriter& w, const Table& table, const void* record);
sdk::Result<std::string> Write(const Type& type, const void* value, JSONForm form);

std::optional<ValidationError> Validate(const Type& type, const void* value, const Formats& formats);
std::optional<ValidationError> ContextValidate(const Type& type, const void* value,
                                               const ValidationContext& ctx, const Formats& formats);

// The empty value of each kind (text, false, 0, no bytes, an absent reference, an empty record): what a
// read-only field must hold on a request, and what a field left out of the JSON holds.
bool IsZero(const Type& type, const void* value);

// The validation failure an error carries, or a coded failure of its text when it carries none.
ValidationError FailureOf(const sdk::Error& error);

}  // namespace engine
}  // namespace sdk::openapi
