#include "provider/object_storage/resource_corvellan_object_storage_bucket.h"

#include <fmt/format.h>

#include <cctype>
#include <string>
#include <string_view>
#include <utility>

#include "provider/common/resource_steps.h"
#include "provider/validation.h"

namespace provider {

using sdk::schema::Diagnostics;
using sdk::schema::ResourceData;
using sdk::schema::Schema;
using namespace storage_client::buckets;
using storage_models::StorageBucket;
using storage_models::StorageBucketVisibility;

namespace {

// The two visibilities; PRIVATE is the one the platform gives a bucket that was never given one.
constexpr char kPrivate[] = "PRIVATE";
constexpr char kPublic[] = "PUBLIC";

// Stores what the platform holds, key by key, stopping at the first that cannot be stored. A bucket without
// a visibility (absent, or the empty text) has the platform's own, which is also the schema's default, so a
// configuration that leaves it out plans no change.
sdk::Status Flatten(ResourceData& data, const StorageBucket& bucket) {
  const std::pair<const char*, const std::string*> values[] = {
      {"endpoint_url", &bucket.EndpointURL},
      {"label", &bucket.Label},
      {"region", &bucket.Region},
  };
  auto set = [&data](const char* key, const std::string& text) -> sdk::Status {
    if (auto written = data.Set(key, sdk::cty::StringVal(text)); !written) {
      return sdk::Fail(
          fmt::format("failed to set object storage bucket {}: {}", key, written.error().message()));
    }
    return {};
  };
  for (const auto& [key, text] : values) {
    if (auto written = set(key, *text); !written) return written;
  }
  const bool visible = bucket.Visibility && !bucket.Visibility->str().empty();
  return set("visibility", visible ? bucket.Visibility->str() : std::string(kPrivate));
}

// Sends the configured visibility: PUBLIC for public in any letter case, else PRIVATE.
auto SendVisibility(const Call& call, const ResourceData& data, const std::string& id) {
  std::string configured = data.Get("visibility").AsString();
  for (char& c : configured) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  auto params = call.On(&UpdateBucketParams::BucketID, id);
  params.Body = storage_models::StorageUpdateBucketRequest{
      .Visibility = StorageBucketVisibility(configured == kPublic ? kPublic : kPrivate)};
  return call.config.objectStorage->Buckets->UpdateBucket(std::move(params));
}

struct Bucket : PlainID {
  static constexpr auto kRoot = &Config::objectStorage;
  static constexpr StepNames kNames{.thing = "object storage bucket", .record = "bucket"};
  using GetDefault = GetBucketDefault;
  // An import reads the bucket first; a failure there is "failed to read storage bucket: ...".
  static constexpr std::string_view kImportReads = "storage bucket";

  static auto Create(const Call& call, const ResourceData& data) {
    auto params = call.On<CreateBucketParams>();
    params.Body = storage_models::StorageCreateBucketRequest{.Label = data.Get("label").AsString(),
                                                             .Region = data.Get("region").AsString()};
    return Buckets(call).CreateBucket(std::move(params));
  }
  static sdk::Result<std::string> CreatedID(const Call&, const ResourceData&, const CreateBucketOK& created) {
    const auto& bucket = created.Payload.Bucket;
    if (!bucket || bucket->ID.empty()) return sdk::Fail("the answer holds no bucket ID");
    return bucket->ID;
  }
  // A new bucket is private; any other visibility is set by a second request.
  static Settled AfterCreate(const Call& call, const ResourceData& data, const CreateBucketOK&) {
    if (data.Get("visibility").AsString() == kPrivate) return {};
    auto updated = SendVisibility(call, data, data.Id());
    if (updated) return {};
    if (IsNotFound<UpdateBucketDefault>(updated.error())) {
      return {CallError("the object storage bucket was created but could not be updated", updated.error())};
    }
    return {CallError("failed to update object storage bucket", updated.error())};
  }

  static auto Get(const Call& call, const std::string& id) {
    return Buckets(call).GetBucket(call.On(&GetBucketParams::BucketID, id));
  }
  static const auto& Held(const GetBucketOK& got) { return got.Payload.Bucket; }
  static const std::string& RecordID(const StorageBucket& bucket) { return bucket.ID; }
  static sdk::Status Store(ResourceData& data, const StorageBucket& bucket, const std::string&) {
    return Flatten(data, bucket);
  }

  // A 404 is a failure: an update that clears the ID would hand the host no object after a successful
  // update, which it refuses; a bucket that is really gone is found so by the next read.
  static auto Update(const Call& call, const ResourceData& data, const std::string& id) {
    return SendVisibility(call, data, id);
  }

  static auto Delete(const Call& call, const std::string& id) {
    return Buckets(call).DeleteBucket(call.On(&DeleteBucketParams::BucketID, id));
  }

 private:
  static ClientService& Buckets(const Call& call) { return *call.config.objectStorage->Buckets; }
};

}  // namespace

sdk::schema::Resource resourceObjectStorageBucket() {
  sdk::schema::Resource r;
  r.schema = {
      {"label", Schema::String().Required().ForceNew().Validate(validateNotEmpty)},
      {"region", Schema::String().Required().ForceNew()},
      {"visibility",
       Schema::String().Optional().Default(kPrivate).Validate(validateObjectStorageBucketVisibility)},
      {"endpoint_url", Schema::String().Computed()},
  };
  return WithSteps<Bucket>(std::move(r));
}

}  // namespace provider
