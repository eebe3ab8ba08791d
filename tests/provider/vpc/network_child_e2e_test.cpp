// What a network's children, its subnets and routes, do alike: an import by "<network ID>/<child ID>", and
// the 404 rules of read, update and delete.
#include "tests/provider/vpc/network_child_fixture.h"

namespace vpc_e2e {
namespace {

using ::testing::IsEmpty;

// GoogleTest's typed suites need a class template with one type parameter. Deriving from the
// fixture lets a test body reach its protected members, and as that base depends on the parameter,
// each inherited name has to be written with `this->`.
template <class Child>
class NetworkChildE2E : public Child {};

// GoogleTest asks this for the suffix of each instantiation, so a failure names "subnet" or
// "route" rather than the type's index, 0 or 1.
struct ChildName {
  template <class Child>
  static std::string GetName(int) {
    return std::string(Child::kWhat);
  }
};
using Children = ::testing::Types<SubnetE2E, RouteE2E>;
TYPED_TEST_SUITE(NetworkChildE2E, Children, ChildName);

TYPED_TEST(NetworkChildE2E,
           ImportingNetworkSlashChildThenPlanningTheSameConfigurationShowsNoChangeAndDestroyDeletesIt) {
  const char* type = TypeParam::kType;
  auto created = this->CreateSample();
  auto imported = this->host_->Import(type, this->Id(created.object));
  ASSERT_TRUE(imported) << imported.error().message();
  EXPECT_THAT(imported->diagnostics, IsEmpty());
  EXPECT_EQ(this->Text(imported->object, "network_id"), this->network_);
  // Comparing the whole state, not chosen attributes, means a value that import reads back
  // differently from create fails here.
  EXPECT_EQ(imported->object.state, created.object.state);
  EXPECT_EQ(this->PlanAction(type, imported->object, this->Sample()), Action::NoOp);

  auto destroyed = this->host_->Destroy(type, imported->object);
  ASSERT_TRUE(destroyed) << destroyed.error().message();
  EXPECT_THAT(destroyed->diagnostics, IsEmpty());
  EXPECT_TRUE(destroyed->object.state.IsNull());
  // The store is asked directly, as a null state alone would not prove that the platform deleted
  // the child.
  EXPECT_THAT(this->Stored(), IsEmpty());
}

TYPED_TEST(NetworkChildE2E, AChildGoneFromThePlatformIsDroppedByReadAndReportedByUpdateAndDelete) {
  const char* type = TypeParam::kType;
  const std::string what(TypeParam::kWhat);
  const std::string one(TypeParam::kOne);
  const std::string reported = R"(a 404 error was returned from Corvellan: ")" + what + R"( not found")";
  auto created = this->CreateSample();
  // Only the answer is scripted and the child stays in the store. The steps below rely on that:
  // the refresh inside Destroy and Apply has to find the child, or no DELETE or PUT would follow.
  this->platform_.Script("GET", one, StatusReply(404, 5, what + " not found"));
  auto refreshed = this->host_->Refresh(type, created.object);
  ASSERT_TRUE(refreshed) << refreshed.error().message();
  EXPECT_TRUE(refreshed->state.IsNull());

  this->platform_.Script("DELETE", one, StatusReply(404, 5, what + " not found"));
  auto refused = this->host_->Destroy(type, created.object);
  // The call itself succeeds; the provider's failure travels in the result's diagnostics.
  ASSERT_TRUE(refused);
  ASSERT_EQ(refused->diagnostics.size(), 1u);
  EXPECT_EQ(refused->diagnostics[0].summary, "failed to delete " + what + ": " + reported);

  json changed = this->Sample();
  changed["name"] = "Renamed";
  this->platform_.Script("PUT", one, StatusReply(404, 5, what + " not found"));
  // Forgets the earlier reads, so that the GET count at the end covers this Apply alone. A second
  // GET would mean that the failed update read the child again.
  this->platform_.ClearRequests();
  auto updated = this->Apply(type, created.object, changed);
  ASSERT_EQ(updated.diagnostics.size(), 1u);
  EXPECT_EQ(updated.diagnostics[0].summary, "failed to update " + what + ": " + reported);
  EXPECT_EQ(this->Id(updated.object), this->Id(created.object));
  EXPECT_THAT(this->Sent("GET", this->Path(created.object)), ::testing::SizeIs(1))
      << "only the refresh before the plan";
}

}  // namespace
}  // namespace vpc_e2e
