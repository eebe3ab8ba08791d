/*
 * Wraps an error, copying the cause's text before moving the cause.
 */
#include "sdk/base/error.h"

namespace sdk {

Error Error::Wrap(std::string context, Error cause) {
  Error e(std::move(context) + ": " + cause.message());
  e.cause_ = std::make_shared<const Error>(std::move(cause));
  return e;
}

}  // namespace sdk
