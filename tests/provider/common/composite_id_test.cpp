#include "provider/common/composite_id.h"

#include <gtest/gtest.h>

namespace {

TEST(CompositeID, SplitsIntoTwoNonEmptyPartsAndNamesTheFormOtherwise) {
  constexpr std::string_view kForm = "<network ID>/<subnet ID>";
  struct Case {
    std::string id;
    std::string first, second;  // when it splits
    std::string error;          // when it does not
  };
  const std::string empty_part = "expected the form <network ID>/<subnet ID>, with neither part empty";
  const Case cases[] = {
      {"net1/sub1", "net1", "sub1", ""},
      {"net 1/sub:1", "net 1", "sub:1", ""},
      {"", "", "", "found 1 parts instead of 2"},
      {"net1", "", "", "found 1 parts instead of 2"},
      {"net1/sub1/x", "", "", "found 3 parts instead of 2"},
      {"//", "", "", "found 3 parts instead of 2"},
      {"net1/", "", "", empty_part},
      {"/sub1", "", "", empty_part},
      {"/", "", "", empty_part},
  };
  for (const Case& c : cases) {
    auto split = provider::splitCompositeID(c.id, kForm);
    if (c.error.empty()) {
      ASSERT_TRUE(split) << c.id << ": " << split.error().message();
      EXPECT_EQ(split->first, c.first) << c.id;
      EXPECT_EQ(split->second, c.second) << c.id;
      EXPECT_EQ(provider::joinCompositeID(split->first, split->second), c.id);
    } else {
      ASSERT_FALSE(split) << c.id;
      EXPECT_EQ(split.error().message(), c.error) << c.id;
    }
  }
}

}  // namespace
