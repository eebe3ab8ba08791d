// The object storage API of the fake Corvellan platform: an in-memory store of buckets per stack behind the
// create, read, list, update and delete routes; the metrics of one bucket or of a whole stack; and the
// credentials of storage users.
//
// The store behaves as the platform does where the provider can tell: it assigns the bucket ID, the endpoint
// URL and the timestamps, gives a new bucket the visibility PRIVATE, refuses a second bucket of the same
// label in a stack, refuses to delete a bucket that holds objects unless told to force it, and answers 404
// with an error status for what it does not hold. A generated credential's secret key is answered once and
// never listed. Tests look at stored buckets and change them behind the provider's back.
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/platform/platform.h"

namespace fake {

class StorageAPI {
 public:
  static constexpr std::string_view kBuckets = "/storage/v1/stacks/{stack_id}/buckets";
  static constexpr std::string_view kBucket = "/storage/v1/stacks/{stack_id}/buckets/{bucket_id}";
  static constexpr std::string_view kBucketMetrics =
      "/storage/v1/stacks/{stack_id}/buckets/{bucket_id}/metrics";
  static constexpr std::string_view kStackMetrics = "/storage/v1/stacks/{stack_id}/metrics";
  static constexpr std::string_view kCredentials =
      "/storage/v1/stacks/{stack_id}/users/{user_id}/credentials";
  static constexpr std::string_view kGenerate =
      "/storage/v1/stacks/{stack_id}/users/{user_id}/credentials/generate";
  static constexpr std::string_view kCredential =
      "/storage/v1/stacks/{stack_id}/users/{user_id}/credentials/{access_key}";
  // The bytes each stored object counts for in the metrics.
  static constexpr size_t kObjectSize = 1024;
  // Page size of a bucket listing that names none.
  static constexpr size_t kDefaultPageSize = 100;

  // Registers the routes on `platform`, which must outlive this object's use.
  explicit StorageAPI(Platform& platform);
  StorageAPI(const StorageAPI&) = delete;
  StorageAPI& operator=(const StorageAPI&) = delete;

  // The path of a bucket, encoded as the client sends it.
  static std::string BucketPath(std::string_view stack, std::string_view id);

  // The stored bucket as the read route answers it, or nothing.
  std::optional<nlohmann::json> Bucket(std::string_view stack, std::string_view id) const;
  // IDs of the stack's buckets, in creation order.
  std::vector<std::string> IDs(std::string_view stack) const;
  // Stores a bucket as if created through the API (what it leaves out the platform fills in, a visibility
  // included) and returns its ID.
  std::string Seed(std::string_view stack, nlohmann::json bucket);
  // Removes a bucket as if deleted outside the provider; false when there was none.
  bool Remove(std::string_view stack, std::string_view id);
  // The number of objects a bucket holds; a bucket with objects is deleted only by force.
  void SetObjects(std::string_view stack, std::string_view id, size_t count);

  // The access keys of a user's credentials, in creation order, and the secret key of one.
  std::vector<std::string> AccessKeys(std::string_view stack, std::string_view user) const;
  std::optional<std::string> SecretKey(std::string_view stack, std::string_view user,
                                       std::string_view access_key) const;

 private:
  struct Entry {
    std::string stack;
    nlohmann::json bucket;
    size_t objects = 0;
  };
  // A user's credentials: access key and secret key, in creation order.
  using Credentials = std::vector<std::pair<std::string, std::string>>;

  Reply Create(const Request& request);
  Reply Get(const Request& request);
  Reply List(const Request& request);
  Reply Update(const Request& request);
  Reply Delete(const Request& request);
  Reply Metrics(const Request& request, bool one_bucket);
  Reply ListCredentials(const Request& request);
  Reply Generate(const Request& request);
  Reply DeleteCredential(const Request& request);

  // Hold mutex_. The entry of a stack's bucket, or nullptr.
  Entry* Find(std::string_view stack, std::string_view id);
  const Entry* Find(std::string_view stack, std::string_view id) const;
  std::string Insert(const std::string& stack, nlohmann::json bucket);

  mutable std::mutex mutex_;
  std::map<std::string, Entry> entries_;                                    // by bucket ID
  std::vector<std::string> order_;                                          // IDs in creation order
  std::map<std::pair<std::string, std::string>, Credentials> credentials_;  // by stack and user
  int next_id_ = 1;
  int next_key_ = 1;
};

}  // namespace fake
