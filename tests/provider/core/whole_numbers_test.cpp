// Every whole number of every resource goes into a 32-bit field of its API, and the converters rely on the
// schema to keep it in range: a schema that forgot the bound would let a value be wrapped on its way out.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "provider/provider.h"

namespace {

using sdk::schema::Schema;
using sdk::schema::SchemaMap;

void CollectUnbounded(const SchemaMap& schema, const std::string& prefix, std::vector<std::string>& out) {
  for (const auto& [name, s] : schema) {
    const std::string key = prefix + name;
    const Schema* element = s.ElemSchema();
    const Schema& number = element != nullptr ? *element : s;
    if (number.type == sdk::schema::ValueType::Int &&
        (number.min_int < std::numeric_limits<int32_t>::min() ||
         number.max_int > std::numeric_limits<int32_t>::max())) {
      out.push_back(key);
    }
    if (const auto* block = s.ElemResource()) CollectUnbounded(block->schema, key + ".", out);
  }
}

TEST(WholeNumbers, EveryIntegerAttributeIsBoundToThirtyTwoBits) {
  const auto provider = provider::Provider();
  ASSERT_FALSE(provider.resources.empty());
  for (const auto& [type, resource] : provider.resources) {
    std::vector<std::string> unbounded;
    CollectUnbounded(resource.schema, "", unbounded);
    EXPECT_TRUE(unbounded.empty()) << type << ": " << ::testing::PrintToString(unbounded);
  }
}

}  // namespace
