/*
 * Seeds parent networks straight into the fake API's store, and turns recorded requests and state
 * values into JSON for tests to compare.
 */
#include "tests/support/vpc_e2e/vpc_fixture.h"

#include "tests/support/platform/json_api.h"

namespace vpc_e2e {

std::string VpcE2E::SeedNetwork(const std::string& slug) {
  json network = api_.Store().Seed(api_.Networks(), {stack_},
                                   {{"name", slug}, {"slug", slug}, {"rootSubnet", "10.0.0.0/16"}});
  return network["id"];
}

json VpcE2E::Body(std::string_view method, const std::string& path) {
  auto sent = Sent(method, path);
  EXPECT_EQ(sent.size(), 1u) << method << " " << path;
  // The count check above does not stop the test, so no request yields null, and a malformed body
  // yields a discarded value instead of throwing.
  return sent.empty() ? json() : json::parse(sent.front().body, nullptr, false);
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
  // Without the fake:: qualifier this call would recurse into itself.
  return fake::StatusReply(http, code, message);
}

}  // namespace vpc_e2e
