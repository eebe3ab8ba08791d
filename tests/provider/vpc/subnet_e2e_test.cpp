// corvellan_compute_vpc_network_subnet from the host to the fake platform and back.
#include "tests/provider/vpc/network_child_fixture.h"

namespace vpc_e2e {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST_F(SubnetE2E, ASubnetWithoutSlugGetsThePlatformsSlugAndItsIdFromTheAnswer) {
  auto created = Create(kSubnet, Subnet());
  EXPECT_EQ(Body("POST", Collection()),
            json::parse(R"({"subnet":{"metadata":{},"name":"Front end","networkId":")" + network_ +
                        R"(","prefix":"10.0.1.0/24"}})"));
  // The store files subnets under stack and network, so this lookup also shows that the subnet
  // landed in the configured network.
  auto keys = api_.Store().Keys(api_.Subnets(), {kStack, network_});
  // An assertion rather than an expectation, since keys[0] is read next and an empty list must
  // stop the test.
  ASSERT_EQ(keys.size(), 1u);
  // The ID joins the network's ID and the platform's key with a slash: network "n" and key "k"
  // give "n/k".
  EXPECT_EQ(Id(created.object), network_ + "/" + keys[0]);
  auto stored = api_.Store().Find(api_.Subnets(), {kStack, network_}, keys[0]);
  EXPECT_EQ(Text(created.object, "slug"), (*stored)["slug"]);
  EXPECT_FALSE(Text(created.object, "slug").empty());
  EXPECT_EQ(Text(created.object, "version"), "1");
  // The configuration still names no slug, so the one taken from the answer must not count as a
  // change; a slug change would replace the subnet.
  EXPECT_EQ(PlanAction(kSubnet, created.object, Subnet()), Action::NoOp);
}

TEST_F(SubnetE2E, AnUpdateSendsTheWholeSubnetWithItsIdsAndTheVersionLastRead) {
  json config = Subnet();
  config["labels"] = {{"tier", "front"}};
  auto created = Create(kSubnet, config);
  platform_.ClearRequests();
  config["labels"] = {{"tier", "edge"}};
  config["prefix"] = "10.0.2.0/24";
  auto updated = Apply(kSubnet, created.object, config);
  EXPECT_EQ(updated.action, Action::Update);
  EXPECT_THAT(updated.diagnostics, IsEmpty());
  json body = Body("PUT", Path(created.object))["subnet"];
  const std::string id = Id(created.object);
  // The body carries the two halves of the ID apart: for "n/k", find gives 1 and substr(2) leaves
  // "k", while "n" travels as networkId.
  EXPECT_EQ(body["id"], id.substr(id.find('/') + 1));
  EXPECT_EQ(body["networkId"], network_);
  EXPECT_EQ(body["slug"], Text(created.object, "slug"));
  EXPECT_EQ(body["prefix"], "10.0.2.0/24");
  // Comparing the whole metadata object also rules out leftovers such as the old label value. The
  // version is the "1" read before this write, not the "2" it results in.
  EXPECT_EQ(body["metadata"], json({{"labels", {{"tier", "edge"}}}, {"version", "1"}}));
  EXPECT_EQ(Text(updated.object, "version"), "2");
  EXPECT_EQ(Text(updated.object, "prefix"), "10.0.2.0/24");
  EXPECT_EQ(PlanAction(kSubnet, updated.object, config), Action::NoOp);
}

TEST_F(SubnetE2E, ANewNetworkOrSlugReplacesTheSubnet) {
  json config = Subnet();
  config["slug"] = "front";
  auto created = Create(kSubnet, config);
  const std::string other = SeedNetwork("other");
  struct Case {
    const char* key;
    std::string value;
  };
  // Each case changes one key of the original configuration, so the single expected path shows
  // that this key alone forces the replacement.
  for (const Case& c : {Case{"slug", "front-2"}, Case{"network_id", other}}) {
    json changed = config;
    changed[c.key] = c.value;
    auto plan = host_->Plan(kSubnet, created.object, Config(kSubnet, changed));
    ASSERT_TRUE(plan) << plan.error().message();
    EXPECT_EQ(plan->action, Action::Replace) << c.key;
    EXPECT_THAT(plan->replace_paths, ElementsAre(sdk::cty::Path().Attribute(c.key))) << c.key;
  }
  json moved = config;
  moved["network_id"] = other;
  // The loop only planned, so the created subnet still exists and can be the starting point here.
  auto replaced = Apply(kSubnet, created.object, moved);
  EXPECT_EQ(replaced.action, Action::Replace);
  EXPECT_THAT(replaced.diagnostics, IsEmpty());
  // Both networks are checked because a replacement has to remove the old subnet as well as create
  // the new one.
  EXPECT_THAT(api_.Store().Keys(api_.Subnets(), {kStack, network_}), IsEmpty());
  EXPECT_EQ(api_.Store().Keys(api_.Subnets(), {kStack, other}).size(), 1u);
  EXPECT_TRUE(Id(replaced.object).starts_with(other + "/"));
  EXPECT_EQ(PlanAction(kSubnet, replaced.object, moved), Action::NoOp);
}

TEST_F(SubnetE2E, AnAnswerWithoutTheSubnetOrItsMetadata) {
  auto created = Create(kSubnet, Subnet());
  const std::string one(fake::NetworkingAPI::kSubnet);
  // The status reports success, so only the check of the body can refuse this answer. The scripted
  // reply serves one request; the later refresh reads the store again.
  platform_.Script("GET", one, fake::Reply::Json(200, "{}"));
  auto empty = host_->Refresh(kSubnet, created.object);
  ASSERT_FALSE(empty);
  EXPECT_EQ(empty.error().message(), "ReadResource: failed to read subnet: the answer holds no subnet");

  std::string id = Id(created.object);
  // Metadata is dropped from the stored subnet itself, so the next read finds a subnet without a
  // version, which is accepted.
  ASSERT_TRUE(api_.Store().Modify(api_.Subnets(), {kStack, network_}, id.substr(id.find('/') + 1),
                                  [](json& s) { s.erase("metadata"); }));
  auto bare = host_->Refresh(kSubnet, created.object);
  ASSERT_TRUE(bare) << bare.error().message();
  // With no version in the answer, the state keeps the one from the create.
  EXPECT_EQ(At(bare->state, "version").AsString(), "1");

  platform_.Script("POST", std::string(fake::NetworkingAPI::kSubnets), fake::Reply::Json(200, ""));
  json other = Subnet();
  other["slug"] = "other";
  // Apply is used because Create requires success, and this create must end in a diagnostic.
  auto unanswered = Apply(kSubnet, Nothing(kSubnet), other);
  ASSERT_EQ(unanswered.diagnostics.size(), 1u);
  EXPECT_EQ(unanswered.diagnostics[0].summary, "failed to create network subnet: the answer holds no subnet");
}

}  // namespace
}  // namespace vpc_e2e
