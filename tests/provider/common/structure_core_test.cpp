#include <gtest/gtest.h>

#include "provider/common/structure_core.h"

namespace {

namespace cty = sdk::cty;
using namespace provider;

cty::Value Strings(std::vector<std::string> texts) { return flattenStringArray(texts); }

cty::Value Term(std::string key, std::string op, std::vector<std::string> values) {
  return cty::ObjectVal(SelectorTermType(), {{"key", cty::StringVal(std::move(key))},
                                             {"operator", cty::StringVal(std::move(op))},
                                             {"values", Strings(std::move(values))}});
}
cty::Value Terms(std::vector<cty::Value> terms) { return cty::ListVal(SelectorTermType(), std::move(terms)); }

TEST(SelectorTerms, SameKeyKeepsEachTermInPlace) {
  const cty::Value state =
      Terms({Term("zone", "In", {"a", "b"}), Term("zone", "NotIn", {}), Term("app", "Exists", {})});
  const auto records = convertComputeMatchExpression(state);
  ASSERT_TRUE(records);
  ASSERT_EQ(records->size(), 3u);
  EXPECT_EQ(*(*records)[0], (V1MatchExpression{.Key = "zone", .Operator = "In", .Values = {{"a", "b"}}}));
  // An empty values list stays a present, empty list.
  EXPECT_EQ((*records)[1]->Values, std::optional<std::vector<std::string>>(std::vector<std::string>{}));

  EXPECT_EQ(flattenComputeMatchExpressionsOrdered(records), state);
  EXPECT_EQ(flattenComputeMatchExpressions(records), state);

  const auto meta = convertComputeMetaV1MatchExpression(state);
  ASSERT_TRUE(meta);
  EXPECT_EQ(flattenComputeMetaV1MatchExpressionsOrdered(meta), state);
}

TEST(SelectorTerms, EmptyAndAbsentLists) {
  const auto records = convertComputeMatchExpression(Terms({}));
  ASSERT_TRUE(records.has_value()) << "an empty state list gives a present list";
  EXPECT_TRUE(records->empty());
  EXPECT_EQ(flattenComputeMatchExpressionsOrdered(std::nullopt), Terms({}));
  // Absent entries have nothing to flatten.
  oa::List<V1MatchExpression> with_null = std::vector<std::optional<V1MatchExpression>>{
      std::nullopt, V1MatchExpression{.Key = "k", .Operator = "In", .Values = {{"v"}}}};
  EXPECT_EQ(flattenComputeMatchExpressionsOrdered(with_null), Terms({Term("k", "In", {"v"})}));
}

TEST(SelectorTerms, CopiesBetweenAPIsChangeNothing) {
  const auto workload =
      convertComputeMatchExpression(Terms({Term("a", "In", {"1", "2"}), Term("b", "Exists", {})}));
  const auto ipam = convertWorkloadToIPAMMatchExpression(workload);
  ASSERT_TRUE(ipam);
  ASSERT_EQ(ipam->size(), 2u);
  EXPECT_EQ((*ipam)[0]->Values, (*workload)[0]->Values);
  EXPECT_EQ(convertIPAMToWorkloadMatchExpression(ipam), workload);
  EXPECT_EQ(convertWorkloadToIPAMMatchExpression(std::nullopt),
            oa::List<NetworkMatchExpression>(std::in_place));
}

TEST(StringMaps, ConvertFlattenAndCopy) {
  const cty::Value state =
      cty::MapVal(cty::Type::String(),
                  {{"a", cty::StringVal("1")}, {"b", cty::StringVal("")}, {"c", cty::StringVal("3")}});
  const V1StringMapEntry map = convertToStringMap(state);
  EXPECT_EQ(map, (V1StringMapEntry{{"a", "1"}, {"b", ""}, {"c", "3"}}));
  EXPECT_EQ(flattenStringMap(map), state);
  EXPECT_EQ(flattenMetaV1StringMap(convertToMetaV1StringMap(state)), state);
  EXPECT_EQ(convertIPAMToWorkloadStringMapEntry(convertWorkloadToIPAMStringMapEntry(map)), map);

  const cty::Value empty = cty::MapVal(cty::Type::String(), {});
  EXPECT_TRUE(convertToStringMap(cty::NullVal(cty::Type::Map(cty::Type::String()))).empty());
  EXPECT_EQ(flattenStringMap(std::nullopt), empty);
  EXPECT_TRUE(convertWorkloadToIPAMStringMapEntry(std::nullopt).empty());
}

TEST(StringLists, OrderKeptAndAbsentIsEmpty) {
  const cty::Value state = Strings({"b", "a", "b"});
  EXPECT_EQ(convertToStringArray(state), (std::vector<std::string>{"b", "a", "b"}));
  EXPECT_EQ(
      convertSetToStringArray(cty::SetVal(cty::Type::String(), {cty::StringVal("x"), cty::StringVal("y")})),
      (std::vector<std::string>{"x", "y"}));
  EXPECT_EQ(flattenStringArray(oa::List<std::string>()), Strings({}));
  EXPECT_EQ(flattenIPFamilies(
                std::vector<std::optional<V1IPFamily>>{V1IPFamily("IPv4"), std::nullopt, V1IPFamily("IPv6")}),
            Strings({"IPv4", "IPv6"}));
}

}  // namespace
