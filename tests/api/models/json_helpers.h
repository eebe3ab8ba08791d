// Writing and reading records in tests, failing the test on an error.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "sdk/openapi/model.h"

namespace json_helpers {

template <class T>
std::string Write(const T& value, sdk::openapi::JSONForm form = sdk::openapi::JSONForm::Standalone) {
  auto out = sdk::openapi::WriteJSON(value, form);
  EXPECT_TRUE(out.has_value()) << out.error().message();
  return out.value_or("");
}

template <class T>
T Read(std::string_view json) {
  T value{};
  auto s = sdk::openapi::ReadJSON(json, value);
  EXPECT_TRUE(s.has_value()) << json << ": " << s.error().message();
  return value;
}

}  // namespace json_helpers
