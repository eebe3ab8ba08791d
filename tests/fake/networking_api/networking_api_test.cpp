/*
 * Drives the fake platform's networking API over HTTP and checks statuses, bodies and, where a
 * refusal must leave no trace, the store behind it. A test first creates a network, then puts
 * subnets or routes under it, because their paths need an existing one; removal has to run the
 * other way round. Each test gets a fresh platform and store, so versions start at "1" and IDs are
 * predictable. Objects can also be planted, changed or removed through the store, and the next
 * request sees the result.
 */
#include "tests/support/platform_ipam/networking_api.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/fake/json_client.h"

namespace {

using nlohmann::json;

constexpr char kStack[] = "stack-1";
constexpr char kToken[] = "networking-test-token";

using fake_test::Answer;

class NetworkingAPITest : public ::testing::Test {
 protected:
  NetworkingAPITest() : api(platform), client(platform, kToken) {}

  Answer Send(std::string method, const std::string& path, const json& body = nullptr) {
    return client.Send(std::move(method), path, body);
  }

  static std::string Networks() { return std::string("/ipam/v1/stacks/") + kStack + "/networks"; }
  // Subnets and routes are served under v1alpha, while networks themselves are under v1. `network`
  // may be an ID or a slug.
  static std::string Subnets(const std::string& network) {
    return std::string("/ipam/v1alpha/stacks/") + kStack + "/networks/" + network + "/subnets";
  }
  static std::string Routes(const std::string& network) {
    return std::string("/ipam/v1alpha/stacks/") + kStack + "/networks/" + network + "/routes";
  }

  // Sends the network bare, while the answer wraps it in `network`; subnets and routes need their
  // wrapper in the request too. The check is an EXPECT because an ASSERT cannot be used in a
  // function that returns a value, so after a failed create the test goes on with whatever came
  // back.
  json CreateNetwork(json network = {{"name", "Core"}, {"slug", "core"}, {"rootSubnet", "10.0.0.0/16"}}) {
    Answer created = Send("POST", Networks(), network);
    EXPECT_EQ(created.status, 200) << created.body;
    return created.body["network"];
  }

  // Must be the first member: `api` and `client` are built from it, and the client registers its
  // token with it on construction.
  fake::Platform platform;
  fake::NetworkingAPI api;
  fake_test::JsonClient client;
};

TEST_F(NetworkingAPITest, NetworkCreateFillsIdentityVersionAndDefaultFamilies) {
  // A null ipFamilies counts as left out, so the default of IPv4 alone applies.
  json network = CreateNetwork({{"name", "Core"},
                                {"slug", "core"},
                                {"rootSubnet", "10.0.0.0/16"},
                                {"ipFamilies", nullptr},
                                {"metadata", {{"labels", {{"team", "a"}}}}}});
  std::string id = network["id"];
  EXPECT_TRUE(id.starts_with("net-")) << id;
  EXPECT_EQ(network["stackId"], kStack);
  EXPECT_EQ(network["ipFamilies"], json::array({"IPv4"}));
  EXPECT_TRUE(network["virtualNetworkIdentifier"].is_number_integer());
  EXPECT_EQ(network["metadata"]["version"], "1");
  EXPECT_EQ(network["metadata"]["labels"], json({{"team", "a"}}));
  EXPECT_TRUE(network["metadata"].contains("createdAt"));

  Answer read = Send("GET", fake::NetworkingAPI::NetworkPath(kStack, id));
  ASSERT_EQ(read.status, 200);
  // Compares the whole object, so a read must give back exactly what the create answered, assigned
  // values and times included.
  EXPECT_EQ(read.body["network"], network);

  json dual = CreateNetwork(
      {{"name", "Dual"}, {"slug", "dual"}, {"rootSubnet", "10.1.0.0/16"}, {"ipv6Subnet", "fd00::/48"}});
  // No families were sent; giving an ipv6Subnet is enough to add IPv6 to the default.
  EXPECT_EQ(dual["ipFamilies"], json::array({"IPv4", "IPv6"}));
  EXPECT_NE(dual["virtualNetworkIdentifier"], network["virtualNetworkIdentifier"]);
  // The opposite case: IPv6 is asked for without a subnet, and an identifier is sent that must be
  // ignored.
  json given = CreateNetwork({{"name", "Six"},
                              {"slug", "six"},
                              {"rootSubnet", "10.2.0.0/16"},
                              {"ipFamilies", {"IPv6"}},
                              {"virtualNetworkIdentifier", 7}});
  EXPECT_EQ(given["ipFamilies"], json::array({"IPv6"}));
  EXPECT_NE(given["virtualNetworkIdentifier"], 7) << "only the platform assigns the identifier";
  // An IPv6 subnet is assigned where the IPv6 family comes without one, and kept for the network's life.
  EXPECT_EQ(dual["ipv6Subnet"], "fd00::/48");
  // The default turns a missing member into an empty string, so the check below fails with a
  // message instead of an exception.
  const std::string assigned = given.value("ipv6Subnet", "");
  EXPECT_TRUE(assigned.starts_with("fd00:") && assigned.ends_with("::/48")) << assigned;
  Answer renamed = Send("PATCH", fake::NetworkingAPI::NetworkPath(kStack, given["id"].get<std::string>()),
                        {{"name", "Six 2"}});
  ASSERT_EQ(renamed.status, 200) << renamed.body;
  EXPECT_EQ(renamed.body["network"]["ipv6Subnet"], assigned);
  // The IPv4 network has no such member at all, not an empty or null one.
  EXPECT_FALSE(network.contains("ipv6Subnet"));
}

// Every path that names a network takes its slug as well as its ID; answers name the network by its ID.
TEST_F(NetworkingAPITest, ANetworkIsNamedByItsIdOrItsSlug) {
  const std::string net = CreateNetwork()["id"];
  Answer read = Send("GET", fake::NetworkingAPI::NetworkPath(kStack, "core"));
  ASSERT_EQ(read.status, 200) << read.body;
  EXPECT_EQ(read.body["network"]["id"], net);

  Answer subnet = Send("POST", Subnets("core"), {{"subnet", {{"name", "A"}, {"prefix", "10.0.1.0/24"}}}});
  ASSERT_EQ(subnet.status, 200) << subnet.body;
  // The subnet was created through the slug but records the network's ID.
  EXPECT_EQ(subnet.body["subnet"]["networkId"], net);
  const std::string sub = subnet.body["subnet"]["id"];
  // Both ways of naming the network must reach the same subnet and the same list, not two separate
  // ones.
  for (const std::string& by : {std::string("core"), net}) {
    SCOPED_TRACE(by);
    EXPECT_EQ(Send("GET", fake::NetworkingAPI::SubnetPath(kStack, by, sub)).body["subnet"]["networkId"], net);
    EXPECT_EQ(Send("GET", Subnets(by)).body["results"].size(), 1u);
  }
  // Refused because the subnet is still there; once it is deleted on the next line, the same
  // request succeeds below.
  EXPECT_EQ(Send("DELETE", fake::NetworkingAPI::NetworkPath(kStack, "core")).status, 409);
  EXPECT_EQ(Send("DELETE", fake::NetworkingAPI::SubnetPath(kStack, "core", sub)).status, 204);
  // Changing the name leaves ID and slug alone, so "core" still finds the network for the delete
  // that follows.
  EXPECT_EQ(Send("PATCH", fake::NetworkingAPI::NetworkPath(kStack, "core"), {{"name", "Core 2"}})
                .body["network"]["id"],
            net);
  EXPECT_EQ(Send("DELETE", fake::NetworkingAPI::NetworkPath(kStack, "core")).status, 204);
  // Deleted by slug, it is gone by ID as well.
  EXPECT_EQ(Send("GET", fake::NetworkingAPI::NetworkPath(kStack, net)).status, 404);
}

TEST_F(NetworkingAPITest, RefusalsCarryAnErrorStatus) {
  // The first network of a fresh store gets the ID net-0001, which the cases below write out. The
  // missing envelope case needs it to exist, or the answer would be 404 instead of 400.
  CreateNetwork();
  struct Case {
    const char* what;
    std::string method;
    std::string path;
    json body;
    int status;
    // Separates refusals that share an HTTP status: in these tests a 409 carries 6 for a taken
    // slug, 9 for a network still in use and 10 for a stale version.
    int code;
  };
  const Case cases[] = {
      {"unknown network", "GET", fake::NetworkingAPI::NetworkPath(kStack, "net-9999"), nullptr, 404, 5},
      {"unknown network of a subnet",
       "POST",
       Subnets("net-9999"),
       {{"subnet", {{"name", "a"}, {"prefix", "10.0.1.0/24"}}}},
       404,
       5},
      {"unknown subnet", "GET", fake::NetworkingAPI::SubnetPath(kStack, "net-0001", "sub-9"), nullptr, 404,
       5},
      {"not an object", "POST", Networks(), json::array(), 400, 3},
      {"no root subnet", "POST", Networks(), {{"name", "n"}, {"slug", "n"}}, 400, 3},
      {"no subnet envelope", "POST", Subnets("net-0001"), {{"name", "a"}, {"prefix", "10.0.1.0/24"}}, 400, 3},
      {"slug taken", "POST", Networks(), {{"name", "n"}, {"slug", "core"}, {"rootSubnet", "x"}}, 409, 6},
      {"delete unknown", "DELETE", fake::NetworkingAPI::NetworkPath(kStack, "net-9999"), nullptr, 404, 5},
  };
  for (const Case& c : cases) {
    Answer answer = Send(c.method, c.path, c.body);
    EXPECT_EQ(answer.status, c.status) << c.what;
    EXPECT_EQ(answer.body["code"], c.code) << c.what;
    EXPECT_FALSE(answer.body.value("message", "").empty()) << c.what;
  }
  // None of the refused creates may have left a network behind: only the one from the start is
  // there.
  EXPECT_EQ(api.Store().Keys(api.Networks(), {kStack}).size(), 1u);
}

TEST_F(NetworkingAPITest, NetworkPatchMergesMetadataMembersAndRefusesAStaleVersion) {
  json network = CreateNetwork({{"name", "Core"},
                                {"slug", "core"},
                                {"rootSubnet", "10.0.0.0/16"},
                                {"metadata", {{"labels", {{"team", "a"}}}, {"annotations", {{"x", "1"}}}}}});
  std::string path = fake::NetworkingAPI::NetworkPath(kStack, network["id"].get<std::string>());

  // The version sent is the current one, so the update is accepted and raises it to "2".
  Answer renamed = Send("PATCH", path, {{"name", "Core 2"}, {"metadata", {{"version", "1"}}}});
  ASSERT_EQ(renamed.status, 200) << renamed.body;
  const json& after = renamed.body["network"];
  EXPECT_EQ(after["name"], "Core 2");
  EXPECT_EQ(after["metadata"]["labels"], json({{"team", "a"}})) << "a member the patch leaves out is kept";
  EXPECT_EQ(after["metadata"]["version"], "2");
  EXPECT_EQ(after["metadata"]["createdAt"], network["metadata"]["createdAt"]);
  EXPECT_EQ(after["rootSubnet"], "10.0.0.0/16");
  EXPECT_EQ(after["ipFamilies"], network["ipFamilies"]);
  EXPECT_EQ(after["virtualNetworkIdentifier"], network["virtualNetworkIdentifier"]);

  // A patch without a version is accepted whatever the current one is; the check applies only when
  // one is sent.
  Answer cleared = Send("PATCH", path, {{"metadata", {{"labels", json::object()}}}});
  ASSERT_EQ(cleared.status, 200) << cleared.body;
  EXPECT_EQ(cleared.body["network"]["metadata"]["labels"], json::object()) << "an empty map clears";
  // Merging works per member of the metadata: the empty labels replace the old map, while the
  // annotations, which were not sent, stay.
  EXPECT_EQ(cleared.body["network"]["metadata"]["annotations"], json({{"x", "1"}}));

  // Two updates have gone in since version "1", so this one must be refused as a whole.
  Answer stale = Send("PATCH", path, {{"name", "late"}, {"metadata", {{"version", "1"}}}});
  EXPECT_EQ(stale.status, 409);
  EXPECT_EQ(stale.body["code"], 10);
  // Looks into the store to make sure that "late" was not written before the refusal.
  EXPECT_EQ(api.Store().Find(api.Networks(), {kStack}, network["id"].get<std::string>())->at("name"),
            "Core 2");
}

TEST_F(NetworkingAPITest, SubnetsAndRoutesLiveUnderTheirNetworkWithThePlatformsDefaults) {
  json network = CreateNetwork();
  std::string net = network["id"];
  Answer subnet = Send("POST", Subnets(net), {{"subnet", {{"name", "Subnet A"}, {"prefix", "10.0.1.0/24"}}}});
  ASSERT_EQ(subnet.status, 200) << subnet.body;
  const json& s = subnet.body["subnet"];
  EXPECT_EQ(s["networkId"], net);
  EXPECT_EQ(s["stackId"], kStack);
  EXPECT_TRUE(s["id"].get<std::string>().starts_with("sub-"));
  // No slug was sent, so one is made from the name: "Subnet A" becomes "subnet-a-" with something
  // appended.
  EXPECT_TRUE(s["slug"].get<std::string>().starts_with("subnet-a-")) << s["slug"];

  // Carries one gateway selector, which is what makes the route count as running; the replace
  // further down sends none.
  Answer route = Send("POST", Routes(net),
                      {{"route",
                        {{"name", "Out"},
                         {"slug", "out"},
                         {"destinationPrefixes", {"0.0.0.0/0"}},
                         {"gatewaySelectors", {{{"interfaceSelectors", json::array()}}}},
                         {"metadata", {{"annotations", {{"keep", "me"}}}}}}}});
  ASSERT_EQ(route.status, 200) << route.body;
  // A copy, unlike `s` above, because `r` is assigned anew from the answer to the replace.
  json r = route.body["route"];
  std::string rt = r["id"];
  EXPECT_EQ(r["networkId"], net);
  // The platform adds the network's slug next to the caller's own annotation.
  EXPECT_EQ(r["metadata"]["annotations"],
            json({{"keep", "me"}, {std::string(fake::NetworkingAPI::kNetworkSlugAnnotation), "core"}}));
  EXPECT_EQ(r["statuses"][0]["state"], "RUNNING");
  // Left out of the request, yet stored as an empty list.
  EXPECT_EQ(r["destinationNetworks"], json::array());

  // A replace takes the whole route but keeps its identity, its slug and what only the platform writes.
  Answer put = Send("PUT", fake::NetworkingAPI::RoutePath(kStack, net, rt),
                    {{"route",
                      {{"name", "Out 2"},
                       {"destinationPrefixes", {"10.9.0.0/16"}},
                       {"gatewaySelectors", json::array()},
                       {"statuses", json::array()},
                       {"networkId", "elsewhere"}}}});
  ASSERT_EQ(put.status, 200) << put.body;
  r = put.body["route"];
  EXPECT_EQ(r["slug"], "out");
  EXPECT_EQ(r["networkId"], net);
  EXPECT_EQ(r["destinationPrefixes"], json::array({"10.9.0.0/16"}));
  // The request sent an empty `statuses`, but the state is worked out from the route: without
  // gateway selectors it turns from RUNNING to NO_GATEWAY.
  EXPECT_EQ(r["statuses"][0]["state"], "NO_GATEWAY");
  // A replace does not merge: "keep" was not sent again and is gone, while the platform's own
  // annotation is put back.
  EXPECT_EQ(r["metadata"]["annotations"],
            json({{std::string(fake::NetworkingAPI::kNetworkSlugAnnotation), "core"}}));
  EXPECT_EQ(r["metadata"]["version"], "2");
  Answer reslug = Send("PUT", fake::NetworkingAPI::RoutePath(kStack, net, rt),
                       {{"route", {{"name", "Out"}, {"slug", "other"}}}});
  // A slug may be left out of a replace, as above, but not changed.
  EXPECT_EQ(reslug.status, 400);

  // The network cannot go while it holds subnets or routes; the route and subnet can.
  Answer busy = Send("DELETE", fake::NetworkingAPI::NetworkPath(kStack, net));
  EXPECT_EQ(busy.status, 409);
  EXPECT_EQ(busy.body["code"], 9);
  // Route and subnet go first, since either one would block the delete of the network at the end.
  EXPECT_EQ(Send("DELETE", fake::NetworkingAPI::RoutePath(kStack, net, rt)).status, 204);
  EXPECT_EQ(Send("GET", fake::NetworkingAPI::RoutePath(kStack, net, rt)).status, 404);
  EXPECT_EQ(Send("DELETE", fake::NetworkingAPI::SubnetPath(kStack, net, s["id"].get<std::string>())).status,
            204);
  EXPECT_EQ(Send("DELETE", fake::NetworkingAPI::NetworkPath(kStack, net)).status, 204);
}

TEST_F(NetworkingAPITest, ListingsPageByCursorPerLocation) {
  for (int i = 0; i < 3; ++i) {
    std::string slug = "p" + std::to_string(i);
    Answer created = Send("POST", std::string("/ipam/v1/stacks/") + kStack + "/network_policies",
                          {{"networkPolicy", {{"name", slug}, {"slug", slug}}}});
    ASSERT_EQ(created.status, 200) << created.body;
  }
  // Planted straight into the store under another stack; it must not show up in the pages or the
  // total below.
  api.Store().Seed(api.Policies(), {"other-stack"}, {{"name", "x"}, {"slug", "x"}});
  std::string list = std::string("/ipam/v1/stacks/") + kStack + "/network_policies";
  Answer first = Send("GET", list + "?page_request.first=2");
  ASSERT_EQ(first.status, 200) << first.body;
  ASSERT_EQ(first.body["results"].size(), 2u);
  EXPECT_EQ(first.body["results"][0]["slug"], "p0");
  EXPECT_TRUE(first.body["pageInfo"]["hasNextPage"]);
  // The total covers all pages, not just the two results on this one, and is sent as a string.
  EXPECT_EQ(first.body["pageInfo"]["totalCount"], "3");
  // The cursor goes back exactly as it was received. It points at the last result already seen, so
  // with p0 and p1 on the first page the second holds p2 alone.
  Answer rest = Send("GET", list + "?page_request.first=2&page_request.after=" +
                                first.body["pageInfo"]["endCursor"].get<std::string>());
  ASSERT_EQ(rest.body["results"].size(), 1u);
  EXPECT_EQ(rest.body["results"][0]["slug"], "p2");
  EXPECT_FALSE(rest.body["pageInfo"]["hasNextPage"]);
  // A made-up cursor is refused, not taken as the start of the list.
  EXPECT_EQ(Send("GET", list + "?page_request.after=bogus").status, 400);
  // An unknown network is an error for its subnet list, not an empty page.
  EXPECT_EQ(Send("GET", Subnets("net-9999")).status, 404);
}

TEST_F(NetworkingAPITest, HooksChangeStoredObjectsAndAnotherKindSharesTheStore) {
  json network = CreateNetwork();
  std::string id = network["id"];
  fake::Location at{kStack, ""};
  // Changes the stored object in place, past the checks and version handling of an update request,
  // so a test can produce a state that no request would lead to.
  ASSERT_TRUE(api.Store().Modify(api.Networks(), at, id, [](json& n) { n.erase("metadata"); }));
  Answer read = Send("GET", fake::NetworkingAPI::NetworkPath(kStack, id));
  EXPECT_FALSE(read.body["network"].contains("metadata"));
  // False tells that there was no such object to change.
  EXPECT_FALSE(api.Store().Modify(api.Networks(), at, "net-9999", [](json&) {}));

  // A kind addressed by its slug, served on the same store, as further networking kinds are.
  fake::Kind things{.name = "thing",
                    .envelope = "thing",
                    .id_prefix = "th",
                    .key_param = "thing_slug",
                    .key_member = "slug",
                    .required = {"slug"}};
  // The {thing_slug} in the item path has to match key_param, and key_member makes the slug the
  // key. So the thing is read at /things/t1 and listed as "t1", although it is given an ID
  // starting with "th-" as well.
  api.Store().Serve(platform, things, "/ipam/v1/stacks/{stack_id}/things",
                    "/ipam/v1/stacks/{stack_id}/things/{thing_slug}", "PUT");
  Answer thing =
      Send("POST", std::string("/ipam/v1/stacks/") + kStack + "/things", {{"thing", {{"slug", "t1"}}}});
  ASSERT_EQ(thing.status, 200) << thing.body;
  EXPECT_TRUE(thing.body["thing"]["id"].get<std::string>().starts_with("th-"));
  EXPECT_EQ(Send("GET", std::string("/ipam/v1/stacks/") + kStack + "/things/t1").body["thing"],
            thing.body["thing"]);
  EXPECT_EQ(api.Store().Keys(things, at), std::vector<std::string>{"t1"});

  // Takes effect for the next request at once; a second removal finds nothing and returns false.
  EXPECT_TRUE(api.Store().Remove(api.Networks(), at, id));
  EXPECT_EQ(Send("GET", fake::NetworkingAPI::NetworkPath(kStack, id)).status, 404);
  EXPECT_FALSE(api.Store().Remove(api.Networks(), at, id));
}

}  // namespace
