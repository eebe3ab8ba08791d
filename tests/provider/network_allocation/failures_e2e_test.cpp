// Failures of allocations and claims through the plugin binary: each is one error diagnostic with its text;
// a failed wait after the platform accepted a create keeps the ID, so that the host knows the object, while
// an operation that is done with an error made nothing, and nothing is recorded.
#include <fmt/format.h>

#include "tests/provider/network_allocation/e2e_fixture.h"

namespace allocation_e2e {
namespace {

using ::testing::IsEmpty;

// The status of the failed operation as the provider's message carries it, compared character by
// character. Its code and message must agree with the FailNext(9, "no room") calls below.
const std::string kNoRoom = R"({"code":9,"details":[],"message":"no room"})";

// A failed wait call ends the wait at once: one wait request, no retry.
TEST_F(AllocationE2E, AFailedCreateIsOneDiagnosticAndKeepsTheIDOfWhatThePlatformMade) {
  struct Case {
    const char* name;
    std::function<void(const Kind&)> arrange;
    // A function rather than a text, because the operation's name is known only once the create
    // has run.
    std::function<std::string(const Kind&, const std::string& operation)> message;
    // Also decides whether the last operation's name is looked up: with a blank name the provider
    // gives up before its first wait.
    bool waited;
    bool made;  // the platform made the object, so the host records it
  };
  const Case cases[] = {
      {"blank operation name",
       [&](const Kind& k) {
         platform_.Script("POST", k.collection, fake::Reply::Json(200, R"({"done":true})"));
       },
       [](const Kind&, const std::string&) { return std::string("received blank operation name"); }, false,
       true},
      {"404 from the wait",
       [&](const Kind&) {
         // Scripted on the wait route as a whole, since no operation name exists yet when the case
         // is arranged.
         platform_.Script("GET", std::string(fake::OperationsAPI::kWait),
                          fake::Reply::Json(404, fake::Platform::StatusBody(5, "no such operation")));
       },
       [](const Kind&, const std::string& op) {
         // The doubled braces are fmt's escape: the expected text ends in a literal "{}" after
         // "(status 404): ".
         return fmt::format(
             "failed to wait for operation {}: response status code does not match any response "
             "statuses defined for this endpoint in the swagger spec (status 404): {{}}",
             op);
       },
       true, true},
      {"created but not found when read back",
       [&](const Kind& k) {
         // The wait itself succeeds here, so the one wait is still counted; the failure comes from
         // the read that follows it.
         platform_.Script("GET", k.object, fake::Reply::Json(404, fake::Platform::StatusBody(5, "not yet")));
       },
       [](const Kind& k, const std::string&) {
         return fmt::format(
             "the {} was created but could not be read back: a 404 error was returned from "
             "Corvellan: \"not yet\"",
             k.what);
       },
       true, true},
      {"done with an error", [&](const Kind&) { operations_.FailNext(9, "no room"); },
       [](const Kind& k, const std::string&) {
         return fmt::format("{} operation failed: {}", k.what, kNoRoom);
       },
       true, false},
  };
  for (const Kind& k : Kinds()) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(k.type) + ": " + c.name);
      // The first wait already answers done, so a case that gets as far as waiting makes exactly
      // one wait request.
      operations_.SetWaitsUntilDone(1);
      json config = k.config;
      // The index of the case makes the slug, "edge-0" to "edge-3", so that no case meets the
      // object an earlier one left behind.
      config["slug"] = std::string("edge-") + std::to_string(&c - cases);
      c.arrange(k);
      // Drops the requests of earlier cases, so that Waits() counts this create alone. The replies
      // just scripted have to outlast it.
      platform_.ClearRequests();
      host_->ExpectTolerated(CreatedAfresh(k.type, config));
      auto created = Apply(k.type, Nothing(k.type, config), config);
      const std::string operation = c.waited ? LastOperation() : std::string();
      ASSERT_EQ(created.diagnostics.size(), 1u);
      EXPECT_EQ(created.diagnostics[0].summary, c.message(k, operation));
      EXPECT_EQ(Waits(), c.waited ? 1u : 0u);
      if (!c.made) {
        // Nothing on the platform and nothing stored, so the run's destroy has nothing to delete.
        const std::string slug = config["slug"];
        // Going through std::string compares the characters; two plain char pointers would be
        // compared by address.
        EXPECT_FALSE(k.type == std::string(kAllocation) ? allocations_.Allocation(kStack, slug)
                                                        : allocations_.Claim(kStack, slug));
        // Both sides are checked: the state the host keeps and the object the plugin answered.
        EXPECT_TRUE(created.object.state.IsNull());
        EXPECT_TRUE(created.answered.IsNull());
        continue;
      }
      ASSERT_FALSE(created.object.state.IsNull());
      // The ID is the stack and the slug joined by a slash, so it can be kept even where no
      // operation name or read answer came back.
      EXPECT_EQ(Id(created.object), std::string(kStack) + "/" + config["slug"].get<std::string>());
    }
  }
}

// Four failures in a row on one object: a failed update operation, a refused PATCH, a failed
// delete operation, a refused DELETE. Each step starts again from the state the create gave, which
// works only because no failure before it removed the object.
TEST_F(AllocationE2E, AnUpdateOrDeleteWhoseOperationFailsIsOneDiagnosticAndKeepsTheObject) {
  for (const Kind& k : Kinds()) {
    SCOPED_TRACE(k.type);
    auto created = Create(k.type, k.config);
    json changed = k.config;
    changed["name"] = "Renamed";
    // Armed after the create, so that the failure falls on the update's operation.
    operations_.FailNext(9, "no room");
    host_->ExpectTolerated(StatusAfresh());
    auto updated = Apply(k.type, created.object, changed);
    ASSERT_EQ(updated.diagnostics.size(), 1u);
    EXPECT_EQ(updated.diagnostics[0].summary, fmt::format("{} update operation failed: {}", k.what, kNoRoom));
    EXPECT_EQ(Id(updated.object), Id(created.object));

    // The state keeps the old name, not the "Renamed" that was sent; recording the new one would
    // hide from the next plan that the change is still to be made.
    EXPECT_EQ(Text(updated.object, "name"), "Edge");

    // An update the platform answers with 404 is a failure that keeps the object; the next refresh drops it.
    platform_.Script("PATCH", k.object, fake::Reply::Json(404, fake::Platform::StatusBody(5, "not here")));
    host_->ExpectTolerated(StatusAfresh());
    // Applied from the created object, whose name is still "Edge", so there is a difference to
    // send and the PATCH goes out again.
    auto gone = Apply(k.type, created.object, changed);
    ASSERT_EQ(gone.diagnostics.size(), 1u);
    EXPECT_EQ(
        gone.diagnostics[0].summary,
        fmt::format("failed to update {}: a 404 error was returned from Corvellan: \"not here\"", k.what));
    // The plugin answers the object with its ID, rather than no object (which the host would also keep).
    ASSERT_FALSE(gone.answered.IsNull());
    EXPECT_EQ(At(gone.answered, "id").AsString(), Id(created.object));
    EXPECT_EQ(Id(gone.object), Id(created.object));

    operations_.FailNext(9, "no room");
    auto deleted = host_->Destroy(k.type, created.object);
    // The call itself succeeds and the failure travels in its diagnostics, unlike the refresh in
    // the next test, which returns the failure as its error.
    ASSERT_TRUE(deleted) << deleted.error().message();
    ASSERT_EQ(deleted->diagnostics.size(), 1u);
    EXPECT_EQ(deleted->diagnostics[0].summary,
              fmt::format("{} delete operation failed: {}", k.what, kNoRoom));
    // With its state kept, the object can be destroyed again, as the next step does.
    EXPECT_FALSE(deleted->object.state.IsNull());

    // A delete the platform answers with 404 is a failure too.
    platform_.Script("DELETE", k.object, fake::Reply::Json(404, fake::Platform::StatusBody(5, "not here")));
    auto missing = host_->Destroy(k.type, created.object);
    ASSERT_TRUE(missing) << missing.error().message();
    ASSERT_EQ(missing->diagnostics.size(), 1u);
    EXPECT_EQ(
        missing->diagnostics[0].summary,
        fmt::format("failed to delete {}: a 404 error was returned from Corvellan: \"not here\"", k.what));
  }
}

TEST_F(AllocationE2E, AReadAnswerWithoutTheObjectItsMetadataOrItsSpecIsOneDiagnostic) {
  for (const Kind& k : Kinds()) {
    auto created = Create(k.type, k.config);
    // Two spellings of one kind: the key that wraps the object in the answer's JSON, and the words
    // the error text uses for it.
    const std::string envelope = k.type == std::string(kAllocation) ? "allocation" : "allocationClaim";
    const std::string record = k.type == std::string(kAllocation) ? "allocation" : "allocation claim";
    // Each answer lacks one thing more than the check before it asks for. For an allocation they
    // are {}, {"allocation":{"spec":{}}} and {"allocation":{"metadata":{}}}; an empty metadata or
    // spec counts as present, so the last one fails on the spec alone.
    const std::pair<json, std::string> cases[] = {
        {json::object(), "the answer holds no " + record},
        {{{envelope, {{"spec", json::object()}}}}, "the " + record + " holds no metadata"},
        {{{envelope, {{"metadata", json::object()}}}}, "the " + record + " holds no spec"},
    };
    for (const auto& [answer, text] : cases) {
      SCOPED_TRACE(std::string(k.type) + ": " + answer.dump());
      // The status is 200, so the refusal comes from the provider's look at the body and not from
      // the HTTP answer.
      platform_.Script("GET", k.object, fake::Reply::Json(200, answer.dump()));
      auto refreshed = host_->Refresh(k.type, created.object);
      ASSERT_FALSE(refreshed);
      EXPECT_EQ(refreshed.error().message(),
                fmt::format("ReadResource: failed to read {}: {}", k.what, text));
    }
    const std::string boom = R"(a 500 error was returned from Corvellan: "boom")";
    platform_.Script("GET", k.object, fake::Reply::Json(500, fake::Platform::StatusBody(13, "boom")));
    auto failed = host_->Refresh(k.type, created.object);
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error().message(), fmt::format("ReadResource: failed to read {}: {}", k.what, boom));
    platform_.Script("POST", k.collection, fake::Reply::Json(500, fake::Platform::StatusBody(13, "boom")));
    json other = k.config;
    // The object with the configured slug still exists from the create above, so the refused
    // create uses a slug of its own.
    other["slug"] = "other";
    host_->ExpectTolerated(CreatedAfresh(k.type, other));
    auto refused = Apply(k.type, Nothing(k.type, other), other);
    ASSERT_EQ(refused.diagnostics.size(), 1u);
    EXPECT_EQ(refused.diagnostics[0].summary, fmt::format("failed to create {}: {}", k.what, boom));
    // The platform refused the POST itself, so there is no accepted object whose ID would have to
    // be kept.
    EXPECT_TRUE(refused.object.state.IsNull());
  }
}

}  // namespace
}  // namespace allocation_e2e
