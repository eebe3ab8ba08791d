/*
 * Runs the apply, import, upgrade and read steps on a small demo resource and checks the state and
 * diagnostics they answer. Recorder supplies hooks that log their calls, and Fixture turns the
 * resource into a type and builds values for it from JSON. A step takes the states, calls the
 * matching hook with a ResourceData and turns what the hook left there into the outcome. Tests
 * change behaviour by replacing on_update or a hook on the fixture's resource before running the
 * step.
 */
#include "sdk/schema/lifecycle.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sdk/cty/json.h"
#include "sdk/schema/resource_data.h"
#include "sdk/schema/stored_form.h"

namespace sdk::schema {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;

// A resource whose hooks record what they saw and do what the test asks.
struct Recorder {
  // Entries are the hook name, a space and the ID as it was before the hook's body ran, so a
  // create is logged as "create " with nothing after it.
  std::vector<std::string> calls;
  std::function<Diagnostics(ResourceData&)> on_update = [](ResourceData&) { return Diagnostics{}; };

  Resource Make() {
    // The returned hooks hold this, so the Recorder must outlive the Resource and stay at the same
    // address.
    auto hook = [this](const char* name, std::function<Diagnostics(ResourceData&)> body) {
      return [this, name, body](const Context&, ResourceData& d, const Meta&) {
        calls.push_back(std::string(name) + " " + d.Id());
        return body(d);
      };
    };
    Resource r{
        .schema = {
            {"name", Schema::String().Required()},
            {"note", Schema::String().Optional()},
            {"rule", Schema::List(Resource{.schema = {{"path", Schema::String().Required()}}}).Optional()},
        }};
    r.create = hook("create", [](ResourceData& d) {
      d.SetId("x-1");
      return Diagnostics{};
    });
    r.read = hook("read", [](ResourceData&) { return Diagnostics{}; });
    // on_update is looked up through this at call time, so a test can assign it after Make has
    // run.
    r.update = hook("update", [this](ResourceData& d) { return on_update(d); });
    r.del = hook("delete", [](ResourceData&) { return Diagnostics{}; });
    return r;
  }
};

// The order of the members matters: each initializer uses the one before it. Tests replace hooks
// on resource after type was built and expect the steps to use them, so type depends on this very
// resource object and the fixture should not be copied.
struct Fixture {
  Recorder recorder;
  Resource resource = recorder.Make();
  ResourceType type = MakeResourceType("demo_thing", resource);
  // Blocks missing from the JSON become empty ones, so expected values compare equal to step
  // results. The JSON must decode, since the result is dereferenced unchecked.
  cty::Value V(const char* json) const {
    return WithEmptyBlocks(type.block, *cty::DecodeJson(json, type.type));
  }
  cty::Value Null() const { return cty::NullVal(type.type); }
};

TEST(ApplyStep, ChoosesTheHookFromPriorAndPlannedStates) {
  Fixture f;
  // A null prior state means create, two non-null states mean update, and a null plan means
  // delete. Each step's resulting state is the prior of the next.
  StepOutcome created = ApplyStep(f.type, Context(), Meta(), f.Null(), f.V(R"({"name":"a"})"));
  EXPECT_THAT(created.diagnostics, IsEmpty());
  EXPECT_EQ(*created.state.Attr("id"), cty::StringVal("x-1"));
  StepOutcome updated =
      ApplyStep(f.type, Context(), Meta(), created.state, f.V(R"({"id":"x-1","name":"b"})"));
  EXPECT_EQ(*updated.state.Attr("name"), cty::StringVal("b"));
  StepOutcome deleted = ApplyStep(f.type, Context(), Meta(), updated.state, f.Null());
  EXPECT_TRUE(deleted.state.IsNull());
  EXPECT_THAT(f.recorder.calls, ::testing::ElementsAre("create ", "update x-1", "delete x-1"));
}

TEST(ApplyStep, AFailedUpdateKeepsThePriorStateAndWhatTheStepWrote) {
  Fixture f;
  f.recorder.on_update = [](ResourceData& d) {
    (void)d.Set("note", cty::StringVal("partly done"));
    return Diagnostics{ErrorDiagnostic("failed to update demo thing: refused")};
  };
  cty::Value prior = f.V(R"({"id":"x-1","name":"a"})");
  StepOutcome out = ApplyStep(f.type, Context(), Meta(), prior, f.V(R"({"id":"x-1","name":"b"})"));
  ASSERT_EQ(out.diagnostics.size(), 1u);
  EXPECT_EQ(out.diagnostics[0].summary, "failed to update demo thing: refused");
  // The planned name "b" is not kept because the update failed, while the note was set by the hook
  // and stays. The result is thus the prior state plus the hook's own writes.
  EXPECT_EQ(out.state, f.V(R"({"id":"x-1","name":"a","note":"partly done"})"));
}

TEST(ApplyStep, AnUpdateThatFindsTheObjectGoneAnswersNull) {
  Fixture f;
  f.recorder.on_update = [](ResourceData& d) {
    d.SetId("");
    return Diagnostics{};
  };
  StepOutcome out = ApplyStep(f.type, Context(), Meta(), f.V(R"({"id":"x-1","name":"a"})"),
                              f.V(R"({"id":"x-1","name":"b"})"));
  EXPECT_THAT(out.diagnostics, IsEmpty());
  // The cleared ID outweighs the plan: the object is gone although the planned state is not null,
  // and this is no error.
  EXPECT_TRUE(out.state.IsNull());
}

TEST(ImportStep, RunsTheImporterAndRefusesTypesWithout) {
  Fixture f;
  // The demo resource starts without an importer, so this has to run before one is assigned below.
  EXPECT_THAT(ImportStep(f.type, Context(), Meta(), "x-1").diagnostics[0].summary,
              "resource type demo_thing cannot be imported");
  // A custom importer that takes the last part of a composite ID.
  f.resource.importer =
      Importer{[](const Context&, ResourceData& d, const Meta&) -> Result<std::vector<ResourceData>> {
        std::string id = d.Id();
        auto slash = id.find('/');
        if (slash == std::string::npos) return Fail("invalid ID \"" + id + "\": found 1 parts instead of 2");
        // For "stack/x-2" the slash is at index 5, so the ID becomes "x-2". It must be set before
        // d is copied into the returned list.
        d.SetId(id.substr(slash + 1));
        return std::vector<ResourceData>{d};
      }};
  ImportOutcome ok = ImportStep(f.type, Context(), Meta(), "stack/x-2");
  ASSERT_THAT(ok.diagnostics, IsEmpty());
  ASSERT_EQ(ok.states.size(), 1u);
  // The importer sets nothing but the ID, so the required name is still unset; import does not
  // refuse that.
  EXPECT_EQ(ok.states[0], f.V(R"({"id":"x-2"})"));
  ImportOutcome bad = ImportStep(f.type, Context(), Meta(), "x-2");
  ASSERT_EQ(bad.diagnostics.size(), 1u);
  EXPECT_EQ(bad.diagnostics[0].summary, "invalid ID \"x-2\": found 1 parts instead of 2");
}

TEST(UpgradeStep, ReadsStoredJsonIntoTheCurrentSchema) {
  Fixture f;
  struct Case {
    const char* json;
    int64_t version;
    const char* want;   // JSON of the upgraded value, or null when refused
    const char* error;  // a part of the refusal
  } cases[] = {
      {R"({"id":"x","name":"a","note":"n","rule":[{"path":"/"}]})", 0,
       R"({"id":"x","name":"a","note":"n","rule":[{"path":"/"}]})", nullptr},
      // An attribute the schema dropped, and a block added since.
      {R"({"id":"x","name":"a","legacy":true,"rule":[{"path":"/","old":1}]})", 0,
       R"({"id":"x","name":"a","rule":[{"path":"/"}]})", nullptr},
      {R"({"id":"x","name":"a"})", 0, R"({"id":"x","name":"a","rule":[]})", nullptr},
      {R"({"id":"x","name":"a"})", 1, nullptr, "schema version 1 is newer than this provider's version 0"},
      {R"({"id":1.5,"name":[]})", 0, nullptr, "invalid stored state of demo_thing"},
      {"null", 0, nullptr, "stored state of demo_thing is null"},
  };
  // The demo schema is at version 0, so stored version 1 is refused even though its JSON would
  // fit. For refusals want is null and error must be set, because the else branch reads it.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    auto got = UpgradeStep(f.type, c.version, c.json);
    if (c.want) {
      ASSERT_TRUE(got) << got.error().message();
      EXPECT_EQ(*got, f.V(c.want));
    } else {
      ASSERT_FALSE(got);
      EXPECT_THAT(got.error().message(), HasSubstr(c.error));
    }
  }
}

TEST(ReadStep, AClearedIdMeansGoneAndAFailureKeepsTheObject) {
  Fixture f;
  cty::Value current = f.V(R"({"id":"x-1","name":"a"})");
  f.resource.read = [](const Context&, ResourceData& d, const Meta&) {
    d.SetId("");
    return Diagnostics{};
  };
  // A null state without the object is how a read reports that it no longer exists.
  EXPECT_TRUE(ReadStep(f.type, Context(), Meta(), current).state.IsNull());
  f.resource.read = [](const Context&, ResourceData&, const Meta&) {
    return Diagnostics{ErrorDiagnostic("failed to read demo thing: timeout")};
  };
  StepOutcome failed = ReadStep(f.type, Context(), Meta(), current);
  // A failed read says nothing about whether the object exists, so the state must come back
  // unchanged; answering null would drop it.
  EXPECT_EQ(failed.state, current);
  EXPECT_EQ(failed.diagnostics.size(), 1u);
}

}  // namespace
}  // namespace sdk::schema
