/*
 * Exercises ResourceData, which layers a prior value, an optional planned value and the writes of
 * the current step, and reads them by dotted path. Get sees a written value first and otherwise
 * the planned one, while GetChange and HasChange set the prior side against the new one. In paths,
 * "#" counts list elements and "%" map entries. State turns the result into the object to store,
 * and the id decides whether there is one at all.
 */
#include "sdk/schema/resource_data.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sdk/cty/json.h"
#include "sdk/schema/core_schema.h"
#include "sdk/schema/stored_form.h"

namespace sdk::schema {
namespace {

using cty::Type;
using cty::Value;

SchemaMap WorkloadLike() {
  Resource probe{.schema = {{"path", Schema::String().Optional()}, {"period", Schema::Int().Optional()}}};
  Resource container{.schema = {
                         {"name", Schema::String().Required()},
                         {"probe", Schema::List(probe).Optional().MaxItems(1)},
                     }};
  return {
      {"name", Schema::String().Required()},
      {"version", Schema::String().Computed()},
      {"labels", Schema::Map(Schema::String()).Optional()},
      {"tags", Schema::Set(Schema::String()).Optional()},
      {"container", Schema::List(container).Optional()},
  };
}

// Members initialise in declaration order: core is built from schema and type from core, so the
// three must stay in this order. The "id" used in the JSON is not in WorkloadLike; the conversion
// adds it.
struct Fixture {
  SchemaMap schema = WorkloadLike();
  CoreBlock core = ToCoreBlock(schema, BlockKind::Resource);
  Type type = ImpliedType(core);
  Value V(const char* json) const { return WithEmptyBlocks(core, *cty::DecodeJson(json, type)); }
  Value Null() const { return cty::NullVal(type); }
};

TEST(ResourceData, ReadsThisStepsValuesThenPlannedThenPrior) {
  Fixture f;
  ResourceData d(f.schema, f.V(R"({"id":"w-1","name":"old","version":"7","labels":{"a":"1"}})"),
                 f.V(R"({"id":"w-1","name":"new","version":"7"})"));
  EXPECT_EQ(d.Get("name"), cty::StringVal("new"));
  EXPECT_EQ(d.Get("version"), cty::StringVal("7"));
  // The plan leaves labels unset, and that hides the prior map instead of falling back to it: the
  // count is 0, not 1.
  EXPECT_EQ(d.Get("labels.%"), cty::IntVal(0));
  EXPECT_TRUE(d.HasChange("name"));
  EXPECT_TRUE(d.HasChange("labels"));
  EXPECT_FALSE(d.HasChange("version"));
  // A removed key still has a new side, which reads as the zero value of the element type.
  EXPECT_EQ(d.GetChange("labels.a"), std::pair(cty::StringVal("1"), cty::StringVal("")));
  ASSERT_TRUE(d.Set("name", cty::StringVal("set")));
  EXPECT_EQ(d.Get("name"), cty::StringVal("set"));
  EXPECT_EQ(d.Id(), "w-1");
}

TEST(ResourceData, ChangesAreZeroNormalisedAndSetAware) {
  Fixture f;
  ResourceData d(f.schema, f.V(R"({"id":"w","name":"","tags":["b","a"],"container":[]})"),
                 f.V(R"({"id":"w","tags":["a","b"]})"));
  EXPECT_FALSE(d.HasChange("name"));       // "" then unset
  EXPECT_FALSE(d.HasChange("tags"));       // the same members in another order
  EXPECT_FALSE(d.HasChange("container"));  // empty either way
  EXPECT_EQ(d.Get("tags").Elements().at(0), cty::StringVal("a"));
  // Members are addressed in the order they are listed in.
  EXPECT_EQ(d.Get("tags.0"), cty::StringVal("a"));
  // The prior JSON gives "b" first, yet index 1 is "b" on both sides, because the index follows
  // the sorted listing and not the input order.
  EXPECT_EQ(d.GetChange("tags.1"), std::pair(cty::StringVal("b"), cty::StringVal("b")));
}

TEST(ResourceData, AFirstBlockBeingRemovedDiffersFromOneThatNeverExisted) {
  Fixture f;
  Value with_probe =
      f.V(R"({"id":"w","name":"n","container":[{"name":"c","probe":[{"path":"/h","period":5}]}]})");
  Value without = f.V(R"({"id":"w","name":"n","container":[{"name":"c","probe":[]}]})");
  Type probe = f.type.Attribute("container")->ElementType().Attribute("probe")->ElementType();

  ResourceData removing(f.schema, with_probe, without);
  // The prior state had a probe here, so index 0 still yields an object with its attributes
  // zeroed, although the count below is already 0.
  EXPECT_EQ(removing.Get("container.0.probe.0"),
            cty::ObjectVal(probe, {{"path", cty::StringVal("")}, {"period", cty::IntVal(0)}}));
  EXPECT_EQ(removing.Get("container.0.probe.0.period"), cty::IntVal(0));
  EXPECT_EQ(removing.Get("container.0.probe.#"), cty::IntVal(0));

  ResourceData creating(f.schema, f.Null(), without);
  // With no prior probe the same path gives an object without attributes. Code can tell the two
  // cases apart by this, while a path to a single member reads as zero in both.
  EXPECT_EQ(creating.Get("container.0.probe.0"), cty::ObjectVal({}));
  EXPECT_EQ(creating.Get("container.0.probe.0.path"), cty::StringVal(""));
  EXPECT_FALSE(creating.GetOk("container.0.probe.0").second);
}

TEST(ResourceData, SetWritesWholeTopLevelAttributes) {
  Fixture f;
  ResourceData d(f.schema, f.V(R"({"id":"w","name":"n","container":[{"name":"a"},{"name":"b"}]})"));
  // An ordered placement: slot 0 empty, then a block without its probe.
  ASSERT_TRUE(d.Set("container", cty::TupleVal({cty::NullVal(Type::Dynamic()),
                                                cty::ObjectVal({{"name", cty::StringVal("b")}})})));
  // The null slot counts as an element and reads as a zeroed block, so "b" stays at index 1. The
  // probe it omits reads as an empty list.
  EXPECT_EQ(d.Get("container.#"), cty::IntVal(2));
  EXPECT_EQ(d.Get("container.0.name"), cty::StringVal(""));
  EXPECT_EQ(d.Get("container.1.name"), cty::StringVal("b"));
  EXPECT_EQ(d.Get("container.1.probe.#"), cty::IntVal(0));

  // Only a whole top-level attribute can be written, so changing one nested member means setting
  // the full list again. Failures come back as an error that starts with the given path.
  EXPECT_EQ(d.Set("container.0.name", cty::StringVal("x")).error().message(),
            "container.0.name: no such top-level attribute");
  EXPECT_EQ(d.Set("labels", cty::StringVal("x")).error().message(), "labels: a map is required, got string");
}

TEST(ResourceData, StateCarriesTheIdAndVanishesWithoutOne) {
  Fixture f;
  ResourceData created(f.schema, f.Null(), f.V(R"({"name":"n"})"));
  EXPECT_EQ(created.Id(), "");
  // The planned name alone is not enough for a state: until SetId gives a non-empty id, State
  // answers null.
  EXPECT_TRUE(created.State().IsNull());
  created.SetId("w-9");
  ASSERT_TRUE(created.Set("version", cty::StringVal("1")));
  Value state = created.State();
  EXPECT_EQ(*state.Attr("id"), cty::StringVal("w-9"));
  EXPECT_EQ(*state.Attr("version"), cty::StringVal("1"));
  EXPECT_EQ(*state.Attr("name"), cty::StringVal("n"));

  ResourceData gone(f.schema, f.V(R"({"id":"w","name":"n"})"));
  // Clearing the id drops the whole object from the state, even though its name is still set.
  gone.SetId("");
  EXPECT_TRUE(gone.State().IsNull());
}

}  // namespace
}  // namespace sdk::schema
