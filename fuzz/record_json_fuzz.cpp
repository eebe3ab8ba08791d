// Feeds arbitrary bytes to the JSON readers of the error status family and of a record tree that holds every
// field kind. Whatever reads must write, and its written form must read back to the same written form.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "api/ipam/ipam_models/api_status.h"
#include "api/workload/workload_models/corvellanapi_status.h"
#include "api/workload/workload_models/v1_metadata.h"
#include "sdk/openapi/base64.h"
#include "tests/sdk/openapi/fixture.h"

namespace oa = sdk::openapi;

namespace {

void Require(bool ok) {
  if (!ok) __builtin_trap();
}

template <class T>
void ReadWriteRead(std::string_view input) {
  T value{};
  if (!oa::UnmarshalBinary(input, value)) return;
  auto written = oa::WriteJSON(value);
  Require(written.has_value());
  auto body = oa::WriteJSON(value, oa::JSONForm::RequestBody);
  Require(body.has_value());
  for (const std::string* text : {&*written, &*body}) {
    T back{};
    Require(oa::ReadJSON(*text, back).has_value());
    Require(oa::WriteJSON(back).value() == *written);
  }
  (void)oa::Validate(value);
  (void)oa::ContextValidate(value, oa::ValidationContext::Request());
  (void)oa::Render(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  ReadWriteRead<workload_models::CorvellanapiStatus>(input);
  ReadWriteRead<ipam_models::APIStatus>(input);
  ReadWriteRead<workload_models::V1Metadata>(input);
  ReadWriteRead<fixture::Tree>(input);
  (void)status_family::UnmarshalAPIStatusDetailSlice<workload_models::Api>(input);
  if (auto t = oa::DateTime::Parse(input)) Require(oa::DateTime::Parse(t->String()).has_value());
  if (auto b = oa::DecodeBase64(input)) Require(oa::DecodeBase64(oa::EncodeBase64(*b)).value() == *b);
  return 0;
}
