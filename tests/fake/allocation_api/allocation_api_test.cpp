// The fake platform's allocations, claims and long-running operations behave as the platform does where the
// provider can tell.
#include "tests/support/platform_ipam/allocation_api.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/fake/json_client.h"

namespace {

using nlohmann::json;

// The stack that the paths here are built from. One test asks for an operation under 5ac0-0002
// instead, to show that it cannot be found from another stack.
constexpr char kStack[] = "5ac0-0001";
constexpr char kToken[] = "allocation-test-token";

using fake_test::Answer;

// Each test gets a platform, store and client of its own, so versions start at "1" and slugs can
// be reused between tests. Tests act over HTTP through `Send` and then check either the answer or,
// through `api`, what was stored.
class AllocationAPITest : public ::testing::Test {
 protected:
  AllocationAPITest() : operations(platform), api(platform, store, operations) {}

  // A null `body` sends a request without content. A transport failure is recorded as a test
  // failure and comes back as status 0 with a null body.
  Answer Send(std::string method, const std::string& path, const json& body = nullptr) {
    return client.Send(std::move(method), path, body);
  }

  static std::string Allocations(const std::string& stack = kStack) {
    return "/ipam/v1/stacks/" + stack + "/allocations";
  }
  static std::string Claims() { return std::string("/ipam/v1/stacks/") + kStack + "/allocation_claims"; }
  // Cuts a full name down to the last segment, which is what `WaitPath` takes:
  // "stacks/5ac0-0001/operations/operation-7" gives "operation-7". A name without a slash comes
  // back whole, since `npos + 1` wraps to 0. The operation must hold a string `name`.
  static std::string ShortName(const json& operation) {
    const std::string name = operation["name"];
    return name.substr(name.rfind('/') + 1);
  }
  // The display name is derived from the slug, so "edge" is stored as "Pool edge". Later checks
  // compare against that form.
  static json Allocation(std::string slug, std::string cls = "public") {
    return {{"name", "Pool " + slug},
            {"slug", slug},
            {"metadata", {{"labels", {{"team", "a"}}}}},
            {"spec",
             {{"allocationClass", cls},
              {"ipFamily", "IPv4"},
              {"prefixLength", 24},
              {"reclaimPolicy", {{"action", "DELETE"}}},
              {"selectors", json::array()}}}};
  }

  // The order of these members matters: `operations` and `api` are constructed from the ones above
  // them, and the client registers its token with the platform as it is built. Destruction runs
  // the other way, so the client goes before the platform it refers to.
  fake::Platform platform;
  fake::IpamStore store;
  fake::OperationsAPI operations;
  fake::AllocationAPI api;
  fake_test::JsonClient client{platform, kToken};
};

TEST_F(AllocationAPITest, AWriteAnswersAnOperationThatIsDoneAfterTheWaitsSet) {
  // With 0 the answer to the write is already done. With 3, the first two waits answer not done
  // and the third answers done.
  for (int waits : {0, 1, 3}) {
    SCOPED_TRACE(waits);
    operations.SetWaitsUntilDone(waits);
    // The rounds share one store, so each creates a slug of its own.
    const std::string slug = "pool-" + std::to_string(waits);
    Answer created = Send("POST", Allocations(), {{"allocation", Allocation(slug)}});
    ASSERT_EQ(created.status, 200) << created.body;
    const json& operation = created.body;
    EXPECT_TRUE(operation["name"].get<std::string>().starts_with(std::string("stacks/") + kStack +
                                                                 "/operations/operation-"));
    // A missing `done` counts as false, so an operation still running may leave the field out.
    EXPECT_EQ(operation.value("done", false), waits == 0);
    const std::string wait = fake::OperationsAPI::WaitPath(kStack, ShortName(operation));
    for (int i = 1; i <= waits; ++i) {
      Answer waited = Send("GET", wait);
      ASSERT_EQ(waited.status, 200);
      EXPECT_EQ(waited.body.value("done", false), i == waits) << i;
    }
    // One wait more than was set: an operation that is done stays done. With 0 waits the loop
    // above does not run, and this is the first wait.
    Answer done = Send("GET", wait);
    EXPECT_TRUE(done.body["done"]);
    EXPECT_TRUE(done.body.contains("response"));
    EXPECT_FALSE(done.body.contains("error"));
    // Reading an operation does not count as a wait.
    EXPECT_EQ(
        Send("GET", "/ipam/v1/stacks/" + std::string(kStack) + "/operations/" + ShortName(operation)).body,
        done.body);
  }
}

// An operation done after a delay is held by a wait that asks for a timeout, until it is done or the timeout
// has passed; a wait without one is answered at once, and a timeout of another form is refused.
TEST_F(AllocationAPITest, AWaitIsHeldUpToItsTimeoutWhileTheOperationRuns) {
  // The three checks below that expect an unfinished operation have to run within this delay.
  operations.SetDoneAfter(std::chrono::milliseconds(500));
  Answer created = Send("POST", Allocations(), {{"allocation", Allocation("pool")}});
  ASSERT_EQ(created.status, 200) << created.body;
  EXPECT_FALSE(created.body.value("done", false));
  const std::string wait = fake::OperationsAPI::WaitPath(kStack, ShortName(created.body));
  EXPECT_FALSE(Send("GET", wait).body.value("done", false));
  // The 10 ms timeout ends well before the 500 ms delay, so the wait comes back with the operation
  // still running.
  EXPECT_FALSE(Send("GET", wait + "?timeout=0.010s").body.value("done", false));
  // One case for each way to miss the form of a decimal number with a final "s": no unit, a
  // negative number, no number, a doubled unit, and a word.
  for (const char* bad : {"10", "-1s", "s", "1.5ss", "soon"}) {
    SCOPED_TRACE(bad);
    Answer refused = Send("GET", wait + "?timeout=" + bad);
    EXPECT_EQ(refused.status, 400);
    EXPECT_EQ(refused.body["message"], std::string("invalid timeout \"") + bad + "\"");
  }
  // The timeout is far longer than the delay, so the wait ends because the operation is done.
  Answer done = Send("GET", wait + "?timeout=30s");
  EXPECT_TRUE(done.body.value("done", false));
  EXPECT_TRUE(done.body.contains("response"));
}

// A write whose operation is scripted to fail is not made.
TEST_F(AllocationAPITest, AScriptedFailureEndsTheNextOperationAndOperationsLiveInTheirStack) {
  // The write is still answered with 200; the failure shows only in the operation, as an `error`
  // in place of a `response`.
  operations.FailNext(9, "no room");
  Answer refused = Send("POST", Allocations(), {{"allocation", Allocation("pool")}});
  ASSERT_EQ(refused.status, 200);
  const std::string name = ShortName(refused.body);
  Answer done = Send("GET", fake::OperationsAPI::WaitPath(kStack, name));
  EXPECT_TRUE(done.body["done"]);
  EXPECT_EQ(done.body["error"], json({{"code", 9}, {"message", "no room"}, {"details", json::array()}}));
  EXPECT_FALSE(done.body.contains("response"));
  EXPECT_FALSE(api.Allocation(kStack, "pool"));

  // The same operation name under another stack is not found, nor is an unknown name under the
  // right stack.
  EXPECT_EQ(Send("GET", fake::OperationsAPI::WaitPath("5ac0-0002", name)).status, 404);
  EXPECT_EQ(Send("GET", fake::OperationsAPI::WaitPath(kStack, "operation-0")).status, 404);

  // The next write is made again; a failing update and delete leave it as it was.
  ASSERT_EQ(Send("POST", Allocations(), {{"allocation", Allocation("pool")}}).status, 200);
  // A scripted failure covers one operation, so it is set again before the delete. The answer to
  // the update is not read; the name and version checked at the end show that it changed nothing.
  operations.FailNext(9, "no room");
  Send("PATCH", fake::AllocationAPI::AllocationPath(kStack, "pool"), {{"allocation", {{"name", "Renamed"}}}});
  operations.FailNext(9, "no room");
  Answer kept = Send("DELETE", fake::AllocationAPI::AllocationPath(kStack, "pool"));
  EXPECT_TRUE(
      Send("GET", fake::OperationsAPI::WaitPath(kStack, ShortName(kept.body))).body.contains("error"));
  ASSERT_TRUE(api.Allocation(kStack, "pool"));
  EXPECT_EQ(api.Allocation(kStack, "pool")->at("name"), "Pool pool");
  // An update that is made raises the version to "2", so "1" shows that the failed one was not
  // counted.
  EXPECT_EQ(api.Allocation(kStack, "pool")->at("metadata")["version"], "1");
}

TEST_F(AllocationAPITest, ThePlatformFillsInNameStatusAndVersionAndAnUpdateChangesOnlyWhatItCarries) {
  ASSERT_EQ(Send("POST", Allocations(), {{"allocation", Allocation("pool")}}).status, 200);
  Answer got = Send("GET", fake::AllocationAPI::AllocationPath(kStack, "pool"));
  ASSERT_EQ(got.status, 200);
  // Refers into `got`, which holds the answer from before the update. The transition time is
  // compared with it further down.
  const json& stored = got.body["allocation"];
  EXPECT_EQ(stored["stackId"], kStack);
  EXPECT_EQ(stored["metadata"]["version"], "1");
  EXPECT_EQ(stored["metadata"]["resourceName"], std::string("stacks/") + kStack + "/allocations/pool");
  EXPECT_EQ(stored["status"]["prefix"], "10.0.1.0/24");
  ASSERT_EQ(stored["status"]["conditions"].size(), 1u);
  EXPECT_EQ(stored["status"]["conditions"][0]["type"], "Ready");
  EXPECT_EQ(stored["status"]["conditions"][0]["status"], "CONDITION_STATUS_TRUE");
  EXPECT_EQ(stored["status"]["conditions"][0]["observedVersion"], "1");

  // Labels left out stay, an empty map clears; the `spec` member keeps what the request does not carry.
  Answer patched =
      Send("PATCH", fake::AllocationAPI::AllocationPath(kStack, "pool"),
           {{"allocation",
             {{"name", "Renamed"},
              {"metadata", {{"annotations", json::object()}}},
              {"spec",
               {{"reclaimPolicy", {{"action", "RETAIN"}}}, {"selectors", nullptr}, {"prefixLength", 16}}}}}});
  ASSERT_EQ(patched.status, 200) << patched.body;
  auto after = api.Allocation(kStack, "pool");
  ASSERT_TRUE(after);
  EXPECT_EQ((*after)["name"], "Renamed");
  EXPECT_EQ((*after)["metadata"]["labels"], json({{"team", "a"}}));
  EXPECT_EQ((*after)["metadata"]["version"], "2");
  EXPECT_EQ((*after)["spec"]["reclaimPolicy"], json({{"action", "RETAIN"}}));
  // The request carried 16, but the length stays as created, and with it the assigned prefix.
  EXPECT_EQ((*after)["spec"]["prefixLength"], 24);
  // The null sent for `selectors` is not stored; the field remains a list.
  EXPECT_EQ((*after)["spec"]["selectors"], json::array());
  EXPECT_EQ((*after)["status"]["prefix"], "10.0.1.0/24");
  // The condition follows the new version, but its transition time stays, because its status was
  // true before and after.
  EXPECT_EQ((*after)["status"]["conditions"][0]["observedVersion"], "2");
  EXPECT_EQ((*after)["status"]["conditions"][0]["lastTransitionTime"],
            stored["status"]["conditions"][0]["lastTransitionTime"]);

  Answer cleared = Send("PATCH", fake::AllocationAPI::AllocationPath(kStack, "pool"),
                        {{"allocation", {{"name", "Renamed"}, {"metadata", {{"labels", json::object()}}}}}});
  ASSERT_EQ(cleared.status, 200);
  EXPECT_EQ(api.Allocation(kStack, "pool")->at("metadata")["labels"], json::object());

  Answer deleted = Send("DELETE", fake::AllocationAPI::AllocationPath(kStack, "pool"));
  ASSERT_EQ(deleted.status, 200);
  EXPECT_TRUE(deleted.body["name"].is_string());
  EXPECT_FALSE(api.Allocation(kStack, "pool"));
  // Deleting what is already gone answers 404 and not another operation.
  EXPECT_EQ(Send("DELETE", fake::AllocationAPI::AllocationPath(kStack, "pool")).status, 404);
  EXPECT_EQ(Send("GET", fake::AllocationAPI::AllocationPath(kStack, "pool")).status, 404);
}

TEST_F(AllocationAPITest, AClaimIsBoundToTheAllocationItNamesSelectsOrDescribes) {
  // The only allocation in the store, and the one the selector case has to find by its class.
  ASSERT_EQ(Send("POST", Allocations(), {{"allocation", Allocation("edge", "edge-class")}}).status, 200);
  struct Case {
    const char* slug;
    json allocation;
    // The expected `status.allocation`, which holds an allocation's name and not its slug. Empty
    // means that nothing was bound, and the condition is then expected to be false.
    std::string bound;
  };
  // "Pool x" is never created, yet a claim that names it is bound to that name. A template gives a
  // name made from the claim's slug, "by-template" becoming "by-template-allocation". No
  // allocation has the class "none", so the last claim is stored unbound.
  const Case cases[] = {
      {"by-name", {{"name", "Pool x"}}, "Pool x"},
      {"by-selector",
       {{"selector", {{"allocationClass", "edge-class"}, {"matchExpressions", json::array()}}}},
       "Pool edge"},
      {"by-template", {{"template", {{"spec", {{"allocationClass", "c"}}}}}}, "by-template-allocation"},
      {"unmatched", {{"selector", {{"allocationClass", "none"}}}}, ""},
  };
  for (const Case& c : cases) {
    // The claims ask for IPv6 while the "edge" allocation is IPv4: the selector matches on class
    // all the same, and the prefix follows the claim's family.
    json claim = {{"name", c.slug},
                  {"slug", c.slug},
                  {"spec",
                   {{"ipFamily", "IPv6"},
                    {"prefixLength", 64},
                    {"resourceBinding", {{"type", "workload"}, {"name", "web"}}},
                    {"allocation", c.allocation}}}};
    ASSERT_EQ(Send("POST", Claims(), {{"allocationClaim", claim}}).status, 200) << c.slug;
    auto stored = api.Claim(kStack, c.slug);
    ASSERT_TRUE(stored) << c.slug;
    const json& status = (*stored)["status"];
    EXPECT_EQ(status["allocation"], c.bound) << c.slug;
    EXPECT_EQ(status["conditions"][0]["status"],
              c.bound.empty() ? "CONDITION_STATUS_FALSE" : "CONDITION_STATUS_TRUE");
    EXPECT_EQ(status["resourceBinding"], json({{"type", "workload"}, {"name", "web"}}));
    // Holds for the unmatched claim too, which gets a prefix without being bound.
    EXPECT_TRUE(status["prefix"].get<std::string>().starts_with("fd00:")) << status;
    // The resource name spells the collection `allocationClaims`, while the request path has
    // `allocation_claims`.
    EXPECT_EQ((*stored)["metadata"]["resourceName"],
              std::string("stacks/") + kStack + "/allocationClaims/" + c.slug);
  }
}

}  // namespace
