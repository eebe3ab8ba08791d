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

// The parameters of an operation on this bucket: the step's context, the stack and the bucket's ID.
template <class Params>
Params ForBucket(const sdk::Context& ctx, const Config& config, const ResourceData& data) {
  Params params;
  params.Context = ctx;
  params.StackID = config.StackID;
  params.BucketID = data.Id();
  return params;
}

ClientService& Buckets(const Config& config) { return *config.objectStorage->Buckets; }

template <class Step>
Diagnostics WithObjectStorageConfig(const sdk::schema::Meta& meta, Step step) {
  return WithProviderConfig(meta, &Config::objectStorage, std::move(step));
}

// Stores what the platform holds, key by key, stopping at the first that cannot be stored. A bucket without
// a visibility (absent, or the empty text) has the platform's own, which is also the schema's default, so a
// configuration that leaves it out plans no change.
Diagnostics Flatten(ResourceData& data, const StorageBucket& bucket) {
  const std::pair<const char*, const std::string*> values[] = {
      {"endpoint_url", &bucket.EndpointURL},
      {"label", &bucket.Label},
      {"region", &bucket.Region},
  };
  auto set = [&data](const char* key, const std::string& text) -> Diagnostics {
    if (auto written = data.Set(key, sdk::cty::StringVal(text)); !written) {
      return StepError(
          fmt::format("failed to set object storage bucket {}: {}", key, written.error().message()));
    }
    return {};
  };
  for (const auto& [key, text] : values) {
    if (auto failed = set(key, *text); !failed.empty()) return failed;
  }
  const bool visible = bucket.Visibility && !bucket.Visibility->str().empty();
  return set("visibility", visible ? bucket.Visibility->str() : std::string(kPrivate));
}

// Reads the bucket into state.
Diagnostics Read(const sdk::Context& ctx, ResourceData& data, const Config& config,
                 ReadFor purpose = ReadFor::Refresh) {
  auto got = Buckets(config).GetBucket(ForBucket<GetBucketParams>(ctx, config, data));
  if (!got) {
    return GoneOrFailed<GetBucketDefault>(got.error(), data, "failed to read object storage bucket",
                                          "object storage bucket", purpose);
  }
  const auto& bucket = got->Payload.Bucket;
  if (!bucket) return StepError("failed to read object storage bucket: the answer holds no bucket");
  if (bucket->ID.empty()) return AnswerWithoutID("failed to read object storage bucket", "bucket");
  return Flatten(data, *bucket);
}

// Sends the configured visibility, then reads the bucket back. A 404 is a failure: an update that clears the
// ID would hand the host no object after a successful update, which it refuses; a bucket that is really gone
// is found so by the next read.
Diagnostics Update(const sdk::Context& ctx, ResourceData& data, const Config& config, bool after_create) {
  std::string configured = data.Get("visibility").AsString();
  for (char& c : configured) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  auto params = ForBucket<UpdateBucketParams>(ctx, config, data);
  params.Body = storage_models::StorageUpdateBucketRequest{
      .Visibility = StorageBucketVisibility(configured == kPublic ? kPublic : kPrivate)};
  auto updated = Buckets(config).UpdateBucket(std::move(params));
  if (!updated) {
    if (after_create && IsNotFound<UpdateBucketDefault>(updated.error())) {
      return CallError("the object storage bucket was created but could not be updated", updated.error());
    }
    return CallError("failed to update object storage bucket", updated.error());
  }
  return Read(ctx, data, config, after_create ? ReadFor::Create : ReadFor::Update);
}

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
  r.create = resourceObjectStorageBucketCreate;
  r.read = resourceObjectStorageBucketRead;
  r.update = resourceObjectStorageBucketUpdate;
  r.del = resourceObjectStorageBucketDelete;
  r.importer = sdk::schema::Importer{resourceObjectStorageBucketImportState};
  return r;
}

Diagnostics resourceObjectStorageBucketCreate(const sdk::Context& ctx, ResourceData& data,
                                              const sdk::schema::Meta& meta) {
  return WithObjectStorageConfig(meta, [&](const Config& config) {
    CreateBucketParams params;
    params.Context = ctx;
    params.StackID = config.StackID;
    params.Body = storage_models::StorageCreateBucketRequest{.Label = data.Get("label").AsString(),
                                                             .Region = data.Get("region").AsString()};
    auto created = Buckets(config).CreateBucket(std::move(params));
    if (!created) return CallError("failed to create object storage bucket", created.error());
    const auto& bucket = created->Payload.Bucket;
    if (!bucket || bucket->ID.empty()) return AnswerWithoutID("failed to create object storage bucket", "bucket");
    data.SetId(bucket->ID);
    // A new bucket is private; any other visibility is set by a second request.
    if (data.Get("visibility").AsString() != kPrivate) {
      if (auto diags = Update(ctx, data, config, true); sdk::schema::HasError(diags)) return diags;
    }
    return Read(ctx, data, config, ReadFor::Create);
  });
}

Diagnostics resourceObjectStorageBucketRead(const sdk::Context& ctx, ResourceData& data,
                                            const sdk::schema::Meta& meta) {
  return WithObjectStorageConfig(meta, [&](const Config& config) { return Read(ctx, data, config); });
}

Diagnostics resourceObjectStorageBucketUpdate(const sdk::Context& ctx, ResourceData& data,
                                              const sdk::schema::Meta& meta) {
  return WithObjectStorageConfig(meta,
                                 [&](const Config& config) { return Update(ctx, data, config, false); });
}

Diagnostics resourceObjectStorageBucketDelete(const sdk::Context& ctx, ResourceData& data,
                                              const sdk::schema::Meta& meta) {
  return WithObjectStorageConfig(meta, [&](const Config& config) -> Diagnostics {
    auto deleted = Buckets(config).DeleteBucket(ForBucket<DeleteBucketParams>(ctx, config, data));
    if (!deleted) return CallError("failed to delete object storage bucket", deleted.error());
    data.SetId("");
    return {};
  });
}

sdk::Result<std::vector<ResourceData>> resourceObjectStorageBucketImportState(const sdk::Context& ctx,
                                                                              ResourceData& data,
                                                                              const sdk::schema::Meta& meta) {
  const std::string id = data.Id();
  Diagnostics read = resourceObjectStorageBucketRead(ctx, data, meta);
  if (sdk::schema::HasError(read)) {
    std::string text;
    for (const auto& d : read) {
      if (d.severity != sdk::schema::Severity::Error) continue;
      text += (text.empty() ? "" : "; ") + d.summary;
    }
    return sdk::Fail("failed to read storage bucket: " + text);
  }
  // A bucket the platform does not know keeps the ID it was asked for, so that the host's read that follows
  // finds it gone and tells the user that there is nothing to import.
  if (data.Id().empty()) data.SetId(id);
  return std::vector<ResourceData>{data};
}

}  // namespace provider
