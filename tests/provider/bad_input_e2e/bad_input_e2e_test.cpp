// Bad input through the plugin binary, the way a host sends it: numbers beyond the API's 32-bit fields,
// blocks the platform could not take, credential files with a final line break, and bytes that are not UTF-8.
// Each gets one clear answer the host can decode, and nothing reaches the platform that should not.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "sdk/base/utf8.h"
#include "tests/support/host/plugin.h"
#include "tests/support/host/rpc.h"
#include "tests/support/hostrun/host_run.h"
#include "tests/support/platform/platform.h"
#include "tests/support/platform_workload/workload_api.h"

namespace {

using nlohmann::json;
using sdk::cty::Path;
using sdk::cty::Value;

constexpr const char* kType = "corvellan_compute_workload";
constexpr const char* kStack = "stack-bad-input";
constexpr const char* kWorkloads = "/workload/v1/stacks/stack-bad-input/workloads";

constexpr const char* kAllocation = "corvellan_compute_network_allocation";
constexpr const char* kClaim = "corvellan_compute_network_allocation_claim";

json Workload() {
  return json::parse(R"({
    "name": "web", "slug": "web",
    "network_interface": [{"network": "default"}],
    "container": [{"name": "app", "image": "nginx", "port": [{"name": "http", "port": 80}],
                   "resources": [{"requests": {"cpu": "1"}}]}],
    "target": [{"name": "ams", "min_replicas": 1,
                "selector": [{"key": "region", "operator": "in", "values": ["ams"]}]}]})");
}

json Allocation() {
  return json::parse(R"({"name": "Edge", "slug": "edge", "allocation_class": "public", "ip_family": "IPv4",
    "prefix_length": 28, "reclaim_policy": [{"action": "RETAIN"}]})");
}

json Claim() {
  return json::parse(R"({"name": "Web", "slug": "web", "ip_family": "IPv4", "prefix_length": 32})");
}

class BadInputE2E : public ::testing::Test {
 protected:
  BadInputE2E() : api_(platform_) {}

  void SetUp() override {
    testhost::Options options;
    options.env = {{"SSL_CERT_FILE", platform_.CAFile()}, {"no_proxy", "127.0.0.1"}};
    auto plugin = testhost::Plugin::Start(options);
    ASSERT_TRUE(plugin) << plugin.error().message();
    plugin_ = *std::move(plugin);
    auto schema = testhost::AnnouncedSchema::Fetch(plugin_->provider());
    ASSERT_TRUE(schema) << schema.error().message();
    schema_ = *schema;
    host_ = std::make_unique<hostrun::Host>(plugin_->provider(), *std::move(schema));
  }
  void TearDown() override {
    if (plugin_) plugin_->Stop();
  }

  json Settings(std::string_view secret = fake::Platform::kClientSecret) {
    return {{"client_id", fake::Platform::kClientID},
            {"client_secret", secret},
            {"stack_id", kStack},
            {"base_url", platform_.BaseURL()}};
  }
  void Configure() {
    auto diags = host_->Configure(Settings().dump());
    ASSERT_FALSE(hostrun::HasError(diags)) << diags.front().summary;
  }
  Value Config(const json& config, std::string_view type = kType) {
    auto v = host_->Config(type, config.dump());
    EXPECT_TRUE(v) << v.error().message();
    return v.value_or(Value());
  }
  // The summaries of ValidateResourceTypeConfig's answer for `config`.
  std::vector<std::string> Validate(const Value& config, std::string_view type = kType) {
    tfplugin5::ValidateResourceTypeConfig::Request request;
    request.set_type_name(std::string(type));
    auto encoded = testhost::Encode(*schema_.Resource(type).value(), config);
    EXPECT_TRUE(encoded) << encoded.error().message();
    *request.mutable_config() = *encoded;
    auto answer =
        testhost::Call(plugin_->provider(), &tfplugin5::Provider::Stub::ValidateResourceTypeConfig, request);
    EXPECT_TRUE(answer) << answer.error().message();
    std::vector<std::string> out;
    if (answer)
      for (const auto& d : answer->diagnostics()) out.push_back(d.summary());
    return out;
  }

  fake::Platform platform_;
  fake::WorkloadAPI api_;
  std::unique_ptr<testhost::Plugin> plugin_;
  testhost::AnnouncedSchema schema_;
  std::unique_ptr<hostrun::Host> host_;
};

// A number beyond the API's 32-bit field is refused at validation, naming the attribute and the range; it is
// never clamped into a different, valid request. So are blocks the platform could not take, naming the block:
// two scale metrics of one name (the platform keeps one), and a probe without a check, a value source without
// a field reference or a second resolver (the request would drop them, and every plan would add them again),
// and the blocks only the platform fills (a workload's instances, an allocation's or a claim's status).
TEST_F(BadInputE2E, ConfigurationsThePlatformCannotTakeAreRefusedAtValidation) {
  // Configured, so that nothing but the refusal keeps a request from the platform.
  Configure();
  struct Case {
    const char* name;
    std::function<void(json&)> edit;
    std::string summary;
    const char* type = kType;
    std::function<json()> base = Workload;
  };
  const std::vector<Case> cases = {
      {"replicas", [](json& c) { c["target"][0]["min_replicas"] = 3000000000; },
       "\"target.0.min_replicas\": 3000000000 is out of range (at most 2147483647)"},
      {"port", [](json& c) { c["container"][0]["port"][0]["port"] = 4294967296; },
       "\"container.0.port.0.port\": 4294967296 is out of range (at most 2147483647)"},
      {"negative", [](json& c) { c["container"][0]["port"][0]["port"] = -2147483649; },
       "\"container.0.port.0.port\": -2147483649 is out of range (at least -2147483648)"},
      {"metric twice",
       [](json& c) {
         c["target"][0]["scale_settings"] = json::parse(
             R"([{"metrics": [{"metric": "cpu", "average_utilization": 50}, {"metric": "cpu", "average_utilization": 70}]}])");
       },
       "duplicate metrics block metric \"cpu\": each metrics block needs a metric of its own"},
      {"probe without a check",
       [](json& c) {
         c["container"][0]["liveness_probe"] = {{{"success_threshold", 1}, {"failure_threshold", 3}}};
       },
       "\"container.0.liveness_probe.0\": needs http_get or tcp_socket"},
      {"value source without a field",
       [](json& c) { c["container"][0]["env"] = json::parse(R"([{"key": "POD", "value_from": [{}]}])"); },
       "\"container.0.env.0.value_from.0\": needs instance_field_ref"},
      {"two resolvers",
       [](json& c) {
         c["container_runtime_environment"] = json::parse(
             R"([{"dns": [{"resolver_config": [{"nameservers": ["1.1.1.1"]}, {"search": ["local"]}]}]}])");
       },
       "\"container_runtime_environment.0.dns.0.resolver_config\": attribute supports 1 item maximum, but "
       "config "
       "has 2 declared"},
      {"instances",
       [](json& c) { c["instances"] = json::parse(R"([{"name": "web-000", "phase": "RUNNING"}])"); },
       "\"instances\": the platform fills this block; it cannot be configured"},
      {"allocation status", [](json& c) { c["status"] = json::parse(R"([{"prefix": "198.51.100.0/28"}])"); },
       "\"status\": the platform fills this block; it cannot be configured", kAllocation, Allocation},
      {"claim status",
       [](json& c) { c["status"] = json::parse(R"([{"prefix": "198.51.100.7/32", "allocation": "edge"}])"); },
       "\"status\": the platform fills this block; it cannot be configured", kClaim, Claim},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    json config = c.base();
    c.edit(config);
    EXPECT_THAT(Validate(Config(config, c.type), c.type), ::testing::ElementsAre(c.summary));
  }
  EXPECT_THAT(platform_.Requests(), ::testing::IsEmpty());
}

// An empty text where every request's path takes it would address something else (".../networks//subnets"):
// refused at validation, naming the attribute.
TEST_F(BadInputE2E, AnEmptyTextThatARequestPathTakesIsRefusedNamingTheAttribute) {
  Configure();
  struct Case {
    const char* type;
    json config;
    std::string summary;
  };
  const std::vector<Case> cases = {
      {"corvellan_compute_vpc_network_subnet", {{"name", "Front"}, {"network_id", ""}, {"prefix", "10.0.1.0/24"}},
       "\"network_id\" must not be empty"},
      {"corvellan_compute_vpc_route",
       {{"name", "Out"}, {"network_id", ""}, {"destination_prefixes", {"0.0.0.0/0"}}},
       "\"network_id\" must not be empty"},
      {"corvellan_compute_network_allocation",
       json::parse(R"({"name": "Edge", "slug": "", "allocation_class": "public", "ip_family": "IPv4",
                       "prefix_length": 28, "reclaim_policy": [{"action": "DELETE"}]})"),
       "\"slug\" must not be empty"},
      {"corvellan_compute_network_allocation_claim",
       json::parse(R"({"name": "Edge", "slug": "", "ip_family": "IPv4", "prefix_length": 32,
                       "allocation": [{"name": "pool"}]})"),
       "\"slug\" must not be empty"},
      {"corvellan_object_storage_bucket", {{"label", ""}, {"region", "eu-west"}}, "\"label\" must not be empty"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    EXPECT_THAT(Validate(Config(c.config, c.type), c.type), ::testing::ElementsAre(c.summary));
  }
  EXPECT_THAT(platform_.Requests(), ::testing::IsEmpty());
}

// A number that is unknown at validation (it comes from another resource) and turns out too large at apply
// fails the apply with the same text, and nothing is sent.
TEST_F(BadInputE2E, ANumberKnownOnlyAtApplyIsCheckedBeforeAnythingIsSent) {
  Configure();
  const Path replicas = Path().Attribute("target").Index(0).Attribute("min_replicas");
  auto unknown = testhost::WithUnknown(Config(Workload()), replicas);
  ASSERT_TRUE(unknown) << unknown.error().message();
  EXPECT_THAT(Validate(*unknown), ::testing::IsEmpty());

  json large = Workload();
  large["target"][0]["min_replicas"] = 3000000000;
  const Value known = Config(large);
  hostrun::Object nothing{sdk::cty::NullVal(known.type()), ""};
  auto applied = host_->Apply(kType, nothing, *unknown, &known);
  ASSERT_TRUE(applied) << applied.error().message();
  ASSERT_EQ(applied->diagnostics.size(), 1u);
  EXPECT_TRUE(applied->diagnostics[0].error);
  EXPECT_EQ(applied->diagnostics[0].summary,
            "\"target.0.min_replicas\": 3000000000 is out of range (at most 2147483647)");
  EXPECT_TRUE(applied->object.state.IsNull());
  EXPECT_THAT(platform_.Requests(kWorkloads), ::testing::IsEmpty());
}

// A client secret file written by `echo` keeps its final line break (it is used as stored), and the
// configuration says so in a warning that holds no part of the secret.
TEST_F(BadInputE2E, SecretFileWithAFinalLineBreakWarns) {
  const auto dir =
      std::filesystem::temp_directory_path() / ("corvellan-bad-input-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "secret.txt").string();
  std::ofstream(path) << fake::Platform::kClientSecret << "\n";
  auto diags = host_->Configure(Settings(path).dump());
  std::filesystem::remove_all(dir);
  ASSERT_EQ(diags.size(), 1u);
  EXPECT_FALSE(diags[0].error);
  EXPECT_EQ(diags[0].summary,
            "client_secret: the file's contents end with a line break, which is sent as part of the secret; "
            "remove it if the secret has none");
  EXPECT_EQ(diags[0].summary.find(fake::Platform::kClientSecret), std::string::npos);
  EXPECT_EQ(diags[0].detail.find(fake::Platform::kClientSecret), std::string::npos);
}

// A provider setting key with a byte that is not UTF-8 is refused in a diagnostic the host can decode: a
// protobuf answer with invalid UTF-8 in a string field would fail as a whole.
TEST_F(BadInputE2E, DiagnosticsRepeatingInvalidBytesStayValidUTF8) {
  tfplugin5::PrepareProviderConfig::Request request;
  // A msgpack map of one entry: the key "stack\xFF" with a null value.
  request.mutable_config()->set_msgpack(std::string("\x81\xA6stack\xFF\xC0", 9));
  auto answer =
      testhost::Call(plugin_->provider(), &tfplugin5::Provider::Stub::PrepareProviderConfig, request);
  ASSERT_TRUE(answer) << answer.error().message();
  ASSERT_EQ(answer->diagnostics_size(), 1);
  const std::string& summary = answer->diagnostics(0).summary();
  EXPECT_EQ(sdk::ValidUTF8(summary), summary);
  EXPECT_NE(summary.find("stack\xEF\xBF\xBD"), std::string::npos) << summary;
}

}  // namespace
