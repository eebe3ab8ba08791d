// Waiting on the long-running operations that allocation and allocation claim writes answer with: the short
// name the wait endpoint takes, and one wait request whose answer decides.
#pragma once

#include <string>
#include <string_view>

#include "api/ipam/ipam_models/v1_operation.h"
#include "provider/config.h"
#include "sdk/base/context.h"
#include "sdk/base/error.h"

namespace provider {

// The short operation name ("operation-9f3e-77aa") out of a resource path such as
// "stacks/0a1b/operations/operation-9f3e-77aa", taken from the leftmost match anywhere in the text; a name
// without one comes back unchanged.
std::string extractOperationName(std::string_view name);

// Asks the wait endpoint of `stackID` once about the operation `name` and answers the operation when it is
// done (whether or not it carries an error, which the caller judges). A blank short name fails before any
// request; a failed request, and an operation that is not done yet, fail with the short name.
sdk::Result<ipam_models::V1Operation> waitForIPAMOperationToBeDone(const sdk::Context& ctx,
                                                                   std::string_view name,
                                                                   const std::string& stackID,
                                                                   const Config& config);

}  // namespace provider
