// The provider binary driven through the real protocol by the test host, with the fake platform as its API.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "provider/version.h"
#include "tests/support/host/plugin.h"
#include "tests/support/host/rpc.h"
#include "tests/support/host/values.h"
#include "tests/support/platform/platform.h"

namespace {

using testhost::Call;
using Stub = tfplugin5::Provider::Stub;

// Move-only, because it owns the plugin process handle. A null plugin means the start failed, so
// the tests assert on it before touching anything else.
struct Running {
  std::unique_ptr<testhost::Plugin> plugin;
  // Announced by the running binary itself; the helpers encode and decode with it, so values
  // follow what the provider declares rather than a copy kept in the tests.
  testhost::AnnouncedSchema schema;
};

// Launches the provider and asks it for its schema. A failure is recorded with ADD_FAILURE, which
// does not end the test, so the caller has to check the plugin in the result.
Running Start(const fake::Platform& platform, std::vector<std::pair<std::string, std::string>> env = {}) {
  testhost::Options options;
  // The child process has to trust the fake platform's certificate authority and reach the
  // loopback address directly, even on a machine with a proxy configured.
  options.env = {{"SSL_CERT_FILE", platform.CAFile()}, {"no_proxy", "127.0.0.1"}};
  options.env.insert(options.env.end(), env.begin(), env.end());
  auto started = testhost::Plugin::Start(options);
  if (!started) {
    ADD_FAILURE() << started.error().message();
    return {};
  }
  auto schema = testhost::AnnouncedSchema::Fetch((*started)->provider());
  if (!schema) {
    ADD_FAILURE() << schema.error().message();
    // The process is already running here, so it is handed back without a schema; the fixture can
    // then still stop it.
    return {std::move(*started), {}};
  }
  return {std::move(*started), std::move(*schema)};
}

// Turns JSON text into a typed value and then into the wire form, both by the provider block of
// the announced schema. The error text is evaluated just when the expectation fails, since gtest
// skips the streamed part on success.
tfplugin5::DynamicValue Encoded(const Running& r, std::string_view json) {
  auto value = testhost::ConfigFromJson(r.schema.provider, json);
  EXPECT_TRUE(value) << value.error().message();
  return *testhost::Encode(r.schema.provider, *value);
}

// Sends the configuration directly, without a PrepareProviderConfig call first. Defaults for
// absent settings therefore have to be applied by the provider during Configure as well.
tfplugin5::Configure::Response Configure(Running& r, std::string_view json) {
  tfplugin5::Configure::Request req;
  req.set_terraform_version("1.7.5");
  *req.mutable_config() = Encoded(r, json);
  auto resp = Call(r.plugin->provider(), &Stub::Configure, req);
  EXPECT_TRUE(resp) << resp.error().message();
  // A failed call has already failed the test; the empty response then has no diagnostics and
  // reads like success to the caller.
  return resp.value_or(tfplugin5::Configure::Response());
}

// The summary of the one error diagnostic; "" for none.
std::string ConfigureError(Running& r, std::string_view json) {
  auto resp = Configure(r, json);
  if (resp.diagnostics_size() == 0) return "";
  // Non-fatal, so with two diagnostics the test fails but the first summary is still returned for
  // comparison.
  EXPECT_EQ(resp.diagnostics_size(), 1);
  EXPECT_EQ(resp.diagnostics(0).severity(), tfplugin5::Diagnostic::ERROR);
  return resp.diagnostics(0).summary();
}

// The summary of the one error diagnostic of reading the bucket `id`; "" for none.
std::string ReadBucketError(Running& r, std::string_view id) {
  const auto& block = **r.schema.Resource("corvellan_object_storage_bucket");
  // The prior state holds just the id, for example {"id":"b-1"}, which is what the read needs to
  // find the bucket.
  auto state = testhost::ConfigFromJson(block, R"({"id":")" + std::string(id) + R"("})");
  EXPECT_TRUE(state) << state.error().message();
  tfplugin5::ReadResource::Request req;
  req.set_type_name("corvellan_object_storage_bucket");
  *req.mutable_current_state() = *testhost::Encode(block, *state);
  auto resp = Call(r.plugin->provider(), &Stub::ReadResource, req);
  EXPECT_TRUE(resp) << resp.error().message();
  // An empty string also comes back when the call itself failed, but that case has been recorded
  // as a failure above.
  if (!resp || resp->diagnostics_size() == 0) return "";
  EXPECT_EQ(resp->diagnostics_size(), 1);
  return resp->diagnostics(0).summary();
}

// Gives each test its own fake platform and a slot for the provider process, and requires a clean
// exit at the end.
class ProviderPlugin : public ::testing::Test {
 protected:
  void TearDown() override {
    // Null when the start failed, leaving no process to stop. Otherwise the exit code must be 0,
    // so a crash during shutdown fails the test too.
    if (running_.plugin) {
      EXPECT_TRUE(running_.plugin->Stop().exit.Exited(0));
    }
  }
  // Declared before running_, and members are destroyed in reverse order, so the platform outlives
  // the plugin that talks to it.
  fake::Platform platform_;
  Running running_;
};

TEST_F(ProviderPlugin, SchemaHasFiveOptionalTextSettingsThreeSensitive) {
  running_ = Start(platform_);
  ASSERT_TRUE(running_.plugin);
  std::vector<std::string> names, sensitive;
  for (const auto& a : running_.schema.provider.attributes) {
    names.push_back(a.name);
    if (a.sensitive) sensitive.push_back(a.name);
    // No setting is marked required in the schema; missing ones are reported by the checks made in
    // Configure.
    EXPECT_TRUE(a.optional && !a.required && !a.computed) << a.name;
    EXPECT_EQ(a.type, sdk::cty::Type::String()) << a.name;
  }
  EXPECT_EQ(names,
            (std::vector<std::string>{"access_token", "base_url", "client_id", "client_secret", "stack_id"}));
  EXPECT_EQ(sensitive, (std::vector<std::string>{"access_token", "client_id", "client_secret"}));
  EXPECT_TRUE(running_.schema.provider.block_types.empty());
  std::vector<std::string> resources;
  // Names are collected in iteration order and compared as a list, so a new resource must be added
  // to the expected list at its place in that order.
  for (const auto& [name, block] : running_.schema.resources) resources.push_back(name);
  EXPECT_EQ(resources, (std::vector<std::string>{
                           "corvellan_compute_network_allocation", "corvellan_compute_network_allocation_claim",
                           "corvellan_compute_network_policy", "corvellan_compute_vpc_network",
                           "corvellan_compute_vpc_network_subnet", "corvellan_compute_vpc_route",
                           "corvellan_compute_workload", "corvellan_object_storage_bucket"}));
  EXPECT_TRUE(running_.schema.response.data_source_schemas().empty());
}

TEST_F(ProviderPlugin, SettingsDefaultFromTheEnvironment) {
  // Sends an empty configuration and decodes what the provider returns, which is where filled-in
  // defaults become visible.
  auto prepared = [](Running& r) {
    tfplugin5::PrepareProviderConfig::Request req;
    *req.mutable_config() = Encoded(r, "{}");
    auto resp = Call(r.plugin->provider(), &Stub::PrepareProviderConfig, req);
    EXPECT_TRUE(resp && resp->diagnostics_size() == 0);
    return *testhost::Decode(r.schema.provider, resp->prepared_config());
  };
  running_ = Start(platform_);
  ASSERT_TRUE(running_.plugin);
  sdk::cty::Value plain = prepared(running_);
  EXPECT_EQ(*plain.Attr("base_url"), sdk::cty::StringVal(std::string(provider::kDefaultBaseURL)));
  EXPECT_TRUE(plain.Attr("access_token")->IsNull());
  // A process gets its environment at launch, so the second set of variables needs a new process;
  // the first is stopped before running_ is overwritten.
  running_.plugin->Stop();

  running_ = Start(platform_, {{"CORVELLAN_BASE_URL", "https://gateway.example"},
                               {"CORVELLAN_CLIENT_ID", "env-id"},
                               {"CORVELLAN_CLIENT_SECRET", "env-secret"},
                               {"CORVELLAN_STACK_ID", "env-stack"},
                               {"CORVELLAN_ACCESS_TOKEN", "not-a-setting-default"}});

  ASSERT_TRUE(running_.plugin);
  sdk::cty::Value env = prepared(running_);
  EXPECT_EQ(*env.Attr("base_url"), sdk::cty::StringVal("https://gateway.example"));
  EXPECT_EQ(*env.Attr("client_id"), sdk::cty::StringVal("env-id"));
  EXPECT_EQ(*env.Attr("client_secret"), sdk::cty::StringVal("env-secret"));
  EXPECT_EQ(*env.Attr("stack_id"), sdk::cty::StringVal("env-stack"));
  // Had the token been filled in as well, it would clash with the client id and secret, and the
  // Configure call below would be rejected.
  EXPECT_TRUE(env.Attr("access_token")->IsNull());
  // The environment alone makes a complete configuration.
  EXPECT_EQ(ConfigureError(running_, "{}"), "");
}

TEST_F(ProviderPlugin, EachCheckFailsThroughTheHost) {
  running_ = Start(platform_);
  ASSERT_TRUE(running_.plugin);
  // JSON fragments to be joined: base has no trailing comma and goes last, while creds ends in one
  // and goes before it.
  const std::string base = "\"base_url\":\"" + platform_.BaseURL() + "\"";
  const std::string creds = R"("client_id":"id","client_secret":"secret","stack_id":"s",)";
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"{" + base + "}", "must provide either an access_token or a client_id and client_secret"},
      {R"({"client_id":"id","access_token":"t",)" + base + "}",
       "must not use the client_id or client_secret option with the access_token option"},
      {R"({"client_secret":"s",)" + base + "}",
       "must provide both a client_id and client_secret to authenticate"},
      {"{" + creds + R"("base_url":"https://h/"})", "base_url must not end in a trailing slash"},
      {"{" + creds + R"("base_url":"://h"})",
       "failed to parse base_url as valid URL: parse \"://h\": missing protocol scheme"},
      {"{" + creds + R"("base_url":""})",
       "invalid base_url option, must be a valid URL that begins with http:// or https://"},
      {"{" + creds + R"("base_url":"https://?x"})", "invalid base_url option, must be a valid URL"},
      {R"({"client_id":"id","client_secret":"secret",)" + base + "}",
       "must provide a stack to create resources in"},
      {R"({"access_token":"~nobody/token","stack_id":"s",)" + base + "}",
       "error loading access_token: cannot expand user-specific home dir"},
  };
  // One process takes all the cases in turn, so a rejected configuration must not prevent the next
  // from being checked.
  for (const auto& [config, error] : cases) {
    EXPECT_EQ(ConfigureError(running_, config), "unable to validate configuration: " + error) << config;
  }
}

TEST_F(ProviderPlugin, ConfigureLogsAndFetchesNoToken) {
  const std::string dir = (std::filesystem::temp_directory_path() / "corvellan-plugin-home").string();
  std::filesystem::create_directories(dir);
  // The temporary stream is destroyed at the end of this statement, so the file is written and
  // closed before the plugin starts.
  std::ofstream(dir + "/secret") << fake::Platform::kClientSecret;
  running_ = Start(platform_, {{"HOME", dir}});
  ASSERT_TRUE(running_.plugin);
  // HOME points at dir, so "~/secret" names the file written above.
  const std::string config = R"({"client_id":"test-client","client_secret":"~/secret","stack_id":"s-1",)"
                             R"("base_url":"http://)" +
                             platform_.Host() + R"(/ignored/path"})";
  EXPECT_EQ(ConfigureError(running_, config), "");
  // Log lines arrive on stderr independently of the Configure response, hence the wait with a
  // limit of five seconds.
  EXPECT_TRUE(running_.plugin->process().WaitForStderr(
      [](const testhost::LogLine& l) {
        return l.level == "info" && l.message == "configuring corvellan provider";
      },
      std::chrono::seconds(5)));
  EXPECT_EQ(platform_.TokenFetches(), 0u)
      << "the token is fetched by the first API request, not by configure";
  // A second configuration replaces the first: a read goes to its base URL and stack with its token.
  platform_.AcceptToken("t");
  EXPECT_EQ(ConfigureError(running_, R"({"access_token":"t","stack_id":"s-2","base_url":")" +
                                         platform_.BaseURL() + R"("})"),
            "");
  // Dropping earlier traffic makes the count below cover the read alone.
  platform_.ClearRequests();
  EXPECT_EQ(ReadBucketError(running_, "b-1"), "");
  const auto sent = platform_.Requests();
  ASSERT_EQ(sent.size(), 1u) << "no token fetch for the first configuration's client";
  EXPECT_EQ(sent[0].path, "/storage/v1/stacks/s-2/buckets/b-1");
  // Fatal, because the next line dereferences the header.
  ASSERT_NE(sent[0].Header("Authorization"), nullptr);
  EXPECT_EQ(*sent[0].Header("Authorization"), "Bearer t");

  // A failed one leaves the provider unconfigured: the read sends nothing.
  EXPECT_NE(ConfigureError(running_, "{}"), "");
  platform_.ClearRequests();
  // The configuration with token "t" worked a moment ago, so this error shows that the failed
  // attempt discarded it instead of leaving it in force.
  EXPECT_EQ(ReadBucketError(running_, "b-1"), "the provider is not configured");
  EXPECT_TRUE(platform_.Requests().empty());
  std::filesystem::remove_all(dir);
}

}  // namespace
