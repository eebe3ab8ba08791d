// The host run against a scripted provider: which findings it records as errors and which as tolerated,
// depending on the legacy_type_system flag of each answer; the final plan's action; the second plan of a
// replacement; normalised reads; import; validation; and the declared tolerated problems.
#include "tests/support/hostrun/host_run.h"

#include <gmock/gmock.h>
#include <grpcpp/grpcpp.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "sdk/cty/json.h"
#include "tests/support/host/values.h"
#include "tests/support/hostrun/run.h"

namespace hostrun {
namespace {

namespace cty = sdk::cty;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using Nesting = sdk::schema::Nesting;

// The one resource type the provider serves; the constructor of HostRun registers the schema under
// this same name.
constexpr const char* kType = "thing";

// thing: id (optional+computed), name (required), size (optional), version (computed); tags: LIST of
// {key required}.
sdk::schema::CoreBlock Thing() {
  sdk::schema::CoreBlock tags{{{"key", cty::Type::String(), true}}, {}};
  return {{
              {"id", cty::Type::String(), false, true, true},
              {"name", cty::Type::String(), true},
              {"size", cty::Type::Number(), false, true},
              {"version", cty::Type::String(), false, false, true},
          },
          {{"tags", tags, Nesting::List}}};
}

// What the plan hook answers: the planned value, and the attribute paths whose change forces a
// replacement.
struct PlanScript {
  cty::Value planned;
  std::vector<cty::Path> replace;
};

// A provider whose answers the test writes: each RPC runs the hook the test set, with the flag it set.
class ScriptedProvider final : public tfplugin5::Provider::Service {
 public:
  // Read at the time of each plan and apply answer, so a test can switch it between two steps on
  // the same host.
  bool legacy = true;
  // The hook gets the number of plan calls made before this one, so a script can answer the first
  // plan (0) and the final plan (1) differently. By default the proposal is accepted as it is.
  std::function<PlanScript(const cty::Value& prior, const cty::Value& proposed, int call)> plan =
      [](const cty::Value&, const cty::Value& proposed, int) {
        return PlanScript{proposed, {}};
      };
  std::function<cty::Value(const cty::Value& planned)> apply = [](const cty::Value& planned) {
    return planned;
  };
  std::function<cty::Value(const cty::Value& current)> read = [](const cty::Value& current) {
    return current;
  };
  // Has no default, so a test must set it before it calls Import; an empty std::function throws
  // when called.
  std::function<void(tfplugin5::ImportResourceState::Response*)> import;
  // The first two become error diagnostics of their RPCs. The last becomes warnings on any plan
  // with a null prior, which is a create or the second plan of a replacement.
  std::vector<std::string> validate_errors, prepare_errors, second_plan_warnings;
  // Calls that reached the provider, which lets a test show that a step was never sent. plans also
  // numbers the calls for the plan hook, so setting it to 0 restarts a script.
  int plans = 0, applies = 0, configures = 0;

  grpc::Status PrepareProviderConfig(grpc::ServerContext*, const tfplugin5::PrepareProviderConfig::Request*,
                                     tfplugin5::PrepareProviderConfig::Response* out) override {
    for (const auto& e : prepare_errors) Add(out->add_diagnostics(), e);
    return grpc::Status::OK;
  }
  grpc::Status Configure(grpc::ServerContext*, const tfplugin5::Configure::Request*,
                         tfplugin5::Configure::Response*) override {
    ++configures;
    return grpc::Status::OK;
  }
  grpc::Status ValidateResourceTypeConfig(grpc::ServerContext*,
                                          const tfplugin5::ValidateResourceTypeConfig::Request*,
                                          tfplugin5::ValidateResourceTypeConfig::Response* out) override {
    for (const auto& e : validate_errors) Add(out->add_diagnostics(), e);
    return grpc::Status::OK;
  }
  // Hands the stored JSON back unchanged, as there is only one schema version.
  grpc::Status UpgradeResourceState(grpc::ServerContext*, const tfplugin5::UpgradeResourceState::Request* in,
                                    tfplugin5::UpgradeResourceState::Response* out) override {
    out->mutable_upgraded_state()->set_json(in->raw_state().json());
    return grpc::Status::OK;
  }
  grpc::Status ReadResource(grpc::ServerContext*, const tfplugin5::ReadResource::Request* in,
                            tfplugin5::ReadResource::Response* out) override {
    *out->mutable_new_state() = Encoded(read(Decoded(in->current_state())));
    return grpc::Status::OK;
  }
  grpc::Status PlanResourceChange(grpc::ServerContext*, const tfplugin5::PlanResourceChange::Request* in,
                                  tfplugin5::PlanResourceChange::Response* out) override {
    cty::Value prior = Decoded(in->prior_state());
    // The hook sees the count before the increment, so the first call is number 0.
    PlanScript s = plan(prior, Decoded(in->proposed_new_state()), plans++);
    *out->mutable_planned_state() = Encoded(s.planned);
    for (const auto& p : s.replace) {
      for (const auto& step : p.steps())
        out->add_requires_replace()->add_steps()->set_attribute_name(step.name);
    }
    // A null prior is how the provider tells a create or the second plan of a replacement from an
    // update.
    if (prior.IsNull()) {
      for (const auto& w : second_plan_warnings) {
        auto* d = out->add_diagnostics();
        d->set_severity(tfplugin5::Diagnostic::WARNING);
        d->set_summary(w);
      }
    }
    out->set_legacy_type_system(legacy);
    return grpc::Status::OK;
  }
  grpc::Status ApplyResourceChange(grpc::ServerContext*, const tfplugin5::ApplyResourceChange::Request* in,
                                   tfplugin5::ApplyResourceChange::Response* out) override {
    ++applies;
    // A null plan is a destroy and is answered with null directly, so an apply hook can rely on a
    // non-null object and read its attributes.
    cty::Value planned = Decoded(in->planned_state());
    *out->mutable_new_state() = Encoded(planned.IsNull() ? planned : apply(planned));
    out->set_legacy_type_system(legacy);
    return grpc::Status::OK;
  }
  grpc::Status ImportResourceState(grpc::ServerContext*, const tfplugin5::ImportResourceState::Request*,
                                   tfplugin5::ImportResourceState::Response* out) override {
    import(out);
    return grpc::Status::OK;
  }

  // Both conversions dereference their result unchecked, so a script must hand over values that
  // fit the schema of Thing. They are public because the import test encodes its answers with
  // them.
  tfplugin5::DynamicValue Encoded(const cty::Value& v) const { return *testhost::Encode(block_, v); }
  cty::Value Decoded(const tfplugin5::DynamicValue& v) const { return *testhost::Decode(block_, v); }

 private:
  static void Add(tfplugin5::Diagnostic* d, const std::string& summary) {
    d->set_severity(tfplugin5::Diagnostic::ERROR);
    d->set_summary(summary);
  }
  sdk::schema::CoreBlock block_ = Thing();
};

// Runs a Host against the scripted provider through a real gRPC server inside the process, so
// requests and answers pass through the protocol messages. Each test gets a new provider and host,
// and with them fresh counters and an empty record of problems.
class HostRun : public ::testing::Test {
 protected:
  HostRun() {
    grpc::ServerBuilder builder;
    builder.RegisterService(&provider_);
    server_ = builder.BuildAndStart();
    // The channel connects within the process, so no port is opened and tests can run side by
    // side.
    stub_ = tfplugin5::Provider::NewStub(server_->InProcessChannel(grpc::ChannelArguments()));
    // Gives the host its schema directly instead of asking the provider for it. It must be the
    // same Thing() that the provider encodes with, or the two sides would disagree on the values.
    testhost::AnnouncedSchema schema;
    schema.resources.emplace(kType, Thing());
    (*schema.response.mutable_resource_schemas())[kType].set_version(0);
    host_ = std::make_unique<Host>(*stub_, std::move(schema));
  }
  // Stops the server while the provider it calls still exists, since members are destroyed only
  // after this body.
  ~HostRun() override { server_->Shutdown(); }

  // Reads JSON as a configuration of the type. It serves for configurations, states and planned
  // values alike, and V("{}").type() is the short way to the object type.
  cty::Value V(const char* json) const {
    return *host_->Config(kType, json);  // also fills absent blocks as empty, as a stored state has them
  }
  Object Stored(const char* json) const { return {V(json), ""}; }
  std::vector<std::string> Briefs(const std::vector<Problem>& problems) const {
    std::vector<std::string> out;
    for (const auto& p : problems) out.push_back(Brief(p));
    return out;
  }

  // The order of these members matters: they are destroyed from the last to the first, so the host
  // goes before the stub it was given, and the server before the service registered with it.
  ScriptedProvider provider_;
  std::unique_ptr<grpc::Server> server_;
  std::unique_ptr<tfplugin5::Provider::Stub> stub_;
  std::unique_ptr<Host> host_;
};

// A plan that keeps a block the configuration leaves out, and an apply that answers another value than was
// planned: only logged with the flag, errors without it.
TEST_F(HostRun, TheLegacyFlagTurnsPlanValidityAndApplyConsistencyIntoToleratedProblems) {
  const Object prior = Stored(R"({"id":"t-1","name":"a","size":1,"tags":[{"key":"k"}]})");
  // Keeps the one tag of the prior although the configuration has none, which gives the count of 1
  // against 0 in the expected message.
  provider_.plan = [&](const cty::Value&, const cty::Value&, int) {
    return PlanScript{V(R"({"id":"t-1","name":"b","size":1,"tags":[{"key":"k"}]})"), {}};
  };
  // Answers size 2 where 1 was planned, the inconsistency that the apply check must find.
  provider_.apply = [&](const cty::Value&) {
    return V(R"({"id":"t-1","name":"b","size":2,"tags":[{"key":"k"}]})");
  };
  const std::string kept = ".tags: block count in plan (1) disagrees with count in config (0)";

  auto applied = host_->Apply(kType, prior, V(R"({"name":"b","size":1})"));
  ASSERT_TRUE(applied) << applied.error().message();
  EXPECT_EQ(applied->action, Action::Update);
  EXPECT_THAT(Briefs(host_->errors()), IsEmpty());
  const std::vector<Problem> tolerated = host_->tolerated();
  // Apply plans again before it applies, so the kept block is found twice, in the first and in the
  // final plan, and the changed size once after the apply.
  ASSERT_EQ(tolerated.size(), 3u);
  EXPECT_EQ(tolerated[0].call, "PlanResourceChange");
  EXPECT_EQ(tolerated[2].call, "ApplyResourceChange");
  EXPECT_EQ(tolerated[2].type, kType);
  // Taking the problems also clears them, which the check for an empty list at the end of the test
  // depends on.
  EXPECT_THAT(host_->TakeTolerated(),
              ElementsAre("plan: " + kept, "final plan: " + kept, "apply: .size: was 1, but now 2"));

  // The same scripts without the flag: the first plan already fails, so neither the final plan nor
  // the apply adds a finding.
  provider_.legacy = false;
  auto strict = host_->Apply(kType, prior, V(R"({"name":"b","size":1})"));
  ASSERT_FALSE(strict);
  EXPECT_THAT(Briefs(host_->errors()), ElementsAre("plan: " + kept));
  EXPECT_THAT(host_->tolerated(), IsEmpty());
}

TEST_F(HostRun, WhatTheFlagDoesNotRelaxStaysAnError) {
  // A null object of the right type, the prior of something that does not exist yet; planning from
  // it is a create.
  const Object none{cty::NullVal(V("{}").type()), ""};
  provider_.apply = [&](const cty::Value&) { return V(R"({"name":"a","id":"t-1"})"); };
  provider_.plan = [&](const cty::Value&, const cty::Value&, int) {
    return PlanScript{V(R"({"name":"a","id":"t-1"})"), {cty::Path().Attribute("nowhere")}};
  };
  // A replacement path that exists nowhere (looked at on update only).
  const Object prior = Stored(R"({"id":"t-1","name":"a"})");
  EXPECT_FALSE(host_->Plan(kType, prior, V(R"({"name":"a"})")));
  EXPECT_THAT(Briefs(host_->errors()),
              ElementsAre("plan: requires replacement for a non-existent attribute path nowhere"));

  // Unknowns left after apply, and no object after a create (that it is absent is also inconsistent).
  provider_.plan = [&](const cty::Value&, const cty::Value& proposed, int) {
    // Plans the id as unknown, as a provider does for a value it learns only on creation. The next
    // apply hook returns this plan as it is, so the unknown is still there afterwards.
    return PlanScript{*testhost::WithUnknown(proposed, cty::Path().Attribute("id")), {}};
  };
  provider_.apply = [&](const cty::Value& planned) { return planned; };
  auto created = host_->Apply(kType, none, V(R"({"name":"a"})"));
  // The step returns a result although its findings are errors; those are read from errors(), so
  // both have to be checked.
  ASSERT_TRUE(created);
  provider_.apply = [&](const cty::Value& planned) { return cty::NullVal(planned.type()); };
  auto vanished = host_->Apply(kType, none, V(R"({"name":"a"})"));
  ASSERT_TRUE(vanished);
  // Errors add up over the steps of a test: the first is from the plan above, the other two from
  // the two creates.
  EXPECT_THAT(Briefs(host_->errors()), ElementsAre(HasSubstr("non-existent attribute path"),
                                                   "apply: .id: unknown value left after the step",
                                                   "apply: null state after create or update"));
  // The same null answer is judged twice. As an inconsistency with the plan it is tolerated under
  // the flag, while the null state itself stays an error.
  EXPECT_THAT(host_->TakeTolerated(), ElementsAre("apply: root object was present, but now absent"));
}

TEST_F(HostRun, TheFinalPlanKeepsTheActionAndAnUpdateThatBecomesANoOpAppliesNothing) {
  const Object prior = Stored(R"({"id":"t-1","name":"a","size":1,"version":"1"})");
  // Equal to the prior but for an unknown version, which is enough to make the first plan an
  // update.
  cty::Value bumped =
      *testhost::WithUnknown(V(R"({"id":"t-1","name":"a","size":1})"), cty::Path().Attribute("version"));
  // Planned as an update whose outcome is unknown; planned again at apply as exactly the prior state.
  provider_.plan = [&](const cty::Value& p, const cty::Value&, int call) {
    // Call 0 is the first plan and call 1 the final one, made during the same Apply.
    return PlanScript{call == 0 ? bumped : p, {}};
  };
  auto noop = host_->Apply(kType, prior, V(R"({"name":"a","size":1})"));
  ASSERT_TRUE(noop) << noop.error().message();
  // An update that shrinks to nothing is accepted, not reported as a changed action, and the
  // provider is never asked to apply it.
  EXPECT_EQ(noop->action, Action::NoOp);
  EXPECT_EQ(provider_.applies, 0);

  // Planned again as a replacement: the action changed.
  provider_.plans = 0;
  // A real change this time, size 1 to 3, so that the final plan can name size as the reason for a
  // replacement.
  cty::Value resized =
      *testhost::WithUnknown(V(R"({"id":"t-1","name":"a","size":3})"), cty::Path().Attribute("version"));
  provider_.plan = [&](const cty::Value&, const cty::Value&, int call) {
    if (call == 0) return PlanScript{resized, {}};
    // The values agree with the first plan, as version was unknown there and may become "2". Only
    // the replacement path differs, so the action is the one thing left to object to.
    return PlanScript{V(R"({"id":"t-1","name":"a","size":3,"version":"2"})"),
                      {cty::Path().Attribute("size")}};
  };
  EXPECT_FALSE(host_->Apply(kType, prior, V(R"({"name":"a","size":3})")));
  EXPECT_EQ(provider_.applies, 0);
  EXPECT_THAT(Briefs(host_->errors()),
              ElementsAre("final plan: the planned action changed from Update to DeleteThenCreate"));
  EXPECT_THAT(host_->TakeTolerated(), IsEmpty());
}

// The new object of a replacement is planned from a null prior; the host checks that answer for conformance
// only and keeps only its errors.
TEST_F(HostRun, TheSecondPlanOfAReplacementIsCheckedForConformanceOnly) {
  // Without the flag a validity finding would be an error, so the empty problems() at the end
  // shows that the check was not made, rather than that its result was tolerated.
  provider_.legacy = false;
  // Sent only with the answer to the null prior; the empty diagnostics below show that the host
  // drops them.
  provider_.second_plan_warnings = {"from the second plan"};
  const Object prior = Stored(R"({"id":"t-1","name":"a"})");
  provider_.plan = [&](const cty::Value& p, const cty::Value&, int) {
    if (!p.IsNull()) return PlanScript{V(R"({"id":"t-1","name":"b"})"), {cty::Path().Attribute("name")}};
    // A size the configuration never gave: invalid, but not looked at.
    return PlanScript{V(R"({"name":"b","size":9})"), {}};
  };
  auto plan = host_->Plan(kType, prior, V(R"({"name":"b"})"));
  ASSERT_TRUE(plan) << plan.error().message();
  EXPECT_EQ(plan->action, Action::Replace);
  // Size 9 occurs only in the answer to the null prior, so finding it here shows that the plan of
  // a replacement holds the second answer.
  EXPECT_EQ(*plan->planned.Attr("size"), cty::IntVal(9));
  EXPECT_THAT(plan->diagnostics, IsEmpty());
  EXPECT_THAT(host_->problems(), IsEmpty());
}

TEST_F(HostRun, ARefreshedObjectIsNormalisedAndTheNormalisationLogged) {
  const Object prior = Stored(R"({"id":"t-1","name":"a"})");
  // Answers the state with its tags block null where the stored state has an empty list. The
  // refresh must turn it back, which is why the result can be compared with the prior itself.
  provider_.read = [&](const cty::Value& current) {
    cty::ValueMap attrs = current.Entries();
    attrs["tags"] = cty::NullVal(attrs["tags"].type());
    return cty::ObjectVal(current.type(), std::move(attrs));
  };
  auto refreshed = host_->Refresh(kType, prior);
  ASSERT_TRUE(refreshed) << refreshed.error().message();
  EXPECT_EQ(refreshed->state, prior.state);
  auto plan = host_->Plan(kType, prior, V(R"({"name":"a"})"));
  ASSERT_TRUE(plan);
  // Plan gets the prior and refreshes it on its own, so the null block comes up again. Had it not
  // been normalised, the plan could not be expected to change nothing.
  EXPECT_EQ(plan->action, Action::NoOp);
  // Recorded twice, once by the explicit refresh and once by the refresh within the plan.
  EXPECT_THAT(host_->TakeTolerated(),
              ElementsAre("refresh: produced an invalid new value containing null blocks",
                          "refresh: produced an invalid new value containing null blocks"));
}

TEST_F(HostRun, AnImportNeedsOneTypedNonNullObjectThatTheReadFinds) {
  // Each row sets an import answer and gives the whole text of the failure it must cause.
  struct Case {
    const char* name;
    std::function<void(tfplugin5::ImportResourceState::Response*)> answer;
    const char* failure;
  };
  // Builds an import hook that adds one object. The inner lambda captures type and state by copy,
  // because it runs long after this call has returned.
  auto one = [&](const char* type, const cty::Value& state) {
    return [=, this](tfplugin5::ImportResourceState::Response* out) {
      auto* r = out->add_imported_resources();
      r->set_type_name(type);
      *r->mutable_state() = provider_.Encoded(state);
    };
  };
  // An import typically knows little more than the id, so the required name is null; the read is
  // what completes the object.
  cty::Value id_only = V(R"({"id":"t-1","name":null})");
  const Case cases[] = {
      {"untyped", one("", id_only), "ImportResourceState: didn't set type"},
      {"null", one(kType, cty::NullVal(id_only.type())),
       "ImportResourceState: Import returned null resource"},
      {"two",
       [&](tfplugin5::ImportResourceState::Response* out) {
         // Each call appends to the same response, so the answer holds two objects, both fine on
         // their own.
         one(kType, id_only)(out);
         one(kType, id_only)(out);
       },
       "import answered 2 objects, the host takes exactly one"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    provider_.import = c.answer;
    auto imported = host_->Import(kType, "t-1");
    ASSERT_FALSE(imported);
    EXPECT_EQ(imported.error().message(), c.failure);
  }
  // The answer is now acceptable, so only the read that follows can make the import fail. It
  // reports the object as gone by answering null.
  provider_.import = one(kType, id_only);
  provider_.read = [](const cty::Value& current) { return cty::NullVal(current.type()); };
  auto gone = host_->Import(kType, "t-1");
  ASSERT_FALSE(gone);
  EXPECT_EQ(gone.error().message(), "cannot import a non-existent remote object");
}

TEST_F(HostRun, ValidationComesFirstAndItsErrorsStopTheStep) {
  provider_.prepare_errors = {"bad provider setting"};
  auto configured = host_->Configure("{}");
  ASSERT_EQ(configured.size(), 1u);
  EXPECT_EQ(configured[0].summary, "bad provider setting");
  // The error came from PrepareProviderConfig, and the settings were never passed on to Configure.
  EXPECT_EQ(provider_.configures, 0);

  provider_.validate_errors = {"bad name"};
  auto plan = host_->Plan(kType, Object{cty::NullVal(V("{}").type()), ""}, V(R"({"name":"a"})"));
  // A validation error does not make the call itself fail: the plan comes back with the diagnostic
  // in it, and the count below shows that the provider was not asked to plan.
  ASSERT_TRUE(plan);
  ASSERT_EQ(plan->diagnostics.size(), 1u);
  EXPECT_EQ(plan->diagnostics[0].summary, "bad name");
  EXPECT_EQ(provider_.plans, 0);
}

TEST_F(HostRun, ProblemsNameErrorsAndToleratedProblemsThatDifferFromTheDeclaredOnes) {
  // The prior has a tag that the configurations below leave out, so whether a block is kept
  // depends only on the plan hook.
  const Object prior = Stored(R"({"id":"t-1","name":"a","tags":[{"key":"k"}]})");
  const std::string kept = "plan: .tags: block count in plan (1) disagrees with count in config (0)";
  ASSERT_TRUE(host_->Plan(kType, prior, V(R"({"name":"a"})")));
  // The plan answered the proposal, which has no tags: nothing was kept, nothing tolerated.
  EXPECT_THAT(host_->problems(), IsEmpty());

  // Answers the prior instead of the proposal and so keeps the tag; with the flag on, that is
  // tolerated and not an error.
  provider_.plan = [&](const cty::Value& p, const cty::Value&, int) { return PlanScript{p, {}}; };
  ASSERT_TRUE(host_->Plan(kType, prior, V(R"({"name":"a"})")));
  // A tolerated problem still counts as a problem until the test declares it.
  EXPECT_THAT(host_->problems(), ElementsAre(HasSubstr("tolerated problems recorded:\n  " + kept)));
  host_->ExpectTolerated({kept});
  EXPECT_THAT(host_->problems(), IsEmpty());
  // Declarations add up and are counted: the text is now declared twice but was recorded once, so
  // the difference is reported with both declared lines.
  host_->ExpectTolerated({kept});
  EXPECT_THAT(host_->problems(), ElementsAre(HasSubstr("but declared:\n  " + kept + "\n  " + kept)));
}

// Two things, the second named after the first's ID, in the order they are listed: the run plans and
// applies the first first, the second's name is unknown in its first plan and known in its final plan, and a
// provider that planned it known but otherwise fails the final-plan check.
TEST_F(HostRun, ARunPlansEverythingFirstThenAppliesEachAfterWhatItRefersTo) {
  // The id is unknown only on a create, when the prior is null; an update takes the proposal as it
  // is.
  provider_.plan = [&](const cty::Value& prior, const cty::Value& proposed, int) {
    return PlanScript{prior.IsNull() ? *testhost::WithUnknown(proposed, cty::Path().Attribute("id")) : proposed,
                      {}};
  };
  // Derives the id from the name, so a value can be followed through the run: "a" gives the first
  // thing the id "t-a", which becomes the name of the second.
  provider_.apply = [&](const cty::Value& planned) {
    cty::ValueMap attrs = planned.Entries();
    attrs["id"] = cty::StringVal("t-" + planned.Attr("name")->AsString());
    return cty::ObjectVal(planned.type(), std::move(attrs));
  };
  const Object none{cty::NullVal(V("{}").type()), ""};
  // The dependent thing is listed first on purpose: applying in list order would reach it before
  // the id it needs exists.
  const std::vector<RunResource> things = {{"second", kType, none, V(R"({"name":"${first.id}"})")},
                                           {"first", kType, none, V(R"({"name":"a"})")}};
  auto run = ApplyRun(*host_, things);
  ASSERT_TRUE(run) << run.error().message();
  // Plans and results keep the order of the list whatever the order of work, so index 0 is
  // "second" and index 1 is "first".
  EXPECT_TRUE(run->plans[0].planned.Attr("name")->IsUnknown());
  EXPECT_EQ(*run->applied[1].object.state.Attr("id"), cty::StringVal("t-a"));
  EXPECT_EQ(*run->applied[0].object.state.Attr("name"), cty::StringVal("t-a"));
  EXPECT_THAT(host_->problems(), IsEmpty());

  // Planned as an empty name where the configuration was still unknown: the final plan knows better.
  provider_.plan = [&](const cty::Value& prior, const cty::Value& proposed, int) {
    cty::Value planned = *testhost::WithUnknown(proposed, cty::Path().Attribute("id"));
    // True only for the first plan of "second", whose name refers to an id not yet known. Its
    // final plan gets the resolved "t-a" and returns it, which contradicts the empty name planned
    // before.
    if (proposed.Attr("name")->IsUnknown()) {
      cty::ValueMap attrs = planned.Entries();
      attrs["name"] = cty::StringVal("");
      planned = cty::ObjectVal(planned.type(), std::move(attrs));
    }
    return PlanScript{prior.IsNull() ? planned : proposed, {}};
  };
  auto sloppy = ApplyRun(*host_, things);
  ASSERT_FALSE(sloppy);
  EXPECT_THAT(sloppy.error().message(), HasSubstr("inconsistent final plan"));
  // An error although the legacy flag is on: it does not relax the comparison of the final plan
  // with the first one.
  EXPECT_THAT(Briefs(host_->errors()), ElementsAre("final plan: .name: was \"\", but now \"t-a\""));
  host_->TakeTolerated();
}

// Resolves one text per row against three objects: one fully known, one with unknown attributes,
// and one with a null name and an empty list.
TEST(Resolve, AReferenceTakesTheValueItNamesAndStaysUnknownWhereThatIs) {
  const cty::Type tag = cty::Type::Object({{"key", cty::Type::String()}});
  const cty::Type thing = cty::Type::Object({{"name", cty::Type::String()}, {"tags", cty::Type::List(tag)}});
  const cty::Value known = cty::ObjectVal(
      thing, {{"name", cty::StringVal("a")},
              {"tags", cty::ListVal(tag, {cty::ObjectVal(tag, {{"key", cty::StringVal("k")}})})}});
  const cty::Value unknown = cty::ObjectVal(
      thing, {{"name", cty::UnknownVal(cty::Type::String())}, {"tags", cty::UnknownVal(cty::Type::List(tag))}});
  const cty::Value empty =
      cty::ObjectVal(thing, {{"name", cty::NullVal(cty::Type::String())}, {"tags", cty::ListVal(tag, {})}});
  // Looks up a resource by its name in a reference; a null pointer means that no such resource is
  // declared.
  auto value_of = [&](std::string_view name) -> const cty::Value* {
    if (name == "known") return &known;
    if (name == "unknown") return &unknown;
    return name == "empty" ? &empty : nullptr;
  };
  struct Case {
    const char* text;
    cty::Value want;  // null of no type: the resolution fails with `error`
    const char* error;
  };
  const cty::Value unknown_text = cty::UnknownVal(cty::Type::String());
  // One unknown part makes the whole text unknown, even with "/32" after it. A reference that is
  // the entire text can yield null, but a null beside other text is an error. Index 1 fails on the
  // list of one tag, and index 0 on the empty list, whose message adds that there are no elements.
  const Case cases[] = {
      {"plain", cty::StringVal("plain"), ""},
      {"${known.name}", cty::StringVal("a"), ""},
      {"x-${known.tags.0.key}-${known.name}", cty::StringVal("x-k-a"), ""},
      {"${unknown.name}/32", unknown_text, ""},
      {"${unknown.tags.0.key}", unknown_text, ""},
      {"${empty.name}", cty::NullVal(cty::Type::String()), ""},
      {"${empty.tags.0.key}", {},
       "Invalid index: ${empty.tags.0.key}: the given key does not identify an element in this collection "
       "value: the collection has no elements"},
      {"${known.tags.1.key}", {},
       "Invalid index: ${known.tags.1.key}: the given key does not identify an element in this collection "
       "value"},
      {"${known.size}", {}, "Unsupported attribute: ${known.size} has no \"size\""},
      {"${other.name}", {}, "Reference to undeclared resource: ${other.name}"},
      {"${empty.name}-x", {}, "${empty.name} is null, which text cannot hold"},
      {"${known.name", {}, "unterminated reference in \"${known.name\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Wraps the text in a list, so Resolve has to find it inside a larger value and the result is
    // read back as element 0.
    const cty::Value config = cty::ListVal(cty::Type::String(), {cty::StringVal(c.text)});
    auto got = Resolve(config, value_of);
    // An empty error text marks a row that must succeed; in the others want is left at its default
    // and not looked at.
    if (*c.error != '\0') {
      ASSERT_FALSE(got);
      EXPECT_EQ(got.error().message(), c.error);
      continue;
    }
    ASSERT_TRUE(got) << got.error().message();
    EXPECT_EQ(got->Elements().at(0), c.want);
  }
}

}  // namespace
}  // namespace hostrun
