/*
 * Runs the provider's subnet and bucket visibility validators directly on strings, with no
 * provider or platform behind them. Both tests go through Check, which turns a validator's
 * diagnostics into one string, empty when the value is accepted.
 */
#include <gtest/gtest.h>

#include "provider/validation.h"

namespace {

namespace cty = sdk::cty;

// The parameter takes its type from validateSubnet, so a validator passed here must have that same
// signature.
std::string Check(decltype(&provider::validateSubnet) validator, const std::string& value,
                  const cty::Path& path) {
  // The early return also keeps diags[0] below from indexing an empty list, since EXPECT_EQ does
  // not stop the function.
  const auto diags = validator(cty::StringVal(value), path);
  if (diags.empty()) return "";
  EXPECT_EQ(diags.size(), 1u);
  EXPECT_EQ(diags[0].severity, sdk::schema::Severity::Error);
  return diags[0].summary;
}

TEST(ValidateSubnet, CIDRBlocks) {
  const cty::Path path = cty::Path().Attribute("ip_block").Index(0).Attribute("cidr");
  for (const std::string ok : {"10.0.0.0/8", "10.1.2.3/8", "0.0.0.0/0", "2001:db8::/32", "::/0",
                               "::ffff:1.2.3.4/96", "fe80::1:2:3:4:5/128", "1:2:3:4:5:6:7:8/64"}) {
    EXPECT_EQ(Check(provider::validateSubnet, ok, path), "") << ok;
  }
  // The leading zero, seven groups without "::", the zone and the signed prefix length are refused
  // too.
  for (const std::string bad :
       {"10.0.0.1", "10.0.0.0/33", "10.0.0.256/8", "", "010.0.0.0/8", "10.0.0/8", "2001:db8::/129",
        "1::2::3/64", "1:2:3:4:5:6:7/64", "fe80::1%eth0/64", "10.0.0.0/+8", "10.0.0.0/"}) {
    EXPECT_EQ(Check(provider::validateSubnet, bad, path),
              "could not parse '" + bad + "' as a valid CIDR: invalid CIDR address: " + bad)
        << bad;
  }
}

TEST(ValidateObjectStorageBucketVisibility, ExactWords) {
  const cty::Path path = cty::Path().Attribute("visibility");
  EXPECT_EQ(Check(provider::validateObjectStorageBucketVisibility, "PRIVATE", path), "");
  EXPECT_EQ(Check(provider::validateObjectStorageBucketVisibility, "PUBLIC", path), "");
  for (const std::string bad : {"private", "Public", "PUBLIC ", ""}) {
    EXPECT_EQ(Check(provider::validateObjectStorageBucketVisibility, bad, path),
              "\"visibility\" must be either PRIVATE or PUBLIC got \"" + bad + "\"")
        << bad;
  }
  // A quote inside the value arrives escaped in the message.
  EXPECT_EQ(Check(provider::validateObjectStorageBucketVisibility, "a\"b", path),
            "\"visibility\" must be either PRIVATE or PUBLIC got \"a\\\"b\"");
}

}  // namespace
