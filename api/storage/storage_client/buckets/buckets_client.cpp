/*
 * Implements the buckets service by turning each method into one call of the shared client
 * runtime. The methods differ only in the operation type they hand to Call, which fixes the HTTP
 * method, path pattern, parameters and payload. Callers get the implementation through New and see
 * only the ClientService interface.
 */
#include "api/storage/storage_client/buckets/buckets_client.h"

#include <utility>

#include "api/common_client/client.h"

namespace storage_client::buckets {

// SetTransport is not overridden here: the base template supplies it, without which this class
// would be abstract and New could not build it.
class Client final : public common_client::Client<ClientService> {
 public:
  using common_client::Client<ClientService>::Client;

  sdk::Result<CreateBucketOK> CreateBucket(std::optional<CreateBucketParams> params,
                                           common_client::AuthInfoWriter auth_info,
                                           const common_client::ClientOptions& options) override {
    // The parameters and the auth writer arrive by value and are moved on, so neither may be read
    // after this line; the options are only borrowed for the call.
    return Call<CreateBucketOperation>(std::move(params), std::move(auth_info), options);
  }
  sdk::Result<DeleteBucketNoContent> DeleteBucket(std::optional<DeleteBucketParams> params,
                                                  common_client::AuthInfoWriter auth_info,
                                                  const common_client::ClientOptions& options) override {
    return Call<DeleteBucketOperation>(std::move(params), std::move(auth_info), options);
  }
  sdk::Result<GetBucketOK> GetBucket(std::optional<GetBucketParams> params,
                                     common_client::AuthInfoWriter auth_info,
                                     const common_client::ClientOptions& options) override {
    return Call<GetBucketOperation>(std::move(params), std::move(auth_info), options);
  }
  sdk::Result<GetBucketsOK> GetBuckets(std::optional<GetBucketsParams> params,
                                       common_client::AuthInfoWriter auth_info,
                                       const common_client::ClientOptions& options) override {
    return Call<GetBucketsOperation>(std::move(params), std::move(auth_info), options);
  }
  sdk::Result<UpdateBucketOK> UpdateBucket(std::optional<UpdateBucketParams> params,
                                           common_client::AuthInfoWriter auth_info,
                                           const common_client::ClientOptions& options) override {
    return Call<UpdateBucketOperation>(std::move(params), std::move(auth_info), options);
  }
};

std::shared_ptr<ClientService> New(common_client::Transport transport, common_client::FormatsRef formats) {
  // The arguments reach the base class through the inherited constructor.
  return std::make_shared<Client>(std::move(transport), std::move(formats));
}

}  // namespace storage_client::buckets
