// The declared schema of the compute workload resource is built afresh each time: no piece is shared.
#include <gtest/gtest.h>

#include <set>

#include "provider/workload/resource_corvellan_compute_workload.h"

namespace {

using sdk::schema::Resource;
using sdk::schema::Schema;
using sdk::schema::SchemaMap;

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
