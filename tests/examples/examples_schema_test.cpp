// The example configurations use only the keys the plugin announces, where it announces them, and give every
// key it requires.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "provider/resource_corvellan_compute_workload.h"
#include "sdk/schema/core_schema.h"
#include "tests/examples/hcl_scan.h"
#include "tests/support/host/plugin.h"
#include "tests/support/host/values.h"

namespace {

using sdk::schema::CoreBlock;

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
      problems.push_back(path + name + ": read-only");
    }
  }
  for (const hclscan::Block& block : body.blocks) {
    auto b = Find(schema.block_types, block.type, [](const auto& b) { return b.type_name; });
    if (b == schema.block_types.end()) {
      problems.push_back(path + block.type + ": not a block here");
      continue;
    }
    Check(block.body, b->block, path + block.type + ".", problems);
  }
  for (const auto& a : schema.attributes) {
    if (a.required && std::ranges::count(body.attributes, a.name) == 0) {
      problems.push_back(path + a.name + ": required");
    }
  }
  for (const auto& b : schema.block_types) {
    auto count = std::ranges::count_if(body.blocks, [&](const auto& x) { return x.type == b.type_name; });
    if (count < b.min_items) problems.push_back(path + b.type_name + ": required");
    if (b.max_items > 0 && count > b.max_items) problems.push_back(path + b.type_name + ": too many");
  }
}

// The announced schema does not carry conflicts, so they come from the resource's declaration.
void CheckWorkloadConflicts(const hclscan::Body& body, std::vector<std::string>& problems) {
  auto present = [&](const std::string& key) {
    return std::ranges::count(body.attributes, key) > 0 ||
           std::ranges::any_of(body.blocks, [&](const auto& b) { return b.type == key; });
  };
  for (const auto& [key, schema] : provider::resourceComputeWorkload().schema) {
    if (!present(key)) continue;
    for (const std::string& other : schema.conflicts_with) {
      if (present(other)) problems.push_back(key + ": conflicts with " + other);
    }
  }
}

std::vector<const hclscan::Block*> Blocks(const hclscan::Body& file, std::string_view type,
                                          std::string_view label) {
  std::vector<const hclscan::Block*> out;
  for (const auto& b : file.blocks) {
    if (b.type == type && !b.labels.empty() && b.labels[0] == label) out.push_back(&b);
  }
  return out;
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
  ASSERT_EQ(providers.size(), 1u);
  std::vector<std::string> problems;
  Check(providers[0]->body, schema->provider, "provider.", problems);
  EXPECT_EQ(problems, std::vector<std::string>{});

  auto workloadFile = ScanExample("corvellan_compute_workload/main.tf");
  ASSERT_TRUE(workloadFile.has_value()) << workloadFile.error().message();
  auto workloads = Blocks(*workloadFile, "resource", "corvellan_compute_workload");
  ASSERT_EQ(workloads.size(), 2u);
  for (const hclscan::Block* w : workloads) {
    problems.clear();
    Check(w->body, **workload, "", problems);
    CheckWorkloadConflicts(w->body, problems);
    EXPECT_EQ(problems, std::vector<std::string>{}) << "resource at line " << w->line;
  }
  EXPECT_TRUE((*plugin)->Stop().exit.Exited(0));
}

// The example folder of every other resource type: every resource block in it, of whatever type, against the
// announced schema of its type.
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
  };
  for (const Folder& folder : folders) {
    auto file = ScanExample(folder.type + "/main.tf");
    ASSERT_TRUE(file.has_value()) << file.error().message();
    EXPECT_EQ(Blocks(*file, "resource", folder.type).size(), folder.count) << folder.type;
    for (const hclscan::Block& block : file->blocks) {
      if (block.type != "resource" || block.labels.empty()) continue;
      auto resource = schema->Resource(block.labels[0]);
      ASSERT_TRUE(resource.has_value()) << folder.type << ": " << resource.error().message();
      std::vector<std::string> problems;
      Check(block.body, **resource, "", problems);
      EXPECT_EQ(problems, std::vector<std::string>{}) << folder.type << ": resource at line " << block.line;
    }
  }
  EXPECT_TRUE((*plugin)->Stop().exit.Exited(0));
}

}  // namespace
