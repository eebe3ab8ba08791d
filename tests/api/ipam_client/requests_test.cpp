// Every networking operation over a recording transport: the operation record it submits and the request its
// parameters bind, with distinctive parameters and with none.
#include <gtest/gtest.h>

#include "tests/api/common_client/request_checks.h"
#include "tests/api/ipam_client/operations.h"

namespace {

TEST(NetworkingRequests, EveryOperationSendsItsMethodPathQueryAndBody) {
  ASSERT_EQ(ipam_client_test::Operations().size(), 33u);
  auto transport = std::make_shared<fake::RecordingTransport>();
  auto root = ipam_client::New(transport);
  client_table::ExpectRequestsSent(ipam_client_test::Operations(), *root, *transport);
}

}  // namespace
