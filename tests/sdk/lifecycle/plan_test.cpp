#include "sdk/schema/plan.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sdk/cty/json.h"
#include "sdk/schema/core_schema.h"
#include "sdk/schema/proto_convert.h"
#include "sdk/schema/resource_data.h"
#include "sdk/schema/stored_form.h"
#include "tests/support/host/values.h"
#include "tests/support/hostcheck/checks.h"
#include "tests/support/hostcheck/proposed_new.h"

namespace sdk::schema {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

SchemaMap WidgetSchema() {
  Resource rule{.schema = {
                    {"path", Schema::String().Required()},
                    {"mode", Schema::String().Optional().ForceNew()},
                    {"weight", Schema::Int().Optional().Computed()},
                    {"protocol", Schema::String().Optional().Default("tcp")},
                }};
  // `hops` and `assigned` are optional + computed blocks: the platform fills them when the configuration
  // gives none.
  rule.schema.emplace(
      "hops",
      Schema::List(Resource{.schema = {{"addr", Schema::String().Required()}}}).Optional().Computed());
  Resource port{.schema = {{"number", Schema::Int().Required()}, {"uid", Schema::String().Computed()}}};
  return {
      {"name", Schema::String().Required()},
      {"slug", Schema::String().Required().ForceNew()},
      {"size", Schema::Int().Optional().Default(1)},
      {"endpoint", Schema::String().Computed()},
      {"labels", Schema::Map(Schema::String()).Optional()},
      {"annotations",
       Schema::Map(Schema::String())
           .Optional()
           .Computed()
           .DiffSuppress([](std::string_view key, std::string_view, std::string_view, const ResourceData&) {
             return key.starts_with("annotations.system/");
           })},
      {"rule", Schema::List(rule).Optional()},
      {"port", Schema::Set(port).Optional()},
      {"assigned", Schema::List(Resource{.schema =
                                             {
                                                 {"slug", Schema::String().Required()},
                                                 {"mode", Schema::String().Optional()},
                                             }})
                       .Optional()
                       .Computed()},
  };
}

// Plans as the provider does, from the proposal a host would make, and judges every answer as a strict host.
class Planner {
 public:
  Planner() {
    tfplugin5::Schema::Block wire;
    ToProto(core_, &wire);
    host_ = *testhost::BlockFromProto(wire);
  }

  cty::Value V(const char* json) const { return WithEmptyBlocks(core_, *cty::DecodeJson(json, type_)); }
  cty::Value Null() const { return cty::NullVal(type_); }

  // Every answer is judged by a strict host; `problems`, when given, receives what it finds instead of the
  // test failing on it.
  PlannedChange Plan(const cty::Value& prior, const cty::Value& config,
                     hostcheck::Problems* problems = nullptr) {
    cty::Value proposed = hostcheck::ProposedNew(host_, prior, config);
    auto ask = [&](const Schema& s, std::string_view key, std::string_view o, std::string_view n,
                   const cty::Value& planned) {
      asked_.emplace_back(key);
      return s.diff_suppress(key, o, n, ResourceData(schema_, prior, planned));
    };
    auto got = PlanChange(schema_, prior, proposed, config, ask);
    EXPECT_TRUE(got) << got.error().message();
    if (!got) return {};
    hostcheck::Findings findings =
        hostcheck::CheckPlan(host_, prior, config, got->planned, got->requires_replace);
    hostcheck::Problems found = hostcheck::Judge(findings, false).errors;
    if (problems) {
      *problems = std::move(found);
    } else {
      EXPECT_THAT(found, IsEmpty());
    }
    return *got;
  }

  const std::vector<std::string>& asked() const { return asked_; }

 private:
  SchemaMap schema_ = WidgetSchema();
  CoreBlock core_ = ToCoreBlock(schema_, BlockKind::Resource);
  cty::Type type_ = ImpliedType(core_);
  hostcheck::Block host_;
  std::vector<std::string> asked_;
};

TEST(PlanChange, CreatePlansDefaultsAndLeavesComputedValuesUnknown) {
  Planner p;
  auto got =
      p.Plan(p.Null(), p.V(R"({"name":"web","slug":"w","rule":[{"path":"/"}],"port":[{"number":80}]})"));
  const cty::Value& x = got.planned;
  EXPECT_TRUE(x.Attr("id")->IsUnknown());
  EXPECT_TRUE(x.Attr("endpoint")->IsUnknown());
  EXPECT_TRUE(x.Attr("annotations")->IsUnknown());
  EXPECT_EQ(*x.Attr("size"), cty::IntVal(1));
  EXPECT_TRUE(x.Attr("labels")->IsNull());
  const cty::Value& rule = x.Attr("rule")->Elements().at(0);
  EXPECT_EQ(*rule.Attr("protocol"), cty::StringVal("tcp"));
  EXPECT_TRUE(rule.Attr("weight")->IsUnknown());
  EXPECT_TRUE(x.Attr("port")->Elements().at(0).Attr("uid")->IsUnknown());
  EXPECT_THAT(got.requires_replace, IsEmpty());
}

constexpr const char* kStored =
    R"({"id":"w-1","name":"web","slug":"w","size":1,"endpoint":"https://w-1","annotations":{"a":"1"},
        "rule":[{"path":"/","weight":10,"protocol":"tcp"}],"port":[{"number":80,"uid":"p-80"}]})";

TEST(PlanChange, NothingChangedAnswersThePriorState) {
  Planner p;
  auto got =
      p.Plan(p.V(kStored), p.V(R"({"name":"web","slug":"w","rule":[{"path":"/"}],"port":[{"number":80}]})"));
  EXPECT_TRUE(got.unchanged);
  EXPECT_EQ(got.planned, p.V(kStored));
}

TEST(PlanChange, UpdateKeepsComputedValuesAndResetsRemovedDefaults) {
  Planner p;
  auto got = p.Plan(p.V(R"({"id":"w-1","name":"web","slug":"w","size":5,"endpoint":"https://w-1",
                            "rule":[{"path":"/","weight":10,"protocol":"udp"}]})"),
                    p.V(R"({"name":"api","slug":"w","rule":[{"path":"/"},{"path":"/b"}]})"));
  const cty::Value& x = got.planned;
  EXPECT_FALSE(got.unchanged);
  EXPECT_THAT(got.requires_replace, IsEmpty());
  EXPECT_EQ(*x.Attr("name"), cty::StringVal("api"));
  EXPECT_EQ(*x.Attr("id"), cty::StringVal("w-1"));
  EXPECT_EQ(*x.Attr("endpoint"), cty::StringVal("https://w-1"));
  EXPECT_EQ(*x.Attr("size"), cty::IntVal(1));
  const auto& rules = x.Attr("rule")->Elements();
  EXPECT_EQ(*rules.at(0).Attr("weight"), cty::IntVal(10));
  EXPECT_EQ(*rules.at(0).Attr("protocol"), cty::StringVal("tcp"));
  // The added block's computed member is unknown; its default is planned.
  EXPECT_TRUE(rules.at(1).Attr("weight")->IsUnknown());
  EXPECT_EQ(*rules.at(1).Attr("protocol"), cty::StringVal("tcp"));
}

TEST(PlanChange, ForceNewChangesListTheirPathsAndPlanANewObject) {
  Planner p;
  struct Case {
    const char* config;
    std::vector<cty::Path> want;
  } cases[] = {
      {R"({"name":"web","slug":"w2","rule":[{"path":"/"}],"port":[{"number":80}]})",
       {cty::Path().Attribute("slug")}},
      {R"({"name":"web","slug":"w","rule":[{"path":"/","mode":"x"}],"port":[{"number":80}]})",
       {cty::Path().Attribute("rule").Index(0).Attribute("mode")}},
      {R"({"name":"web","slug":"w","rule":[{"path":"/"},{"path":"/y","mode":"x"}],"port":[{"number":80}]})",
       {cty::Path().Attribute("rule").Index(1).Attribute("mode")}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.config);
    auto got = p.Plan(p.V(kStored), p.V(c.config));
    EXPECT_EQ(got.requires_replace, c.want);
    EXPECT_TRUE(got.planned.Attr("id")->IsUnknown());
    EXPECT_TRUE(got.planned.Attr("endpoint")->IsUnknown());
  }
  // An unknown force-new value forces the replacement too.
  cty::Value config = p.V(R"({"name":"web","rule":[{"path":"/"}],"port":[{"number":80}]})");
  cty::ValueMap attrs = config.Entries();
  attrs["slug"] = cty::UnknownVal(cty::Type::String());
  auto got = p.Plan(p.V(kStored), cty::ObjectVal(config.type(), std::move(attrs)));
  EXPECT_THAT(got.requires_replace, ElementsAre(cty::Path().Attribute("slug")));
}

TEST(PlanChange, SuppressedMapEntriesKeepTheirPriorValues) {
  Planner p;
  cty::Value prior = p.V(R"({"id":"w-1","name":"web","slug":"w","size":1,"endpoint":"e",
                             "annotations":{"a":"1","system/zone":"z1"}})");
  // The configuration drops the system entry and changes it back: both differences are ignored.
  auto dropped = p.Plan(prior, p.V(R"({"name":"web","slug":"w","annotations":{"a":"1"}})"));
  EXPECT_TRUE(dropped.unchanged);
  auto changed =
      p.Plan(prior, p.V(R"({"name":"web","slug":"w","annotations":{"a":"1","system/zone":"z2"}})"));
  EXPECT_TRUE(changed.unchanged);
  EXPECT_EQ(*changed.planned.Attr("annotations")->Attr("system/zone"), cty::StringVal("z1"));
  EXPECT_THAT(p.asked(), ElementsAre("annotations.system/zone", "annotations.system/zone"));

  // Together with a real change the ignored entry still keeps its prior value. The result is neither the
  // configuration nor the prior map, which only a host tolerating this provider shape accepts.
  hostcheck::Problems problems;
  auto mixed = p.Plan(prior, p.V(R"({"name":"web","slug":"w","annotations":{"a":"2"}})"), &problems);
  EXPECT_EQ(
      *mixed.planned.Attr("annotations"),
      cty::MapVal(cty::Type::String(), {{"a", cty::StringVal("2")}, {"system/zone", cty::StringVal("z1")}}));
  EXPECT_THAT(problems, ElementsAre(::testing::HasSubstr("annotations: planned value")));
}

TEST(PlanChange, UnknownValuesAreNeverSuppressed) {
  Planner p;
  cty::Value prior = p.V(R"({"id":"w-1","name":"web","slug":"w","size":1,"endpoint":"e",
                             "annotations":{"system/zone":"z1"}})");
  cty::Value config = p.V(R"({"name":"web","slug":"w"})");
  cty::ValueMap attrs = config.Entries();
  attrs["annotations"] = cty::UnknownVal(cty::Type::Map(cty::Type::String()));
  auto got = p.Plan(prior, cty::ObjectVal(config.type(), std::move(attrs)));
  EXPECT_TRUE(got.planned.Attr("annotations")->IsUnknown());
  EXPECT_THAT(p.asked(), IsEmpty());
}

// What the platform filled into optional + computed blocks that the configuration leaves out stays planned,
// at every depth; a strict host would call each kept LIST block a count disagreeing with the configuration.
TEST(PlanChange, OptionalComputedBlocksLeftOutKeepTheirPriorBlocks) {
  Planner p;
  cty::Value prior = p.V(R"({"id":"w-1","name":"web","slug":"w","size":1,"endpoint":"e",
                             "assigned":[{"slug":"primary","mode":"PRIMARY"}],
                             "rule":[{"path":"/","weight":1,"protocol":"tcp","hops":[{"addr":"10.0.0.1"}]}],
                             "port":[{"number":80,"uid":"p-80"}]})");
  const char* left_out = R"({"name":"web","slug":"w","rule":[{"path":"/"}],"port":[{"number":80}]})";
  hostcheck::Problems problems;
  auto kept = p.Plan(prior, p.V(left_out), &problems);
  EXPECT_TRUE(kept.unchanged);
  EXPECT_EQ(kept.planned, prior);
  EXPECT_THAT(problems,
              ElementsAre(".assigned: block count in plan (1) disagrees with count in config (0)",
                          ".rule[0].hops: block count in plan (1) disagrees with count in config (0)"));

  // Blocks the configuration gives are planned as given; the other kept blocks stay.
  auto given = p.Plan(prior, p.V(R"({"name":"web","slug":"w","assigned":[{"slug":"extra"}],
                               "rule":[{"path":"/"}],"port":[{"number":80}]})"),
                      &problems);
  EXPECT_FALSE(given.unchanged);
  EXPECT_EQ(given.planned.Attr("assigned")->ToDebugString(), R"([{mode = null, slug = "extra"}])");
  EXPECT_EQ(given.planned.Attr("rule")->Elements().at(0).Attr("hops")->Length(), 1u);
  EXPECT_THAT(problems, ElementsAre(HasSubstr(".rule[0].hops: block count in plan (1)")));

  // A block element that is new has nothing to keep; neither has a create or a replacement.
  auto added = p.Plan(prior, p.V(R"({"name":"web","slug":"w","rule":[{"path":"/"},{"path":"/b"}],
                               "port":[{"number":80}]})"),
                      &problems);
  EXPECT_EQ(added.planned.Attr("rule")->Elements().at(1).Attr("hops")->Length(), 0u);
  auto created = p.Plan(p.Null(), p.V(left_out));
  EXPECT_EQ(created.planned.Attr("assigned")->Length(), 0u);
  auto replaced =
      p.Plan(prior, p.V(R"({"name":"web","slug":"w2","rule":[{"path":"/"}],"port":[{"number":80}]})"));
  EXPECT_EQ(replaced.planned.Attr("assigned")->Length(), 0u);
}

TEST(PlanChange, DestroyPlansNull) {
  Planner p;
  auto got = PlanChange(WidgetSchema(), p.V(kStored), p.Null(), p.Null(), nullptr);
  ASSERT_TRUE(got);
  EXPECT_TRUE(got->planned.IsNull());
}

}  // namespace
}  // namespace sdk::schema
