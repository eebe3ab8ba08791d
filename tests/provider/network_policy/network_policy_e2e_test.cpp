// corvellan_compute_network_policy from the host to the fake platform and back: the plugin binary driven
// through the real protocol by the test host, every answer judged by the host's strict checks. The platform
// answers with what it adds (ID, stack, version, timestamps) and without the empty lists it never writes.
#include <functional>
#include <nlohmann/json.hpp>

#include "tests/support/host/rpc.h"
#include "tests/support/hostrun/state_path.h"
#include "tests/support/vpc_e2e/vpc_fixture.h"

namespace {

using hostrun::Action;
using hostrun::At;
using nlohmann::json;
using sdk::cty::Value;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using vpc_e2e::kStack;

// Runs one policy through planning, applying, refreshing, importing, destroying and validation,
// and checks the outcome from several sides: the state the host ends up with, the record in the
// fake platform's store and the request bodies on the wire. The tests start from the same JSON
// configuration and edit copies of it, so a changed result traces back to the edited field. Faults
// come from replies scripted by method and route; a scripted reply is used up by the request that
// meets it, after which the fake answers from its store again. That makes order matter: a reply is
// scripted just before the step meant to receive it, and the request log is cleared before the
// requests of a step are examined.
constexpr const char* kType = "corvellan_compute_network_policy";

// Two ingress rules (TCP ports from an address block with an exception; ICMP from a network) and one egress
// rule to instances.
json Policy() {
  // Parsing afresh on every call gives each test its own value to edit. Nested blocks are written
  // as lists even when they hold one element, and the ICMP block is an empty object because its
  // mere presence selects the protocol.
  return json::parse(R"({
    "name": "web", "slug": "web", "description": "web tier", "labels": {"app": "web"},
    "instance_selector": [{"key": "app", "operator": "In", "values": ["web"]}],
    "policy_types": ["INGRESS", "EGRESS"], "priority": 100,
    "ingress": [
      {"action": "ALLOW", "description": "http",
       "protocol": [{"tcp": [{"destination_ports": ["80", "443"]}]}],
       "from": [{"ip_block": [{"cidr": "0.0.0.0/0", "except": ["198.51.100.0/24"]}]}]},
      {"action": "ALLOW", "protocol": [{"icmp": [{}]}],
       "from": [{"network_selector": [{"key": "name", "operator": "In", "values": ["office"]}]}]}],
    "egress": [
      {"action": "BLOCK", "protocol": [{"udp": [{"destination_ports": ["53"], "source_ports": ["1024-65535"]}]}],
       "to": [{"instance_selector": [{"key": "role", "operator": "NotIn", "values": ["resolver"]}]}]}]})");
}

// Follows a dotted path through the state, where a number picks a list element: "labels.app" reads
// a map entry, "ingress.0.action" the first rule. It suits text values; numbers and list lengths
// are compared through At directly.
std::string Text(const hostrun::Object& o, std::string_view path) { return At(o.state, path).AsString(); }

// Binds the resource type into the shared helpers, so tests pass just objects and configurations.
// The methods here hide the base methods of the same name, which is why the calls inside name
// VpcE2E explicitly. Calls made on host_ directly still have to pass kType.
class NetworkPolicyE2E : public vpc_e2e::VpcE2E {
 protected:
  Value Config(const json& config) { return VpcE2E::Config(kType, config); }
  hostrun::Object Nothing() { return VpcE2E::Nothing(kType); }
  hostrun::Applied Apply(const hostrun::Object& current, const json& config) {
    return VpcE2E::Apply(kType, current, config);
  }
  hostrun::Applied Create(const json& config) { return VpcE2E::Create(kType, config); }
  Action PlanAction(const hostrun::Object& current, const json& config) {
    return VpcE2E::PlanAction(kType, current, config);
  }

  // Looks in the fake's store rather than in host state, so what the platform holds is checked
  // independently of what the provider reports. The result is empty when the ID is unknown.
  std::optional<json> Stored(const std::string& id) const {
    return api_.Store().Find(api_.Policies(), {kStack, ""}, id);
  }
  // Lists what is left on the platform, which shows that a refused create stored nothing and that
  // a replacement removed the old policy.
  std::vector<std::string> StoredIDs() const { return api_.Store().Keys(api_.Policies(), {kStack, ""}); }
  static std::string Path(const std::string& id) { return fake::NetworkingAPI::PolicyPath(kStack, id); }
  // The std::string around the first literal is needed because kStack is a plain character
  // pointer, and two of those cannot be joined with +.
  static std::string Collection() { return std::string("/ipam/v1/stacks/") + kStack + "/network_policies"; }
};

// What state holds after a create, an update and an import of the same policy.
void ExpectThePolicy(const hostrun::Object& o, const std::string& description) {
  // The description is the one value passed in, because the update test changes it and expects the
  // rest of the policy to stay as it was.
  auto text = [&](std::string_view path) { return Text(o, path); };
  EXPECT_EQ(text("name"), "web");
  EXPECT_EQ(text("slug"), "web");
  EXPECT_EQ(text("description"), description);
  EXPECT_EQ(text("labels.app"), "web");
  EXPECT_EQ(text("instance_selector.0.values.0"), "web");
  // Only the number of policy types is compared here, not their order or text.
  EXPECT_EQ(At(o.state, "policy_types").Length(), 2u);
  EXPECT_EQ(At(o.state, "priority"), sdk::cty::IntVal(100));
  // Index 1 is the second port of ["80", "443"], so this also shows that the list keeps its
  // configured order.
  EXPECT_EQ(text("ingress.0.protocol.0.tcp.0.destination_ports.1"), "443");
  EXPECT_EQ(text("ingress.0.from.0.ip_block.0.cidr"), "0.0.0.0/0");
  EXPECT_EQ(text("ingress.0.from.0.ip_block.0.except.0"), "198.51.100.0/24");
  // An ICMP block has no attributes to compare, so its presence shows as length 1. The TCP list
  // beside it must read as empty, with length 0, or the rule would have come back with a protocol
  // nobody configured.
  EXPECT_EQ(At(o.state, "ingress.1.protocol.0.icmp").Length(), 1u);
  EXPECT_EQ(At(o.state, "ingress.1.protocol.0.tcp").Length(), 0u);
  EXPECT_EQ(text("ingress.1.from.0.network_selector.0.values.0"), "office");
  EXPECT_EQ(text("egress.0.action"), "BLOCK");
  EXPECT_EQ(text("egress.0.protocol.0.udp.0.source_ports.0"), "1024-65535");
  EXPECT_EQ(text("egress.0.to.0.instance_selector.0.operator"), "NotIn");
}

// Follows a single policy through its whole life. The version ties the steps together: "1" after
// the create, sent back with the update, "2" after it, and "2" again when the import reads the
// same record.
TEST_F(NetworkPolicyE2E, APolicyIsCreatedUpdatedImportedAndDeletedWithNothingToPlanInBetween) {
  auto created = Create(Policy());
  ASSERT_FALSE(created.object.state.IsNull());
  const std::string id = Id(created.object);
  // Kept for later: the update must send the same spec as this create did.
  const json posted = Body("POST", Collection())["networkPolicy"];
  // The platform assigns the ID, so a create must not send one.
  EXPECT_FALSE(posted.contains("id"));
  auto stored = Stored(id);
  // Stops the test here if the store has no such policy, since the lines below dereference the
  // result.
  ASSERT_TRUE(stored);
  EXPECT_EQ((*stored)["id"], id);
  EXPECT_EQ((*stored)["stackId"], kStack);
  EXPECT_EQ(Text(created.object, "version"), "1");
  EXPECT_TRUE((*stored)["metadata"].contains("createdAt"));
  // The platform leaves out the empty lists it was sent.
  EXPECT_EQ(posted["spec"]["networkSelectors"], json::array());
  EXPECT_FALSE((*stored)["spec"].contains("networkSelectors"));
  EXPECT_FALSE((*stored)["spec"]["ingress"][0]["from"].contains("instanceSelectors"));
  ExpectThePolicy(created.object, "web tier");
  // The real check on the omitted lists: if a missing list read back differently from an unset
  // block, the same configuration would plan a change on every run.
  EXPECT_EQ(PlanAction(created.object, Policy()), Action::NoOp);

  // Only the description changes; the whole policy travels, with its ID and the version last read.
  json changed = Policy();
  changed["description"] = "web tier, reviewed";
  // Planned separately first, because the planned values themselves are examined and Apply hands
  // back just the outcome.
  auto plan = host_->Plan(kType, created.object, Config(changed));
  ASSERT_TRUE(plan);
  EXPECT_EQ(plan->action, Action::Update);
  // The platform raises the version on an update, so the plan must leave it open. Had the plan
  // promised the old "1", the applied "2" would contradict it and the host would reject the
  // answer.
  EXPECT_TRUE(plan->planned.Attr("version")->IsUnknown());
  // Leaves just the requests of the coming apply in the log.
  platform_.ClearRequests();
  auto updated = Apply(created.object, changed);
  EXPECT_EQ(updated.action, Action::Update);
  EXPECT_THAT(updated.diagnostics, IsEmpty());
  const json body = Body("PUT", Path(id))["networkPolicy"];
  EXPECT_EQ(body["id"], id);
  EXPECT_EQ(body["metadata"]["version"], "1");
  EXPECT_EQ(body["description"], "web tier, reviewed");
  // The description travels outside the spec, so the spec must equal the created one. A spec with
  // parts missing would mean that an edit of one field sends less than the whole policy.
  EXPECT_EQ(body["spec"], posted["spec"]);
  EXPECT_EQ(Text(updated.object, "version"), "2");
  EXPECT_EQ((*Stored(id))["description"], "web tier, reviewed");
  ExpectThePolicy(updated.object, "web tier, reviewed");
  EXPECT_EQ(PlanAction(updated.object, changed), Action::NoOp);

  // An import starts from nothing but the ID, so whatever ExpectThePolicy finds afterwards must
  // have come from the read, not from an earlier configuration.
  auto imported = host_->Import(kType, id);
  ASSERT_TRUE(imported) << imported.error().message();
  EXPECT_THAT(imported->diagnostics, IsEmpty());
  EXPECT_EQ(Id(imported->object), id);
  EXPECT_EQ(Text(imported->object, "version"), "2");
  ExpectThePolicy(imported->object, "web tier, reviewed");
  // Planned against the edited configuration, since that is what the platform now holds; Policy()
  // would show the old description as a difference.
  EXPECT_EQ(PlanAction(imported->object, changed), Action::NoOp);

  platform_.ClearRequests();
  auto destroyed = host_->Destroy(kType, updated.object);
  ASSERT_TRUE(destroyed) << destroyed.error().message();
  EXPECT_THAT(destroyed->diagnostics, IsEmpty());
  EXPECT_TRUE(destroyed->object.state.IsNull());
  EXPECT_EQ(Sent("DELETE", Path(id)).size(), 1u);
  EXPECT_THAT(StoredIDs(), IsEmpty());
}

// A change made on the platform is read back first, so the update carries the version the platform holds.
TEST_F(NetworkPolicyE2E, AnUpdateAfterAChangeOnThePlatformCarriesTheVersionReadLast) {
  auto created = Create(Policy());
  const std::string id = Id(created.object);
  // Two edits with separate jobs. Priority 5 differs from the configured 100, which gives the
  // unchanged configuration something to update. Version "9" differs from the "1" in state, so the
  // request body reveals which of the two was sent.
  ASSERT_TRUE(api_.Store().Modify(api_.Policies(), {kStack, ""}, id, [](json& policy) {
    policy["metadata"]["version"] = "9";
    policy["spec"]["priority"] = 5;
  }));
  platform_.ClearRequests();
  auto updated = Apply(created.object, Policy());
  EXPECT_EQ(updated.action, Action::Update);
  EXPECT_THAT(updated.diagnostics, IsEmpty());
  const json body = Body("PUT", Path(id))["networkPolicy"];
  EXPECT_EQ(body["metadata"]["version"], "9");
  // The configured priority wins over the edit made on the platform.
  EXPECT_EQ(body["spec"]["priority"], 100);
  // The fake counts up from the version it holds, 9 to 10; counting from the version in the old
  // state would have given "2".
  EXPECT_EQ(Text(updated.object, "version"), "10");
  EXPECT_EQ(PlanAction(updated.object, Policy()), Action::NoOp);
}

TEST_F(NetworkPolicyE2E, ASlugChangeReplacesThePolicy) {
  auto created = Create(Policy());
  json renamed = Policy();
  renamed["slug"] = "web-2";
  auto plan = host_->Plan(kType, created.object, Config(renamed));
  ASSERT_TRUE(plan);
  EXPECT_EQ(plan->action, Action::Replace);
  // The slug must be the sole reason for the replacement. Another path in this list would mean
  // that an unrelated attribute also forces a new policy.
  EXPECT_THAT(plan->replace_paths, ElementsAre(sdk::cty::Path().Attribute("slug")));
  auto replaced = Apply(created.object, renamed);
  EXPECT_EQ(replaced.action, Action::Replace);
  EXPECT_THAT(replaced.diagnostics, IsEmpty());
  EXPECT_NE(Id(replaced.object), Id(created.object));
  // Exactly one ID remains, the new one, so the old policy was deleted and not left behind beside
  // its successor.
  EXPECT_THAT(StoredIDs(), ElementsAre(Id(replaced.object)));
  EXPECT_EQ(PlanAction(replaced.object, renamed), Action::NoOp);
}

// Gone on read: dropped from state without an error, so the next plan creates it again. Gone on update or
// delete: an error, the state stays, and nothing is read after the refused update; the next read drops it.
TEST_F(NetworkPolicyE2E, APolicyGoneFromThePlatformIsDroppedOnReadAndFailsAnUpdateOrADelete) {
  auto created = Create(Policy());
  const std::string id = Id(created.object);
  ASSERT_TRUE(api_.Store().Remove(api_.Policies(), {kStack, ""}, id));
  auto refreshed = host_->Refresh(kType, created.object);
  ASSERT_TRUE(refreshed) << refreshed.error().message();
  EXPECT_TRUE(refreshed->state.IsNull());
  // The state passed in still holds the removed policy. The refresh that precedes the plan empties
  // it, and an empty state with a configuration plans a create.
  EXPECT_EQ(PlanAction(created.object, Policy()), Action::Create);

  const std::string one(fake::NetworkingAPI::kPolicy);
  const std::string kGone = R"(a 404 error was returned from Corvellan: "network policy not found")";
  const fake::Reply gone = fake::Reply::Json(404, fake::Platform::StatusBody(5, "network policy not found"));
  // The first policy is gone from the store, so the write failures need a new one.
  auto again = Create(Policy());
  const std::string again_id = Id(again.object);
  json changed = Policy();
  changed["priority"] = 200;
  // The 404 is scripted for the PUT while the record stays in the store. Removing the record
  // instead would let the refresh before the plan notice it, and the step would plan a create and
  // never reach the update.
  platform_.Script("PUT", one, gone);
  platform_.ClearRequests();
  auto updated = Apply(again.object, changed);
  EXPECT_EQ(updated.action, Action::Update);
  ASSERT_EQ(updated.diagnostics.size(), 1u);
  EXPECT_TRUE(updated.diagnostics[0].error);
  EXPECT_EQ(updated.diagnostics[0].summary, "failed to update network policy: " + kGone);
  // State must keep the ID after the refusal, or the host would lose track of a policy that may
  // still exist.
  EXPECT_EQ(Id(updated.object), again_id);
  // The refresh before the plan is the only read: none follows the refused update.
  EXPECT_EQ(Sent("GET", Path(again_id)).size(), 1u);
  // One PUT shows that the 404 is not retried.
  EXPECT_EQ(Sent("PUT", Path(again_id)).size(), 1u);

  // Again the reply is scripted and the record kept, so that the delete itself meets the 404.
  platform_.Script("DELETE", one, gone);
  auto destroyed = host_->Destroy(kType, again.object);
  ASSERT_TRUE(destroyed) << destroyed.error().message();
  ASSERT_EQ(destroyed->diagnostics.size(), 1u);
  EXPECT_TRUE(destroyed->diagnostics[0].error);
  EXPECT_EQ(destroyed->diagnostics[0].summary, "failed to delete network policy: " + kGone);
  EXPECT_FALSE(destroyed->object.state.IsNull());
  // The scripted reply stood in for the delete, so the store still has the policy.
  EXPECT_THAT(StoredIDs(), ElementsAre(again_id));

  // Now the record really goes, and the refresh gets its 404 from the fake itself, the one place
  // where it means dropped and not failed.
  ASSERT_TRUE(api_.Store().Remove(api_.Policies(), {kStack, ""}, again_id));
  auto dropped = host_->Refresh(kType, destroyed->object);
  ASSERT_TRUE(dropped) << dropped.error().message();
  EXPECT_TRUE(dropped->state.IsNull());
}

TEST_F(NetworkPolicyE2E, EachFailureReachesTheHostAsOneDiagnosticWithItsText) {
  // The tail shared by the messages below. The provider puts the failed operation in front of it,
  // so the expected text shows which step reported the error.
  const std::string kBoom = R"(a 500 error was returned from Corvellan: "boom")";
  const fake::Reply boom = fake::Reply::Json(500, fake::Platform::StatusBody(13, "boom"));
  // Scripts are keyed by route: a create posts to the collection, while the other scripted
  // requests go to a single policy.
  const std::string all(fake::NetworkingAPI::kPolicies);
  const std::string one(fake::NetworkingAPI::kPolicy);

  // An ASSERT that fails in here leaves just the lambda, not the test, so the summary is attached
  // to the size check to tell which call failed.
  auto failedCreate = [&](const fake::Reply& reply, const std::string& summary) {
    platform_.Script("POST", all, reply);
    auto create = Apply(Nothing(), Policy());
    ASSERT_EQ(create.diagnostics.size(), 1u) << summary;
    EXPECT_TRUE(create.diagnostics[0].error);
    EXPECT_EQ(create.diagnostics[0].summary, summary);
    EXPECT_TRUE(create.object.state.IsNull());
  };
  failedCreate(boom, "failed to create network policy: " + kBoom);
  // A success status is not enough: without an ID in the answer there is nothing to read back or
  // keep in state, so the create counts as failed.
  failedCreate(fake::Reply::Json(200, "{}"),
               "failed to create network policy: the answer holds no network policy ID");
  EXPECT_THAT(StoredIDs(), IsEmpty());

  // Created, then not found on the read back: an error, and the host keeps the policy it now has.
  platform_.Script("GET", one, fake::Reply::Json(404, fake::Platform::StatusBody(5, "not yet")));
  // The POST reaches the real handler and stores the policy; the scripted 404 then meets the read
  // that follows. Unlike on a refresh, this 404 must not be taken as a policy that is gone.
  auto unread = Apply(Nothing(), Policy());
  ASSERT_EQ(unread.diagnostics.size(), 1u);
  EXPECT_EQ(unread.diagnostics[0].summary,
            R"(the network policy was created but could not be read back: a 404 error was returned from )"
            R"(Corvellan: "not yet")");
  // An empty state here would orphan the stored policy, and the next run would create a second
  // one.
  ASSERT_FALSE(unread.object.state.IsNull());
  EXPECT_THAT(StoredIDs(), ElementsAre(Id(unread.object)));
  // The scripted 404 is used up, so this read succeeds and yields a complete state for the
  // failures below.
  auto created = host_->Refresh(kType, unread.object);
  ASSERT_TRUE(created) << created.error().message();

  json changed = Policy();
  changed["priority"] = 200;
  // The refresh before the plan still succeeds, so the failure comes from the write alone. The
  // stored policy is unchanged and serves the next steps.
  platform_.Script("PUT", one, boom);
  auto update = Apply(*created, changed);
  ASSERT_EQ(update.diagnostics.size(), 1u);
  EXPECT_EQ(update.diagnostics[0].summary, "failed to update network policy: " + kBoom);

  platform_.Script("DELETE", one, boom);
  auto destroy = host_->Destroy(kType, *created);
  ASSERT_TRUE(destroy);
  ASSERT_EQ(destroy->diagnostics.size(), 1u);
  EXPECT_EQ(destroy->diagnostics[0].summary, "failed to delete network policy: " + kBoom);

  // Answers that lack what the state is built from are errors, never crashes.
  const std::string failed = "ReadResource: failed to read network policy: ";
  // Pairs of an answer body and the expected message. The row without a body gets the 500 reply;
  // the others are sent with status 200, so it is the content that must be found wanting. The null
  // rule checks that list elements are examined before use, not just the objects around them.
  const std::pair<std::string, std::string> answers[] = {
      {"", failed + kBoom},
      {"{}", failed + "the answer holds no network policy"},
      {R"({"networkPolicy": {"name": "web", "spec": {}}})",
       failed + "incomplete network policy answer: no metadata"},
      {R"({"networkPolicy": {"name": "web", "metadata": {}}})",
       failed + "incomplete network policy answer: no spec"},
      {R"({"networkPolicy": {"name": "web", "metadata": {}, "spec": {"ingress": [null]}}})",
       failed + "incomplete network policy answer: a null ingress rule"},
  };
  for (const auto& [answer, message] : answers) {
    platform_.Script("GET", one, answer.empty() ? boom : fake::Reply::Json(200, answer));
    auto read = host_->Refresh(kType, *created);
    // The refresh must fail outright. An empty state returned here would tell the host that the
    // policy is gone, and it would plan to create it again.
    ASSERT_FALSE(read) << message;
    EXPECT_EQ(read.error().message(), message);
  }
}

// A bad address block or an empty protocol block is refused while the host checks the configuration, naming
// the attribute; nothing reaches the platform.
TEST_F(NetworkPolicyE2E, ABadAddressBlockOrAnEmptyProtocolIsRefusedAtValidation) {
  // One edit applied to a fresh policy, so each case breaks a single place, with the diagnostic
  // that must come back for it.
  struct Case {
    std::function<void(json&)> edit;
    std::string summary;
    std::string at;  // the attribute path of the diagnostic
  };
  // Returns an edit that replaces the first ingress address block. The inner lambda captures by
  // value because cidr and except are parameters of the outer one and are gone by the time the
  // edit runs.
  auto block = [](std::string cidr, std::vector<std::string> except) {
    return [=](json& c) { c["ingress"][0]["from"][0]["ip_block"] = {{{"cidr", cidr}, {"except", except}}}; };
  };
  // The first two cases fail on the block itself: /33 exceeds the 32 bits of an IPv4 address, and
  // the second has no prefix length. In the third the first exception is valid and the second is
  // not, so the path must end in except[1] and not merely name the list.
  const Case cases[] = {
      {block("10.0.0.0/33", {}),
       "could not parse '10.0.0.0/33' as a valid CIDR: invalid CIDR address: 10.0.0.0/33",
       "ingress[0].from[0].ip_block[0].cidr"},
      {block("10.0.0.0", {}), "could not parse '10.0.0.0' as a valid CIDR: invalid CIDR address: 10.0.0.0",
       "ingress[0].from[0].ip_block[0].cidr"},
      {block("10.0.0.0/8", {"10.1.0.0/16", "10.2.0.0/99"}),
       "could not parse '10.2.0.0/99' as a valid CIDR: invalid CIDR address: 10.2.0.0/99",
       "ingress[0].from[0].ip_block[0].except[1]"},
      // Sent as an empty record and read back as no block, it could never settle.
      {[](json& c) { c["egress"][0]["protocol"] = json::array({json::object()}); },
       "\"egress[0].protocol\": name at least one protocol, or leave the block out", "egress[0].protocol"},
  };
  // The configuration has to be encoded by the schema the plugin announces, the way a host would
  // do it.
  auto announced = testhost::AnnouncedSchema::Fetch(plugin_->provider());
  ASSERT_TRUE(announced) << announced.error().message();
  const sdk::schema::CoreBlock& schema = **announced->Resource(kType);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.summary);
    json config = Policy();
    c.edit(config);
    // The request is sent directly so that the attribute path of the raw diagnostic can be
    // compared as well as its text.
    tfplugin5::ValidateResourceTypeConfig::Request request;
    request.set_type_name(kType);
    *request.mutable_config() = *testhost::Encode(schema, Config(config));
    auto response =
        testhost::Call(plugin_->provider(), &tfplugin5::Provider::Stub::ValidateResourceTypeConfig, request);
    ASSERT_TRUE(response) << response.error().message();
    ASSERT_EQ(response->diagnostics_size(), 1);
    const auto& d = response->diagnostics(0);
    EXPECT_EQ(d.severity(), tfplugin5::Diagnostic::ERROR);
    EXPECT_EQ(d.summary(), c.summary);
    sdk::cty::Path at;
    // Rebuilds the path from its wire steps, where a step is either an attribute name or a list
    // index. The steps ingress, 0, from, 0, ip_block, 0, cidr become
    // "ingress[0].from[0].ip_block[0].cidr".
    for (const auto& step : d.attribute().steps()) {
      at = step.has_attribute_name() ? at.Attribute(step.attribute_name()) : at.Index(step.element_key_int());
    }
    EXPECT_EQ(at.ToString(), c.at);
    // A host run stops there.
    auto applied = Apply(Nothing(), config);
    ASSERT_EQ(applied.diagnostics.size(), 1u);
    EXPECT_EQ(applied.diagnostics[0].summary, c.summary);
    EXPECT_TRUE(applied.object.state.IsNull());
  }
  // The log is not cleared in this test, so this covers the direct validations and the attempted
  // applies of all the cases together.
  EXPECT_THAT(platform_.Requests(), IsEmpty());
}

}  // namespace
