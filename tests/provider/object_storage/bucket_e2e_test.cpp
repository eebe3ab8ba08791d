// corvellan_object_storage_bucket from the host to the fake platform and back: the plugin binary driven
// through the real protocol by the test host, as a host run drives it, every answer judged by the host's
// checks. The fake platform assigns IDs, endpoint URLs and timestamps and makes every new bucket private.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/support/hostrun/resource_e2e.h"
#include "tests/support/platform/json_api.h"
#include "tests/support/platform_storage/storage_api.h"

namespace {

using hostrun::Action;
using nlohmann::json;
using sdk::cty::Value;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Drives the bucket resource through its operations and compares the exact sequence of storage
// requests with the resulting state and with the bucket the fake platform holds. Sequences matter
// because a new bucket starts out private: a public one needs a second request after the create,
// and a failure between the two must still leave the bucket in state. Failures are scripted by
// method and route, and a scripted reply serves one request unless a count is given. Tests clear
// the request log right before a step whose calls they list, since the comparison is exact.
constexpr const char* kType = "corvellan_object_storage_bucket";
constexpr const char* kStack = "stack-e2e";
const std::string kBuckets(fake::StorageAPI::kBuckets);
const std::string kBucket(fake::StorageAPI::kBucket);
// The log entry of a create, in the form Calls() produces. It spells out the stack, so it has to
// change together with kStack.
const std::string kCreate = "POST /storage/v1/stacks/stack-e2e/buckets";

// Without a visibility the key is left out altogether, which is a different input from an explicit
// "PRIVATE": the provider then has to supply its default.
json Bucket(std::optional<std::string> visibility = std::nullopt, std::string label = "logs") {
  json config = {{"label", std::move(label)}, {"region", "eu-west"}};
  if (visibility) config["visibility"] = *visibility;
  return config;
}

// Adds the fake storage API to the common resource fixture, along with views of the request log
// narrowed to storage calls.
class BucketE2E : public hostrun::ResourceE2E {
 protected:
  // The platform is inherited and therefore already exists when api_ is constructed on it.
  BucketE2E() : ResourceE2E(kStack), api_(platform_) {}

  // The storage API requests since the last ClearRequests, as "<method> <path>[?query]".
  std::vector<std::string> Calls() {
    std::vector<std::string> out;
    for (const auto& r : platform_.Requests()) {
      // Requests outside the storage API are passed over, so that they cannot upset the exact
      // sequences the tests compare.
      if (!r.path.starts_with("/storage/")) continue;
      // A query string becomes part of the entry, so an unexpected parameter makes a comparison
      // fail. The delete test depends on this: a plain "DELETE <path>" matches just when nothing
      // was appended.
      out.push_back(r.method + " " + r.path + (r.query.empty() ? "" : "?" + r.query));
    }
    return out;
  }
  // Parsed bodies of one method, in the order sent. Parsing throws on an empty body, so this suits
  // methods that carry one, here POST and PUT.
  std::vector<json> Bodies(std::string_view method) {
    std::vector<json> out;
    for (const auto& r : platform_.Requests()) {
      if (r.method == method && r.path.starts_with("/storage/")) out.push_back(json::parse(r.body));
    }
    return out;
  }
  static std::string Path(const std::string& id) { return fake::StorageAPI::BucketPath(kStack, id); }

  fake::StorageAPI api_;
};

TEST_F(BucketE2E, TheHostSeesFourTextAttributesBesidesTheID) {
  const auto& block = **host_->schema().Resource(kType);
  std::vector<std::string> seen;
  for (const auto& a : block.attributes) {
    EXPECT_EQ(a.type, sdk::cty::Type::String()) << a.name;
    EXPECT_FALSE(a.sensitive) << a.name;
    // Condenses name and flags into one text, such as "label required", so a changed flag shows up
    // in the comparison as readily as a missing attribute.
    seen.push_back(a.name + (a.required ? " required" : "") + (a.optional ? " optional" : "") +
                   (a.computed ? " computed" : ""));
  }
  // A default is planned by the provider, so the host must take the attribute as computed too.
  EXPECT_THAT(seen, ElementsAre("endpoint_url computed", "id optional computed", "label required",
                                "region required", "visibility optional computed"));
  EXPECT_THAT(block.block_types, IsEmpty());
}

TEST_F(BucketE2E, APrivateBucketIsCreatedByOnePostAndOneReadAsThePlatformHoldsIt) {
  // Leaving the visibility out and naming the default must lead to the same requests and the same
  // state.
  for (const auto& visibility : {std::optional<std::string>(), std::optional<std::string>("PRIVATE")}) {
    SCOPED_TRACE(visibility.value_or("visibility left out"));
    // The bucket of the first round is still on the platform in the second, so the label tells the
    // two apart.
    const json config = Bucket(visibility, visibility ? "explicit" : "default");
    platform_.ClearRequests();
    auto created = Create(kType, config);
    ASSERT_FALSE(created.object.state.IsNull());
    const std::string id = Id(created.object);
    // No PUT appears even when PRIVATE is configured, because the new bucket already is private.
    // The GET fills state with what the platform added.
    EXPECT_THAT(Calls(), ElementsAre(kCreate, "GET " + Path(id)));
    // The create body holds the label and the region, never a visibility.
    EXPECT_THAT(Bodies("POST"), ElementsAre(json{{"label", config["label"]}, {"region", "eu-west"}}));

    auto stored = api_.Bucket(kStack, id);
    ASSERT_TRUE(stored);
    EXPECT_EQ(id, (*stored)["id"]);
    EXPECT_EQ(Text(created.object, "endpoint_url"), (*stored)["endpointUrl"]);
    EXPECT_EQ(Text(created.object, "endpoint_url"),
              fmt::format("https://{}.eu-west.storage.corvellan.test", id));
    EXPECT_EQ(Text(created.object, "label"), config["label"]);
    EXPECT_EQ(Text(created.object, "region"), "eu-west");
    // Holds for the round without a configured visibility as well: the default ends up in state as
    // a real value.
    EXPECT_EQ(Text(created.object, "visibility"), "PRIVATE");
    EXPECT_EQ((*stored)["visibility"], "PRIVATE");

    // A plan right after the create must find nothing to do, otherwise the default or the endpoint
    // would show as a change on every run.
    EXPECT_EQ(PlanAction(kType, created.object, config), Action::NoOp);
  }
}

TEST_F(BucketE2E, APublicBucketIsMadePublicByASecondRequest) {
  platform_.ClearRequests();
  auto created = Create(kType, Bucket("PUBLIC"));
  const std::string id = Id(created.object);
  // The PUT has to come before the GET; a read made first would put PRIVATE in state, against the
  // planned PUBLIC.
  EXPECT_THAT(Calls(), ElementsAre(kCreate, "PUT " + Path(id), "GET " + Path(id)));
  EXPECT_THAT(Bodies("PUT"), ElementsAre(json{{"visibility", "PUBLIC"}}));
  // Even for a public bucket the create body leaves the visibility out; it travels in the PUT
  // alone.
  EXPECT_THAT(Bodies("POST"), ElementsAre(json{{"label", "logs"}, {"region", "eu-west"}}));
  EXPECT_EQ(api_.Bucket(kStack, id)->at("visibility"), "PUBLIC");
  EXPECT_EQ(Text(created.object, "visibility"), "PUBLIC");
  EXPECT_EQ(PlanAction(kType, created.object, Bucket("PUBLIC")), Action::NoOp);
}

TEST_F(BucketE2E, VisibilityChangesInPlaceAndLabelOrRegionReplaceTheBucket) {
  auto created = Create(kType, Bucket());
  const std::string id = Id(created.object);

  platform_.ClearRequests();
  auto made_public = Apply(kType, created.object, Bucket("PUBLIC"));
  EXPECT_EQ(made_public.action, Action::Update);
  EXPECT_THAT(made_public.diagnostics, IsEmpty());
  // The first GET is the refresh before the plan, the second the read back after the change.
  EXPECT_THAT(Calls(), ElementsAre("GET " + Path(id), "PUT " + Path(id), "GET " + Path(id)));
  EXPECT_THAT(Bodies("PUT"), ElementsAre(json{{"visibility", "PUBLIC"}}));
  // The same ID shows that the bucket was changed in place and not replaced.
  EXPECT_EQ(Id(made_public.object), id);
  EXPECT_EQ(Text(made_public.object, "visibility"), "PUBLIC");
  EXPECT_EQ(PlanAction(kType, made_public.object, Bucket("PUBLIC")), Action::NoOp);

  // Leaving visibility out goes back to the default.
  auto made_private = Apply(kType, made_public.object, Bucket());
  // The default is planned as a value, so dropping PUBLIC from the configuration is a change to
  // PRIVATE. If the attribute were merely computed, the old PUBLIC would be kept and nothing would
  // be planned.
  EXPECT_EQ(made_private.action, Action::Update);
  EXPECT_EQ(api_.Bucket(kStack, id)->at("visibility"), "PRIVATE");
  EXPECT_EQ(PlanAction(kType, made_private.object, Bucket()), Action::NoOp);

  // These rounds just plan and apply nothing, so the private bucket is still there for the
  // replacement that follows.
  for (const char* key : {"label", "region"}) {
    SCOPED_TRACE(key);
    json changed = Bucket();
    changed[key] = "other";
    auto plan = host_->Plan(kType, made_private.object, Config(kType, changed));
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->action, Action::Replace);
    EXPECT_THAT(plan->replace_paths, ElementsAre(sdk::cty::Path().Attribute(key)));
  }
  json relabelled = Bucket(std::nullopt, "archive");
  platform_.ClearRequests();
  auto replaced = Apply(kType, made_private.object, relabelled);
  EXPECT_EQ(replaced.action, Action::Replace);
  EXPECT_THAT(replaced.diagnostics, IsEmpty());
  const std::string new_id = Id(replaced.object);
  EXPECT_NE(new_id, id);
  // One ID is left, so the replaced bucket is gone from the platform.
  EXPECT_THAT(api_.IDs(kStack), ElementsAre(new_id));
  // Refresh, delete, create, read back: the old bucket is removed before the new one is made. The
  // new one is private, so no PUT follows the create.
  EXPECT_THAT(Calls(), ElementsAre("GET " + Path(id), "DELETE " + Path(id), kCreate, "GET " + Path(new_id)));
  EXPECT_EQ(Text(replaced.object, "label"), "archive");
  EXPECT_EQ(PlanAction(kType, replaced.object, relabelled), Action::NoOp);
}

TEST_F(BucketE2E, AVisibilityOtherThanTheTwoWordsIsRefusedBeforeAnyRequest) {
  platform_.ClearRequests();
  // Both words differ from the accepted ones just by case, so the comparison must be exact and
  // must not quietly convert the value.
  for (const char* bad : {"private", "Public"}) {
    EXPECT_THAT(
        Validate(kType, Bucket(bad)),
        ElementsAre(fmt::format("error: \"visibility\" must be either PRIVATE or PUBLIC got \"{}\"", bad)));
  }
  // The accepted word and the absent attribute pass, which shows that the check leaves an unset
  // visibility alone.
  EXPECT_THAT(Validate(kType, Bucket("PUBLIC")), IsEmpty());
  EXPECT_THAT(Validate(kType, Bucket()), IsEmpty());
  EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(BucketE2E, DeleteNeverForcesAndA404IsAFailureThatKeepsTheBucket) {
  auto created = Create(kType, Bucket());
  const std::string id = Id(created.object);

  // The bucket still exists and just the DELETE answers 404, so the refresh before it does not
  // drop the bucket first. The 404 must be reported and not counted as a finished delete.
  platform_.Script("DELETE", kBucket, fake::StatusReply(404, 5, "bucket not found"));
  auto missing = host_->Destroy(kType, created.object);
  ASSERT_TRUE(missing) << missing.error().message();
  EXPECT_EQ(
      OnlyError(missing->diagnostics),
      R"(failed to delete object storage bucket: a 404 error was returned from Corvellan: "bucket not found")");
  // The failed delete leaves the bucket in state, so it can be tried again, as the next steps do.
  EXPECT_EQ(Id(missing->object), id);

  // A bucket that holds objects is not deleted: the platform is never told to force it.
  api_.SetObjects(kStack, id, 3);
  // The scripted reply is used up, so this refusal comes from the fake itself, which counts the 3
  // objects.
  auto full = host_->Destroy(kType, created.object);
  ASSERT_TRUE(full);
  EXPECT_EQ(OnlyError(full->diagnostics),
            fmt::format(R"(failed to delete object storage bucket: a 400 error was returned from Corvellan: )"
                        R"("bucket {} holds 3 objects")",
                        id));
  EXPECT_EQ(Id(full->object), id);

  api_.SetObjects(kStack, id, 0);
  platform_.ClearRequests();
  auto destroyed = host_->Destroy(kType, created.object);
  ASSERT_TRUE(destroyed) << destroyed.error().message();
  EXPECT_THAT(destroyed->diagnostics, IsEmpty());
  EXPECT_TRUE(destroyed->object.state.IsNull());
  // The entry for the DELETE carries no query, so the successful delete of an emptied bucket goes
  // out without extra parameters too.
  EXPECT_THAT(Calls(), ElementsAre("GET " + Path(id), "DELETE " + Path(id)));
  EXPECT_THAT(api_.IDs(kStack), IsEmpty());
}

TEST_F(BucketE2E, ImportByIdReadsTheBucketAndTheNextPlanIsEmpty) {
  // Puts a bucket on the platform without going through the provider, so no earlier state or
  // configuration can supply the values checked below.
  const std::string id =
      api_.Seed(kStack, {{"label", "media"}, {"region", "us-east"}, {"visibility", "PUBLIC"}});
  auto imported = host_->Import(kType, id);
  ASSERT_TRUE(imported) << imported.error().message();
  EXPECT_THAT(imported->diagnostics, IsEmpty());
  EXPECT_EQ(Id(imported->object), id);
  EXPECT_EQ(Text(imported->object, "label"), "media");
  EXPECT_EQ(Text(imported->object, "region"), "us-east");
  EXPECT_EQ(Text(imported->object, "visibility"), "PUBLIC");
  EXPECT_EQ(Text(imported->object, "endpoint_url"), api_.Bucket(kStack, id)->at("endpointUrl"));
  // Repeats the seeded values. An import that missed one of them would make this plan an update or
  // a replacement.
  json matching = {{"label", "media"}, {"region", "us-east"}, {"visibility", "PUBLIC"}};
  EXPECT_EQ(PlanAction(kType, imported->object, matching), Action::NoOp);

  // A bucket the platform does not know imports nothing, and the user is told so.
  auto missing = host_->Import(kType, "bkt-none");
  // Here the import call itself fails, because the read found no object. In the next case the call
  // returns normally and the failure arrives as a diagnostic, so the two are checked differently.
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().message(), "cannot import a non-existent remote object");

  platform_.Script("GET", kBucket, fake::StatusReply(500, 13, "boom"));
  auto failed = host_->Import(kType, id);
  ASSERT_TRUE(failed) << failed.error().message();
  // The text names the failed read twice, since the import puts its own prefix in front of the
  // message of the read.
  EXPECT_EQ(OnlyError(failed->diagnostics),
            R"(failed to read storage bucket: failed to read object storage bucket: )"
            R"(a 500 error was returned from Corvellan: "boom")");
}

TEST_F(BucketE2E, ABucketGoneOutsideTheHostLeavesStateAndIsPlannedAgain) {
  auto created = Create(kType, Bucket());
  ASSERT_TRUE(api_.Remove(kStack, Id(created.object)));
  auto refreshed = host_->Refresh(kType, created.object);
  ASSERT_TRUE(refreshed) << refreshed.error().message();
  EXPECT_TRUE(refreshed->state.IsNull());
  // The old state is passed in on purpose: the refresh within the plan finds the bucket missing,
  // and the plan turns into a create.
  EXPECT_EQ(PlanAction(kType, created.object, Bucket()), Action::Create);
}

// What the platform answers in place of a bucket: nothing, or a bucket without a visibility (absent or the
// empty text) or an endpoint.
TEST_F(BucketE2E, AnswersThatLackWhatTheStepsNeedAreErrorsAndAMissingVisibilityIsPrivate) {
  auto created = Create(kType, Bucket());
  const std::string id = Id(created.object);

  // An answer without a bucket is not the same as a 404. Treating it as gone would drop an
  // existing bucket from state.
  platform_.Script("GET", kBucket, fake::Reply::Json(200, "{}"));
  auto empty = host_->Refresh(kType, created.object);
  ASSERT_FALSE(empty);
  EXPECT_EQ(empty.error().message(),
            "ReadResource: failed to read object storage bucket: the answer holds no bucket");

  // Has neither a visibility nor an endpoint; the second variant adds the visibility as empty
  // text, which must be read like an absent one.
  const json bare = {{"id", id}, {"label", "logs"}, {"region", "eu-west"}};
  json empty_text = bare;
  empty_text["visibility"] = "";
  for (const json& bucket : {bare, empty_text}) {
    SCOPED_TRACE(bucket.dump());
    // The reply is needed twice: once for the refresh below and once for the refresh inside the
    // plan. With a count of one the plan would read the complete bucket and no longer test the
    // bare answer.
    platform_.Script("GET", kBucket, fake::Reply::Json(200, json{{"bucket", bucket}}.dump()), 2);
    auto without = host_->Refresh(kType, created.object);
    ASSERT_TRUE(without) << without.error().message();
    EXPECT_EQ(Text(*without, "visibility"), "PRIVATE");
    EXPECT_EQ(Text(*without, "endpoint_url"), "");
    auto plan = host_->Plan(kType, *without, Config(kType, Bucket()));
    ASSERT_TRUE(plan);
    // The missing visibility reads as PRIVATE, which equals the default planned for a
    // configuration without one, so nothing changes.
    EXPECT_EQ(plan->action, Action::NoOp);
  }

  // The answer does hold a bucket, just not its ID, so the check must look for the ID and not stop
  // at the surrounding object.
  platform_.Script("POST", kBuckets, fake::Reply::Json(200, R"({"bucket":{"label":"x"}})"));
  auto no_id = Apply(kType, Nothing(kType), Bucket(std::nullopt, "second"));
  EXPECT_EQ(OnlyError(no_id.diagnostics),
            "failed to create object storage bucket: the answer holds no bucket ID");
  EXPECT_TRUE(no_id.object.state.IsNull());
}

TEST_F(BucketE2E, ABucketCreatedButNotFoundByTheNextRequestIsAnErrorThatKeepsIt) {
  // The create itself goes through to the fake; the 404 meets the PUT that should make the bucket
  // public.
  platform_.Script("PUT", kBucket, fake::StatusReply(404, 5, "bucket not yet ready"));
  auto unset = Apply(kType, Nothing(kType), Bucket("PUBLIC", "first"));
  EXPECT_EQ(OnlyError(unset.diagnostics),
            R"(the object storage bucket was created but could not be updated: )"
            R"(a 404 error was returned from Corvellan: "bucket not yet ready")");
  // The bucket exists on the platform by now. Losing it from state would leave it behind, and the
  // next run would create another.
  ASSERT_FALSE(unset.object.state.IsNull());
  EXPECT_EQ(Id(unset.object), api_.IDs(kStack).at(0));

  // With no visibility configured there is no PUT, so the first request after the create is the
  // read back, and that is the one to fail.
  platform_.Script("GET", kBucket, fake::StatusReply(404, 5, "bucket not yet ready"));
  auto unread = Apply(kType, Nothing(kType), Bucket(std::nullopt, "second"));
  EXPECT_EQ(OnlyError(unread.diagnostics),
            R"(the object storage bucket was created but could not be read back: )"
            R"(a 404 error was returned from Corvellan: "bucket not yet ready")");
  ASSERT_FALSE(unread.object.state.IsNull());
  // The bucket from the first half is still on the platform at position 0, so this one is at
  // position 1.
  EXPECT_EQ(Id(unread.object), api_.IDs(kStack).at(1));
}

TEST_F(BucketE2E, EachFailureReachesTheHostAsOneDiagnosticWithItsText) {
  const std::string kBoom = R"(a 500 error was returned from Corvellan: "boom")";
  const fake::Reply boom = fake::StatusReply(500, 13, "boom");

  platform_.Script("POST", kBuckets, boom);
  auto create = Apply(kType, Nothing(kType), Bucket());
  EXPECT_EQ(OnlyError(create.diagnostics), "failed to create object storage bucket: " + kBoom);
  EXPECT_TRUE(create.object.state.IsNull());
  // The scripted reply took the place of the create, so nothing was stored.
  EXPECT_THAT(api_.IDs(kStack), IsEmpty());

  // The 500 is used up and this create succeeds. The failures below leave the bucket on the
  // platform, so one object serves them all.
  auto created = Create(kType, Bucket());
  platform_.Script("PUT", kBucket, boom);
  auto update = Apply(kType, created.object, Bucket("PUBLIC"));
  EXPECT_EQ(OnlyError(update.diagnostics), "failed to update object storage bucket: " + kBoom);

  // A server fault and a rejected token must both end as errors: neither says that the bucket is
  // gone. The second text is wrapped in std::string because the elements of this list must have
  // one common pair type.
  for (const auto& [reply, text] :
       {std::pair{boom, kBoom},
        std::pair{fake::StatusReply(401, 16, "token expired"),
                  std::string(R"(a 401 error was returned from Corvellan: "token expired")")}}) {
    platform_.Script("GET", kBucket, reply);
    auto read = host_->Refresh(kType, created.object);
    ASSERT_FALSE(read);
    // A failed refresh is an error of the call itself, hence the ReadResource prefix; the write
    // failures arrive as diagnostics without it.
    EXPECT_EQ(read.error().message(), "ReadResource: failed to read object storage bucket: " + text);
  }

  platform_.Script("DELETE", kBucket, boom);
  auto destroy = host_->Destroy(kType, created.object);
  ASSERT_TRUE(destroy);
  EXPECT_EQ(OnlyError(destroy->diagnostics), "failed to delete object storage bucket: " + kBoom);
}

// A bucket in state that a write cannot find is a failure, not a bucket dropped from state: the host refuses
// an update that answers no object. The host keeps the bucket until a read finds it gone.
TEST_F(BucketE2E, AnUpdateThatFindsNoBucketIsAFailureThatKeepsIt) {
  auto created = Create(kType, Bucket());
  const std::string id = Id(created.object);
  // The bucket stays in the store so that the refresh finds it and an update is planned; the 404
  // then meets the PUT.
  platform_.Script("PUT", kBucket, fake::StatusReply(404, 5, "bucket not found"));
  platform_.ClearRequests();
  auto update = Apply(kType, created.object, Bucket("PUBLIC"));
  EXPECT_EQ(OnlyError(update.diagnostics),
            R"(failed to update object storage bucket: a 404 error was returned from Corvellan: )"
            R"("bucket not found")");
  EXPECT_EQ(Id(update.object), id);
  // No second GET: after a refused PUT nothing is read back.
  EXPECT_THAT(Calls(), ElementsAre("GET " + Path(id), "PUT " + Path(id)));

  // The platform takes the visibility, but the bucket is gone by the read that follows.
  platform_.Route("PUT", std::string(kBucket), [this, id](const fake::Request&) {
    const json bucket = {{"bucket", api_.Bucket(kStack, id).value_or(json::object())}};
    api_.Remove(kStack, id);
    return fake::Reply::Json(200, bucket.dump());
  });
  platform_.ClearRequests();
  // The earlier PUT was refused, so the bucket is still private and the same change is planned
  // again from the same state.
  auto unread = Apply(kType, created.object, Bucket("PUBLIC"));
  EXPECT_EQ(
      OnlyError(unread.diagnostics),
      fmt::format(R"(the object storage bucket was updated but could not be read back: a 404 error was )"
                  R"(returned from Corvellan: "bucket {} not found")",
                  id));
  // The write succeeded and the read back did not, yet the bucket stays in state under its ID;
  // dropping it is left to a later refresh.
  EXPECT_EQ(Id(unread.object), id);
  // One request more than in the refused case: the accepted PUT is followed by the read that meets
  // the 404.
  EXPECT_THAT(Calls(), ElementsAre("GET " + Path(id), "PUT " + Path(id), "GET " + Path(id)));
}

}  // namespace
