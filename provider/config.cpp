/*
 * Turns the raw provider settings into a Config that can send requests. LoadAndValidate drives it:
 * it checks the credential combination, the base URL and the stack, and only then asks
 * getTokenSource for a token source, because the token URL is built from the already reduced host.
 * That source goes into NewAuthenticatedClient, and BuildAPIClients runs last, once the client is
 * set. ConfigFromMeta is the way back from the framework's meta value to the shared Config.
 */
#include "provider/config.h"

#include <fmt/format.h>

#include "provider/api_clients.h"
#include "provider/path_or_contents.h"
#include "provider/url.h"
#include "provider/user_agent_transport.h"
#include "sdk/http/logging_transport.h"
#include "sdk/oauth2/bearer_transport.h"
#include "sdk/oauth2/client_credentials.h"
#include "sdk/openapi/quote.h"

namespace provider {
namespace {

// The read sees only the value, so the setting's name is put in front of its error here; otherwise
// the user could not tell which credential failed to load.
sdk::Result<PathOrContents> Load(std::string_view setting, std::string_view value) {
  auto read = pathOrContentsRead(value);
  if (!read)
    return sdk::Fail(sdk::Error::Wrap("error loading " + std::string(setting), std::move(read.error())));
  return read;
}

// A credential file written by `echo` ends with a line break, which travels as part of the credential and
// makes the token endpoint refuse it with no hint why. The warning names the setting, never the contents.
void WarnOfFinalLineBreak(std::string_view setting, std::string_view what, const PathOrContents& read,
                          ConfigWarnings* warnings) {
  // Only contents that came from a file are checked; a break typed into the setting itself gives
  // no warning.
  if (warnings == nullptr || !read.from_file) return;
  if (!read.contents.ends_with('\n') && !read.contents.ends_with('\r')) return;
  warnings->push_back(fmt::format(
      "{}: the file's contents end with a line break, which is sent as part of the {}; remove it if the {} "
      "has none",
      setting, what, what));
}

// The explicit length 3 keeps the NUL in the searched set: a view made from the bare literal would
// end at the NUL and look for CR and LF only.
bool HoldsHeaderBreak(std::string_view s) { return s.find_first_of(std::string_view("\r\n\0", 3)) != s.npos; }

}  // namespace

sdk::Result<sdk::oauth2::TokenSourcePtr> getTokenSource(const Config& c, ConfigWarnings* warnings) {
  // An access token wins without a look at the client ID or secret; LoadAndValidate has already
  // refused the mixture.
  if (!c.AccessToken.empty()) {
    auto token = Load("access_token", c.AccessToken);
    if (!token) return sdk::Fail(std::move(token.error()));
    if (HoldsHeaderBreak(token->contents)) {
      return sdk::Fail(
          "error loading access_token: the token contains a line break or NUL, which cannot be sent in a "
          "header "
          "(remove the final line break from the token file)");
    }
    return sdk::oauth2::StaticTokenSource(
        sdk::oauth2::Token{.access_token = std::move(token->contents), .token_type = {}, .expiry = {}});
  }
  auto id = Load("client_id", c.ClientID);
  if (!id) return sdk::Fail(std::move(id.error()));
  auto secret = Load("client_secret", c.ClientSecret);
  if (!secret) return sdk::Fail(std::move(secret.error()));
  // Both loads must succeed before either warning is added, and the checks must come before the
  // moves below take the contents away.
  WarnOfFinalLineBreak("client_id", "client ID", *id, warnings);
  WarnOfFinalLineBreak("client_secret", "secret", *secret, warnings);
  // BaseURL must already be the bare host here: with its scheme still in place the token URL would
  // carry two.
  return sdk::oauth2::ClientCredentialsTokenSource(sdk::oauth2::ClientCredentials{
      .client_id = std::move(id->contents),
      .client_secret = std::move(secret->contents),
      .token_url = "https://" + c.BaseURL + std::string(kTokenPath),
      .client = nullptr,
  });
}

std::shared_ptr<const sdk::http::Client> NewAuthenticatedClient(sdk::oauth2::TokenSourcePtr source,
                                                                std::string_view terraformVersion) {
  // The chain is built from the inside out, each transport owning the next. Logging wraps the
  // bearer transport, so it is handed a request before the token is attached; swapping the two
  // would change that.
  auto bearer =
      std::make_shared<sdk::oauth2::BearerTransport>(std::move(source), sdk::http::DefaultTransport());
  auto logging = std::make_shared<sdk::http::LoggingTransport>("Corvellan", std::move(bearer));
  return std::make_shared<sdk::http::Client>(NewUserAgentTransport(std::move(logging), terraformVersion),
                                             sdk::http::kDefaultClientTimeout);
}

// Changes `c` in place and is meant to run once per Config: a second run would fail the URL
// checks, since the reduced BaseURL has no scheme.
sdk::Result<ConfigWarnings> LoadAndValidate(Config& c, std::string_view terraformVersion) {
  if (c.ClientID.empty() && c.ClientSecret.empty() && c.AccessToken.empty()) {
    return sdk::Fail("must provide either an access_token or a client_id and client_secret");
  }
  if (!c.AccessToken.empty() && (!c.ClientID.empty() || !c.ClientSecret.empty())) {
    return sdk::Fail("must not use the client_id or client_secret option with the access_token option");
  }
  // After the two checks above, either the token stands alone or there is no token; a client ID
  // without a secret gets this far and fails here.
  if (c.AccessToken.empty() && (c.ClientID.empty() || c.ClientSecret.empty())) {
    return sdk::Fail("must provide both a client_id and client_secret to authenticate");
  }
  if (c.BaseURL.ends_with('/')) return sdk::Fail("base_url must not end in a trailing slash");
  auto url = ParseURL(c.BaseURL);
  if (!url)
    return sdk::Fail(sdk::Error::Wrap("failed to parse base_url as valid URL", std::move(url.error())));
  if (url->scheme != "http" && url->scheme != "https") {
    return sdk::Fail("invalid base_url option, must be a valid URL that begins with http:// or https://");
  }
  // A URL can have a valid scheme and no host, which would leave BaseURL empty below.
  if (url->host.empty()) return sdk::Fail("invalid base_url option, must be a valid URL");
  // Every request goes to https and this host, whatever scheme or path the setting named.
  c.BaseURL = url->host;
  if (c.StackID.empty()) return sdk::Fail("must provide a stack to create resources in");
  // The IDs of allocations and claims join the stack and the slug with "/": one built on such a stack could
  // never be split again, so every object created there would be unreadable.
  if (c.StackID.find('/') != std::string::npos) {
    return sdk::Fail(fmt::format(
        "stack_id must not contain \"/\", which separates the stack from the slug in resource IDs: got {}",
        sdk::openapi::QuoteText(c.StackID)));
  }

  ConfigWarnings warnings;
  auto source = getTokenSource(c, &warnings);
  if (!source) return sdk::Fail(std::move(source.error()));
  c.client = NewAuthenticatedClient(std::move(*source), terraformVersion);
  BuildAPIClients(c);
  return warnings;
}

const Config* ConfigFromMeta(const sdk::schema::Meta& meta) {
  // The pointer form of any_cast gives null on a mismatch instead of throwing, and the type must
  // match exactly: a shared_ptr to a non-const Config also gives null. The returned pointer is
  // borrowed and lasts only while some shared_ptr keeps the Config.
  const auto* held = std::any_cast<std::shared_ptr<const Config>>(&meta);
  return held != nullptr ? held->get() : nullptr;
}

}  // namespace provider
