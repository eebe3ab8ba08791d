// OAuth2 access tokens, the sources that yield them, and the static source.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "sdk/base/context.h"
#include "sdk/base/error.h"

namespace sdk::oauth2 {

struct Token {
  std::string access_token;
  std::string token_type;                            // empty means Bearer
  std::optional<Context::Clock::time_point> expiry;  // none: never expires

  // The Authorization header value: the type ("Bearer" for an empty or any-case "bearer" type) and the token.
  std::string AuthorizationValue() const;
  // True while the token is usable at least `margin` longer.
  bool Valid(std::chrono::seconds margin = std::chrono::seconds(0)) const;
};

class TokenSource {
 public:
  virtual ~TokenSource() = default;
  // A usable token; the context bounds any fetch. Safe from many threads at once.
  virtual Result<Token> GetToken(const Context& ctx) const = 0;
};

using TokenSourcePtr = std::shared_ptr<const TokenSource>;

// Always yields `token`.
TokenSourcePtr StaticTokenSource(Token token);

}  // namespace sdk::oauth2
