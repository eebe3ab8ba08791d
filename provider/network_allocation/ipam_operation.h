// Waiting on the long-running operations that allocation and allocation claim writes answer with: the short
// name the wait endpoint takes, and the wait that follows the operation until it is done.
#pragma once

#include <chrono>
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

// The longest the wait endpoint is asked to hold one request: short of the HTTP client's limit, so that a
// held request ends with the platform's answer rather than the client's timeout.
inline constexpr std::chrono::seconds kLongestOperationHold{50};

// Asks the wait endpoint of `stackID` about the operation `name` until it says done, and answers the
// operation (whether or not it carries an error, which the caller judges). Each request asks the platform to
// hold it up to kLongestOperationHold, or up to the context's deadline when that is nearer; an answer that
// comes back much sooner, not done, is followed by a pause that grows up to a bound, so that a platform that
// answers at once is not flooded. A blank short name fails before any request; a failed request fails with
// the short name and its error, and so does the end of the context by cancellation. Only the passing of the
// context's deadline is a time-out, and says after how long.
sdk::Result<ipam_models::V1Operation> waitForIPAMOperationToBeDone(const sdk::Context& ctx,
                                                                   std::string_view name,
                                                                   const std::string& stackID,
                                                                   const Config& config);

}  // namespace provider
