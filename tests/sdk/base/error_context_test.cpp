/*
 * Checks that a wrapped error keeps its cause and typed details, and that cancellation and
 * deadlines reach derived contexts. The chain tests read the outcome at another link than the one
 * acted on, and the sleep test cancels from a second thread while the first one waits.
 */
#include <gtest/gtest.h>

#include <thread>

#include "sdk/base/context.h"
#include "sdk/base/error.h"

namespace {

struct HttpStatus {
  int code;
};

TEST(Error, WrapKeepsCauseAndDetails) {
  sdk::Error leaf = sdk::Error("connection refused").With(HttpStatus{503});
  sdk::Error outer = sdk::Error::Wrap("failed to create compute workload", leaf);
  EXPECT_EQ(outer.message(), "failed to create compute workload: connection refused");
  ASSERT_NE(outer.cause(), nullptr);
  EXPECT_EQ(outer.cause()->message(), "connection refused");
  ASSERT_NE(outer.Find<HttpStatus>(), nullptr);
  EXPECT_EQ(outer.Find<HttpStatus>()->code, 503);
  EXPECT_EQ(outer.Find<int>(), nullptr);
}

TEST(Context, CancelReachesChildrenNotParents) {
  sdk::Context root;
  sdk::Context child = root.WithCancel();
  sdk::Context grandchild = child.WithTimeout(std::chrono::hours(1));
  child.Cancel();
  EXPECT_FALSE(root.Done());
  EXPECT_TRUE(child.Done());
  ASSERT_TRUE(grandchild.Err().has_value());
  EXPECT_EQ(grandchild.Err()->message(), "context canceled");
}

TEST(Context, DeadlineIsEarliestAlongChain) {
  sdk::Context root;
  auto near = root.WithTimeout(std::chrono::milliseconds(1));
  auto far = near.WithTimeout(std::chrono::hours(1));
  // An hour cannot extend the parent's 1 ms, so the child reports the parent's deadline.
  EXPECT_EQ(far.Deadline(), near.Deadline());
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ASSERT_TRUE(far.Err().has_value());
  EXPECT_EQ(far.Err()->message(), "context deadline exceeded");
  EXPECT_TRUE(far.Err()->Find<sdk::ContextDoneDetail>()->deadline_exceeded);
}

TEST(Context, SleepWakesOnCancel) {
  sdk::Context ctx = sdk::Context().WithCancel();
  std::thread t([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ctx.Cancel();
  });
  auto start = sdk::Context::Clock::now();
  EXPECT_FALSE(ctx.SleepFor(std::chrono::seconds(30)));
  // Five seconds lies far above the 20 ms cancel and far below the 30 s sleep, so a slow machine
  // passes and a missed wake-up does not.
  EXPECT_LT(sdk::Context::Clock::now() - start, std::chrono::seconds(5));
  // Destroying a joinable std::thread ends the process, so the checks above are EXPECTs, which let
  // control get here.
  t.join();
}

}  // namespace
