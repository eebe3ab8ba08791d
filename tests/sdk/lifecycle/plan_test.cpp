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
#include "tests/support/hostcheck/compatible.h"
#include "tests/support/hostcheck/proposed_new.h"

namespace sdk::schema {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

bool EqualFold(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

SchemaMap WidgetSchema() {
  auto letter_case = [](std::string_view, std::string_view o, std::string_view n, const ResourceData&) {
    return EqualFold(o, n);
  };
  // A rule is named by its path.
  Resource rule{.schema =
                    {
                        {"path", Schema::String().Required()},
                        {"mode", Schema::String().Optional().ForceNew()},
                        {"note", Schema::String().Optional()},
                        {"weight", Schema::Int().Optional().Computed()},
                        {"protocol", Schema::String().Optional().Default("tcp").DiffSuppress(letter_case)},
                    },
                .naming_member = "path"};
  // `hops` and `assigned` are optional + computed blocks: the platform fills them when the configuration
  // gives none. An assignment has no name, but a computed member: it pairs by what the configuration sets.
  rule.schema.emplace(
      "hops",
      Schema::List(Resource{.schema = {{"addr", Schema::String().Required()}}}).Optional().Computed());
  Resource port{.schema = {{"number", Schema::Int().Required()}, {"uid", Schema::String().Computed()}}};
  return {
      {"name", Schema::String().Required()},
      {"slug", Schema::String().Required().ForceNew()},
      {"size", Schema::Int().Optional().Default(1)},
      {"description", Schema::String().Optional()},
      {"zone", Schema::String().Optional().Computed().ForceNew()},
      {"families", Schema::List(Schema::String()).Optional().Computed()},
      {"endpoint", Schema::String().Computed()},
      {"labels", Schema::Map(Schema::String()).Optional()},
      {"annotations",
       Schema::Map(Schema::String())
           .Optional()
           .Computed()
           .DiffSuppress([](std::string_view key, std::string_view, std::string_view, const ResourceData&) {
             return key.starts_with("annotations.system/");
           })},
      {"aliases", Schema::List(Schema::String()).Optional().DiffSuppress(letter_case)},
      {"rule", Schema::List(rule).Optional()},
      {"port", Schema::Set(port).Optional()},
      {"assigned", Schema::List(Resource{.schema =
                                             {
                                                 {"slug", Schema::String().Required()},
                                                 {"mode", Schema::String().Optional()},
                                                 {"uid", Schema::String().Computed()},
                                             }})
                       .Optional()
                       .Computed()},
  };
}

// `v` with the value at a dotted path ("rule.0.note", "annotations.a") replaced.
cty::Value With(const cty::Value& v, std::string_view path, const cty::Value& replacement) {
  if (path.empty()) return replacement;
  size_t dot = std::min(path.find('.'), path.size());
  std::string step(path.substr(0, dot));
  std::string_view rest = dot < path.size() ? path.substr(dot + 1) : std::string_view();
  if (v.type().kind() == cty::Kind::List) {
    std::vector<cty::Value> elems = v.Elements();
    size_t i = std::stoul(step);
    elems.at(i) = With(elems.at(i), rest, replacement);
    return cty::ListVal(v.type().ElementType(), std::move(elems));
  }
  cty::ValueMap entries = v.Entries();
  entries[step] = With(entries[step], rest, replacement);
  return v.type().kind() == cty::Kind::Map ? cty::MapVal(v.type().ElementType(), std::move(entries))
                                           : cty::ObjectVal(v.type(), std::move(entries));
}

cty::Value UnknownText() { return cty::UnknownVal(cty::Type::String()); }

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

  // The host's check of a final plan against the plan saved before it.
  hostcheck::Problems Consistent(const cty::Value& saved, const cty::Value& final_plan) const {
    return hostcheck::CheckCompatible(host_, saved, final_plan);
  }

  const std::vector<std::string>& asked() const { return asked_; }

 private:
  SchemaMap schema_ = WidgetSchema();
  CoreBlock core_ = ToCoreBlock(schema_, BlockKind::Resource);
  cty::Type type_ = ImpliedType(core_);
  hostcheck::Block host_;
  std::vector<std::string> asked_;
};

std::string UnknownBlock(std::string_view path) {
  return std::string(path) +
         ": attribute representing nested block must not be unknown itself; set nested attribute values to "
         "unknown instead";
}

TEST(PlanChange, CreatePlansDefaultsAndLeavesComputedValuesAndBlocksUnknown) {
  Planner p;
  hostcheck::Problems problems;
  auto got = p.Plan(
      p.Null(),
      p.V(R"({"name":"web","slug":"w","zone":"","families":[],"rule":[{"path":"/"}],"port":[{"number":80}]})"),
      &problems);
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
  // What the platform fills in: optional + computed blocks left out, and empty text or lists that mean
  // "unset". A strict host would refuse each; the host only logs them for this provider shape.
  EXPECT_TRUE(x.Attr("assigned")->IsUnknown());
  EXPECT_TRUE(rule.Attr("hops")->IsUnknown());
  EXPECT_TRUE(x.Attr("zone")->IsUnknown());
  EXPECT_TRUE(x.Attr("families")->IsUnknown());
  EXPECT_THAT(problems, ElementsAre(".families: planned value unknown does not match config value []",
                                    ".zone: planned value unknown does not match config value \"\"",
                                    UnknownBlock(".assigned"), UnknownBlock(".rule[0].hops")));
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
  hostcheck::Problems problems;
  auto got = p.Plan(p.V(R"({"id":"w-1","name":"web","slug":"w","size":5,"endpoint":"https://w-1",
                            "rule":[{"path":"/","weight":10,"protocol":"udp"}]})"),
                    p.V(R"({"name":"api","slug":"w","rule":[{"path":"/"},{"path":"/b"}]})"), &problems);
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
  // The added block's computed member and block are unknown; its default is planned.
  EXPECT_TRUE(rules.at(1).Attr("weight")->IsUnknown());
  EXPECT_TRUE(rules.at(1).Attr("hops")->IsUnknown());
  EXPECT_EQ(*rules.at(1).Attr("protocol"), cty::StringVal("tcp"));
  EXPECT_THAT(problems, ElementsAre(UnknownBlock(".rule[1].hops")));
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
  hostcheck::Problems problems;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.config);
    auto got = p.Plan(p.V(kStored), p.V(c.config), &problems);
    EXPECT_EQ(got.requires_replace, c.want);
    EXPECT_TRUE(got.planned.Attr("id")->IsUnknown());
    EXPECT_TRUE(got.planned.Attr("endpoint")->IsUnknown());
  }
  // An unknown force-new value forces the replacement too.
  cty::Value config = p.V(R"({"name":"web","rule":[{"path":"/"}],"port":[{"number":80}]})");
  cty::ValueMap attrs = config.Entries();
  attrs["slug"] = cty::UnknownVal(cty::Type::String());
  auto got = p.Plan(p.V(kStored), cty::ObjectVal(config.type(), std::move(attrs)), &problems);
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

// Each known value is decided on its own, so a value still unknown elsewhere in the same map, list or block
// changes nothing about it: the first plan and the final plan (the unknowns known) agree.
TEST(PlanChange, SuppressionDecidesEachKnownValueOnItsOwn) {
  Planner p;
  cty::Value prior = p.V(R"({"id":"w-1","name":"web","slug":"w","size":1,"endpoint":"e","zone":"z",
      "families":["v4"],"annotations":{"a":"1","system/zone":"z1"},"aliases":["WWW","API"],
      "rule":[{"path":"/","note":"old","weight":1,"protocol":"TCP","hops":[]}]})");
  cty::Value known = p.V(R"({"name":"web","slug":"w","annotations":{"a":"2"},"aliases":["www","edge"],
                            "rule":[{"path":"/","note":"new","protocol":"tcp"}]})");
  cty::Value partly = With(With(With(known, "annotations.a", UnknownText()), "aliases.1", UnknownText()),
                           "rule.0.note", UnknownText());
  hostcheck::Problems problems;
  auto first = p.Plan(prior, partly, &problems);
  auto final_plan = p.Plan(prior, known, &problems);
  EXPECT_EQ(first.planned.Attr("annotations")->ToDebugString(), R"({a = unknown, system/zone = "z1"})");
  EXPECT_EQ(first.planned.Attr("aliases")->ToDebugString(), R"(["WWW", unknown])");
  EXPECT_EQ(*first.planned.Attr("rule")->Elements().at(0).Attr("protocol"), cty::StringVal("TCP"));
  EXPECT_EQ(final_plan.planned.Attr("aliases")->ToDebugString(), R"(["WWW", "edge"])");
  EXPECT_THAT(p.Consistent(first.planned, final_plan.planned), IsEmpty());
}

// Null and the zero value are one value of an optional attribute: the state's form stays, so switching
// between them, or an import that stored null for what the configuration writes empty, plans nothing. An
// optional + computed attribute configured empty plans as if left out: it keeps the platform's value.
TEST(PlanChange, ZeroValuesPlanNoChange) {
  Planner p;
  cty::Value unset = p.V(R"({"id":"w-1","name":"web","slug":"w","size":1,"endpoint":"e","zone":"z-1",
                             "families":["v4"],"annotations":{}})");
  cty::Value empty = p.V(R"({"id":"w-1","name":"web","slug":"w","size":1,"endpoint":"e","zone":"z-1",
                             "families":["v4"],"annotations":{},"description":"","labels":{}})");
  hostcheck::Problems problems;
  EXPECT_TRUE(p.Plan(unset, p.V(R"({"name":"web","slug":"w","description":"","labels":{}})"), &problems)
                  .unchanged);
  EXPECT_TRUE(p.Plan(empty, p.V(R"({"name":"web","slug":"w"})"), &problems).unchanged);
  auto platform_filled = p.Plan(unset, p.V(R"({"name":"web","slug":"w","zone":"","families":[]})"));
  EXPECT_TRUE(platform_filled.unchanged);
  EXPECT_THAT(platform_filled.requires_replace, IsEmpty());
  // A value that is not zero is a change.
  EXPECT_FALSE(p.Plan(unset, p.V(R"({"name":"web","slug":"w","labels":{"a":"b"}})")).unchanged);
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
  EXPECT_EQ(given.planned.Attr("assigned")->ToDebugString(), R"([{mode = null, slug = "extra", uid = unknown}])");
  EXPECT_EQ(given.planned.Attr("rule")->Elements().at(0).Attr("hops")->Length(), 1u);
  EXPECT_THAT(problems, ElementsAre(HasSubstr(".rule[0].hops: block count in plan (1)")));

  // A block element that is new has nothing to keep; neither has a create or a replacement: what the
  // platform will fill in is unknown.
  auto added = p.Plan(prior, p.V(R"({"name":"web","slug":"w","rule":[{"path":"/"},{"path":"/b"}],
                               "port":[{"number":80}]})"),
                      &problems);
  EXPECT_TRUE(added.planned.Attr("rule")->Elements().at(1).Attr("hops")->IsUnknown());
  auto created = p.Plan(p.Null(), p.V(left_out), &problems);
  EXPECT_TRUE(created.planned.Attr("assigned")->IsUnknown());
  auto replaced = p.Plan(
      prior, p.V(R"({"name":"web","slug":"w2","rule":[{"path":"/"}],"port":[{"number":80}]})"), &problems);
  EXPECT_TRUE(replaced.planned.Attr("assigned")->IsUnknown());
}

// A list element keeps what the platform filled in from its counterpart only: the prior element of the same
// name, or, for a block without a naming member, the one that the configured members agree with. Removing
// the first of two elements leaves the second its own values; one that comes back is new.
TEST(PlanChange, ElementsKeepTheValuesOfTheirCounterpartsOnly) {
  Planner p;
  cty::Value prior = p.V(R"({"id":"w-1","name":"web","slug":"w","size":1,"endpoint":"e","zone":"z",
      "families":["v4"],"annotations":{},
      "rule":[{"path":"/a","weight":1,"protocol":"tcp","hops":[{"addr":"10.0.0.1"}]},
              {"path":"/b","weight":2,"protocol":"tcp","hops":[{"addr":"10.0.0.2"}]}],
      "assigned":[{"slug":"a","uid":"u-a"},{"slug":"b","uid":"u-b"}]})");
  hostcheck::Problems problems;
  auto second_only = p.Plan(prior, p.V(R"({"name":"web","slug":"w","rule":[{"path":"/b"}],
                                          "assigned":[{"slug":"b"}]})"),
                            &problems);
  const cty::Value& rule = second_only.planned.Attr("rule")->Elements().at(0);
  EXPECT_EQ(*rule.Attr("weight"), cty::IntVal(2));
  EXPECT_EQ(rule.Attr("hops")->ToDebugString(), R"([{addr = "10.0.0.2"}])");
  EXPECT_EQ(*second_only.planned.Attr("assigned")->Elements().at(0).Attr("uid"), cty::StringVal("u-b"));

  cty::Value after = p.V(R"({"id":"w-1","name":"web","slug":"w","size":1,"endpoint":"e","zone":"z",
      "families":["v4"],"annotations":{},
      "rule":[{"path":"/b","weight":2,"protocol":"tcp","hops":[{"addr":"10.0.0.2"}]}],
      "assigned":[{"slug":"b","uid":"u-b"}]})");
  auto back = p.Plan(after, p.V(R"({"name":"web","slug":"w","rule":[{"path":"/b"},{"path":"/a"}],
                                   "assigned":[{"slug":"b"},{"slug":"a"}]})"),
                     &problems);
  const auto& rules = back.planned.Attr("rule")->Elements();
  EXPECT_EQ(*rules.at(0).Attr("weight"), cty::IntVal(2));
  EXPECT_TRUE(rules.at(1).Attr("weight")->IsUnknown());
  EXPECT_TRUE(rules.at(1).Attr("hops")->IsUnknown());
  EXPECT_TRUE(back.planned.Attr("assigned")->Elements().at(1).Attr("uid")->IsUnknown());

  // A name that is still unknown pairs with nothing.
  cty::Value config = With(p.V(R"({"name":"web","slug":"w","rule":[{"path":"/"}],"assigned":[{"slug":"b"}]})"),
                           "rule.0.path", UnknownText());
  auto unnamed = p.Plan(after, config, &problems);
  EXPECT_TRUE(unnamed.planned.Attr("rule")->Elements().at(0).Attr("weight")->IsUnknown());
}

TEST(PlanChange, DestroyPlansNull) {
  Planner p;
  auto got = PlanChange(WidgetSchema(), p.V(kStored), p.Null(), p.Null(), nullptr);
  ASSERT_TRUE(got);
  EXPECT_TRUE(got->planned.IsNull());
}

}  // namespace
}  // namespace sdk::schema
