// An allocation or claim imported from another stack than the one the provider is configured for is read,
// updated, awaited and deleted in its own stack: the stack comes from the resource ID, never from the
// configuration, so the object of the same slug in the configured stack stays untouched.
#include "tests/provider/network_allocation/e2e_fixture.h"

namespace allocation_e2e {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ElsewhereE2E : public AllocationE2E {
 protected:
  ElsewhereE2E() { stack_ = kOtherStack; }
};

TEST_F(ElsewhereE2E, AnObjectImportedFromAnotherStackIsReadUpdatedAndDeletedWhereItLives) {
  struct Case {
    const char* type;
    const fake::Kind* kind;
    std::string (*path)(std::string_view, std::string_view);
    json stored;
    json config;
  };
  const Case cases[] = {
      {kAllocation, &allocations_.Allocations(), fake::AllocationAPI::AllocationPath,
       json::parse(
           R"({"name": "Edge", "slug": "edge", "spec": {"allocationClass": "public", "ipFamily": "IPv4",
                       "prefixLength": 28, "reclaimPolicy": {"action": "DELETE"}, "selectors": []}})"),
       json::parse(R"({"name": "Edge v4", "slug": "edge", "allocation_class": "public", "ip_family": "IPv4",
                       "prefix_length": 28, "reclaim_policy": [{"action": "DELETE"}]})")},
      {kClaim, &allocations_.Claims(), fake::AllocationAPI::ClaimPath,
       json::parse(R"({"name": "Edge", "slug": "edge", "spec": {"ipFamily": "IPv4", "prefixLength": 32,
                       "allocation": {"name": "pool"}}})"),
       json::parse(R"({"name": "Edge v4", "slug": "edge", "ip_family": "IPv4", "prefix_length": 32,
                       "allocation": [{"name": "pool"}]})")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // The same slug in both stacks: only the imported one may change.
    api_.Store().Seed(*c.kind, fake::Location{kStack, ""}, c.stored);
    api_.Store().Seed(*c.kind, fake::Location{kOtherStack, ""}, c.stored);
    const std::string here = c.path(kStack, "edge");
    const size_t started = operations_.Names(kStack).size();

    platform_.ClearRequests();
    auto imported = host_->Import(c.type, "5ac0-0001/edge");
    ASSERT_TRUE(imported) << imported.error().message();
    EXPECT_THAT(imported->diagnostics, IsEmpty());
    EXPECT_EQ(Text(imported->object, "resource_name"),
              api_.Store().Find(*c.kind, {kStack, ""}, "edge")->at("metadata")["resourceName"]);

    host_->ExpectTolerated(StatusAfresh());
    auto updated = Apply(c.type, imported->object, c.config);
    EXPECT_THAT(updated.diagnostics, IsEmpty());
    auto destroyed = host_->Destroy(c.type, updated.object);
    ASSERT_TRUE(destroyed) << destroyed.error().message();
    EXPECT_THAT(destroyed->diagnostics, IsEmpty());

    auto names = operations_.Names(kStack);
    names.erase(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(started));
    ASSERT_EQ(names.size(), 2u);
    EXPECT_THAT(operations_.Names(kOtherStack), IsEmpty());
    EXPECT_THAT(Trail(), ElementsAre("GET " + here, "GET " + here, "PATCH " + here,
                                     "GET " + WaitPath(kStack, names[0]), "GET " + here, "GET " + here,
                                     "DELETE " + here, "GET " + WaitPath(kStack, names[1])));
    EXPECT_FALSE(api_.Store().Find(*c.kind, {kStack, ""}, "edge"));
    auto untouched = api_.Store().Find(*c.kind, {kOtherStack, ""}, "edge");
    ASSERT_TRUE(untouched);
    EXPECT_EQ(untouched->at("metadata")["version"], "1");
    api_.Store().Remove(*c.kind, {kOtherStack, ""}, "edge");
  }
}

}  // namespace
}  // namespace allocation_e2e
