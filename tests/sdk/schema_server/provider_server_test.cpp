// The provider-level RPCs answered by the service, called directly.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <thread>

#include "sdk/cty/json.h"
#include "sdk/cty/msgpack.h"
#include "sdk/schema/provider_server.h"
#include "tests/sdk/cty/hex.h"
#include "tests/support/demo_provider/demo_provider.h"

namespace {

using namespace sdk::schema;
using namespace sdk::cty;

// Makes inherited members of ProviderServer public, its constructors among them, so tests can look
// up types and the stored configuration result without going through an RPC.
class TestServer : public ProviderServer {
 public:
  using ProviderServer::CurrentMeta;
  using ProviderServer::FindResourceType;
  using ProviderServer::ProviderServer;
  using ProviderServer::ProviderType;
};

tfplugin5::DynamicValue Msgpack(std::string bytes) {
  tfplugin5::DynamicValue v;
  v.set_msgpack(std::move(bytes));
  return v;
}

tfplugin5::DynamicValue Encode(const Value& v, const Type& t) {
  auto bytes = EncodeMsgpack(v, t);
  EXPECT_TRUE(bytes.has_value());
  return Msgpack(bytes.value_or(""));
}

Value FromJson(std::string_view json, const Type& t) {
  auto v = DecodeJson(json, t);
  EXPECT_TRUE(v.has_value()) << (v ? "" : v.error().message());
  return v.value_or(NullVal(t));
}

// Flattens a wire path to text: the steps rule, 1 and path become .rule[1].path, and a string key
// a becomes ["a"]. A path without steps gives empty text.
std::string Steps(const tfplugin5::AttributePath& p) {
  std::string out;
  for (const auto& s : p.steps()) {
    if (s.has_attribute_name()) out += "." + s.attribute_name();
    if (s.has_element_key_int()) out += "[" + std::to_string(s.element_key_int()) + "]";
    if (s.has_element_key_string()) out += "[\"" + s.element_key_string() + "\"]";
  }
  return out;
}

TEST(ProviderServer, PreparedConfigResolvesEnvironmentAndStaticDefaults) {
  TestServer server(demo::NewProvider());
  // The service runs in this process, so it sees the test's own environment. Setting DEMO_TOKEN
  // and clearing DEMO_REGION makes token come from the environment and region fall back to the
  // default eu-1.
  setenv("DEMO_TOKEN", "from-env", 1);
  unsetenv("DEMO_REGION");
  tfplugin5::PrepareProviderConfig::Request req;
  *req.mutable_config() = Encode(FromJson("{}", server.ProviderType()), server.ProviderType());
  tfplugin5::PrepareProviderConfig::Response resp;
  ASSERT_TRUE(server.PrepareProviderConfig(nullptr, &req, &resp).ok());
  // Removed once the call has read it, as later tests in this process would otherwise see the
  // token.
  unsetenv("DEMO_TOKEN");
  EXPECT_EQ(resp.diagnostics_size(), 0);
  auto prepared = DecodeMsgpack(resp.prepared_config().msgpack(), server.ProviderType());
  ASSERT_TRUE(prepared.has_value());
  EXPECT_EQ(*prepared->Attr("token"), StringVal("from-env"));
  EXPECT_EQ(*prepared->Attr("region"), StringVal("eu-1"));
  EXPECT_EQ(*prepared->Attr("retries"), IntVal(3));
}

TEST(ProviderServer, ConfigureHandsSettingsAndVersionToTheHookAndKeepsOnlySuccess) {
  TestServer server(demo::NewProvider());
  unsetenv("DEMO_TOKEN");
  auto configure = [&](std::string_view json, std::string version) {
    tfplugin5::Configure::Request req;
    req.set_terraform_version(std::move(version));
    *req.mutable_config() = Encode(FromJson(json, server.ProviderType()), server.ProviderType());
    tfplugin5::Configure::Response resp;
    // The status is ok even for a refused configuration, because refusals are carried as
    // diagnostics in the response.
    EXPECT_TRUE(server.Configure(nullptr, &req, &resp).ok());
    return resp;
  };

  EXPECT_EQ(server.CurrentMeta(), nullptr);
  auto ok = configure(R"({"region":"us-2"})", "1.9.5");
  EXPECT_EQ(ok.diagnostics_size(), 0);
  auto meta = server.CurrentMeta();
  ASSERT_NE(meta, nullptr);
  // This form of any_cast gives a null pointer unless the stored type matches exactly, const
  // included. Copying the shared_ptr out keeps these settings alive after the server replaces
  // them.
  auto first = *std::any_cast<std::shared_ptr<const demo::Settings>>(meta.get());
  EXPECT_EQ(first->token, "");  // unset, no environment: empty text
  EXPECT_EQ(first->region, "us-2");
  EXPECT_EQ(first->retries, 3);
  EXPECT_EQ(first->terraform_version, "1.9.5");

  auto again = configure(R"({"token":"t","retries":5})", "1.13.0");
  EXPECT_EQ(again.diagnostics_size(), 0);
  auto second = *std::any_cast<std::shared_ptr<const demo::Settings>>(server.CurrentMeta().get());
  // Because first still owns its object, differing addresses show that the second call built new
  // settings.
  EXPECT_NE(second, first);
  EXPECT_EQ(second->token, "t");
  EXPECT_EQ(second->retries, 5);
  EXPECT_EQ(second->terraform_version, "1.13.0");

  auto failed = configure(R"({"fail":"cannot reach the platform"})", "1.9.5");
  ASSERT_EQ(failed.diagnostics_size(), 1);
  EXPECT_EQ(failed.diagnostics(0).severity(), tfplugin5::Diagnostic::ERROR);
  EXPECT_EQ(failed.diagnostics(0).summary(), "cannot reach the platform");
  // A failure drops the result of the earlier success instead of leaving the old settings in use.
  EXPECT_EQ(server.CurrentMeta(), nullptr);

  // A configuration that cannot be read fails the same way.
  configure("{}", "1.9.5");
  // A result has to be stored again first; otherwise the null after the bad request would prove
  // nothing.
  ASSERT_NE(server.CurrentMeta(), nullptr);
  tfplugin5::Configure::Request bad;
  // Written as raw bytes because Encode works from a typed Value, while here token must carry a
  // bool where text is declared.
  bad.mutable_config()->set_msgpack(std::string("\x81\xa5token\xc3", 8));
  tfplugin5::Configure::Response resp;
  ASSERT_TRUE(server.Configure(nullptr, &bad, &resp).ok());
  ASSERT_EQ(resp.diagnostics_size(), 1);
  EXPECT_EQ(resp.diagnostics(0).summary(),
            "invalid provider configuration: token: a string is required, got bool");
  EXPECT_EQ(Steps(resp.diagnostics(0).attribute()), ".token");
  EXPECT_EQ(server.CurrentMeta(), nullptr);
}

TEST(ProviderServer, BadInputIsOneErrorDiagnosticNamingTheAttribute) {
  TestServer server(demo::NewProvider());
  const Type& widget = server.FindResourceType("demo_widget")->type;
  Value valid = FromJson(R"({"name":"w","slug":"s","rule":[{"path":"/"}]})", widget);
  ValueMap huge = valid.Entries();
  // 1e30 is still a number to the wire type, so decoding succeeds and the refusal comes from
  // validation. That is why its summary lacks the "invalid configuration:" prefix.
  huge["size"] = NumberVal(*Number::Parse("1e30"));
  struct Case {
    std::string name;
    std::string type_name;
    tfplugin5::DynamicValue config;
    std::string summary;
    std::string path;
  };
  using testing_hex::Bytes;
  // The rows fail at different stages: reading the message, matching it to the type, checking
  // values, or finding the type by name. A missing attribute belongs to the schema and so has a
  // path, whereas an unsupported one is named in the text alone.
  Case cases[] = {
      {"malformed msgpack", "demo_note", Msgpack(Bytes("82 a2 69")),
       "invalid configuration: malformed msgpack: insufficient bytes", ""},
      {"wrong type", "demo_note", Msgpack(Bytes("82 a2 69 64 c0 a4 74 65 78 74 c3")),
       "invalid configuration: text: a string is required, got bool", ".text"},
      {"missing attribute", "demo_note", Msgpack(Bytes("81 a2 69 64 c0")),
       "invalid configuration: text: attribute is missing: an object with 2 attributes is required, got 1",
       ".text"},
      {"extra attribute", "demo_note", Msgpack(Bytes("83 a2 69 64 c0 a4 74 65 78 74 c0 a1 78 c0")),
       "invalid configuration: unsupported attribute \"x\"", ""},
      {"out of range for an int", "demo_widget", Encode(ObjectVal(widget, huge), widget),
       "\"size\": the number is out of range for an integer, got 1000000000000000000000000000000", ".size"},
      {"unknown resource type", "demo_nothing", Msgpack(Bytes("c0")),
       "unknown resource type \"demo_nothing\"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    tfplugin5::ValidateResourceTypeConfig::Request req;
    req.set_type_name(c.type_name);
    *req.mutable_config() = c.config;
    tfplugin5::ValidateResourceTypeConfig::Response resp;
    ASSERT_TRUE(server.ValidateResourceTypeConfig(nullptr, &req, &resp).ok());
    ASSERT_EQ(resp.diagnostics_size(), 1);
    EXPECT_EQ(resp.diagnostics(0).severity(), tfplugin5::Diagnostic::ERROR);
    EXPECT_EQ(resp.diagnostics(0).summary(), c.summary);
    EXPECT_EQ(Steps(resp.diagnostics(0).attribute()), c.path);
  }
}

TEST(ProviderServer, ValidationPathsReachTheWire) {
  TestServer server(demo::NewProvider());
  const Type& widget = server.FindResourceType("demo_widget")->type;
  tfplugin5::ValidateResourceTypeConfig::Request req;
  req.set_type_name("demo_widget");
  *req.mutable_config() = Encode(
      FromJson(R"({"name":"w","slug":"s","rule":[{"path":"/"}],"labels":{"a":"b"},"ports":[1,0]})", widget),
      widget);
  tfplugin5::ValidateResourceTypeConfig::Response resp;
  ASSERT_TRUE(server.ValidateResourceTypeConfig(nullptr, &req, &resp).ok());
  ASSERT_EQ(resp.diagnostics_size(), 1);
  // The ports are 1 and 0: the first is the lowest one allowed and the second falls below it, so
  // the path ends in index 1.
  EXPECT_EQ(resp.diagnostics(0).summary(), "port 0 is outside 1-65535");
  EXPECT_EQ(Steps(resp.diagnostics(0).attribute()), ".ports[1]");
}

TEST(ProviderServer, DataSourcesAndUnknownResourceTypesAnswerClearErrors) {
  TestServer server(demo::NewProvider());
  tfplugin5::ValidateDataSourceConfig::Request vreq;
  vreq.set_type_name("demo_thing");
  tfplugin5::ValidateDataSourceConfig::Response vresp;
  ASSERT_TRUE(server.ValidateDataSourceConfig(nullptr, &vreq, &vresp).ok());
  ASSERT_EQ(vresp.diagnostics_size(), 1);
  EXPECT_EQ(vresp.diagnostics(0).summary(),
            "unknown data source type \"demo_thing\": this provider has no data sources");

  tfplugin5::ReadDataSource::Request rreq;
  rreq.set_type_name("demo_thing");
  tfplugin5::ReadDataSource::Response rresp;
  ASSERT_TRUE(server.ReadDataSource(nullptr, &rreq, &rresp).ok());
  ASSERT_EQ(rresp.diagnostics_size(), 1);
  EXPECT_EQ(rresp.diagnostics(0).severity(), tfplugin5::Diagnostic::ERROR);

  // The request carries no states or configuration, yet the one diagnostic expected is about the
  // type name, so that has to be settled before anything is decoded.
  tfplugin5::PlanResourceChange::Request preq;
  preq.set_type_name("demo_thing");
  tfplugin5::PlanResourceChange::Response presp;
  ASSERT_TRUE(server.PlanResourceChange(nullptr, &preq, &presp).ok());
  ASSERT_EQ(presp.diagnostics_size(), 1);
  EXPECT_EQ(presp.diagnostics(0).summary(), "unknown resource type \"demo_thing\"");
}

TEST(ProviderServer, StopCancelsTheContextOfEveryCallInFlight) {
  // The hook captures this by reference, so it is declared before the server and outlives it.
  std::atomic<int> waiting = 0;
  Provider p;
  p.configure = [&](const sdk::Context& ctx, ResourceData&, std::string_view) -> ConfigureResult {
    // Counted before the wait loop, so a value of 2 means both hooks are running. The two calls
    // must be able to overlap: if Configure let one in at a time, the count would stay at 1 and
    // the test would hang.
    ++waiting;
    while (!ctx.Done()) ctx.SleepFor(std::chrono::milliseconds(5));
    // The context's own error becomes the diagnostic, which lets the responses show that
    // cancelling ended the wait.
    return {{}, {ErrorDiagnostic(ctx.Err()->message())}};
  };
  TestServer server(std::move(p));
  // Sized up front so that the elements do not move while threads hold references to them; each
  // call writes to its own.
  std::vector<tfplugin5::Configure::Response> responses(2);
  std::vector<std::thread> calls;
  for (auto& resp : responses) {
    calls.emplace_back([&server, &resp] {
      tfplugin5::Configure::Request req;
      server.Configure(nullptr, &req, &resp);
    });
  }
  while (waiting < 2) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  // Stop is sent after both hooks have counted themselves in; sent earlier, it could miss a call
  // that had not begun.
  tfplugin5::Stop::Request req;
  tfplugin5::Stop::Response resp;
  ASSERT_TRUE(server.Stop(nullptr, &req, &resp).ok());
  EXPECT_EQ(resp.error(), "");
  // Joining comes before reading, since the threads may write to the responses until Configure
  // returns.
  for (auto& t : calls) t.join();
  for (const auto& r : responses) {
    ASSERT_EQ(r.diagnostics_size(), 1);
    EXPECT_EQ(r.diagnostics(0).summary(), "context canceled");
  }
}

}  // namespace
