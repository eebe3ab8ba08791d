// The example configurations use only the keys the plugin announces, where it announces them, and give every
// key it requires.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "provider/provider.h"
#include "provider/network_allocation/resource_corvellan_compute_network_allocation_claim.h"
#include "provider/workload/resource_corvellan_compute_workload.h"
#include "sdk/schema/core_schema.h"
#include "tests/examples/hcl_scan.h"
#include "tests/support/host/plugin.h"
#include "tests/support/host/values.h"

namespace {

using sdk::schema::CoreBlock;

// The path starts at the source directory that the build passes in as a macro, so the working
// directory of the test does not matter. A file that cannot be opened and a text that cannot be
// scanned both come back as an error that names the file.
sdk::Result<hclscan::Body> ScanExample(const std::string& relative) {
  const std::string path = std::string(CORVELLAN_SOURCE_DIR) + "/examples/" + relative;
  std::ifstream in(path);
  if (!in) return sdk::Fail("cannot read " + path);
  std::stringstream text;
  text << in.rdbuf();
  auto body = hclscan::Scan(text.str());
  if (!body) return sdk::Fail(sdk::Error::Wrap(relative, body.error()));
  return body;
}

// Returns an iterator into the caller's own list, to be compared with its end() before use.
template <class Items, class Name>
auto Find(const Items& items, std::string_view name, Name nameOf) {
  return std::ranges::find_if(items, [&](const auto& i) { return nameOf(i) == name; });
}

// One problem per key the schema does not hold at that place, per required key left out and per block
// repeated beyond its limit, each named by its path.
void Check(const hclscan::Body& body, const CoreBlock& schema, const std::string& path,
           std::vector<std::string>& problems) {
  for (const std::string& name : body.attributes) {
    auto a = Find(schema.attributes, name, [](const auto& a) { return a.name; });
    if (a == schema.attributes.end()) {
      problems.push_back(path + name + ": not an attribute here");
    } else if (!a->required && !a->optional) {
      // An attribute that is neither required nor optional is one the plugin fills in itself, so a
      // configuration may not set it.
      problems.push_back(path + name + ": read-only");
    }
  }
  for (const hclscan::Block& block : body.blocks) {
    auto b = Find(schema.block_types, block.type, [](const auto& b) { return b.type_name; });
    if (b == schema.block_types.end()) {
      problems.push_back(path + block.type + ": not a block here");
      // There is no schema to hold the contents against, so an unknown block gives one problem and
      // its body is not looked at.
      continue;
    }
    // Paths here carry block types without positions, so a key in a nested selector is reported
    // under "allocation.selector.", whichever allocation it came from.
    Check(block.body, b->block, path + block.type + ".", problems);
  }
  // Looks at this body only. Required keys of a nested block are asked for when the recursion
  // enters one, so leaving out an optional block does not call for the keys inside it.
  for (const auto& a : schema.attributes) {
    if (a.required && std::ranges::count(body.attributes, a.name) == 0) {
      problems.push_back(path + a.name + ": required");
    }
  }
  for (const auto& b : schema.block_types) {
    auto count = std::ranges::count_if(body.blocks, [&](const auto& x) { return x.type == b.type_name; });
    // A minimum above zero makes the block required, and a maximum of zero means there is no
    // limit.
    if (count < b.min_items) problems.push_back(path + b.type_name + ": required");
    if (b.max_items > 0 && count > b.max_items) problems.push_back(path + b.type_name + ": too many");
  }
}

// Whether the flat key ("container", "allocation.0.name") is set in the body.
bool Present(const hclscan::Body& body, std::string_view key) {
  // For "allocation.0.name" the name is "allocation" and the rest "0.name", which gives index 0
  // and the remaining key "name", looked up in the body of the first allocation block.
  const size_t dot = key.find('.');
  const std::string name(key.substr(0, dot));
  if (dot == std::string_view::npos) {
    return std::ranges::count(body.attributes, name) > 0 ||
           std::ranges::any_of(body.blocks, [&](const auto& b) { return b.type == name; });
  }
  const std::string_view rest = key.substr(dot + 1);
  const size_t index_end = rest.find('.');
  // After a name there must be a number: std::stoul throws on any other text, so keys have to
  // alternate between names and positions.
  const size_t index = std::stoul(std::string(rest.substr(0, index_end)));
  size_t seen = 0;
  for (const hclscan::Block& b : body.blocks) {
    // The order of the two tests matters: seen goes up only for blocks of the wanted type, so the
    // index counts those and skips the others between them.
    if (b.type != name || seen++ != index) continue;
    return index_end == std::string_view::npos || Present(b.body, rest.substr(index_end + 1));
  }
  return false;
}

// The announced schema does not carry conflicts, so they come from the resource's declaration; each key set
// in the body (at the flat path `prefix`) is held against the keys it conflicts with.
void CheckConflicts(const hclscan::Body& root, const hclscan::Body& body,
                    const sdk::schema::SchemaMap& schema, const std::string& prefix,
                    std::vector<std::string>& problems) {
  // The key is looked up in the current body, but the keys it conflicts with are full paths from
  // the top of the resource. That is why root is passed down unchanged next to the nested body.
  for (const auto& [key, s] : schema) {
    if (!Present(body, key)) continue;
    for (const std::string& other : s.conflicts_with) {
      if (Present(root, other)) problems.push_back(prefix + key + ": conflicts with " + other);
    }
    const sdk::schema::Resource* nested = s.ElemResource();
    if (nested == nullptr) continue;
    size_t index = 0;
    for (const hclscan::Block& b : body.blocks) {
      if (b.type != key) continue;
      // The position counts blocks of this key only, so the first allocation gets the prefix
      // "allocation.0.", the same form that the conflicting paths use.
      CheckConflicts(root, b.body, nested->schema, prefix + key + "." + std::to_string(index++) + ".",
                     problems);
    }
  }
}

std::vector<const hclscan::Block*> Blocks(const hclscan::Body& file, std::string_view type,
                                          std::string_view label) {
  // The pointers lead into the given file, which must outlive the result.
  std::vector<const hclscan::Block*> out;
  for (const auto& b : file.blocks) {
    if (b.type == type && !b.labels.empty() && b.labels[0] == label) out.push_back(&b);
  }
  return out;
}

// The example tests expect an empty list of problems, which a check that finds nothing would also
// give. This test proves that it does report a conflict, and in a nested block.
TEST(Examples, TheConflictCheckFindsKeysSetTogetherInNestedBlocks) {
  auto body = hclscan::Scan(R"(
    allocation {
      name = "pool"
      selector {
        allocation_class = "public"
      }
    })");
  ASSERT_TRUE(body.has_value()) << body.error().message();
  std::vector<std::string> problems;
  CheckConflicts(*body, *body, provider::resourceComputeNetworkAllocationClaim().schema, "", problems);
  // Two problems for one pair, because each key declares the conflict with the other and both are
  // visited.
  EXPECT_EQ(problems, (std::vector<std::string>{"allocation.0.name: conflicts with allocation.0.selector",
                                                "allocation.0.selector: conflicts with allocation.0.name"}));
}

TEST(Examples, UseOnlyWhatThePluginAnnouncesAndEverythingItRequires) {
  auto plugin = testhost::Plugin::Start();
  ASSERT_TRUE(plugin.has_value()) << plugin.error().message();
  auto schema = testhost::AnnouncedSchema::Fetch((*plugin)->provider());
  ASSERT_TRUE(schema.has_value()) << schema.error().message();
  auto workload = schema->Resource("corvellan_compute_workload");
  ASSERT_TRUE(workload.has_value()) << workload.error().message();

  auto providerFile = ScanExample("provider/provider.tf");
  ASSERT_TRUE(providerFile.has_value()) << providerFile.error().message();
  auto providers = Blocks(*providerFile, "provider", "corvellan");
  // An assertion and not an expectation, since the next lines use the first element.
  ASSERT_EQ(providers.size(), 1u);
  std::vector<std::string> problems;
  Check(providers[0]->body, schema->provider, "provider.", problems);
  EXPECT_EQ(problems, std::vector<std::string>{});

  auto workloadFile = ScanExample("corvellan_compute_workload/main.tf");
  ASSERT_TRUE(workloadFile.has_value()) << workloadFile.error().message();
  auto workloads = Blocks(*workloadFile, "resource", "corvellan_compute_workload");
  ASSERT_EQ(workloads.size(), 2u);
  for (const hclscan::Block* w : workloads) {
    // The list still holds what the previous block left in it, and each resource is to be judged
    // alone.
    problems.clear();
    Check(w->body, **workload, "", problems);
    CheckConflicts(w->body, w->body, provider::resourceComputeWorkload().schema, "", problems);
    EXPECT_EQ(problems, std::vector<std::string>{}) << "resource at line " << w->line;
  }

  // The plugin must also end normally when told to stop, with exit code 0.
  EXPECT_TRUE((*plugin)->Stop().exit.Exited(0));
}

// The example folder of every other resource type: every resource block in it, of whatever type, against the
// announced schema of its type and the conflicts its definition declares.
TEST(Examples, OtherResourceExamplesUseOnlyWhatThePluginAnnouncesAndEverythingItRequires) {
  auto plugin = testhost::Plugin::Start();
  ASSERT_TRUE(plugin.has_value()) << plugin.error().message();
  auto schema = testhost::AnnouncedSchema::Fetch((*plugin)->provider());
  ASSERT_TRUE(schema.has_value()) << schema.error().message();
  struct Folder {
    std::string type;
    size_t count;  // resource blocks of the folder's own type
  };
  const Folder folders[] = {
      {"corvellan_compute_vpc_network", 2},   {"corvellan_compute_vpc_network_subnet", 2},
      {"corvellan_compute_vpc_route", 1},     {"corvellan_compute_network_policy", 1},
      {"corvellan_object_storage_bucket", 2},
      {"corvellan_compute_network_allocation", 1}, {"corvellan_compute_network_allocation_claim", 3},
  };
  // Held by value, so the definitions do not depend on how long the provider object they are taken
  // from lives.
  const auto definitions = provider::Provider().resources;
  for (const Folder& folder : folders) {
    auto file = ScanExample(folder.type + "/main.tf");
    ASSERT_TRUE(file.has_value()) << file.error().message();
    // Pins the number of blocks, so an example that was removed or not picked up by the scan
    // cannot pass by having nothing to check.
    EXPECT_EQ(Blocks(*file, "resource", folder.type).size(), folder.count) << folder.type;
    for (const hclscan::Block& block : file->blocks) {
      // Blocks other than resources are passed over, and the label is tested before labels[0] is
      // read.
      if (block.type != "resource" || block.labels.empty()) continue;
      auto resource = schema->Resource(block.labels[0]);
      ASSERT_TRUE(resource.has_value()) << folder.type << ": " << resource.error().message();
      std::vector<std::string> problems;
      Check(block.body, **resource, "", problems);
      CheckConflicts(block.body, block.body, definitions.at(block.labels[0]).schema, "", problems);
      EXPECT_EQ(problems, std::vector<std::string>{}) << folder.type << ": resource at line " << block.line;
    }
  }
  EXPECT_TRUE((*plugin)->Stop().exit.Exited(0));
}

}  // namespace
