// Sample values for any record, built from its field table: every field set, lists and maps with two items
// (the second item absent where items are references), texts that need escaping, date-times to the
// millisecond. Such a sample reads back from its JSON unchanged, which the round-trip tests rely on; one
// violation of the validation rules planted in it makes it fail validation, which the same tests check.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "sdk/openapi/model.h"

namespace record_samples {

void Fill(const sdk::openapi::Type& type, void* value);

template <class T>
T Sample() {
  T value{};
  Fill(sdk::openapi::TypeOf<T>(), &value);
  return value;
}

// A value the validation rules refuse, planted in a sample: the key of the field that holds it, and the code
// of the failure it must cause with the text that failure holds (as its value, or as its name where an entry
// is empty).
struct Violation {
  std::string field;
  int code = 0;
  std::string text;
};

// The text a planted violation gives an enumeration, and the key of the empty entry it adds to a map of
// records; no enumeration allows it.
inline constexpr std::string_view kPlantedViolation = "PLANTED-VIOLATION";

// Plants one violation at the first place in the value's tree (fields in table order, the first item of a
// list or a map) that a rule governs: an enumeration gets a text no value allows, a date-time a five-digit
// year, a map of records an empty entry. Nothing when no rule governs any part of the tree.
std::optional<Violation> PlantViolation(const sdk::openapi::Type& type, void* value);

template <class T>
std::optional<Violation> PlantViolation(T& value) {
  return PlantViolation(sdk::openapi::TypeOf<T>(), &value);
}

}  // namespace record_samples
