/*
 * Turns the oldest queued OpenSSL error into text and empties the queue, so that a later failure
 * does not report a stale reason.
 */
#include "sdk/plugin/openssl_util.h"

#include <openssl/err.h>

namespace sdk::plugin {

std::string OpenSslErrorText(std::string_view what) {
  unsigned long code = ERR_get_error();
  ERR_clear_error();
  if (code == 0) return std::string(what);
  char reason[256];
  ERR_error_string_n(code, reason, sizeof reason);
  return std::string(what) + ": " + reason;
}

}  // namespace sdk::plugin
