// The declared schema of the network policy resource against a reviewed description, and the host's view of
// it.
#include <gtest/gtest.h>

#include "provider/resource_corvellan_compute_network_policy.h"
#include "sdk/schema/core_schema.h"
#include "tests/support/model_golden/model_golden.h"
#include "tests/support/schema_golden/schema_golden.h"

namespace {

TEST(NetworkPolicySchema, MatchesTheReviewedDescription) {
  std::string text = "resource corvellan_compute_network_policy\n" +
                     model_golden::DescribeModel(provider::resourceComputeNetworkPolicy().schema, 2);
  EXPECT_EQ(text, schema_golden::ReadGolden("tests/provider/network_policy/testdata/schema.golden")) << text;
}

TEST(NetworkPolicySchema, TheHostAcceptsTheAnnouncedBlock) {
  auto block = sdk::schema::ToCoreBlock(provider::resourceComputeNetworkPolicy().schema,
                                        sdk::schema::BlockKind::Resource);
  EXPECT_EQ(schema_golden::HostSchemaProblems(block), std::vector<std::string>{});
}

}  // namespace
