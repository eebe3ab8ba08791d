// A resource schema with one of each kind of attribute and nested block, and short value builders.
#pragma once

#include <string>
#include <vector>

#include "sdk/cty/value.h"
#include "tests/support/hostcheck/block.h"

namespace hostcheck::fixture {

namespace cty = sdk::cty;

// id (optional+computed), name (required), size (optional number), endpoint (computed), labels (optional
// map), secret (optional, sensitive); rule: LIST of {path required, weight optional+computed}; port: SET of
// {number required, uid computed, protocol optional+computed}; timeouts: SINGLE of {create optional};
// settings: GROUP of {level optional}; listener: MAP of {port required}.
inline Block Widget() {
  Block rule{{{"path", cty::Type::String(), true}, {"weight", cty::Type::Number(), false, true, true}}, {}};
  Block port{{{"number", cty::Type::Number(), true},
              {"protocol", cty::Type::String(), false, true, true},
              {"uid", cty::Type::String(), false, false, true}},
             {}};
  Block timeouts{{{"create", cty::Type::String(), false, true}}, {}};
  Block settings{{{"level", cty::Type::Number(), false, true}}, {}};
  Block listener{{{"port", cty::Type::Number(), true}}, {}};
  return Block{{
                   {"endpoint", cty::Type::String(), false, false, true},
                   {"id", cty::Type::String(), false, true, true},
                   {"labels", cty::Type::Map(cty::Type::String()), false, true},
                   {"name", cty::Type::String(), true},
                   {"secret", cty::Type::String(), false, true, false, true},
                   {"size", cty::Type::Number(), false, true},
               },
               {
                   {"listener", listener, Nesting::Map},
                   {"port", port, Nesting::Set},
                   {"rule", rule, Nesting::List},
                   {"settings", settings, Nesting::Group},
                   {"timeouts", timeouts, Nesting::Single},
               }};
}

inline cty::Value S(const char* s) { return cty::StringVal(s); }
inline cty::Value N(int64_t n) { return cty::IntVal(n); }
inline cty::Value NullS() { return cty::NullVal(cty::Type::String()); }
inline cty::Value NullN() { return cty::NullVal(cty::Type::Number()); }
inline cty::Value UnkS() { return cty::UnknownVal(cty::Type::String()); }
inline cty::Value UnkN() { return cty::UnknownVal(cty::Type::Number()); }

inline const NestedBlock& Nested(const Block& b, const std::string& name) {
  for (const auto& n : b.block_types) {
    if (n.type_name == name) return n;
  }
  return b.block_types.front();
}

inline cty::Value Rule(cty::Value path, cty::Value weight) {
  return cty::ObjectVal(ImpliedType(Nested(Widget(), "rule").block), {{"path", path}, {"weight", weight}});
}
inline cty::Value Rules(std::vector<cty::Value> rules) {
  return cty::ListVal(ImpliedType(Nested(Widget(), "rule").block), std::move(rules));
}
inline cty::Value Port(cty::Value number, cty::Value uid, cty::Value protocol = NullS()) {
  return cty::ObjectVal(ImpliedType(Nested(Widget(), "port").block),
                        {{"number", number}, {"uid", uid}, {"protocol", protocol}});
}
inline cty::Value Ports(std::vector<cty::Value> ports) {
  return cty::SetVal(ImpliedType(Nested(Widget(), "port").block), std::move(ports));
}
inline cty::Value Listener(cty::Value port) {
  return cty::ObjectVal(ImpliedType(Nested(Widget(), "listener").block), {{"port", port}});
}
inline cty::Value Listeners(cty::ValueMap entries) {
  return cty::MapVal(ImpliedType(Nested(Widget(), "listener").block), std::move(entries));
}
inline cty::Value Labels(cty::ValueMap entries) {
  return cty::MapVal(cty::Type::String(), std::move(entries));
}

// A widget value: the empty value with the given attributes replaced.
inline cty::Value W(cty::ValueMap set) {
  cty::Value empty = EmptyValue(Widget());
  cty::ValueMap attrs = empty.Entries();
  for (auto& [k, v] : set) attrs[k] = v;
  return cty::ObjectVal(empty.type(), std::move(attrs));
}

}  // namespace hostcheck::fixture
