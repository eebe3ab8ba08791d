#include "sdk/schema/stored_form.h"

#include <gtest/gtest.h>

namespace sdk::schema {
namespace {

using cty::Type;
using cty::Value;

TEST(StoredForm, KeepsTheReferencesNullOrEmptyAndDropsUnknowns) {
  Type rule = Type::Object({{"path", Type::String()}, {"weight", Type::Number()}});
  Type t = Type::Object({{"description", Type::String()},
                         {"labels", Type::Map(Type::String())},
                         {"tags", Type::List(Type::String())},
                         {"size", Type::Number()},
                         {"id", Type::String()},
                         {"rule", Type::List(rule)}});
  auto obj = [&](Value description, Value labels, Value tags, Value size, Value id, Value rules) {
    return cty::ObjectVal(t, {{"description", description},
                              {"labels", labels},
                              {"tags", tags},
                              {"size", size},
                              {"id", id},
                              {"rule", rules}});
  };
  Value null_s = cty::NullVal(Type::String());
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
          cty::NullVal(Type::Number()), cty::StringVal("w-1"),
          cty::ListVal(rule, {cty::ObjectVal(rule, {{"path", cty::StringVal("/")},
                                                    {"weight", cty::UnknownVal(Type::Number())}})}));
  Value want = obj(null_s, no_labels, no_tags, cty::IntVal(0), cty::StringVal("w-1"),
                   cty::ListVal(rule, {cty::ObjectVal(rule, {{"path", cty::StringVal("/")},
                                                             {"weight", cty::NullVal(Type::Number())}})}));
  EXPECT_EQ(StoredForm(result, planned), want);
  // Real values are never replaced by the reference.
  Value changed = obj(cty::StringVal("x"), no_labels, no_tags, cty::IntVal(3), cty::StringVal("w-1"),
                      cty::ListVal(rule, {}));
  EXPECT_EQ(StoredForm(changed, planned), changed);
}

}  // namespace
}  // namespace sdk::schema
