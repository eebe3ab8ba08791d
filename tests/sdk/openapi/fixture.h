// A small record tree that holds every field kind of the engine, for the engine's own tests.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "sdk/openapi/model.h"

namespace fixture {

namespace oa = sdk::openapi;

// The allowed values are JSON array text that is parsed at run time, and their order is the order
// in which error messages list them. A Color can hold any text; only Validate compares it with the
// list.
struct Color : oa::Enumeration<Color> {
  using Enumeration::Enumeration;
  static constexpr std::string_view kName = "Color";
  static constexpr std::string_view kValues = R"(["RED", "GREEN"])";
};

struct Leaf {
  std::string Name{};
  std::optional<Color> Shade{};
  std::int32_t Size{};

  // The table is a function-local static, so it is built once, on the first call, and the returned
  // reference stays valid for later callers.
  static const oa::Table& Fields() {
    static const oa::Table table("Leaf", {
                                             {"name", &Leaf::Name},
                                             {"shade", &Leaf::Shade},
                                             {"size", &Leaf::Size},
                                         });
    return table;
  }
  // Compares member by member, which lets the tests check a whole record at once, including that
  // an unread field kept its zero value.
  bool operator==(const Leaf&) const = default;
};

struct Tags : oa::Map<std::string> {
  using Map::Map;
};
// Unlike a Tags entry, an entry here must not be an empty record: Validate reports it as required
// under its key.
struct Leaves : oa::Map<Leaf> {
  using Map::Map;
};
// A named list type is left out of the JSON when empty, while a plain oa::List field is written as
// [] or null.
struct LeafList : oa::ListType<Leaf> {
  using ListType::ListType;
};

struct Tree {
  bool Always{};
  oa::Bytes Blob{};
  std::optional<Leaf> Child{};
  // The qualified type name is needed because the member is itself called Color and hides the type
  // inside this struct.
  std::optional<fixture::Color> Color{};
  oa::List<fixture::Color> Colors{};
  std::int32_t Count{};
  std::optional<oa::DateTime> Created{};
  // Held by value, so it is written even when unset, as year 1. Validate skips it in that state,
  // whereas a present Created is checked whatever it holds.
  oa::DateTime Due{};
  bool Flag{};
  std::string ID{};
  // A list field can be absent, present and empty, or filled. Record items are optional
  // themselves, so a JSON null item keeps its place; in Words a null item becomes the empty
  // string.
  oa::List<Leaf> Items{};
  std::optional<Tags> Labels{};
  std::optional<Leaves> LeafMap{};
  std::optional<LeafList> Named{};
  std::string Password{};
  double Ratio{};
  std::string StackID{};
  oa::List<std::string> Words{};

  // Keys stand in alphabetical order, and the tests expect written members and collected failures
  // in that same order. kAlwaysWritten makes "always" appear even when false, unlike "flag".
  // kReadOnly makes ContextValidate report the field when a request carries it.
  static const oa::Table& Fields() {
    static const oa::Table table("Tree", {
                                             {"always", &Tree::Always, oa::kAlwaysWritten},
                                             {"blob", &Tree::Blob},
                                             {"child", &Tree::Child},
                                             {"color", &Tree::Color},
                                             {"colors", &Tree::Colors},
                                             {"count", &Tree::Count},
                                             {"created", &Tree::Created, oa::kReadOnly},
                                             {"due", &Tree::Due},
                                             {"flag", &Tree::Flag},
                                             {"id", &Tree::ID, oa::kReadOnly},
                                             {"items", &Tree::Items, oa::kReadOnly},
                                             {"labels", &Tree::Labels},
                                             {"leafMap", &Tree::LeafMap},
                                             {"named", &Tree::Named},
                                             {"password", &Tree::Password},
                                             {"ratio", &Tree::Ratio},
                                             {"stackId", &Tree::StackID},
                                             {"words", &Tree::Words},
                                         });
    return table;
  }
  bool operator==(const Tree&) const = default;
};

// The JSON of an empty tree: what is written even when nothing is set.
inline constexpr std::string_view kEmptyTree =
    R"({"always":false,"colors":null,"due":"0001-01-01T00:00:00.000Z","items":null,"words":null})";

}  // namespace fixture
