// The client root over a recording transport: one transport for all seven groups, the registry they share,
// the default transport settings, and the parameter defaults.
#include <gtest/gtest.h>

#include "api/common_client/client.h"
#include "sdk/rest/runtime.h"
#include "tests/api/workload_client/operations.h"
#include "tests/support/recording_transport/recording_transport.h"

namespace {

namespace cc = common_client;
using workload_client::Brenvoss;
using workload_client_test::Operations;
using workload_client_test::Row;

// The transport and registry that each of the seven groups holds, in field order.
std::vector<std::pair<cc::Transport, cc::FormatsRef>> Groups(const Brenvoss& root) {
  using client_table::Held;
  // Listed by hand: a group added to the client is not checked until it is added here too. The
  // pairs are returned by value, so they do not depend on the root staying alive.
  return {Held(root.Infrastructure), Held(root.Instance), Held(root.InstanceLogs),
          Held(root.Instances),      Held(root.Metrics),  Held(root.VirtualMachineImages),
          Held(root.Workloads)};
}

// Checks the switch twice: first by comparing the pointers each group holds, then by sending each
// operation in the table and seeing which recorder gets it.
TEST(WorkloadClientRoot, SetTransportReachesEveryGroup) {
  auto first = std::make_shared<fake::RecordingTransport>();
  auto second = std::make_shared<fake::RecordingTransport>();
  auto root = workload_client::New(first);
  EXPECT_EQ(root->Transport, first);
  for (const auto& [transport, formats] : Groups(*root)) EXPECT_EQ(transport, first);

  // Each group reports a transport of its own, so replacing only the root's field would leave the
  // groups sending to the first recorder.
  root->SetTransport(second);
  EXPECT_EQ(root->Transport, second);
  for (const auto& [transport, formats] : Groups(*root)) EXPECT_EQ(transport, second);

  // A root assembled by hand without groups takes a transport too.
  workload_client::Brenvoss bare;
  // The group pointers are unset here, so SetTransport has to skip them rather than follow them.
  bare.SetTransport(second);
  EXPECT_EQ(bare.Transport, second);

  // The same 200 also goes to rows whose documented success is 204. That does not matter, as
  // results are discarded and only the recorded requests are compared.
  second->Answer(200, "{}");
  for (const Row& row : Operations()) {
    (void)row.call(*root, true);
  }
  // A group still holding the old transport would show up here.
  EXPECT_TRUE(first->Operations().empty());
  const auto sent = second->Operations();
  // Must hold before the loop, which uses one index for both lists.
  ASSERT_EQ(sent.size(), Operations().size());
  for (size_t i = 0; i < sent.size(); ++i) {
    const Row& row = Operations()[i];
    const auto& op = sent[i].operation;
    EXPECT_EQ(op.id, row.id);
    EXPECT_EQ(op.method, row.method) << row.id;
    EXPECT_EQ(op.path_pattern, row.pattern) << row.id;
    EXPECT_EQ(op.produces, std::vector<std::string>{"application/json"}) << row.id;
    EXPECT_EQ(op.consumes, std::vector<std::string>{"application/json"}) << row.id;
    EXPECT_EQ(op.schemes, std::vector<std::string>{"https"}) << row.id;
    EXPECT_TRUE(op.context) << row.id;
    // Compares only whether a body is present, not its content.
    EXPECT_EQ(sent[i].request.body().has_value(), !row.body.empty()) << row.id;
    // Zero because the rows start from plain braces; the New...Params functions are what bring in
    // the default timeout, as the parameter test below shows.
    EXPECT_EQ(sent[i].request.timeout(), std::chrono::nanoseconds(0))
        << row.id << ": a record built field by field";
  }
}

TEST(WorkloadClientRoot, GroupsShareTheRegistry) {
  auto transport = std::make_shared<fake::RecordingTransport>();
  // Before C++23 the temporary root is gone by the time the loop body runs, which works because
  // Groups hands back copies.
  for (const auto& [t, formats] : Groups(*workload_client::New(transport))) {
    // Compares addresses: an equal but separate registry would fail.
    EXPECT_EQ(formats.get(), &sdk::openapi::Formats::Default());
  }
  auto own = std::make_shared<const sdk::openapi::Formats>();
  for (const auto& [t, formats] : Groups(*workload_client::New(transport, own))) EXPECT_EQ(formats, own);
}

TEST(WorkloadClientRoot, HTTPClientTargetsTheConfiguredOrDefaultGateway) {
  // Returns a copy of the settings, so they outlive the root passed in. A fatal assertion cannot
  // be used in a function that returns a value, so a transport of another type is reported and
  // then replaced by empty settings to avoid following a null pointer.
  auto settings = [](const Brenvoss& root) {
    auto runtime = std::dynamic_pointer_cast<const sdk::rest::Runtime>(root.Transport);
    EXPECT_NE(runtime, nullptr);
    return runtime ? runtime->config() : sdk::rest::Runtime::Config{};
  };
  const auto fallback = settings(*workload_client::NewHTTPClient());
  EXPECT_EQ(fallback.host, "api.corvellan.com");
  EXPECT_EQ(fallback.base_path, "/");
  EXPECT_EQ(fallback.schemes, std::vector<std::string>{"https"});

  // Each setting differs from its fallback, so none can match by falling back.
  const auto own = settings(*workload_client::NewHTTPClientWithConfig(
      nullptr, workload_client::TransportConfig{.Host = "gw:8443", .BasePath = "/api", .Schemes = {"http"}}));
  EXPECT_EQ(own.host, "gw:8443");
  EXPECT_EQ(own.base_path, "/api");
  EXPECT_EQ(own.schemes, std::vector<std::string>{"http"});
}

// Shows that defaults are applied by an explicit call, and that this call resets the record
// instead of filling its gaps.
TEST(WorkloadClientParams, OnlySetDefaultsFillsTheDocumentedDefaults) {
  namespace me = workload_client::metrics;
  namespace vm = workload_client::virtual_machine_images;
  const auto when = sdk::openapi::DateTime::UnixEpoch();

  // Creating the record is not enough to set Region.
  EXPECT_EQ(me::NewGetMetricsParams().Region, std::nullopt);
  // WithDefaults comes last on purpose: it wipes the values set before it, so callers should apply
  // defaults first and their own values after.
  auto metrics = me::NewGetMetricsParams()
                     .WithStackID("s")
                     .WithEndDate(when)
                     .WithStartDate(when)
                     .WithGrouping(std::vector<std::string>{"a"})
                     .WithInstanceName("i")
                     .WithPop("p")
                     .WithWorkloadID("w")
                     .WithContext(sdk::Context::Background())
                     .WithDefaults();
  EXPECT_EQ(metrics.Granularity, "DEFAULT");
  EXPECT_EQ(metrics.GroupBy, "NONE");
  EXPECT_EQ(metrics.Region, "ALL");
  EXPECT_EQ(metrics.Type, "BANDWIDTH");
  EXPECT_EQ(metrics.StackID, "");
  EXPECT_FALSE(metrics.EndDate || metrics.StartDate || metrics.Grouping || metrics.InstanceName ||
               metrics.Pop || metrics.WorkloadID);
  // The reset still leaves a usable timeout and context.
  EXPECT_EQ(metrics.timeout(), sdk::rest::kDefaultTimeout);
  EXPECT_TRUE(metrics.Context);

  auto transport = std::make_shared<fake::RecordingTransport>();
  transport->Answer(200, "{}");
  auto root = workload_client::New(transport);
  ASSERT_TRUE(root->Metrics->GetMetrics(metrics));
  const auto sent = transport->Operations();
  ASSERT_EQ(sent.size(), 1u);
  const auto& bound = sent[0].request;
  // The cleared stack ID is still bound, as empty text, while the query holds the four defaults
  // and nothing else.
  EXPECT_EQ(bound.path_params(), (std::map<std::string, std::string>{{"stack_id", ""}}));
  EXPECT_EQ(bound.query_params(),
            (std::map<std::string, std::vector<std::string>>{{"granularity", {"DEFAULT"}},
                                                             {"group_by", {"NONE"}},
                                                             {"region", {"ALL"}},
                                                             {"type", {"BANDWIDTH"}}}));

  EXPECT_EQ(vm::NewGetImageParams().ImageTag, "");
  // The tag "t" is replaced by the default, and the family and stack are cleared, although neither
  // has a default.
  auto image = vm::GetImageParams{}.WithImageFamily("f").WithImageTag("t").WithStackID("s").WithDefaults();
  EXPECT_EQ(image.ImageTag, "default");
  EXPECT_EQ(image.ImageFamily, "");
  EXPECT_EQ(image.StackID, "");

  // Records without documented defaults are left alone.
  auto page = workload_client::workloads::GetWorkloadsParams{}.WithStackID("s").WithPageRequestFirst("5");
  // SetDefaults changes the record in place. With no defaults to apply, it performs no reset
  // either, unlike the two records above.
  page.SetDefaults();
  EXPECT_EQ(page.StackID, "s");
  EXPECT_EQ(page.PageRequestFirst, "5");
}

}  // namespace
