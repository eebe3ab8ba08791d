/*
 * Looks up, replaces and removes header fields by linear scans that ignore ASCII case.
 */
#include <algorithm>

#include "sdk/http/message.h"

namespace sdk::http {

const std::string* Headers::Get(std::string_view name) const {
  for (const auto& f : fields_) {
    if (EqualFold(f.name, name)) return &f.value;
  }
  return nullptr;
}

// Deleting first drops every duplicate, in any spelling; the new field goes to the end, not to the
// old one's place.
void Headers::Set(std::string_view name, std::string value) {
  Del(name);
  fields_.push_back({std::string(name), std::move(value)});
}

void Headers::Del(std::string_view name) {
  std::erase_if(fields_, [&](const Field& f) { return EqualFold(f.name, name); });
}

}  // namespace sdk::http
