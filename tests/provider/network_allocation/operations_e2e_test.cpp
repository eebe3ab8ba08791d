// Long-running operations through the plugin binary: every write is awaited until its operation is done,
// whether the platform answers each wait at once or holds it, and the host's Stop ends a wait promptly.
#include <fmt/format.h>

#include <chrono>
#include <future>
#include <thread>

#include "tests/provider/network_allocation/e2e_fixture.h"

namespace allocation_e2e {
namespace {

using ::testing::IsEmpty;
using ::testing::StartsWith;

// A platform that answers each wait at once, not done before the third: every write succeeds after three
// waits on its own operation, and leaves one object on the platform and in state.
TEST_F(AllocationE2E, WritesWhoseOperationsFinishAfterThreeWaitsSucceed) {
  operations_.SetWaitsUntilDone(3);
  for (const Kind& k : Kinds()) {
    SCOPED_TRACE(k.type);
    auto awaited = [&](size_t objects) {
      const std::string wait = "GET " + WaitPath(kStack, LastOperation());
      EXPECT_EQ(std::ranges::count(Trail(), wait), 3);
      EXPECT_EQ(Waits(), 3u);
      EXPECT_EQ(Stored(k.type), objects);
    };
    platform_.ClearRequests();
    auto created = Create(k.type, k.config);
    EXPECT_THAT(created.diagnostics, IsEmpty());
    EXPECT_EQ(Id(created.object), std::string(kStack) + "/edge");
    awaited(1);

    json renamed = k.config;
    renamed["name"] = "Renamed";
    platform_.ClearRequests();
    host_->ExpectTolerated(StatusAfresh());
    auto updated = Apply(k.type, created.object, renamed);
    EXPECT_EQ(updated.action, Action::Update);
    EXPECT_THAT(updated.diagnostics, IsEmpty());
    EXPECT_EQ(Text(updated.object, "name"), "Renamed");
    EXPECT_EQ(Text(updated.object, "version"), "2");
    awaited(1);

    platform_.ClearRequests();
    auto destroyed = host_->Destroy(k.type, updated.object);
    ASSERT_TRUE(destroyed) << destroyed.error().message();
    EXPECT_THAT(destroyed->diagnostics, IsEmpty());
    EXPECT_TRUE(destroyed->object.state.IsNull());
    awaited(0);
  }
}

// A platform that holds a wait until the operation is done: one wait, which asks the platform to hold it for
// less than the HTTP client's limit of 60 seconds.
TEST_F(AllocationE2E, AWaitThePlatformHoldsEndsWhenTheOperationIsDone) {
  operations_.SetDoneAfter(std::chrono::milliseconds(300));
  const Kind k = Kinds().front();
  platform_.ClearRequests();
  auto created = Create(k.type, k.config);
  EXPECT_THAT(created.diagnostics, IsEmpty());
  EXPECT_EQ(Stored(k.type), 1u);
  auto waits = platform_.Requests(WaitPath(kStack, LastOperation()));
  ASSERT_EQ(waits.size(), 1u);
  auto timeout = waits[0].Query()["timeout"];
  ASSERT_EQ(timeout.size(), 1u);
  ASSERT_TRUE(timeout[0].ends_with("s")) << timeout[0];
  const double seconds = std::stod(timeout[0]);
  EXPECT_GT(seconds, 0);
  EXPECT_LT(seconds, 60);
}

// The host's Stop while the platform holds a wait ends the step at once with the cancellation: the create
// was accepted, so the ID is kept.
TEST_F(AllocationE2E, StopDuringALongWaitEndsTheStepAndKeepsTheID) {
  operations_.SetDoneAfter(std::chrono::hours(1));
  const Kind k = Kinds().front();
  platform_.ClearRequests();
  host_->ExpectTolerated(CreatedAfresh(k.type, k.config));
  auto applying =
      std::async(std::launch::async, [&] { return Apply(k.type, Nothing(k.type, k.config), k.config); });
  // Stop once the wait is held.
  for (int i = 0; i < 500 && Waits() == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_EQ(Waits(), 1u);
  ASSERT_TRUE(
      testhost::Call(plugin_->provider(), &tfplugin5::Provider::Stub::Stop, tfplugin5::Stop::Request()));
  ASSERT_EQ(applying.wait_for(std::chrono::seconds(1)), std::future_status::ready);
  auto created = applying.get();
  ASSERT_EQ(created.diagnostics.size(), 1u);
  const std::string& message = created.diagnostics[0].summary;
  EXPECT_THAT(message, StartsWith(fmt::format("failed to wait for operation {}: ", LastOperation())));
  EXPECT_TRUE(message.ends_with("context canceled")) << message;
  EXPECT_EQ(Id(created.object), std::string(kStack) + "/edge");
}

}  // namespace
}  // namespace allocation_e2e
