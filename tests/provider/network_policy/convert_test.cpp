// The policy's conversion both ways, as one table of fixtures (testdata/fixtures.json). A "state" case holds
// the configuration (a merge patch over the file's base; a "prior" patch gives the state of an update) and
// the networkPolicy the request body then carries, as the request writer writes it. A "read" case holds a
// networkPolicy answer and what the read writes into state, with null, empty-list and empty-map members left
// out so that a fixture names only what is there; or the error that refuses the answer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "provider/network_policy/resource_corvellan_compute_network_policy.h"
#include "provider/network_policy/structure_compute_network_policy.h"
#include "sdk/cty/json.h"
#include "sdk/openapi/model.h"
#include "sdk/schema/core_schema.h"
#include "tests/support/host/values.h"

namespace {

using json = nlohmann::json;
namespace cty = sdk::cty;
namespace fs = std::filesystem;
using sdk::schema::ResourceData;

const sdk::schema::SchemaMap& Schema() {
  static const sdk::schema::SchemaMap schema = provider::resourceComputeNetworkPolicy().schema;
  return schema;
}

const sdk::schema::CoreBlock& Block() {
  static const auto block = sdk::schema::ToCoreBlock(Schema(), sdk::schema::BlockKind::Resource);
  return block;
}

const json& Fixtures() {
  static const json doc = [] {
    std::ifstream in(fs::path(CORVELLAN_SOURCE_DIR) / "tests/provider/network_policy/testdata/fixtures.json");
    return json::parse(in);
  }();
  return doc;
}

const json& Case(const std::string& name) {
  for (const json& c : Fixtures().at("cases")) {
    if (c.at("name") == name) return c;
  }
  throw std::runtime_error("no fixture " + name);
}

// The configuration of a fixture as the host builds it; a null patch is no state.
cty::Value State(const json& patch) {
  if (patch.is_null()) return cty::NullVal(sdk::schema::ImpliedType(Block()));
  json doc = Fixtures().at("base");
  doc.merge_patch(patch);
  auto value = testhost::ConfigFromJson(Block(), doc.dump());
  if (!value) ADD_FAILURE() << value.error().message();
  return value.value_or(cty::Value());
}

// Members that are null, empty lists or empty maps removed, at every level; a block with nothing set stays.
json Pruned(const json& j) {
  if (j.is_object()) {
    json out = json::object();
    for (const auto& [k, v] : j.items()) {
      if (v.is_null() || (v.is_array() && v.empty()) || (v.is_object() && v.empty())) continue;
      out[k] = Pruned(v);
    }
    return out;
  }
  if (j.is_array()) {
    json out = json::array();
    for (const json& v : j) out.push_back(Pruned(v));
    return out;
  }
  return j;
}

json Request(const json& fixture) {
  ResourceData data(Schema(), State(fixture.value("prior", json())), State(fixture.at("state")));
  auto body = sdk::openapi::WriteJSON(provider::convertComputeNetworkPolicy(data),
                                      sdk::openapi::JSONForm::RequestBody);
  if (!body) {
    ADD_FAILURE() << body.error().message();
    return {};
  }
  return json::parse(*body);
}

// The state a read of the answer writes, or the error text.
json Read(const json& answer) {
  auto policy = sdk::openapi::ParseJSON<provider::V1NetworkPolicy>(answer.dump());
  if (!policy) return {{"error", policy.error().message()}};
  ResourceData data(Schema(), cty::NullVal(sdk::schema::ImpliedType(Block())));
  data.SetId("np-1");
  if (auto written = provider::flattenComputeNetworkPolicy(data, *policy); !written) {
    return {{"error", written.error().message()}};
  }
  auto encoded = cty::EncodeJson(data.State(), sdk::schema::ImpliedType(Block()));
  if (!encoded) return {{"error", encoded.error().message()}};
  json state = Pruned(json::parse(*encoded));
  state.erase("id");
  return state;
}

std::vector<std::string> Names() {
  std::vector<std::string> names;
  for (const json& c : Fixtures().at("cases")) names.push_back(c.at("name"));
  return names;
}

class NetworkPolicyConversion : public testing::TestWithParam<std::string> {};

TEST_P(NetworkPolicyConversion, MatchesTheFixture) {
  const json& fixture = Case(GetParam());
  SCOPED_TRACE(fixture.value("about", ""));
  if (fixture.contains("state")) {
    const json got = Request(fixture);
    EXPECT_EQ(got, fixture.at("request")) << got.dump(2);
  } else {
    const json got = Read(fixture.at("answer"));
    EXPECT_EQ(got, fixture.at("read")) << got.dump(2);
  }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, NetworkPolicyConversion, testing::ValuesIn(Names()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

// Reading an answer and converting the state it gives sends the same rules back, every protocol included,
// apart from the rule that had no protocols: it goes back with an empty protocols record.
TEST(NetworkPolicyRoundTrip, ConvertingWhatAReadWroteSendsTheSameRules) {
  const json& answer = Case("read_every_key").at("answer");
  auto policy = sdk::openapi::ParseJSON<provider::V1NetworkPolicy>(answer.dump());
  ASSERT_TRUE(policy) << policy.error().message();
  ResourceData read(Schema(), cty::NullVal(sdk::schema::ImpliedType(Block())));
  read.SetId("np-1");
  ASSERT_TRUE(provider::flattenComputeNetworkPolicy(read, *policy));

  ResourceData again(Schema(), read.State(), read.State());
  auto body = sdk::openapi::WriteJSON(provider::convertComputeNetworkPolicy(again),
                                      sdk::openapi::JSONForm::RequestBody);
  ASSERT_TRUE(body) << body.error().message();
  json sent = json::parse(*body);
  json expected = answer;
  expected.erase("id");
  expected.erase("stackId");
  expected["metadata"].erase("createdAt");
  expected["metadata"].erase("updatedAt");
  for (json& rule : expected["spec"]["egress"]) {
    if (!rule.contains("protocols")) rule["protocols"] = json::object();
  }
  EXPECT_EQ(sent, expected) << sent.dump(2);
}

// The read writes its attributes in a fixed order (`order`) and stops at the first that cannot be written:
// with one attribute taken out of the schema, its write fails, the attributes before it hold what was read
// and those after it stay unset.
TEST(NetworkPolicyRead, WritesInOrderAndStopsAtTheFirstWriteThatFails) {
  const std::vector<std::string> order = {
      "name",         "slug",        "description",       "version",
      "labels",       "annotations", "instance_selector", "network_selector",
      "policy_types", "priority",    "ingress",           "egress"};
  auto policy =
      sdk::openapi::ParseJSON<provider::V1NetworkPolicy>(Case("read_every_key").at("answer").dump());
  ASSERT_TRUE(policy) << policy.error().message();
  for (size_t failing = 0; failing < order.size(); ++failing) {
    SCOPED_TRACE(order[failing]);
    sdk::schema::SchemaMap schema = Schema();
    schema.erase(order[failing]);
    ResourceData data(schema, cty::NullVal(sdk::schema::ImpliedType(
                                  sdk::schema::ToCoreBlock(schema, sdk::schema::BlockKind::Resource))));
    data.SetId("np-1");
    auto written = provider::flattenComputeNetworkPolicy(data, *policy);
    ASSERT_FALSE(written);
    EXPECT_EQ(written.error().message(),
              "error setting " + order[failing] + ": " + order[failing] + ": no such top-level attribute");
    for (size_t i = 0; i < order.size(); ++i) {
      if (i == failing) continue;
      EXPECT_EQ(data.GetOk(order[i]).second, i < failing) << order[i];
    }
  }
}

}  // namespace
