// The buckets group of the object storage API client: the buckets of a stack.
#pragma once

#include <memory>

#include "api/common_client/service.h"
#include "api/storage/storage_client/buckets/create_bucket_responses.h"
#include "api/storage/storage_client/buckets/delete_bucket_responses.h"
#include "api/storage/storage_client/buckets/get_bucket_responses.h"
#include "api/storage/storage_client/buckets/get_buckets_responses.h"
#include "api/storage/storage_client/buckets/update_bucket_responses.h"

namespace storage_client::buckets {

using ClientOption = common_client::ClientOption;

// The group's operations, in the order of their names. Its one implementation is the Client that New makes;
// tests may substitute their own.
class ClientService {
 public:
  virtual ~ClientService() = default;

  COMMON_CLIENT_SLOT(CreateBucket)
  COMMON_CLIENT_SLOT(DeleteBucket)
  COMMON_CLIENT_SLOT(GetBucket)
  COMMON_CLIENT_SLOT(GetBuckets)
  virtual void SetTransport(common_client::Transport transport) = 0;
  COMMON_CLIENT_SLOT(UpdateBucket)
};

// A Client over the transport and the registry (the default one when absent).
std::shared_ptr<ClientService> New(common_client::Transport transport, common_client::FormatsRef formats);

}  // namespace storage_client::buckets
