/*
 * Sends one wait request for an operation and turns the answer into either the finished operation
 * or an error. The name is shortened first, since the request and both failure texts use the short
 * form.
 */
#include "provider/network_allocation/ipam_operation.h"

#include <fmt/format.h>

#include <regex>

#include "provider/errors.h"

namespace provider {

std::string extractOperationName(std::string_view name) {
  // Static, so the pattern is compiled on the first call only.
  static const std::regex kShortName("stacks/[a-f0-9-]+/operations/(operation-[a-f0-9-]+)");
  std::match_results<std::string_view::const_iterator> match;
  if (!std::regex_search(name.begin(), name.end(), match, kShortName)) return std::string(name);
  return match[1].str();
}

sdk::Result<ipam_models::V1Operation> waitForIPAMOperationToBeDone(const sdk::Context& ctx,
                                                                   std::string_view name,
                                                                   const std::string& stackID,
                                                                   const Config& config) {
  const std::string operation = extractOperationName(name);
  // Only an empty `name` fails here: a match holds at least "operation-" and one more character,
  // and a name without a match is returned as it is.
  if (operation.empty()) return sdk::Fail("received blank operation name");
  // No "timeout" query and no client-side bound of the record's own: the step's context and the HTTP
  // client's overall limit bound the wait.
  ipam_client::operations::WaitOperationParams params;
  params.Context = ctx;
  params.StackID = stackID;
  params.OperationName = operation;
  auto waited = config.brenvossNetworking->Operations->WaitOperation(std::move(params));
  if (!waited) {
    return sdk::Fail(fmt::format("failed to wait for operation {}: {}", operation,
                                 NewCorvellanError(waited.error()).message()));
  }
  // The request can succeed while the operation is still running; no second request follows, so
  // that counts as a failure.
  if (!waited->Payload.Done)
    return sdk::Fail(fmt::format("timed out waiting for operation {} to be done", operation));
  return std::move(waited->Payload);
}

}  // namespace provider
