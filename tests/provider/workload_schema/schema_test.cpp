// The declared schema of the compute workload resource and the shared blocks, against a reviewed description.
#include <gtest/gtest.h>

#include <set>

#include "provider/resource_corvellan_compute_workload.h"
#include "provider/resource_corvellan_core.h"
#include "sdk/schema/core_schema.h"
#include "tests/support/model_golden/model_golden.h"
#include "tests/support/schema_golden/schema_golden.h"

namespace {

using sdk::schema::Resource;
using sdk::schema::Schema;
using sdk::schema::SchemaMap;

std::string Section(const std::string& title, const SchemaMap& schema) {
  return title + "\n" + model_golden::DescribeModel(schema, 2);
}

TEST(WorkloadSchema, MatchesTheReviewedDescription) {
  std::string text =
      Section("resource corvellan_compute_workload", provider::resourceComputeWorkload().schema) +
      Section("block selector term", provider::resourceComputeMatchExpressionSchema().schema) +
      Section("block reclaim policy", provider::resourceComputeNetworkAllocationReclaimPolicy().schema) +
      Section("block condition", provider::resourceComputeCondition().schema) +
      Section("block resource binding", provider::resourceComputeNetworkAllocationResourceBinding().schema);
  EXPECT_EQ(text, schema_golden::ReadGolden("tests/provider/workload_schema/testdata/workload_schema.golden"))
      << text;
}

TEST(WorkloadSchema, TheHostAcceptsTheAnnouncedBlock) {
  auto block =
      sdk::schema::ToCoreBlock(provider::resourceComputeWorkload().schema, sdk::schema::BlockKind::Resource);
  EXPECT_EQ(schema_golden::HostSchemaProblems(block), std::vector<std::string>{});
}

// Every Schema and Resource node reached from `schema`, by address.
void Collect(const SchemaMap& schema, std::vector<const void*>& out) {
  for (const auto& [name, s] : schema) {
    out.push_back(&s);
    if (const Resource* r = s.ElemResource()) {
      out.push_back(r);
      Collect(r->schema, out);
    }
    if (const Schema* e = s.ElemSchema()) out.push_back(e);
  }
}

SchemaMap& Inner(Schema& s) { return std::get<sdk::schema::Box<Resource>>(s.elem)->schema; }

TEST(WorkloadSchema, BuildingTwiceSharesNothing) {
  Resource first = provider::resourceComputeWorkload();
  Resource second = provider::resourceComputeWorkload();
  std::vector<const void*> nodes;
  Collect(first.schema, nodes);
  Collect(second.schema, nodes);
  std::set<const void*> distinct(nodes.begin(), nodes.end());
  EXPECT_EQ(distinct.size(), nodes.size()) << "a schema piece is reachable from two places";

  // A change to one place stays in that place: the container blocks of the workload and of its instances come
  // from one builder, and so do the two probes of one container.
  auto timeout = [](SchemaMap& container, const char* probe) -> sdk::cty::Value& {
    return Inner(container.at(probe)).at("timeout_seconds").default_value;
  };
  SchemaMap& container = Inner(first.schema.at("container"));
  timeout(container, "liveness_probe") = sdk::cty::IntVal(99);
  const auto ten = sdk::cty::IntVal(10);
  EXPECT_EQ(timeout(container, "readiness_probe"), ten);
  EXPECT_EQ(timeout(Inner(first.schema.at("init_container")), "liveness_probe"), ten);
  EXPECT_EQ(timeout(Inner(Inner(first.schema.at("instances")).at("container")), "liveness_probe"), ten);
  EXPECT_EQ(timeout(Inner(second.schema.at("container")), "liveness_probe"), ten);
}

}  // namespace
