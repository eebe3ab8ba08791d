// The client root over recording transports: one transport for all three groups, the registry they share,
// the default transport settings, and the parameters records' defaults.
#include <gtest/gtest.h>

#include "api/common_client/client.h"
#include "sdk/rest/runtime.h"
#include "tests/api/storage_client/operations.h"
#include "tests/support/recording_transport/recording_transport.h"

namespace {

namespace cc = common_client;
using storage_client::ObjectStorage;
using storage_client_test::Operations;
using storage_client_test::Row;

// The transport and registry that each of the three groups holds, in field order.
std::vector<std::pair<cc::Transport, cc::FormatsRef>> Groups(const ObjectStorage& root) {
  using client_table::Held;
  return {Held(root.Buckets), Held(root.Metrics), Held(root.UserCredentials)};
}

TEST(StorageClientRoot, OneTransportServesEveryGroupAndSetTransportMovesThemAll) {
  auto first = std::make_shared<fake::RecordingTransport>();
  auto second = std::make_shared<fake::RecordingTransport>();
  auto root = storage_client::New(first);
  EXPECT_TRUE(first->Operations().empty()) << "building the root sends nothing";
  EXPECT_EQ(root->Transport, first);
  ASSERT_EQ(Groups(*root).size(), 3u);
  for (const auto& [transport, formats] : Groups(*root)) {
    EXPECT_EQ(transport, first);
    EXPECT_EQ(formats.get(), &sdk::openapi::Formats::Default());
  }

  root->SetTransport(second);
  EXPECT_EQ(root->Transport, second);
  for (const auto& [transport, formats] : Groups(*root)) EXPECT_EQ(transport, second);
  second->Answer(200, "{}");
  for (const Row& row : Operations()) (void)row.call(*root, true);
  EXPECT_TRUE(first->Operations().empty());
  EXPECT_EQ(second->Operations().size(), Operations().size());

  // A root assembled by hand without groups takes a transport too.
  ObjectStorage bare;
  bare.SetTransport(first);
  EXPECT_EQ(bare.Transport, first);

  auto own = std::make_shared<const sdk::openapi::Formats>();
  for (const auto& [t, formats] : Groups(*storage_client::New(first, own))) EXPECT_EQ(formats, own);
}

// The settings and the runtime are those every client root shares; the root hands them on.
TEST(StorageClientRoot, HTTPClientTargetsTheConfiguredOrDefaultGateway) {
  auto host = [](const std::shared_ptr<ObjectStorage>& root) {
    auto runtime = std::dynamic_pointer_cast<const sdk::rest::Runtime>(root->Transport);
    return runtime ? runtime->config().host : "(no runtime)";
  };
  EXPECT_EQ(host(storage_client::NewHTTPClient()), "api.corvellan.com");
  EXPECT_EQ(host(storage_client::NewHTTPClientWithConfig(
                nullptr,
                storage_client::TransportConfig{.Host = "gw:8443", .BasePath = "/", .Schemes = {"https"}})),
            "gw:8443");
}

TEST(StorageClientParams, DefaultsLeaveARecordAsItWasAndNewGivesTheRuntimesTimeout) {
  namespace bu = storage_client::buckets;
  auto params = bu::NewDeleteBucketParams().WithStackID("s").WithBucketID("b").WithForceDelete(false);
  EXPECT_EQ(params.timeout(), sdk::rest::kDefaultTimeout);
  params.SetDefaults();
  EXPECT_EQ(params.StackID, "s");
  EXPECT_EQ(params.BucketID, "b");
  EXPECT_EQ(params.ForceDelete, false);
  EXPECT_EQ(params.timeout(), sdk::rest::kDefaultTimeout);
  EXPECT_EQ(bu::DeleteBucketParams{}.timeout(), std::chrono::nanoseconds(0));
  EXPECT_EQ(storage_client::metrics::NewGetStackMetricsParams().timeout(), sdk::rest::kDefaultTimeout);
  EXPECT_EQ(storage_client::user_credentials::NewGenerateCredentialsParams().timeout(),
            sdk::rest::kDefaultTimeout);
}

}  // namespace
