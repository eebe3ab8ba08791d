// The resource RPCs of the provider service called directly: what every answer carries besides the state.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sdk/cty/json.h"
#include "sdk/cty/msgpack.h"
#include "sdk/schema/provider_server.h"
#include "sdk/schema/stored_form.h"

namespace sdk::schema {
namespace {

// The one hook is a read that leaves the data as it found it and reports nothing, so a refresh has
// to give back the state it was handed. With no delete hook set, destroying a demo_note ends in a
// diagnostic, which the apply step below counts on.
Provider NoteProvider() {
  Provider p;
  Resource note{.schema = {{"text", Schema::String().Optional()}}};
  note.read = [](const Context&, ResourceData&, const Meta&) { return Diagnostics{}; };
  p.resources.emplace("demo_note", std::move(note));
  return p;
}

// The order of the members matters: the server and the type are both built from `provider`, and
// members are initialised in the order they are declared, so `provider` has to stay first.
struct Fixture {
  Provider provider = NoteProvider();
  ProviderServer server{provider};
  ResourceType type = MakeResourceType("demo_note", provider.resources.at("demo_note"));
  // Reads the JSON against the resource's type, lets WithEmptyBlocks complete it from the block,
  // and encodes the result as msgpack. The JSON must fit the type, because both results are
  // dereferenced without a check.
  std::string Encode(const char* json) {
    return *cty::EncodeMsgpack(WithEmptyBlocks(type.block, *cty::DecodeJson(json, type.type)), type.type);
  }
};

TEST(ResourceRpcs, AnswersCarryTheirFlagsAndEchoes) {
  Fixture f;
  std::string stored = f.Encode(R"({"id":"n-1","text":"hello"})");

  tfplugin5::PlanResourceChange::Request plan;
  plan.set_type_name("demo_note");
  // Prior and proposed state are the same bytes, so the plan has no difference to find and its
  // answer can be compared with `stored` byte for byte.
  plan.mutable_prior_state()->set_msgpack(stored);
  plan.mutable_proposed_new_state()->set_msgpack(stored);
  // The configuration sets `text` alone; the id reaches the plan through the two states.
  plan.mutable_config()->set_msgpack(f.Encode(R"({"text":"hello"})"));
  plan.set_prior_private("opaque");
  tfplugin5::PlanResourceChange::Response planned;
  // The status tells only whether the call itself went through. What the provider has to say about
  // the resource arrives in the diagnostics, so both are checked.
  ASSERT_TRUE(f.server.PlanResourceChange(nullptr, &plan, &planned).ok());
  EXPECT_THAT(planned.diagnostics(), ::testing::IsEmpty());
  EXPECT_TRUE(planned.legacy_type_system());
  EXPECT_EQ(planned.planned_state().msgpack(), stored);  // nothing changed: the prior state itself
  EXPECT_EQ(planned.planned_private(), "opaque");

  tfplugin5::ReadResource::Request read;
  read.set_type_name("demo_note");
  read.mutable_current_state()->set_msgpack(stored);
  read.set_private_("opaque");
  tfplugin5::ReadResource::Response refreshed;
  ASSERT_TRUE(f.server.ReadResource(nullptr, &read, &refreshed).ok());
  EXPECT_EQ(refreshed.private_(), "opaque");
  EXPECT_EQ(refreshed.new_state().msgpack(), stored);

  tfplugin5::ApplyResourceChange::Request apply;
  apply.set_type_name("demo_note");
  apply.mutable_prior_state()->set_msgpack(stored);
  // A null planned state over an existing prior state is how the protocol asks for a destroy.
  apply.mutable_planned_state()->set_msgpack("\xc0");
  tfplugin5::ApplyResourceChange::Response applied;
  ASSERT_TRUE(f.server.ApplyResourceChange(nullptr, &apply, &applied).ok());
  EXPECT_TRUE(applied.legacy_type_system());
  // A type without a delete hook cannot be deleted; the answer still says "no object" explicitly.
  ASSERT_EQ(applied.diagnostics_size(), 1);
  EXPECT_EQ(applied.diagnostics(0).summary(), "resource type demo_note cannot be deleted");
  EXPECT_EQ(applied.new_state().msgpack(), "\xc0");
}

TEST(ResourceRpcs, RefuseWhatTheyCannotRead) {
  Fixture f;
  tfplugin5::UpgradeResourceState::Request flat;
  flat.set_type_name("demo_note");
  (*flat.mutable_raw_state()->mutable_flatmap())["text"] = "hello";
  tfplugin5::UpgradeResourceState::Response flat_resp;
  // A refusal is a diagnostic in an answer whose status is ok, here and in the two calls below.
  ASSERT_TRUE(f.server.UpgradeResourceState(nullptr, &flat, &flat_resp).ok());
  ASSERT_EQ(flat_resp.diagnostics_size(), 1);
  EXPECT_EQ(flat_resp.diagnostics(0).summary(),
            "stored state of demo_note is in the flat format of old host releases, which this provider "
            "cannot read");

  tfplugin5::ReadResource::Request garbled;
  garbled.set_type_name("demo_note");
  // These bytes do not fit the type of demo_note. Only the start of the summary is compared below,
  // which leaves the wording of the decoder's own reason free to change.
  garbled.mutable_current_state()->set_msgpack("\x81\xa4text\x01");
  tfplugin5::ReadResource::Response garbled_resp;
  ASSERT_TRUE(f.server.ReadResource(nullptr, &garbled, &garbled_resp).ok());
  ASSERT_EQ(garbled_resp.diagnostics_size(), 1);
  EXPECT_THAT(garbled_resp.diagnostics(0).summary(), ::testing::StartsWith("invalid current state: "));

  tfplugin5::ImportResourceState::Request import;
  import.set_type_name("demo_nothing");
  tfplugin5::ImportResourceState::Response import_resp;
  ASSERT_TRUE(f.server.ImportResourceState(nullptr, &import, &import_resp).ok());
  ASSERT_EQ(import_resp.diagnostics_size(), 1);
  EXPECT_EQ(import_resp.diagnostics(0).summary(), "unknown resource type \"demo_nothing\"");
}

}  // namespace
}  // namespace sdk::schema
