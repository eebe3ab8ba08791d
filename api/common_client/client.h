// The group client: the one implementation of a group's ClientService. It holds the transport and the format
// registry; each operation method of the group calls Call<its descriptor>:
//
//   class Client final : public common_client::Client<ClientService> {
//    public:
//     using common_client::Client<ClientService>::Client;
//     COMMON_CLIENT_OPERATION(GetThing)
//   };
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "api/common_client/operation.h"

// The implementation of the slot that COMMON_CLIENT_SLOT(ID) declares: the call of the descriptor
// ID##Operation.
#define COMMON_CLIENT_OPERATION(ID)                                                \
  ::sdk::Result<::common_client::SuccessAnswer<ID##Operation>> ID(                 \
      std::optional<ID##Params> params, ::common_client::AuthInfoWriter auth_info, \
      const ::common_client::ClientOptions& options) override {                    \
    return Call<ID##Operation>(std::move(params), std::move(auth_info), options);  \
  }

namespace common_client {

template <class Service>
class Client : public Service {
 public:
  // An absent registry is the default one.
  Client(Transport transport, FormatsRef formats)
      : transport_(std::move(transport)), formats_(formats ? std::move(formats) : DefaultFormats()) {}

  // Meant to be called before calls start: it takes no lock.
  void SetTransport(Transport transport) override { transport_ = std::move(transport); }

  const Transport& transport() const { return transport_; }
  const FormatsRef& formats() const { return formats_; }

 protected:
  template <class Op>
  sdk::Result<SuccessAnswer<Op>> Call(std::optional<typename Op::Params> params, AuthInfoWriter auth_info,
                                      const ClientOptions& options) const {
    return common_client::Call<Op>(transport_, formats_, std::move(params), std::move(auth_info), options);
  }

 private:
  Transport transport_;
  FormatsRef formats_;
};

}  // namespace common_client
