// The scanner must see every key of the examples and nothing that only looks like one, or the schema test
// would pass without checking them.
#include "tests/examples/hcl_scan.h"

#include <gtest/gtest.h>

namespace {

TEST(HclScan, KeepsBlocksAndAttributesAndSkipsWhatOnlyLooksLikeThem) {
  auto body = hclscan::Scan(R"(# a comment { with = braces
resource "kind" "name" { // trailing comment
  map = {
    inner = "x"
    "quoted" = "}"
  }
  list = ["a", "b {",
          "c"]
  /* a block comment
     fake { } */
  text = <<-EOT
    fake = {
    EOT
  nested {
    deep = 1
  }
  nested {}
}
)");
  ASSERT_TRUE(body.has_value()) << body.error().message();
  ASSERT_EQ(body->blocks.size(), 1u);
  const hclscan::Block& r = body->blocks[0];
  EXPECT_EQ(r.type, "resource");
  EXPECT_EQ(r.labels, (std::vector<std::string>{"kind", "name"}));
  EXPECT_EQ(r.line, 2);
  // `inner`, `quoted` and both `fake` names must not show up: they sit in an object, a comment and
  // a heredoc.
  EXPECT_EQ(r.body.attributes, (std::vector<std::string>{"map", "list", "text"}));
  ASSERT_EQ(r.body.blocks.size(), 2u);
  EXPECT_EQ(r.body.blocks[0].type, "nested");
  EXPECT_EQ(r.body.blocks[0].line, 14);
  EXPECT_EQ(r.body.blocks[0].body.attributes, std::vector<std::string>{"deep"});
  EXPECT_TRUE(r.body.blocks[1].body.attributes.empty());
}

TEST(HclScan, RefusesBrokenStructureNamingTheLine) {
  struct Case {
    const char* text;
    const char* error;
  };
  // The block and the heredoc left open are reported where they began, although the scan notices
  // them only at the end of the text; the stray '}' is reported where it stands.
  for (const Case& c : {
           Case{"a {\n  b = 1\n", "line 1: block a is not closed"},
           Case{"a = 1\n}\n", "line 2: unexpected '}'"},
           Case{"a = \"open\n", "line 1: unterminated string"},
           Case{"a = <<EOT\nno end\n", "line 1: heredoc EOT is not closed"},
           Case{"a b c\n", "line 1: expected '=' or '{' after a"},
       }) {
    auto body = hclscan::Scan(c.text);
    ASSERT_FALSE(body.has_value()) << c.text;
    EXPECT_EQ(body.error().message(), c.error) << c.text;
  }
}

}  // namespace
