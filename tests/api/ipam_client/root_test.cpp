// The networking client root: one transport and one registry for its four groups, SetTransport on the root
// and on one group, and the default transport settings.
#include <gtest/gtest.h>

#include "sdk/rest/runtime.h"
#include "tests/api/ipam_client/operations.h"
#include "tests/support/recording_transport/recording_transport.h"

namespace {

namespace cc = common_client;
using ipam_client::BrenvossNetworking;
using ipam_client_test::Operations;
using ipam_client_test::Row;

// The transport and registry that each of the four groups holds, in field order.
std::vector<std::pair<cc::Transport, cc::FormatsRef>> Groups(const BrenvossNetworking& root) {
  using client_table::Held;
  // The tests see the client's groups only through this list, so a new group has to be added here
  // as well, or its transport and registry go unchecked.
  return {Held(root.Allocations), Held(root.NetworkPolicies), Held(root.Operations),
          Held(root.VirtualPrivateCloud)};
}

// The groups of the operations each transport received, in call order.
std::vector<std::string> GroupsSentThrough(const fake::RecordingTransport& transport) {
  // A transport records operation ids, not groups, so each id is looked up in the table. Ids have
  // to be present there and unique: with a duplicate, the first matching row would give its group
  // for both.
  std::vector<std::string> groups;
  for (const auto& sent : transport.Operations()) {
    groups.push_back(std::ranges::find(Operations(), sent.operation.id, &Row::id)->group);
  }
  return groups;
}

// One entry per row, repeats included, in table order. The tests call the rows in that same order,
// so the list can be compared directly with what a transport received.
std::vector<std::string> AllGroups() {
  std::vector<std::string> groups;
  for (const Row& row : Operations()) groups.push_back(row.group);
  return groups;
}

TEST(NetworkingRoot, SetTransportOnTheRootReachesEveryGroup) {
  auto first = std::make_shared<fake::RecordingTransport>();
  auto second = std::make_shared<fake::RecordingTransport>();
  auto root = ipam_client::New(first);
  EXPECT_EQ(root->Transport, first);
  // Checking the groups before the switch shows that the later change comes from SetTransport and
  // not from how New built them.
  for (const auto& [transport, formats] : Groups(*root)) EXPECT_EQ(transport, first);

  root->SetTransport(second);
  EXPECT_EQ(root->Transport, second);
  for (const auto& [transport, formats] : Groups(*root)) EXPECT_EQ(transport, second);
  // The answers are discarded because only the transport that received each call matters here.
  for (const Row& row : Operations()) (void)row.call(*root, true);
  // The first transport stays empty only if no group kept using it after the switch.
  EXPECT_TRUE(first->Operations().empty());
  EXPECT_EQ(GroupsSentThrough(*second), AllGroups());

  // A root assembled by hand without groups takes a transport too.
  BrenvossNetworking bare;
  bare.SetTransport(first);
  EXPECT_EQ(bare.Transport, first);
}

TEST(NetworkingRoot, SetTransportOnAGroupChangesThatGroupAlone) {
  // The loop variable is a std::string, so the comparisons below compare text; a plain const char*
  // would compare addresses. The names must also match the group column of the table, which splits
  // the expected calls further down.
  for (const std::string group : {"allocations", "network_policies", "operations", "virtual_private_cloud"}) {
    SCOPED_TRACE(group);
    // Fresh transports and a fresh root for each group keep the recordings of one pass out of the
    // next.
    auto shared = std::make_shared<fake::RecordingTransport>();
    auto own = std::make_shared<fake::RecordingTransport>();
    auto root = ipam_client::New(shared);
    if (group == "allocations") root->Allocations->SetTransport(own);
    if (group == "network_policies") root->NetworkPolicies->SetTransport(own);
    if (group == "operations") root->Operations->SetTransport(own);
    if (group == "virtual_private_cloud") root->VirtualPrivateCloud->SetTransport(own);
    EXPECT_EQ(root->Transport, shared);

    for (const Row& row : Operations()) (void)row.call(*root, true);
    std::vector<std::string> mine, others;
    // The conditional picks one of the two vectors itself, not a copy, so push_back fills it
    // directly. Both halves keep table order, which the comparisons below need.
    for (const auto& g : AllGroups()) (g == group ? mine : others).push_back(g);
    EXPECT_EQ(GroupsSentThrough(*own), mine);
    EXPECT_EQ(GroupsSentThrough(*shared), others);
  }
}

TEST(NetworkingRoot, GroupsShareTheRegistry) {
  auto transport = std::make_shared<fake::RecordingTransport>();
  // Groups returns its pairs by value, so the loop does not depend on the root returned by New
  // staying alive.
  for (const auto& [t, formats] : Groups(*ipam_client::New(transport))) {
    // Compares addresses: without a registry argument the groups must hold the one default object,
    // not an equal copy.
    EXPECT_EQ(formats.get(), &sdk::openapi::Formats::Default());
  }
  auto own = std::make_shared<const sdk::openapi::Formats>();
  for (const auto& [t, formats] : Groups(*ipam_client::New(transport, own))) EXPECT_EQ(formats, own);
}

TEST(NetworkingRoot, HTTPClientTargetsTheConfiguredOrDefaultGateway) {
  auto settings = [](const BrenvossNetworking& root) {
    // EXPECT_NE lets the lambda go on after a failed cast, and the ASSERT macros cannot be used in
    // a lambda that returns a value. The empty Config at the end therefore stands in for a null
    // runtime instead of dereferencing it.
    auto runtime = std::dynamic_pointer_cast<const sdk::rest::Runtime>(root.Transport);
    EXPECT_NE(runtime, nullptr);
    for (const auto& [transport, formats] : Groups(root)) EXPECT_EQ(transport, root.Transport);
    // The conditional yields a Config by value, so the settings remain usable after the temporary
    // client is gone.
    return runtime ? runtime->config() : sdk::rest::Runtime::Config{};
  };
  const auto fallback = settings(*ipam_client::NewHTTPClient());
  EXPECT_EQ(fallback.host, "api.corvellan.com");
  EXPECT_EQ(fallback.base_path, "/");
  EXPECT_EQ(fallback.schemes, std::vector<std::string>{"https"});

  // Each setting differs from its default, so one that was dropped on the way would show up.
  const auto own = settings(*ipam_client::NewHTTPClientWithConfig(
      nullptr, ipam_client::TransportConfig{.Host = "gw:8443", .BasePath = "/api", .Schemes = {"http"}}));
  EXPECT_EQ(own.host, "gw:8443");
  EXPECT_EQ(own.base_path, "/api");
  EXPECT_EQ(own.schemes, std::vector<std::string>{"http"});
}

}  // namespace
