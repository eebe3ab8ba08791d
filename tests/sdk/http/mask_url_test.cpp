#include <gtest/gtest.h>

#include "sdk/http/mask.h"
#include "sdk/http/url.h"

namespace {

using sdk::http::MaskSecrets;

TEST(MaskSecrets, MasksSecretValuesAtAnyDepthAndNothingElse) {
  struct Case {
    std::string in, out;
  };
  const std::vector<Case> cases = {
      {R"({"password":"p","name":"n"})", R"({"password":"********","name":"n"})"},
      {R"({"a":{"b":[{"secretValue" : "x\"y"}]}})", R"({"a":{"b":[{"secretValue" : "********"}]}})"},
      {R"({"SecretKey":123,"accessKey":"AK"})", R"({"SecretKey":"********","accessKey":"AK"})"},
      {R"({"dockerRegistry":{"username":"u","email":"me@example.com"}})",
       R"({"dockerRegistry":{"username":"u","email":"********"}})"},
      {R"({"client_secret":{"nested":"object"},"x":1})", R"({"client_secret":"********","x":1})"},
      // An escaped key is still the key; a secret name as a value is just a value.
      {R"({"pass\u0077ord":"p"})", R"({"pass\u0077ord":"********"})"},
      {R"({"note":"password","v":"password"})", R"({"note":"password","v":"password"})"},
      {R"({"password":"","initialPassword":null})", R"({"password":"","initialPassword":null})"},
      // A body cut off inside the secret, or text that is not JSON, is masked as far as it goes.
      {R"({"access_token":"eyJhbGci)", R"({"access_token":"********")"},
      {R"(oops "password": "hunter2" oops)", R"(oops "password": "********" oops)"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(MaskSecrets(c.in), c.out) << c.in;
}

TEST(PrettyMaskedJSON, PrettyPrintsOnlyJSON) {
  EXPECT_EQ(sdk::http::PrettyMaskedJSON(R"({"password":"p"})"), "{\n  \"password\": \"********\"\n}");
  EXPECT_EQ(sdk::http::PrettyMaskedJSON("not json"), std::nullopt);
  // An answer nested deeper than any record is shown as it came rather than printed level by level.
  const std::string deep = std::string(200000, '[') + std::string(200000, ']');
  EXPECT_EQ(sdk::http::PrettyMaskedJSON(deep), std::nullopt);
  // Brackets inside texts are no nesting.
  const std::string brackets(300, '[');
  EXPECT_EQ(sdk::http::PrettyMaskedJSON(R"({"s":")" + brackets + R"("})"),
            "{\n  \"s\": \"" + brackets + "\"\n}");
}

TEST(UrlEncoding, PathSegmentsAndForms) {
  struct Case {
    std::string in, segment;
  };
  const std::vector<Case> cases = {
      {"..", "%2E%2E"}, {".", "%2E"},     {"a/b", "a%2Fb"},
      {"a.b", "a.b"},   {"...", "..."},   {"a b?c#d", "a%20b%3Fc%23d"},
      {"", ""},         {"%2F", "%252F"}, {"ü", "%C3%BC"},
  };
  for (const auto& c : cases) EXPECT_EQ(sdk::http::PathSegmentEscape(c.in), c.segment) << c.in;

  EXPECT_EQ(sdk::http::FormEncode({{"z", "a b"}, {"a", "x&y=z"}, {"m", "2"}, {"m", "1"}}),
            "a=x%26y%3Dz&m=2&m=1&z=a+b");
}

}  // namespace
