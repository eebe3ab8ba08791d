/*
 * Plays the host's side of the plugin protocol for one resource instance at a time, turning values
 * into RPC requests and holding the answers to the host's checks. Public sequences such as Plan
 * and ApplyPlanned are built from ReadOnce, PlanOnce and ApplyOnce, which each encode, make one
 * call and decode. Stored objects are passed in and handed back by value, so the only state that
 * changes between calls is the recorded and declared problems, guarded by mu_. A provider's own
 * errors mostly travel as diagnostics in a successful Result, while a failed Result means that a
 * call broke down or the host refused the answer. Because problems() compares everything recorded
 * so far with everything declared, it belongs at the end of a run.
 */
#include "tests/support/hostrun/host_run.h"

#include <fmt/format.h>

#include <algorithm>

#include "sdk/cty/json.h"
#include "tests/support/host/rpc.h"
#include "tests/support/hostcheck/proposed_new.h"

namespace hostrun {

using sdk::cty::Value;
using Stub = tfplugin5::Provider::Stub;

// Warnings do not count, so a non-empty list may still be false here; an empty list is false.
bool HasError(const Diagnostics& diags) {
  return std::any_of(diags.begin(), diags.end(), [](const Diagnostic& d) { return d.error; });
}

namespace {

// A template because it is applied to the diagnostics of several response types. Any severity
// other than ERROR ends up with error = false, and the provider's order is kept.
template <class Repeated>
Diagnostics FromProto(const Repeated& in) {
  Diagnostics out;
  for (const auto& d : in)
    out.push_back({d.severity() == tfplugin5::Diagnostic::ERROR, d.summary(), d.detail()});
  return out;
}

// The step's selector is a oneof, so at most one of the three tests holds for a step, and a step
// with none set adds nothing. Steps "port", 0, "name" build the path attribute port, index 0,
// attribute name.
sdk::cty::Path PathFromProto(const tfplugin5::AttributePath& in) {
  sdk::cty::Path p;
  for (const auto& s : in.steps()) {
    if (s.has_attribute_name()) p = p.Attribute(s.attribute_name());
    if (s.has_element_key_string()) p = p.Key(s.element_key_string());
    if (s.has_element_key_int()) p = p.Index(s.element_key_int());
  }
  return p;
}

}  // namespace

Host::Host(Stub& provider, testhost::AnnouncedSchema schema)
    : provider_(provider), schema_(std::move(schema)) {}

sdk::Result<Value> Host::Config(std::string_view type, std::string_view json) const {
  auto block = schema_.Resource(type);
  if (!block) return sdk::Fail(block.error());
  return testhost::ConfigFromJson(**block, json);
}

// These words become part of the text that tests declare and Host::problems() compares, so
// changing one breaks the match with existing declarations.
std::string_view StepName(Step step) {
  switch (step) {
    case Step::Upgrade:
      return "upgrade";
    case Step::Refresh:
      return "refresh";
    case Step::Plan:
      return "plan";
    case Step::ReplacementPlan:
      return "replacement plan";
    case Step::FinalPlan:
      return "final plan";
    case Step::Apply:
      return "apply";
    case Step::Import:
      return "import";
  }
  // Reached only by a value outside the enumeration. With no default case in the switch, the
  // compiler can warn when a new Step lacks a name.
  return "?";
}

// Call and resource type are left out, so the same problem in the same step of two resource types
// gives two equal strings.
std::string Brief(const Problem& p) { return fmt::format("{}: {}", StepName(p.step), p.text); }

// A type the schema does not have yields the lookup's error message in place of the value, so the
// result is for display and not for deciding success.
std::string Host::Shown(std::string_view type, const Value& value) const {
  auto block = schema_.Resource(type);
  return block ? hostcheck::Shown(**block, value) : block.error().message();
}

// Returns a copy made under the lock, which the caller can walk while further problems are being
// recorded.
std::vector<Problem> Host::errors() const {
  std::lock_guard lock(mu_);
  return errors_;
}

std::vector<Problem> Host::tolerated() const {
  std::lock_guard lock(mu_);
  return tolerated_;
}

// Clears only the recorded list; expected_ stays as it is. A problem taken here must therefore not
// be declared through ExpectTolerated as well, or problems() will report it as declared but not
// recorded.
std::vector<std::string> Host::TakeTolerated() {
  std::lock_guard lock(mu_);
  std::vector<std::string> out;
  for (const auto& p : tolerated_) out.push_back(Brief(p));
  tolerated_.clear();
  return out;
}

// Appends, so successive calls build up one ordered list for the whole run.
void Host::ExpectTolerated(std::vector<std::string> expected) {
  std::lock_guard lock(mu_);
  expected_.insert(expected_.end(), std::make_move_iterator(expected.begin()),
                   std::make_move_iterator(expected.end()));
}

std::vector<std::string> Host::problems() const {
  std::lock_guard lock(mu_);
  std::vector<std::string> out;
  for (const auto& p : errors_) {
    out.push_back(fmt::format("error in the {} of {} ({}): {}", StepName(p.step), p.type, p.call, p.text));
  }
  std::vector<std::string> recorded;
  for (const auto& p : tolerated_) recorded.push_back(Brief(p));
  // Compares whole lists, so order and repeats matter: recorded {a, b} against declared {b, a} is
  // a mismatch, and so is a declared problem that never occurred. However many lines differ, the
  // result gains a single entry showing both lists.
  if (recorded != expected_) {
    auto lines = [](const std::vector<std::string>& v) {
      std::string text;
      for (const auto& line : v) text += "\n  " + line;
      return v.empty() ? std::string(" none") : text;
    };
    out.push_back(
        fmt::format("tolerated problems recorded:{}\nbut declared:{}", lines(recorded), lines(expected_)));
  }
  return out;
}

// Takes mu_ itself, and std::mutex is not recursive, so no caller may hold the lock.
void Host::RecordErrors(std::string_view call, std::string_view type, Step step,
                        const hostcheck::Problems& found) {
  std::lock_guard lock(mu_);
  for (const auto& text : found) errors_.push_back({std::string(call), std::string(type), step, text});
}

void Host::Record(std::string_view call, std::string_view type, Step step, const hostcheck::Findings& found,
                  bool legacy_type_system) {
  hostcheck::Verdict verdict = hostcheck::Judge(found, legacy_type_system);
  RecordErrors(call, type, step, verdict.errors);
  // Locked only now because RecordErrors above needs the same mutex; taking it at the top of the
  // function would deadlock.
  std::lock_guard lock(mu_);
  for (const auto& text : verdict.tolerated)
    tolerated_.push_back({std::string(call), std::string(type), step, text});
}

// Every kind of failure, from bad JSON to a broken call, comes back as an error diagnostic, so
// callers need only HasError.
Diagnostics Host::Configure(std::string_view json) {
  tfplugin5::Configure::Request req;
  req.set_terraform_version("1.9.5");
  auto config = testhost::ConfigFromJson(schema_.provider, json);
  if (!config) return {{true, "configuration: " + config.error().message(), ""}};
  auto encoded = testhost::Encode(schema_.provider, *config);
  if (!encoded) return {{true, "configuration: " + encoded.error().message(), ""}};
  // The host validates first; what the provider answers as the prepared configuration is ignored.
  tfplugin5::PrepareProviderConfig::Request prepare;
  *prepare.mutable_config() = *encoded;
  // The request got a copy of the encoded configuration because the original is moved into the
  // Configure request further down.
  auto prepared = testhost::Call(provider_, &Stub::PrepareProviderConfig, prepare);
  if (!prepared) return {{true, prepared.error().message(), ""}};
  Diagnostics diags = FromProto(prepared->diagnostics());
  // A rejected configuration never reaches Configure. Warnings alone go on and stay in front of
  // those that Configure adds.
  if (HasError(diags)) return diags;
  *req.mutable_config() = *std::move(encoded);
  auto resp = testhost::Call(provider_, &Stub::Configure, req);
  if (!resp) return {{true, resp.error().message(), ""}};
  Diagnostics configured = FromProto(resp->diagnostics());
  diags.insert(diags.end(), configured.begin(), configured.end());
  return diags;
}

// Dereferences the schema lookup unchecked, so the type must be known. Plan meets this by calling
// Refresh first, which fails for an unknown type.
Diagnostics Host::Validate(std::string_view type, const Value& config) {
  tfplugin5::ValidateResourceTypeConfig::Request req;
  req.set_type_name(std::string(type));
  auto encoded = testhost::Encode(**schema_.Resource(type), config);
  if (!encoded) return {{true, "configuration: " + encoded.error().message(), ""}};
  *req.mutable_config() = *std::move(encoded);
  auto resp = testhost::Call(provider_, &Stub::ValidateResourceTypeConfig, req);
  if (!resp) return {{true, resp.error().message(), ""}};
  return FromProto(resp->diagnostics());
}

// Reports on two channels: a failed Result for a broken call or an object the host refuses, and
// diags for what the provider itself says. diags is replaced, not appended to, so earlier entries
// in it are lost. The step only labels recorded problems, as both Refresh and Import read through
// here.
sdk::Result<Object> Host::ReadOnce(std::string_view type, const Object& current, Step step,
                                   Diagnostics& diags) {
  const auto& block = **schema_.Resource(type);
  tfplugin5::ReadResource::Request req;
  req.set_type_name(std::string(type));
  auto state = testhost::Encode(block, current.state);
  if (!state) return sdk::Fail(state.error());
  *req.mutable_current_state() = *std::move(state);
  req.set_private_(current.private_data);
  auto resp = testhost::Call(provider_, &Stub::ReadResource, req);
  if (!resp) return sdk::Fail(resp.error());
  diags = FromProto(resp->diagnostics());
  // With provider errors the answer is neither decoded nor checked, and the caller gets back the
  // object it passed in.
  if (HasError(diags)) return current;
  auto read = testhost::Decode(block, resp->new_state());
  if (!read) return sdk::Fail(sdk::Error::Wrap("ReadResource answer", read.error()));
  hostcheck::Problems found = hostcheck::CheckRead(block, *read);
  RecordErrors("ReadResource", type, step, found);
  if (!found.empty()) return sdk::Fail("ReadResource: the provider produced an invalid object");
  // The host stores the object normalised, and only logs that it had to.
  Value normalized = hostcheck::NormalizeRead(block, *read);
  // Any difference means normalising changed something. One entry is recorded per read, however
  // many blocks were null, and it bypasses Record because no legacy_type_system flag bears on it.
  if (!(normalized == *read)) {
    std::lock_guard lock(mu_);
    tolerated_.push_back(
        {"ReadResource", std::string(type), step, "produced an invalid new value containing null blocks"});
  }
  return Object{normalized, resp->private_()};
}

sdk::Result<Object> Host::Refresh(std::string_view type, const Object& current) {
  auto block = schema_.Resource(type);
  if (!block) return sdk::Fail(block.error());
  // Nothing is stored, so there is nothing to upgrade or read and the provider is not called.
  if (current.state.IsNull()) return current;
  // The host keeps state as JSON and upgrades every object it loads.
  auto json = sdk::cty::EncodeJson(current.state, sdk::schema::ImpliedType(**block));
  if (!json) return sdk::Fail(json.error());
  tfplugin5::UpgradeResourceState::Request up;
  up.set_type_name(std::string(type));
  // The state is sent under the schema version the provider announces now, so this upgrade always
  // goes from the current version to itself. The lookup by key relies on the Resource check at the
  // top.
  up.set_version(schema_.response.resource_schemas().at(std::string(type)).version());
  up.mutable_raw_state()->set_json(*std::move(json));
  auto upgraded_resp = testhost::Call(provider_, &Stub::UpgradeResourceState, up);
  if (!upgraded_resp) return sdk::Fail(upgraded_resp.error());
  Diagnostics diags = FromProto(upgraded_resp->diagnostics());
  if (HasError(diags)) return sdk::Fail("UpgradeResourceState: " + diags.front().summary);
  auto upgraded = testhost::Decode(**block, upgraded_resp->upgraded_state());
  if (!upgraded) return sdk::Fail(sdk::Error::Wrap("UpgradeResourceState answer", upgraded.error()));
  hostcheck::Problems invalid = hostcheck::CheckConforms(**block, *upgraded);
  RecordErrors("UpgradeResourceState", type, Step::Upgrade, invalid);
  if (!invalid.empty()) return sdk::Fail("UpgradeResourceState: invalid resource state upgrade");
  // The upgrade answer carries no private data, so the stored bytes are passed on to the read
  // unchanged.
  auto read = ReadOnce(type, Object{*upgraded, current.private_data}, Step::Refresh, diags);
  // ReadOnce succeeds even when the provider reported errors, so they are turned into a failure
  // here. Refresh returns no diagnostics, and warnings from either call end at this point.
  if (read && HasError(diags)) return sdk::Fail("ReadResource: " + diags.front().summary);
  return read;
}

// Neither checks nor records the planned value, because its three uses are judged differently: the
// first plan by CheckPlan, the replacement plan by CheckConforms, and the final plan by CheckPlan
// and CheckFinalPlan.
sdk::Result<Host::PlanAnswer> Host::PlanOnce(std::string_view type, const Object& prior,
                                             const Value& config) {
  const auto& block = **schema_.Resource(type);
  tfplugin5::PlanResourceChange::Request req;
  req.set_type_name(std::string(type));
  // For example, a computed id the configuration leaves null is proposed as "a1" if the prior
  // state holds "a1", and as null when there is no prior object.
  Value proposed = hostcheck::ProposedNew(block, prior.state, config);
  auto prior_v = testhost::Encode(block, prior.state);
  auto proposed_v = testhost::Encode(block, proposed);
  auto config_v = testhost::Encode(block, config);
  if (!prior_v || !proposed_v || !config_v) return sdk::Fail("the plan request cannot be encoded");
  *req.mutable_prior_state() = *prior_v;
  *req.mutable_proposed_new_state() = *proposed_v;
  *req.mutable_config() = *config_v;
  req.set_prior_private(prior.private_data);
  auto resp = testhost::Call(provider_, &Stub::PlanResourceChange, req);
  if (!resp) return sdk::Fail(resp.error());
  PlanAnswer out;
  out.diagnostics = FromProto(resp->diagnostics());
  // After errors the planned value is left at its default, so callers must test the diagnostics
  // before using it.
  if (HasError(out.diagnostics)) return out;
  auto planned = testhost::Decode(block, resp->planned_state());
  if (!planned) return sdk::Fail(sdk::Error::Wrap("PlanResourceChange answer", planned.error()));
  out.planned = *std::move(planned);
  out.planned_private = resp->planned_private();
  out.legacy_type_system = resp->legacy_type_system();
  for (const auto& p : resp->requires_replace()) out.requires_replace.push_back(PathFromProto(p));
  return out;
}

sdk::Result<Planned> Host::Plan(std::string_view type, const Object& current, const Value& config) {
  // Planning starts from the refreshed object, not from the one passed in, so changes made outside
  // the host already show up in the prior state.
  auto prior = Refresh(type, current);
  if (!prior) return sdk::Fail(prior.error());
  Planned out;
  out.prior = *prior;
  out.config = config;
  out.diagnostics = Validate(type, config);
  // The action is still NoOp here although nothing was decided, so a reader of the plan must look
  // at the diagnostics first, as ApplyPlanned does.
  if (HasError(out.diagnostics)) return out;
  auto first = PlanOnce(type, out.prior, config);
  if (!first) return sdk::Fail(first.error());
  out.diagnostics.insert(out.diagnostics.end(), first->diagnostics.begin(), first->diagnostics.end());
  if (HasError(out.diagnostics)) return out;
  const auto& block = **schema_.Resource(type);
  hostcheck::Findings found =
      hostcheck::CheckPlan(block, out.prior.state, config, first->planned, first->requires_replace);
  Record("PlanResourceChange", type, Step::Plan, found, first->legacy_type_system);
  // Record returns nothing, so the findings are judged again to decide whether to stop. Tolerated
  // findings are recorded and the plan goes on.
  if (!hostcheck::Judge(found, first->legacy_type_system).errors.empty())
    return sdk::Fail("PlanResourceChange: the provider produced an invalid plan");
  out.planned = first->planned;
  out.planned_private = first->planned_private;
  // The replace paths and the action must be settled while out.planned still holds the first plan,
  // made against the real prior. The replacement plan below overwrites it with one made from null.
  out.replace_paths = hostcheck::KeptReplacePaths(out.prior.state, out.planned, first->requires_replace);
  out.action = hostcheck::ChooseAction(out.prior.state, out.planned, first->requires_replace);
  // The private data of the first plan goes in as the prior private data of the second, so what
  // the provider noted there reaches it. out.prior remains the old object, which ApplyPlanned
  // needs for the delete.
  if (out.action == Action::Replace) {
    // The new object is planned from a null prior; the host checks that answer for conformance only and
    // takes only its errors.
    auto second =
        PlanOnce(type, Object{Value(sdk::cty::NullVal(out.planned.type())), first->planned_private}, config);
    if (!second) return sdk::Fail(second.error());
    if (HasError(second->diagnostics)) {
      out.diagnostics.insert(out.diagnostics.end(), second->diagnostics.begin(), second->diagnostics.end());
      return out;
    }
    hostcheck::Problems invalid = hostcheck::CheckConforms(block, second->planned);
    RecordErrors("PlanResourceChange", type, Step::ReplacementPlan, invalid);
    if (!invalid.empty()) return sdk::Fail("PlanResourceChange: the provider produced an invalid plan");
    out.planned = second->planned;
    out.planned_private = second->planned_private;
  }
  return out;
}

// Serves create, update and delete alike; a delete passes null for both the planned state and the
// configuration. The action is left at its default for the caller to set.
sdk::Result<Applied> Host::ApplyOnce(std::string_view type, const Object& prior, const Value& planned,
                                     const Value& config, const std::string& planned_private) {
  const auto& block = **schema_.Resource(type);
  tfplugin5::ApplyResourceChange::Request req;
  req.set_type_name(std::string(type));
  auto prior_v = testhost::Encode(block, prior.state);
  auto planned_v = testhost::Encode(block, planned);
  auto config_v = testhost::Encode(block, config);
  if (!prior_v || !planned_v || !config_v) return sdk::Fail("the apply request cannot be encoded");
  *req.mutable_prior_state() = *prior_v;
  *req.mutable_planned_state() = *planned_v;
  *req.mutable_config() = *config_v;
  req.set_planned_private(planned_private);
  auto resp = testhost::Call(provider_, &Stub::ApplyResourceChange, req);
  if (!resp) return sdk::Fail(resp.error());
  Applied out;
  out.diagnostics = FromProto(resp->diagnostics());
  // Unlike a plan, the answer is decoded even after errors, since a partly finished apply can
  // still return an object that has to be stored.
  auto new_state = testhost::Decode(block, resp->new_state());
  if (!new_state) return sdk::Fail(sdk::Error::Wrap("ApplyResourceChange answer", new_state.error()));
  bool failed = HasError(out.diagnostics);
  // Findings are recorded but do not fail the Result: the answered object is still handed back,
  // and problems() reports the errors later.
  Record("ApplyResourceChange", type, Step::Apply,
         hostcheck::CheckApplied(block, planned, *new_state, failed), resp->legacy_type_system());
  // A null answer with errors leaves the prior object in place; anything else is stored as answered.
  out.object = failed && new_state->IsNull() ? prior : Object{*new_state, resp->private_()};
  out.answered = *new_state;
  return out;
}

sdk::Result<Applied> Host::Apply(std::string_view type, const Object& current, const Value& config,
                                 const Value* final_config) {
  auto plan = Plan(type, current, config);
  if (!plan) return sdk::Fail(plan.error());
  return ApplyPlanned(type, *plan, final_config ? *final_config : config);
}

sdk::Result<Applied> Host::ApplyPlanned(std::string_view type, const Planned& plan, const Value& now) {
  // The starting result keeps the refreshed prior object, which is what remains stored if nothing
  // is applied.
  Applied out{plan.action, plan.prior, plan.diagnostics};
  if (HasError(plan.diagnostics) || plan.action == Action::NoOp) return out;
  const auto& block = **schema_.Resource(type);
  // Taken only after the check above, because a plan with errors may hold no planned value to take
  // the type from.
  Value null_state = sdk::cty::NullVal(plan.planned.type());
  Object base = plan.prior;
  if (plan.action == Action::Replace) {
    auto deleted = ApplyOnce(type, base, null_state, null_state, base.private_data);
    // A failed delete ends the replacement before anything is created, and the object handed back
    // is the one ApplyOnce chose to keep.
    if (!deleted || HasError(deleted->diagnostics)) return deleted;
    // The old object is gone from here on, so provider errors in the final plan return a null
    // object, not the prior one.
    base = Object{null_state, ""};
  }
  // The final plan gets the checks of every plan, then is held to the saved one.
  auto final_plan = PlanOnce(type, base, now);
  if (!final_plan) return sdk::Fail(final_plan.error());
  if (HasError(final_plan->diagnostics)) return Applied{plan.action, base, final_plan->diagnostics};
  hostcheck::Findings found =
      hostcheck::CheckPlan(block, base.state, now, final_plan->planned, final_plan->requires_replace);
  Record("PlanResourceChange", type, Step::FinalPlan, found, final_plan->legacy_type_system);
  // In a replacement base is null by now, so this action is chosen as for a new object while
  // plan.action still says Replace; CheckFinalPlan is given both.
  Action final_action =
      hostcheck::ChooseAction(base.state, final_plan->planned, final_plan->requires_replace);
  hostcheck::Problems inconsistent =
      hostcheck::CheckFinalPlan(block, plan.action, plan.planned, final_action, final_plan->planned);
  RecordErrors("PlanResourceChange", type, Step::FinalPlan, inconsistent);
  // Both sets of problems are recorded before this test, so one failing run shows them together.
  if (!inconsistent.empty() || !hostcheck::Judge(found, final_plan->legacy_type_system).errors.empty()) {
    return sdk::Fail("PlanResourceChange: the provider produced an inconsistent final plan");
  }
  // An update that turns out to change nothing is not applied.
  if (final_action == Action::NoOp) return Applied{Action::NoOp, base, {}};
  auto applied = ApplyOnce(type, base, final_plan->planned, now, final_plan->planned_private);
  // Reports the saved plan's action, so a replacement shows as Replace and not as the create that
  // this last call carried out.
  if (applied) applied->action = plan.action;
  return applied;
}

sdk::Result<Applied> Host::Destroy(std::string_view type, const Object& current) {
  auto prior = Refresh(type, current);
  if (!prior) return sdk::Fail(prior.error());
  // An object already gone counts as deleted, without an apply call.
  if (prior->state.IsNull()) return Applied{Action::Delete, *prior, {}};
  Value null_state = sdk::cty::NullVal(prior->state.type());
  // No plan is made for a destroy, so the refreshed object's own private data stands in for the
  // planned private data.
  auto out = ApplyOnce(type, *prior, null_state, null_state, prior->private_data);
  if (out) out->action = Action::Delete;
  return out;
}

sdk::Result<Applied> Host::Import(std::string_view type, std::string_view id) {
  auto block = schema_.Resource(type);
  if (!block) return sdk::Fail(block.error());
  tfplugin5::ImportResourceState::Request req;
  req.set_type_name(std::string(type));
  req.set_id(std::string(id));
  auto resp = testhost::Call(provider_, &Stub::ImportResourceState, req);
  if (!resp) return sdk::Fail(resp.error());
  Applied out;
  out.action = Action::Create;
  out.diagnostics = FromProto(resp->diagnostics());
  if (HasError(out.diagnostics)) return out;
  if (resp->imported_resources_size() != 1) {
    return sdk::Fail(fmt::format("import answered {} objects, the host takes exactly one",
                                 resp->imported_resources_size()));
  }
  const auto& imported = resp->imported_resources(0);
  hostcheck::Problems found;
  // The host takes the object as of the type the answer names; this host follows one type per run.
  if (imported.type_name().empty()) found.push_back("didn't set type");
  if (!imported.type_name().empty() && imported.type_name() != type)
    found.push_back("imported object of type \"" + imported.type_name() + "\"");
  auto state = testhost::Decode(**block, imported.state());
  if (!state) return sdk::Fail(sdk::Error::Wrap("ImportResourceState answer", state.error()));
  if (state->IsNull()) found.push_back("Import returned null resource");
  RecordErrors("ImportResourceState", type, Step::Import, found);
  if (!found.empty()) return sdk::Fail("ImportResourceState: " + found.front());
  // The read runs under Step::Import, so its problems are declared as "import: ..." and not
  // "refresh: ...". Its diagnostics replace those of the import call.
  auto read = ReadOnce(type, Object{*state, imported.private_()}, Step::Import, out.diagnostics);
  if (!read) return sdk::Fail(read.error());
  // After read errors the imported object itself comes back, so null is tested only on a read
  // without errors, where it means the provider found nothing under that ID.
  if (!HasError(out.diagnostics) && read->state.IsNull())
    return sdk::Fail("cannot import a non-existent remote object");
  out.object = *read;
  return out;
}

}  // namespace hostrun
