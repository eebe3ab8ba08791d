// The wait on a long-running operation against a substitute for the operations group: it asks again while
// the answer says not done, pauses between answers that come back at once, and tells the passing of its
// deadline apart from a failed request and a cancellation.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <thread>

#include "provider/network_allocation/ipam_operation.h"

namespace {

using namespace provider;
using ipam_client::operations::WaitOperationOperation;
using ipam_client::operations::WaitOperationParams;
using ::testing::MatchesRegex;

// Answers each wait with what `answer` gives for the count of waits so far (from 1), and keeps the
// parameters it was sent.
class Operations : public ipam_client::operations::ClientService {
 public:
  using Answer = std::function<sdk::Result<ipam_models::V1Operation>(int n)>;
  explicit Operations(Answer answer) : answer_(std::move(answer)) {}

  sdk::Result<common_client::SuccessAnswer<WaitOperationOperation>> WaitOperation(
      std::optional<WaitOperationParams> params, common_client::AuthInfoWriter,
      const common_client::ClientOptions&) override {
    int n = 0;
    {
      std::lock_guard lock(mu_);
      sent_.push_back(*params);
      n = static_cast<int>(sent_.size());
    }
    auto payload = answer_(n);
    if (!payload) return sdk::Fail(payload.error());
    common_client::SuccessAnswer<WaitOperationOperation> ok;
    ok.Payload = std::move(*payload);
    return ok;
  }
  sdk::Result<common_client::SuccessAnswer<ipam_client::operations::DeleteOperationOperation>>
  DeleteOperation(std::optional<ipam_client::operations::DeleteOperationParams>,
                  common_client::AuthInfoWriter, const common_client::ClientOptions&) override {
    return sdk::Fail("not used");
  }
  sdk::Result<common_client::SuccessAnswer<ipam_client::operations::GetOperationOperation>> GetOperation(
      std::optional<ipam_client::operations::GetOperationParams>, common_client::AuthInfoWriter,
      const common_client::ClientOptions&) override {
    return sdk::Fail("not used");
  }
  void SetTransport(common_client::Transport) override {}

  std::vector<WaitOperationParams> sent() const {
    std::lock_guard lock(mu_);
    return sent_;
  }

 private:
  Answer answer_;
  mutable std::mutex mu_;
  std::vector<WaitOperationParams> sent_;
};

ipam_models::V1Operation Running() { return {}; }
ipam_models::V1Operation Done() {
  ipam_models::V1Operation op;
  op.Done = true;
  return op;
}

struct Fixture {
  explicit Fixture(Operations::Answer answer) : operations(std::make_shared<Operations>(std::move(answer))) {
    config.brenvossNetworking = std::make_shared<ipam_client::BrenvossNetworking>();
    config.brenvossNetworking->Operations = operations;
  }
  sdk::Result<ipam_models::V1Operation> Wait(const sdk::Context& ctx) {
    return waitForIPAMOperationToBeDone(ctx, "stacks/5ac0/operations/operation-9f3e", "5ac0", config);
  }
  std::shared_ptr<Operations> operations;
  Config config;
};

double Seconds(const std::optional<std::string>& query) {
  EXPECT_TRUE(query && query->ends_with("s"));
  return query ? std::stod(*query) : 0;
}

TEST(WaitForOperation, AsksAgainUntilDoneEachTimeAskingTheHoldOfTheTimeLeft) {
  Fixture f([](int n) { return n < 3 ? Running() : Done(); });
  auto done = f.Wait(sdk::Context().WithTimeout(std::chrono::seconds(20)));
  ASSERT_TRUE(done) << done.error().message();
  EXPECT_TRUE(done->Done);
  auto sent = f.operations->sent();
  ASSERT_EQ(sent.size(), 3u);
  for (const auto& params : sent) {
    EXPECT_EQ(params.OperationName, "operation-9f3e");
    EXPECT_EQ(params.StackID, "5ac0");
    EXPECT_GT(Seconds(params.Timeout), 19);
    EXPECT_LE(Seconds(params.Timeout), 20);
  }
  // Without a deadline of its own, the hold stays short of the HTTP client's limit.
  Fixture unbounded([](int) { return Done(); });
  ASSERT_TRUE(unbounded.Wait(sdk::Context()));
  EXPECT_EQ(unbounded.operations->sent().front().Timeout, "50s");
}

// Only the passing of the deadline is a time-out, after a number of waits that the pauses keep small.
TEST(WaitForOperation, TimesOutAtTheDeadlineAndSaysAfterHowLong) {
  Fixture f([](int) { return Running(); });
  auto waited = f.Wait(sdk::Context().WithTimeout(std::chrono::milliseconds(400)));
  ASSERT_FALSE(waited);
  EXPECT_THAT(waited.error().message(),
              MatchesRegex("timed out waiting for operation operation-9f3e to be done after [0-9]+ms"));
  const size_t waits = f.operations->sent().size();
  EXPECT_GE(waits, 2u);
  EXPECT_LE(waits, 6u);
}

TEST(WaitForOperation, AFailedRequestOrACancellationEndsTheWaitWithTheCause) {
  Fixture failing([](int n) -> sdk::Result<ipam_models::V1Operation> {
    if (n == 1) return Running();
    return sdk::Fail("connection refused");
  });
  auto failed = failing.Wait(sdk::Context().WithTimeout(std::chrono::seconds(20)));
  ASSERT_FALSE(failed);
  EXPECT_EQ(failed.error().message(), "failed to wait for operation operation-9f3e: connection refused");
  EXPECT_EQ(failing.operations->sent().size(), 2u);

  sdk::Context ctx = sdk::Context().WithCancel();
  Fixture cancelled([ctx](int n) {
    if (n == 2) ctx.Cancel();
    return Running();
  });
  auto ended = cancelled.Wait(ctx);
  ASSERT_FALSE(ended);
  EXPECT_EQ(ended.error().message(), "failed to wait for operation operation-9f3e: context canceled");
  EXPECT_EQ(cancelled.operations->sent().size(), 2u);
}

}  // namespace
