/*
 * Starts the plugin and its host for each test, points the provider at the fake platform and wraps
 * the host's calls for the suites. Configurations go in as JSON, become typed values through
 * Config, and pass from there to Plan or Apply. Most helpers record a failure and return a
 * fallback value, so a test goes on to its own checks. SetUp has to succeed before any helper that
 * uses host_ is called.
 */
#include "tests/provider/vpc_e2e/vpc_fixture.h"

#include "tests/support/hostrun/state_path.h"
#include "tests/support/platform/json_api.h"

namespace vpc_e2e {

void VpcE2E::SetUp() {
  auto session = hostrun::StartSession(platform_.CAFile());
  // Fatal, because the lines below move the plugin and the host out of the session.
  ASSERT_TRUE(session) << session.error().message();
  plugin_ = std::move(session->plugin);
  host_ = std::move(session->host);
  json settings = {{"client_id", fake::Platform::kClientID},
                   {"client_secret", fake::Platform::kClientSecret},
                   {"stack_id", stack_},
                   {"base_url", platform_.BaseURL()}};
  auto diags = host_->Configure(settings.dump());
  ASSERT_FALSE(hostrun::HasError(diags)) << diags.front().summary;
}

void VpcE2E::TearDown() {
  if (host_) {
    // With nothing declared in expected_errors_, one problem is enough to fail the test; declared
    // ones must match in order.
    EXPECT_THAT(host_->problems(), ::testing::ElementsAreArray(expected_errors_));
  }
  // TearDown also runs after a failed SetUp, so both pointers may be null. The host's problems are
  // read before the plugin stops.
  if (plugin_) plugin_->Stop();
}

Value VpcE2E::Config(std::string_view type, const json& config) {
  auto v = host_->Config(type, config.dump());
  EXPECT_TRUE(v) << v.error().message();
  return v.value_or(Value());
}

hostrun::Object VpcE2E::Nothing(std::string_view type) {
  // Encodes an empty configuration just to learn the resource's type; a typed null is how the host
  // is told that nothing exists yet.
  return {sdk::cty::NullVal(Config(type, json::object()).type()), ""};
}

hostrun::Applied VpcE2E::Apply(std::string_view type, const hostrun::Object& current, const json& config) {
  auto applied = host_->Apply(type, current, Config(type, config));
  EXPECT_TRUE(applied) << applied.error().message();
  return applied.value_or(hostrun::Applied());
}

hostrun::Applied VpcE2E::Create(std::string_view type, const json& config) {
  auto created = Apply(type, Nothing(type), config);
  for (const auto& d : created.diagnostics) ADD_FAILURE() << "create of " << type << ": " << d.summary;
  EXPECT_FALSE(created.object.state.IsNull());
  return created;
}

Action VpcE2E::PlanAction(std::string_view type, const hostrun::Object& current, const json& config) {
  auto plan = host_->Plan(type, current, Config(type, config));
  EXPECT_TRUE(plan) << plan.error().message();
  // NoOp is a mere fallback after a failed plan: the expectation above has already failed the
  // test.
  return plan ? plan->action : Action::NoOp;
}

std::string VpcE2E::SeedNetwork(const std::string& slug) {
  json network = api_.Store().Seed(api_.Networks(), {stack_},
                                   {{"name", slug}, {"slug", slug}, {"rootSubnet", "10.0.0.0/16"}});
  return network["id"];
}

std::vector<fake::Request> VpcE2E::Sent(std::string_view method, const std::string& path) {
  std::vector<fake::Request> out;
  for (auto& r : platform_.Requests(path)) {
    if (r.method == method) out.push_back(std::move(r));
  }
  return out;
}

json VpcE2E::Body(std::string_view method, const std::string& path) {
  auto sent = Sent(method, path);
  EXPECT_EQ(sent.size(), 1u) << method << " " << path;
  // A malformed body gives a discarded value, and no request gives null, instead of an exception.
  return sent.empty() ? json() : json::parse(sent.front().body, nullptr, false);
}

std::string VpcE2E::Id(const hostrun::Object& o) { return o.state.Attr("id")->AsString(); }

const Value& VpcE2E::At(const Value& v, std::string_view path) { return hostrun::At(v, path); }

std::string VpcE2E::Text(const hostrun::Object& o, std::string_view path) {
  return At(o.state, path).AsString();
}

json VpcE2E::Strings(const Value& v) {
  if (v.type().kind() == sdk::cty::Kind::Map) {
    json out = json::object();
    for (const auto& [key, value] : v.Entries()) out[key] = value.AsString();
    return out;
  }
  json out = json::array();
  for (const Value& e : v.Elements()) out.push_back(e.AsString());
  return out;
}

fake::Reply StatusReply(int http, int code, std::string_view message) {
  return fake::StatusReply(http, code, message);
}

}  // namespace vpc_e2e
