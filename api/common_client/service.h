// The slots of a group's ClientService interface, one line per operation:
//
//   class ClientService {
//    public:
//     virtual ~ClientService() = default;
//     COMMON_CLIENT_SLOT(GetThing)
//     virtual void SetTransport(common_client::Transport transport) = 0;
//   };
#pragma once

#include <optional>

#include "api/common_client/operation.h"

// The operation method named by the operation ID, for the descriptor ID##Operation and its parameters record
// ID##Params: it takes the parameters record (absent: a fresh one with the default timeout), an
// authentication writer (absent: the runtime's default authentication) and options, and gives the success
// answer or an error.
#define COMMON_CLIENT_SLOT(ID)                                                                              \
  virtual ::sdk::Result<::common_client::SuccessAnswer<ID##Operation>> ID(                                  \
      std::optional<ID##Params> params = std::nullopt, ::common_client::AuthInfoWriter auth_info = nullptr, \
      const ::common_client::ClientOptions& options = {}) = 0;
