// The group client: the one implementation of a group's ClientService. It holds the transport and the format
// registry; each operation method of the group calls Call<its descriptor>.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "api/common_client/operation.h"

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
