// The demonstration provider driven through the real protocol by the test host.
#include <gtest/gtest.h>

#include "sdk/cty/msgpack.h"
#include "tests/support/host/plugin.h"
#include "tests/support/host/rpc.h"
#include "tests/support/host/values.h"
#include "tests/support/schema_golden/schema_golden.h"

namespace {

using namespace sdk::cty;
using testhost::Call;
using Stub = tfplugin5::Provider::Stub;

// Starts the provider binary once for the whole suite, fetches the schema it announces, and lets
// the tests share both. The helpers encode JSON against that announced schema, make the call
// through the stub and hand back the response. Because the process is shared, a Configure made by
// one test reaches the same provider the next test talks to.
class DemoPlugin : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    testhost::Options options;
    options.binary = DEMO_PROVIDER_BINARY;
    // Goes to the provider's process; the prepared-config test expects this value as the region.
    options.env = {{"DEMO_REGION", "from-env"}};
    auto started = testhost::Plugin::Start(options);
    // A fatal assertion just returns from this function, so a failed start leaves both pointers
    // null, which the teardown allows for.
    ASSERT_TRUE(started.has_value()) << started.error().message();
    // Ownership passes to the raw static pointer here and ends with the delete in
    // TearDownTestSuite.
    plugin_ = std::move(*started).release();
    auto schema = testhost::AnnouncedSchema::Fetch(plugin_->provider());
    ASSERT_TRUE(schema.has_value()) << schema.error().message();
    schema_ = new testhost::AnnouncedSchema(*std::move(schema));
  }
  static void TearDownTestSuite() {
    if (plugin_) {
      EXPECT_EQ(plugin_->Stop().exit.code, 0);
    }
    delete plugin_;
    delete schema_;
  }

  static Value Widget(std::string_view json) {
    auto v = testhost::ConfigFromJson(**schema_->Resource("demo_widget"), json);
    EXPECT_TRUE(v.has_value()) << v.error().message();
    return v.value_or(Value());
  }

  static tfplugin5::ValidateResourceTypeConfig::Response Validate(const Value& config) {
    tfplugin5::ValidateResourceTypeConfig::Request req;
    req.set_type_name("demo_widget");
    *req.mutable_config() = *testhost::Encode(**schema_->Resource("demo_widget"), config);
    auto resp = Call(plugin_->provider(), &Stub::ValidateResourceTypeConfig, req);
    // This covers the call alone; problems in the configuration arrive as diagnostics inside a
    // successful response.
    EXPECT_TRUE(resp.has_value());
    return resp.value_or(tfplugin5::ValidateResourceTypeConfig::Response());
  }

  static tfplugin5::Configure::Response Configure(std::string_view json) {
    tfplugin5::Configure::Request req;
    req.set_terraform_version("1.9.5");
    *req.mutable_config() =
        *testhost::Encode(schema_->provider, *testhost::ConfigFromJson(schema_->provider, json));
    auto resp = Call(plugin_->provider(), &Stub::Configure, req);
    EXPECT_TRUE(resp.has_value());
    return resp.value_or(tfplugin5::Configure::Response());
  }

  static testhost::Plugin* plugin_;
  static testhost::AnnouncedSchema* schema_;
};

testhost::Plugin* DemoPlugin::plugin_ = nullptr;
testhost::AnnouncedSchema* DemoPlugin::schema_ = nullptr;

TEST_F(DemoPlugin, AnnouncedSchemaMatchesTheGoldenDescription) {
  // The text is gathered in the golden file's layout, provider first and then the resources, so
  // the comparison also catches an added or missing resource.
  std::string text = "provider\n" + schema_golden::Describe(schema_->provider, 2);
  for (const auto& [name, block] : schema_->resources) {
    EXPECT_EQ(schema_golden::HostSchemaProblems(block), std::vector<std::string>{}) << name;
    text += "resource " + name + "\n" + schema_golden::Describe(block, 2);
  }
  EXPECT_EQ(text, schema_golden::ReadGolden("tests/sdk/schema/testdata/demo_schema.golden"));
  EXPECT_TRUE(schema_->response.data_source_schemas().empty());
  EXPECT_TRUE(schema_->response.server_capabilities().get_provider_schema_optional());
  EXPECT_FALSE(schema_->response.server_capabilities().plan_destroy());
}

TEST_F(DemoPlugin, PreparedConfigTakesDefaultsFromTheEnvironmentAndTheSchema) {
  tfplugin5::PrepareProviderConfig::Request req;
  *req.mutable_config() =
      *testhost::Encode(schema_->provider, *testhost::ConfigFromJson(schema_->provider, "{}"));
  auto resp = Call(plugin_->provider(), &Stub::PrepareProviderConfig, req);
  ASSERT_TRUE(resp.has_value());
  EXPECT_EQ(resp->diagnostics_size(), 0);
  auto prepared = testhost::Decode(schema_->provider, resp->prepared_config());
  ASSERT_TRUE(prepared.has_value());
  // The region comes from the environment given at start and retries from the schema's default,
  // while token has neither here and stays null.
  EXPECT_EQ(*prepared->Attr("region"), StringVal("from-env"));
  EXPECT_EQ(*prepared->Attr("retries"), IntVal(3));
  EXPECT_TRUE(prepared->Attr("token")->IsNull());
}

TEST_F(DemoPlugin, ConfigureErrorIsExactlyOneErrorDiagnostic) {
  auto failed = Configure(R"({"fail":"bad credentials"})");
  ASSERT_EQ(failed.diagnostics_size(), 1);
  EXPECT_EQ(failed.diagnostics(0).severity(), tfplugin5::Diagnostic::ERROR);
  EXPECT_EQ(failed.diagnostics(0).summary(), "bad credentials");
  // A failed configure must not block a later one, so the same process is configured again with
  // good settings.
  EXPECT_EQ(Configure(R"({"token":"t"})").diagnostics_size(), 0);
}

TEST_F(DemoPlugin, ValidationSkipsUnknownsAtEveryLevel) {
  Value base = Widget(R"({"name":"w","slug":"s","ports":[80],"labels":{"a":"b"},"rule":[{"path":"/"}],
                          "peer":[{"address":"a","hostnames":["h"]}]})");
  // The base has to pass first; otherwise a diagnostic below could come from it and not from the
  // unknown.
  EXPECT_EQ(Validate(base).diagnostics_size(), 0);
  Path root;
  // The paths reach a whole attribute, a list element, a map value, an attribute inside a block,
  // and entire list and set blocks. The base leaves visibility out, so there the unknown takes the
  // place of a null.
  for (const Path& p : {root.Attribute("name"), root.Attribute("ports"), root.Attribute("ports").Index(0),
                        root.Attribute("labels").Key("a"), root.Attribute("rule").Index(0).Attribute("path"),
                        root.Attribute("rule"), root.Attribute("peer"), root.Attribute("visibility")}) {
    auto config = testhost::WithUnknown(base, p);
    ASSERT_TRUE(config.has_value()) << p.ToString() << ": " << config.error().message();
    auto resp = Validate(*config);
    EXPECT_EQ(resp.diagnostics_size(), 0) << p.ToString() << ": " << resp.diagnostics(0).summary();
  }
}

TEST_F(DemoPlugin, ValidationNamesTheAttributeOnTheWire) {
  // The second rule has a weight but no path, so rule.1.path travels as three steps: the name
  // rule, the integer key 1 and the name path.
  auto resp = Validate(Widget(R"({"name":"w","slug":"s","rule":[{"path":"/"},{"weight":2}]})"));
  ASSERT_EQ(resp.diagnostics_size(), 1);
  EXPECT_EQ(resp.diagnostics(0).summary(), "\"rule.1.path\": required field is not set");
  const auto& steps = resp.diagnostics(0).attribute().steps();
  ASSERT_EQ(steps.size(), 3);
  EXPECT_EQ(steps[0].attribute_name(), "rule");
  EXPECT_EQ(steps[1].element_key_int(), 1);
  EXPECT_EQ(steps[2].attribute_name(), "path");
}

TEST_F(DemoPlugin, StopAnswersWithoutError) {
  // This is the protocol's own Stop call. Ending the process is left to plugin_->Stop() in the
  // teardown, which also checks the exit code.
  auto resp = Call(plugin_->provider(), &Stub::Stop, tfplugin5::Stop::Request());
  ASSERT_TRUE(resp.has_value());
  EXPECT_EQ(resp->error(), "");
}

}  // namespace
