// The reads of every resource type, through the plugin binary against one fake platform of all three APIs.
// When the platform fails the read that ends a create or an update (a 404 of an object it accepted but still
// propagates, a 5xx), the step says the write took effect, fails with the API's text and keeps the ID, so
// that the host keeps the object; it never answers a null object, which the host refuses after a create or
// an update. A read answered with an object that lacks its ID is refused and leaves the state as it was.
#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/hostrun/resource_e2e.h"
#include "tests/support/platform_ipam/allocation_api.h"
#include "tests/support/platform_ipam/networking_api.h"
#include "tests/support/platform_storage/storage_api.h"
#include "tests/support/platform_workload/workload_api.h"

namespace {

using hostrun::Action;
using nlohmann::json;

// Hexadecimal, as the platform names stacks, so that the networking API's operation names shorten.
constexpr const char* kStack = "5ac0-0001";
// The 404 of an object not visible yet, with the request ID that every API's error status can carry.
constexpr const char* kNotYet =
    R"({"code":5,"message":"not yet","details":[{"@type":"corvellan.rpc.RequestInfo","requestId":"req-7"}]})";
constexpr const char* kNotYetText =
    R"(a 404 error was returned from Corvellan: "not yet" (request ID req-7))";

class ReadBackE2E : public hostrun::ResourceE2E {
 protected:
  ReadBackE2E()
      : ResourceE2E(kStack),
        workloads_(platform_),
        networking_(platform_),
        operations_(platform_),
        allocations_(platform_, networking_.Store(), operations_),
        storage_(platform_) {}

  // A network for the subnet and the route.
  std::string SeedNetwork() {
    return networking_.Store().Seed(networking_.Networks(), {kStack},
                                    {{"name", "core"}, {"slug", "core"}, {"rootSubnet", "10.0.0.0/16"}})["id"];
  }

  fake::WorkloadAPI workloads_;
  fake::NetworkingAPI networking_;
  fake::OperationsAPI operations_;
  fake::AllocationAPI allocations_;
  fake::StorageAPI storage_;
};

// One resource type: where its create and update go, a configuration, and a change its update makes.
struct Resource {
  const char* type;
  const char* what;  // as the messages name it
  std::string_view collection;
  std::string_view object;
  const char* update_method;
  json config;
  json changed;  // merged into the configuration
  // The tolerated problems of the create's plans, of the update's plans and of the plan after them: blocks
  // the platform fills in that the configuration leaves out, unknown until a write and kept after it.
  std::vector<std::string> created, updated, settled;
};

// The problem of a block planned unknown, or kept from the prior state, in the plan and the final plan.
std::vector<std::string> Unknown(std::vector<std::string_view> blocks) {
  std::vector<std::string> out;
  for (std::string_view step : {"plan", "final plan"}) {
    for (std::string_view block : blocks) out.push_back(hostrun::UnknownBlock(step, block));
  }
  return out;
}

// Every resource type, its subnet and route in `network`.
std::vector<Resource> Resources(const std::string& network) {
  using fake::AllocationAPI;
  using fake::NetworkingAPI;
  constexpr std::string_view kAssignments = ".network_interface[0].assignments";
  const std::vector<std::string> status = Unknown({".status"});
  const std::vector<std::string> status_kept = {hostrun::KeptBlocks("plan", ".status")};
  // An update keeps the status, its conditions planned afresh inside it.
  const std::vector<std::string> status_updated = {hostrun::KeptBlocks("plan", ".status"),
                                                   hostrun::KeptBlocks("final plan", ".status")};
  const json renamed = {{"name", "Renamed"}};
  return {
      {"corvellan_compute_workload",
       "workload",
       fake::WorkloadAPI::kWorkloads,
       fake::WorkloadAPI::kWorkload,
       "PUT",
       json::parse(R"({"name": "web", "slug": "web", "network_interface": [{"network": "default"}],
         "container": [{"name": "app", "image": "nginx", "resources": [{"requests": {"cpu": "1"}}]}],
         "target": [{"name": "ams", "min_replicas": 1,
                     "selector": [{"key": "region", "operator": "in", "values": ["ams"]}]}]})"),
       {{"labels", {{"team", "b"}}}},
       Unknown({".instances", kAssignments}),
       {hostrun::UnknownBlock("plan", ".instances"), hostrun::KeptBlocks("plan", kAssignments),
        hostrun::UnknownBlock("final plan", ".instances"), hostrun::KeptBlocks("final plan", kAssignments)},
       {hostrun::KeptBlocks("plan", kAssignments)}},
      {"corvellan_compute_vpc_network",
       "network",
       NetworkingAPI::kNetworks,
       NetworkingAPI::kNetwork,
       "PATCH",
       {{"name", "Edge"}, {"slug", "edge"}, {"root_subnet", "10.1.0.0/16"}},
       renamed,
       {}, {}, {}},
      {"corvellan_compute_vpc_network_subnet",
       "subnet",
       NetworkingAPI::kSubnets,
       NetworkingAPI::kSubnet,
       "PUT",
       {{"name", "Front"}, {"network_id", network}, {"prefix", "10.0.1.0/24"}},
       renamed,
       {}, {}, {}},
      // Annotations of its own, so that the plans keep the platform's beside them as the prior state has it.
      {"corvellan_compute_vpc_route",
       "route",
       NetworkingAPI::kRoutes,
       NetworkingAPI::kRoute,
       "PUT",
       {{"name", "Out"},
        {"network_id", network},
        {"destination_prefixes", {"0.0.0.0/0"}},
        {"annotations", {{"owner", "ops"}}}},
       renamed,
       {}, {}, {}},
      {"corvellan_compute_network_policy",
       "network policy",
       NetworkingAPI::kPolicies,
       NetworkingAPI::kPolicy,
       "PUT",
       {{"name", "Web"}, {"slug", "web"}, {"policy_types", {"INGRESS"}}, {"priority", 10}},
       renamed,
       {}, {}, {}},
      {"corvellan_compute_network_allocation", "network allocation", AllocationAPI::kAllocations,
       AllocationAPI::kAllocation, "PATCH",
       json::parse(R"({"name": "Edge", "slug": "edge", "allocation_class": "public", "ip_family": "IPv4",
                       "prefix_length": 28, "reclaim_policy": [{"action": "DELETE"}]})"),
       renamed, status, status_updated, status_kept},
      {"corvellan_compute_network_allocation_claim", "network allocation claim", AllocationAPI::kClaims,
       AllocationAPI::kClaim, "PATCH",
       json::parse(R"({"name": "Edge", "slug": "edge", "ip_family": "IPv4", "prefix_length": 32,
                       "allocation": [{"name": "pool"}]})"),
       renamed, Unknown({".reclaim_policy", ".resource_binding", ".status"}), status_updated, status_kept},
      {"corvellan_object_storage_bucket",
       "object storage bucket",
       fake::StorageAPI::kBuckets,
       fake::StorageAPI::kBucket,
       "PUT",
       {{"label", "logs"}, {"region", "eu-west"}},
       {{"visibility", "PUBLIC"}},
       {}, {}, {}},
  };
}

TEST_F(ReadBackE2E, A404OnTheReadThatEndsACreateOrAnUpdateIsAnErrorThatKeepsTheObject) {
  const std::string network = SeedNetwork();
  const fake::Reply not_yet = fake::Reply::Json(404, kNotYet);
  for (const Resource& r : Resources(network)) {
    SCOPED_TRACE(r.type);
    const std::string collection(r.collection), object(r.object);
    platform_.ScriptAfter("POST", collection, "GET", object, not_yet);
    host_->ExpectTolerated(r.created);
    auto created = Apply(r.type, Nothing(r.type), r.config);
    EXPECT_EQ(OnlyError(created.diagnostics),
              fmt::format("the {} was created but could not be read back: {}", r.what, kNotYetText));
    ASSERT_FALSE(created.object.state.IsNull());
    const std::string id = Id(created.object);
    EXPECT_FALSE(id.empty());

    auto refreshed = host_->Refresh(r.type, created.object);
    ASSERT_TRUE(refreshed) << refreshed.error().message();
    ASSERT_FALSE(refreshed->state.IsNull());
    json changed = r.config;
    changed.update(r.changed);
    platform_.ScriptAfter(r.update_method, object, "GET", object, not_yet);
    host_->ExpectTolerated(r.updated);
    auto updated = Apply(r.type, *refreshed, changed);
    EXPECT_EQ(updated.action, Action::Update);
    EXPECT_EQ(OnlyError(updated.diagnostics),
              fmt::format("the {} was updated but could not be read back: {}", r.what, kNotYetText));
    ASSERT_FALSE(updated.object.state.IsNull());
    EXPECT_EQ(Id(updated.object), id);

    // The platform holds the update: once it is visible, the next plan has nothing to do.
    host_->ExpectTolerated(r.settled);
    EXPECT_EQ(PlanAction(r.type, updated.object, changed), Action::NoOp);
  }
}

TEST_F(ReadBackE2E, AnyFailureOfTheReadThatEndsACreateSaysTheObjectWasCreated) {
  const fake::Reply unavailable = fake::Reply::Json(503, fake::Platform::StatusBody(14, "try again"));
  const std::vector<Resource> resources = Resources(SeedNetwork());
  for (const Resource& r : resources) {
    SCOPED_TRACE(r.type);
    platform_.ScriptAfter("POST", std::string(r.collection), "GET", std::string(r.object), unavailable);
    host_->ExpectTolerated(r.created);
    auto created = Apply(r.type, Nothing(r.type), r.config);
    EXPECT_EQ(OnlyError(created.diagnostics),
              fmt::format("the {} was created but could not be read back: a 503 error was returned from "
                          "Corvellan: \"try again\"",
                          r.what));
    ASSERT_FALSE(created.object.state.IsNull());
    EXPECT_FALSE(Id(created.object).empty());
  }
  // The workload's read goes on to its instance pages, which are part of the same read back.
  const Resource& workload = resources.front();
  ASSERT_EQ(workload.type, std::string("corvellan_compute_workload"));
  platform_.ScriptAfter("POST", std::string(workload.collection), "GET", std::string(fake::WorkloadAPI::kInstances),
                        unavailable);
  json config = workload.config;
  config["slug"] = "web-2";
  host_->ExpectTolerated(workload.created);
  auto created = Apply(workload.type, Nothing(workload.type), config);
  EXPECT_EQ(OnlyError(created.diagnostics),
            "the workload was created but could not be read back: a 503 error was returned from Corvellan: "
            "\"try again\"");
  ASSERT_FALSE(created.object.state.IsNull());
  EXPECT_FALSE(Id(created.object).empty());
}

// `{"network":{}}` would write empty texts into state, and the next plan would replace the object.
TEST_F(ReadBackE2E, AReadAnswerWithoutTheObjectsIDIsRefusedAndKeepsTheState) {
  struct Empty {
    const char* type;
    const char* answer;
    const char* message;
    std::vector<std::string> created;  // the tolerated problems of the create
  };
  const std::string slug_annotation(fake::NetworkingAPI::kNetworkSlugAnnotation);
  const Empty empties[] = {
      {"corvellan_compute_vpc_network", R"({"network":{}})", "failed to read network: the answer holds no network ID", {}},
      {"corvellan_compute_vpc_network_subnet", R"({"subnet":{}})",
       "failed to read subnet: the answer holds no subnet ID", {}},
      {"corvellan_compute_vpc_route", R"({"route":{}})",
       "failed to read route: the answer holds no route ID",
       {"apply: .annotations[\"" + slug_annotation + "\"]: new element \"" + slug_annotation + "\" has appeared"}},
      {"corvellan_object_storage_bucket", R"({"bucket":{}})",
       "failed to read object storage bucket: the answer holds no bucket ID", {}},
  };
  const std::vector<Resource> resources = Resources(SeedNetwork());
  for (const Empty& e : empties) {
    SCOPED_TRACE(e.type);
    const auto r = std::ranges::find_if(resources, [&](const Resource& r) { return r.type == std::string(e.type); });
    ASSERT_NE(r, resources.end());
    host_->ExpectTolerated(e.created);
    auto created = Create(r->type, r->config);
    platform_.Script("GET", std::string(r->object), fake::Reply::Json(200, e.answer));
    auto refused = host_->Refresh(r->type, created.object);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().message(), std::string("ReadResource: ") + e.message);
    EXPECT_EQ(PlanAction(r->type, created.object, r->config), Action::NoOp);
  }
}

}  // namespace
