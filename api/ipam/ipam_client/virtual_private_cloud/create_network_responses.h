// The operation CreateNetwork and its answers: 200 with a NetworkCreateNetworkResponse; 401, 500 and every
// other status with the API's error status.
#pragma once

#include <string_view>

#include "api/common_client/answers.h"
#include "api/common_client/reader.h"
#include "api/ipam/ipam_client/ipam_operation.h"
#include "api/ipam/ipam_client/virtual_private_cloud/create_network_parameters.h"
#include "api/ipam/ipam_models/network_create_network_response.h"

namespace ipam_client::virtual_private_cloud {

// Ties the parameters and payload of the call to its method and path at compile time; the reader
// and answers below take everything from this type. Success is the OK answer, status 200, so a 201
// would count among the other statuses and be read as an error.
struct CreateNetworkOperation : IPAMOperation {
  static constexpr std::string_view kID = "CreateNetwork";
  static constexpr std::string_view kMethod = "POST";
  // The network being created is not in the path, only the stack that will hold it.
  static constexpr std::string_view kPathPattern = "/ipam/v1/stacks/{stack_id}/networks";
  using Params = CreateNetworkParams;
  using Payload = ipam_models::NetworkCreateNetworkResponse;
};

using CreateNetworkReader = common_client::Reader<CreateNetworkOperation>;
using CreateNetworkOK = common_client::OK<CreateNetworkOperation>;
using CreateNetworkUnauthorized = common_client::Unauthorized<CreateNetworkOperation>;
using CreateNetworkInternalServerError = common_client::InternalServerError<CreateNetworkOperation>;
using CreateNetworkDefault = common_client::Default<CreateNetworkOperation>;

}  // namespace ipam_client::virtual_private_cloud
