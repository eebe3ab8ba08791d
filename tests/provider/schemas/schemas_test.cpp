// Every resource type the plugin binary announces, read the way the host reads it, and the schema each
// declares against its reviewed pin in testdata/<type>.golden.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "provider/provider.h"
#include "sdk/schema/core_schema.h"
#include "tests/support/host/plugin.h"
#include "tests/support/host/values.h"
#include "tests/support/model_golden/model_golden.h"
#include "tests/support/schema_golden/schema_golden.h"

namespace {

TEST(ResourceSchemas, TheHostLoadsEveryAnnouncedSchemaAndEachIsTheDeclaredOne) {
  auto plugin = testhost::Plugin::Start();
  ASSERT_TRUE(plugin.has_value()) << plugin.error().message();
  auto schema = testhost::AnnouncedSchema::Fetch((*plugin)->provider());
  ASSERT_TRUE(schema.has_value()) << schema.error().message();
  const auto declared = provider::Provider().resources;
  EXPECT_EQ(schema->resources.size(), declared.size());
  for (const auto& [type, block] : schema->resources) {
    SCOPED_TRACE(type);
    EXPECT_EQ(schema_golden::HostSchemaProblems(block), std::vector<std::string>{});
    const auto resource = declared.find(type);
    ASSERT_NE(resource, declared.end());
    EXPECT_EQ(schema_golden::Describe(block),
              schema_golden::Describe(
                  sdk::schema::ToCoreBlock(resource->second.schema, sdk::schema::BlockKind::Resource)));
  }
  EXPECT_TRUE((*plugin)->Stop().exit.Exited(0));
}

// Attribute modes, force-new, item limits, sensitivity, defaults and hooks, one row per attribute path.
TEST(ResourceSchemas, EachMatchesItsReviewedPin) {
  for (const auto& [type, resource] : provider::Provider().resources) {
    SCOPED_TRACE(type);
    const std::string text = model_golden::DescribeModel(resource.schema);
    EXPECT_EQ(text, schema_golden::ReadGolden("tests/provider/schemas/testdata/" + type + ".golden")) << text;
  }
}

}  // namespace
