// Reading allocations and claims into state: the keys in their fixed order, each failure naming its key in
// words, and the shapes the answer's records take in state.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "provider/network_allocation/resource_corvellan_compute_network_allocation.h"
#include "provider/network_allocation/resource_corvellan_compute_network_allocation_claim.h"
#include "provider/network_allocation/structure_compute_network_allocation.h"
#include "provider/network_allocation/structure_compute_network_allocation_claim.h"
#include "sdk/openapi/model.h"
#include "sdk/schema/core_schema.h"

namespace {

using nlohmann::json;
using sdk::schema::ResourceData;
using sdk::schema::SchemaMap;
namespace cty = sdk::cty;

// The type of a resource's state as its schema implies it. A key erased from the schema is
// therefore missing from the type too, so callers must pass the same schema here and to
// ResourceData.
cty::Type StateType(const SchemaMap& schema) {
  return sdk::schema::ImpliedType(sdk::schema::ToCoreBlock(schema, sdk::schema::BlockKind::Resource));
}

// Goes through JSON text so that the record is read by the models' own parser, as an answer would
// be. A document that does not parse marks the test as failed and gives an empty record, so the
// caller can carry on.
template <class T>
T Parse(const json& doc) {
  auto parsed = sdk::openapi::ParseJSON<T>(doc.dump());
  EXPECT_TRUE(parsed) << parsed.error().message();
  return parsed.value_or(T{});
}

// Annotations are left out on purpose of the order check: it expects their key to be written all
// the same, as a value that is not null.
const json kMetadata = {
    {"version", "3"}, {"resourceName", "stacks/s/allocations/a"}, {"labels", {{"k", "v"}}}};
// The first condition's time has microseconds and an offset, to show what the conversion keeps of
// each; the second has nothing but its type, to show the defaults.
const json kStatus = {{"prefix", "10.0.0.0/24"},
                      {"conditions",
                       {{{"type", "Ready"},
                         {"status", "CONDITION_STATUS_TRUE"},
                         {"observedVersion", "3"},
                         {"lastTransitionTime", "2026-01-02T03:04:05.678901+02:00"}},
                        {{"type", "Other"}}}}};

// A state key and the words its error message uses for it. The words are listed by hand because
// they do not always follow from the key.
struct Row {
  const char* key;
  const char* words;
};

// The rows of the keys allocations and claims have in common, which come first, then `rest`.
std::vector<Row> ObjectRows(std::vector<Row> rest) {
  // The sequence matters: it is the order in which the flatten functions must write, and
  // ExpectOrder compares positions in it.
  std::vector<Row> rows = {{"name", "name"},       {"slug", "slug"},
                           {"version", "version"}, {"resource_name", "resource name"},
                           {"labels", "labels"},   {"annotations", "annotations"}};
  rows.insert(rows.end(), rest.begin(), rest.end());
  return rows;
}

// Each key in turn is taken out of the schema, so that writing it fails: the failure names it in words, the
// keys before it are written and the keys after it are not.
template <class Record, class Flatten>
void ExpectOrder(const SchemaMap& full, const std::vector<Row>& order, const Record& record,
                 Flatten flatten) {
  // For i = 3 the key resource_name is missing: the error must read "error setting resource name:
  // resource_name: no such top-level attribute", name, slug and version must be set, and labels
  // and all later keys must still be null.
  for (size_t i = 0; i < order.size(); ++i) {
    SCOPED_TRACE(order[i].key);
    // A new copy for each round, so that one key at a time is missing.
    SchemaMap schema = full;
    schema.erase(order[i].key);
    // State starts out null, so a key that is not null afterwards was written by this call.
    ResourceData data(schema, cty::NullVal(StateType(schema)));
    data.SetId("s/a");
    auto written = flatten(data, record);
    ASSERT_FALSE(written);
    EXPECT_EQ(written.error().message(), std::string("error setting ") + order[i].words + ": " +
                                             order[i].key + ": no such top-level attribute");
    const cty::Value state = data.State();
    for (size_t j = 0; j < order.size(); ++j) {
      // The erased key is not part of the state's type, so looking it up would give no attribute
      // and trip the null check below.
      if (j == i) continue;
      const cty::Value* v = state.Attr(order[j].key);
      ASSERT_NE(v, nullptr);
      // Holds in both directions: keys before the failing one must be set, and keys after it must
      // not be. A key the record has no value for must therefore still be written as something
      // other than null, such as an empty list.
      EXPECT_EQ(!v->IsNull(), j < i) << order[j].key;
    }
  }
}

TEST(NetworkAllocationRead, WritesItsKeysInOrderAndNamesTheFailingOneInWords) {
  const auto allocation = Parse<ipam_models::V1Allocation>(
      {{"name", "A"},
       {"slug", "a"},
       {"metadata", kMetadata},
       {"spec", {{"allocationClass", "public"}, {"ipFamily", "IPv4"}, {"prefixLength", 24}}},
       {"status", kStatus}});
  // The prefix length comes before the IP family, though the record above gives them the other way
  // round: the order is that of the writes and not of the answer. The record has no reclaim policy
  // or selectors, and both keys are expected to be written even so.
  ExpectOrder(provider::resourceComputeNetworkAllocation().schema,
              ObjectRows({{"allocation_class", "allocation class"},
                          {"prefix_length", "prefix length"},
                          {"ip_family", "ip family"},
                          {"reclaim_policy", "reclaim policy"},
                          {"selectors", "selectors"},
                          {"status", "status"}}),
              allocation, provider::flattenComputeNetworkAllocation);
}

TEST(NetworkAllocationClaimRead, WritesItsKeysInOrderAndNamesTheFailingOneInWords) {
  const auto claim = Parse<ipam_models::V1AllocationClaim>(
      {{"name", "C"},
       {"slug", "c"},
       {"metadata", kMetadata},
       {"spec", {{"ipFamily", "IPv4"}, {"prefixLength", 32}, {"allocation", {{"name", "pool"}}}}},
       {"status", kStatus}});
  // The words for the allocation key, "allocation claim allocation spec", are much longer than the
  // key; they are part of the message and are compared exactly.
  ExpectOrder(provider::resourceComputeNetworkAllocationClaim().schema,
              ObjectRows({{"prefix_length", "prefix length"},
                          {"ip_family", "ip family"},
                          {"reclaim_policy", "reclaim policy"},
                          {"resource_binding", "resource binding"},
                          {"allocation", "allocation claim allocation spec"},
                          {"status", "status"}}),
              claim, provider::flattenComputeNetworkAllocationClaim);
}

// Digits past the millisecond are cut off and not rounded: .678901 becomes .678, where rounding
// would give .679. The offset +02:00 is kept and not converted to UTC.
TEST(NetworkAllocationStatus, ConditionsKeepTheirOrderAndTheirTimeInMillisecondsInItsOwnZone) {
  const cty::Value status =
      provider::flattenComputeNetworkAllocationStatus(Parse<ipam_models::V1AllocationStatus>(kStatus));
  ASSERT_EQ(status.Length(), 1u);
  const cty::Value& block = status.Elements()[0];
  EXPECT_EQ(block.Attr("prefix")->AsString(), "10.0.0.0/24");
  // The status in the answer has no parent allocation; state holds the empty text for it and not
  // null.
  EXPECT_EQ(block.Attr("parent_allocation")->AsString(), "");
  const auto& conditions = block.Attr("conditions")->Elements();
  ASSERT_EQ(conditions.size(), 2u);
  EXPECT_EQ(conditions[0].Attr("type")->AsString(), "Ready");
  EXPECT_EQ(conditions[0].Attr("status")->AsString(), "CONDITION_STATUS_TRUE");
  EXPECT_EQ(conditions[0].Attr("last_transition_time")->AsString(), "2026-01-02T03:04:05.678+02:00");
  // A condition without status or time: the empty text and the zero instant.
  EXPECT_EQ(conditions[1].Attr("status")->AsString(), "");
  EXPECT_EQ(conditions[1].Attr("last_transition_time")->AsString(), "0001-01-01T00:00:00.000Z");
}

// The loop counts the blocks for each form of reference; the part after it looks inside the blocks
// of a claim that refers to its allocation by a template.
TEST(NetworkAllocationClaimRead, TheAllocationReferenceAndTheBindingReadBackAsTheyWereGiven) {
  struct Case {
    const char* name;
    json spec;
    size_t allocation_blocks;
    size_t binding_blocks;
  };
  const Case cases[] = {
      // No reference gives no block, so that a configuration without one plans nothing.
      {"none", json::object(), 0, 0},
      {"by name, bound",
       {{"allocation", {{"name", "pool"}}}, {"resourceBinding", {{"type", "workload"}}}},
       1,
       1},
      {"template without spec", {{"allocation", {{"template", json::object()}}}}, 1, 0},
  };
  const SchemaMap schema = provider::resourceComputeNetworkAllocationClaim().schema;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A copy, since the rows are const and each spec needs an IP family added.
    json spec = c.spec;
    spec["ipFamily"] = "IPv6";
    ResourceData data(schema, cty::NullVal(StateType(schema)));
    data.SetId("s/c");
    auto claim =
        Parse<ipam_models::V1AllocationClaim>({{"slug", "c"}, {"metadata", kMetadata}, {"spec", spec}});
    // These claims have no name and no status, and one has neither reference nor binding;
    // flattening must succeed without them.
    ASSERT_TRUE(provider::flattenComputeNetworkAllocationClaim(data, claim));
    const cty::Value state = data.State();
    EXPECT_EQ(state.Attr("allocation")->Length(), c.allocation_blocks);
    EXPECT_EQ(state.Attr("resource_binding")->Length(), c.binding_blocks);
    // None of the rows gives a reclaim policy, and each must read back as an empty list.
    EXPECT_EQ(state.Attr("reclaim_policy")->Length(), 0u);
  }
  ResourceData data(schema, cty::NullVal(StateType(schema)));
  data.SetId("s/c");
  auto bound = Parse<ipam_models::V1AllocationClaim>(
      {{"metadata", kMetadata},
       {"spec",
        {{"allocation", {{"template", {{"spec", {{"allocationClass", "c"}, {"prefixLength", 24}}}}}}}}},
       {"status", {{"prefix", "p"}, {"allocation", "pool"}, {"resourceBinding", {{"type", "workload"}}}}}});
  ASSERT_TRUE(provider::flattenComputeNetworkAllocationClaim(data, bound));
  const cty::Value& choice = data.State().Attr("allocation")->Elements()[0];
  // A reference by template has no name, and it reads back as null, where a text missing from the
  // status reads back as empty.
  EXPECT_TRUE(choice.Attr("name")->IsNull());
  ASSERT_EQ(choice.Attr("template")->Length(), 1u);
  EXPECT_EQ(choice.Attr("template")->Elements()[0].Attr("prefix_length")->AsNumber().ToInt64(), 24);
  // Selectors missing from the template's spec give an empty list.
  EXPECT_EQ(choice.Attr("template")->Elements()[0].Attr("selectors")->Length(), 0u);
  const cty::Value& status = data.State().Attr("status")->Elements()[0];
  EXPECT_EQ(status.Attr("allocation")->AsString(), "pool");
  ASSERT_EQ(status.Attr("resource_binding")->Length(), 1u);
  // The binding gives a type alone, so its name is null, like the name of the reference above.
  EXPECT_TRUE(status.Attr("resource_binding")->Elements()[0].Attr("name")->IsNull());
}

}  // namespace
