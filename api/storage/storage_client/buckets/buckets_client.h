// The buckets group of the object storage API client: the buckets of a stack.
#pragma once

#include <memory>
#include <optional>

#include "api/common_client/operation.h"
#include "api/storage/storage_client/buckets/create_bucket_responses.h"
#include "api/storage/storage_client/buckets/delete_bucket_responses.h"
#include "api/storage/storage_client/buckets/get_bucket_responses.h"
#include "api/storage/storage_client/buckets/get_buckets_responses.h"
#include "api/storage/storage_client/buckets/update_bucket_responses.h"

namespace storage_client::buckets {

using ClientOption = common_client::ClientOption;

// The group's operations. Its one implementation is the Client that New makes; tests may substitute
// their own.
class ClientService {
 public:
  virtual ~ClientService() = default;

  virtual sdk::Result<CreateBucketOK> CreateBucket(std::optional<CreateBucketParams> params = std::nullopt,
                                                   common_client::AuthInfoWriter auth_info = nullptr,
                                                   const common_client::ClientOptions& options = {}) = 0;
  virtual sdk::Result<DeleteBucketNoContent> DeleteBucket(
      std::optional<DeleteBucketParams> params = std::nullopt,
      common_client::AuthInfoWriter auth_info = nullptr,
      const common_client::ClientOptions& options = {}) = 0;
  virtual sdk::Result<GetBucketOK> GetBucket(std::optional<GetBucketParams> params = std::nullopt,
                                             common_client::AuthInfoWriter auth_info = nullptr,
                                             const common_client::ClientOptions& options = {}) = 0;
  virtual sdk::Result<GetBucketsOK> GetBuckets(std::optional<GetBucketsParams> params = std::nullopt,
                                               common_client::AuthInfoWriter auth_info = nullptr,
                                               const common_client::ClientOptions& options = {}) = 0;
  virtual void SetTransport(common_client::Transport transport) = 0;
  virtual sdk::Result<UpdateBucketOK> UpdateBucket(std::optional<UpdateBucketParams> params = std::nullopt,
                                                   common_client::AuthInfoWriter auth_info = nullptr,
                                                   const common_client::ClientOptions& options = {}) = 0;
};

// A Client over the transport and the registry (the default one when absent).
std::shared_ptr<ClientService> New(common_client::Transport transport, common_client::FormatsRef formats);

}  // namespace storage_client::buckets
