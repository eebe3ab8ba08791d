// Sample values for any record, built from its field table: every field set, lists and maps with two items
// (the second item absent where items are references), texts that need escaping, date-times to the
// millisecond. Such a sample reads back from its JSON unchanged, which the round-trip tests rely on.
#pragma once

#include "sdk/openapi/model.h"

namespace record_samples {

void Fill(const sdk::openapi::Type& type, void* value);

template <class T>
T Sample() {
  T value{};
  Fill(sdk::openapi::TypeOf<T>(), &value);
  return value;
}

}  // namespace record_samples
