/*
 * Builds the Authorization header text from a token, judges its expiry against the clock, and
 * offers a source that hands out one stored token.
 */
#include "sdk/oauth2/token.h"

#include "sdk/http/message.h"

namespace sdk::oauth2 {
namespace {

class Static final : public TokenSource {
 public:
  explicit Static(Token t) : token_(std::move(t)) {}
  Result<Token> GetToken(const Context&) const override { return token_; }

 private:
  Token token_;
};

}  // namespace

std::string Token::AuthorizationValue() const {
  std::string type = token_type.empty() || http::EqualFold(token_type, "bearer") ? "Bearer" : token_type;
  return type + " " + access_token;
}

bool Token::Valid(std::chrono::seconds margin) const {
  if (access_token.empty()) return false;
  // The comparison is strict: with a 60 s margin, a token with exactly 60 s left already fails.
  return !expiry || Context::Clock::now() + margin < *expiry;
}

TokenSourcePtr StaticTokenSource(Token token) { return std::make_shared<Static>(std::move(token)); }

}  // namespace sdk::oauth2
