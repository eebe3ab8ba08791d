#include "sdk/schema/stored_form.h"

#include <gtest/gtest.h>

namespace sdk::schema {
namespace {

using cty::Type;
using cty::Value;

TEST(StoredForm, KeepsTheReferencesNullOrEmptyOfOptionalValuesAndDropsUnknowns) {
  CoreBlock rule_block{{{"path", Type::String(), true}, {"weight", Type::Number(), false, true}}, {}};
  CoreBlock block{{{"description", Type::String(), false, true},
                   {"id", Type::String(), false, true, true},
                   {"labels", Type::Map(Type::String()), false, true},
                   {"priority", Type::Number(), true},
                   {"size", Type::Number(), false, true},
                   {"tags", Type::List(Type::String()), false, true},
                   {"total", Type::Number(), false, false, true}},
                  {{"rule", rule_block, Nesting::List}}};
  Type rule = ImpliedType(rule_block);
  Type t = ImpliedType(block);
  auto obj = [&](Value description, Value labels, Value tags, Value size, Value id, Value rules,
                 Value priority = cty::IntVal(0), Value total = cty::IntVal(0)) {
    return cty::ObjectVal(t, {{"description", description},
                              {"labels", labels},
                              {"tags", tags},
                              {"size", size},
                              {"id", id},
                              {"rule", rules},
                              {"priority", priority},
                              {"total", total}});
  };
  Value null_s = cty::NullVal(Type::String());
  Value null_n = cty::NullVal(Type::Number());
  Value no_labels = cty::NullVal(Type::Map(Type::String()));
  Value no_tags = cty::ListVal(Type::String(), {});
  // Planned: description and labels unset, tags an empty list, size 0, id and a rule weight unknown.
  Value planned =
      obj(null_s, no_labels, no_tags, cty::IntVal(0), cty::UnknownVal(Type::String()),
          cty::ListVal(rule, {cty::ObjectVal(rule, {{"path", cty::StringVal("/")},
                                                    {"weight", cty::UnknownVal(Type::Number())}})}));
  // The step wrote "" and {} where nothing was planned, left tags null and size unset, and never set the
  // weight.
  Value result =
      obj(cty::StringVal(""), cty::MapVal(Type::String(), {}), cty::NullVal(Type::List(Type::String())),
          null_n, cty::StringVal("w-1"),
          cty::ListVal(rule, {cty::ObjectVal(rule, {{"path", cty::StringVal("/")},
                                                    {"weight", cty::UnknownVal(Type::Number())}})}));
  Value want = obj(null_s, no_labels, no_tags, cty::IntVal(0), cty::StringVal("w-1"),
                   cty::ListVal(rule, {cty::ObjectVal(rule, {{"path", cty::StringVal("/")},
                                                             {"weight", null_n}})}));
  EXPECT_EQ(StoredForm(block, result, planned), want);
  // Real values are never replaced by the reference.
  Value changed = obj(cty::StringVal("x"), no_labels, no_tags, cty::IntVal(3), cty::StringVal("w-1"),
                      cty::ListVal(rule, {}));
  EXPECT_EQ(StoredForm(block, changed, planned), changed);

  // A required or computed-only attribute cannot be unset: a zero read stays a zero over a reference's null
  // (an imported object), while the optional ones take the null.
  Value imported = obj(null_s, no_labels, cty::NullVal(Type::List(Type::String())), null_n,
                       cty::StringVal("w-1"), cty::ListVal(rule, {}), null_n, null_n);
  Value read = obj(cty::StringVal(""), cty::MapVal(Type::String(), {}), no_tags, cty::IntVal(0),
                   cty::StringVal("w-1"), cty::ListVal(rule, {}));
  EXPECT_EQ(StoredForm(block, read, imported),
            obj(null_s, no_labels, cty::NullVal(Type::List(Type::String())), null_n, cty::StringVal("w-1"),
                cty::ListVal(rule, {})));
}

}  // namespace
}  // namespace sdk::schema
