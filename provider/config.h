// The provider configuration: the settings, their checks, the token source and the authenticated HTTP client
// through which every API request travels.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "api/ipam/ipam_client/brenvoss_networking.h"
#include "api/storage/storage_client/object_storage_client.h"
#include "api/workload/workload_client/brenvoss.h"
#include "sdk/base/error.h"
#include "sdk/http/client.h"
#include "sdk/oauth2/token.h"
#include "sdk/schema/schema.h"

namespace provider {

// Built once by the configure hook and only read afterwards, by every resource step at once.
struct Config {
  std::string StackID;
  std::string ClientID;      // the client ID or the path of a file that holds it
  std::string ClientSecret;  // the secret or the path of a file that holds it
  std::string AccessToken;   // the token or the path of a file that holds it
  std::string BaseURL;       // after LoadAndValidate: the URL's host and port alone

  std::shared_ptr<const sdk::http::Client> client;
  // The API client roots, all sending through one REST runtime (https, the host above, base path "/") on
  // `client`.
  std::shared_ptr<workload_client::Brenvoss> brenvoss;
  std::shared_ptr<ipam_client::BrenvossNetworking> brenvossNetworking;
  std::shared_ptr<storage_client::ObjectStorage> objectStorage;
};

// The token endpoint path on the API host.
inline constexpr std::string_view kTokenPath = "/identity/v1/oauth2/token";

// What the settings hold that works but is probably not meant; each becomes a warning. A warning never
// repeats a credential.
using ConfigWarnings = std::vector<std::string>;

// Checks the settings in a fixed order (the first failure ends it, with its own text), reduces BaseURL to its
// host, builds the token source, the authenticated client and the API client roots. The token is not fetched
// here: the first API request that needs it fetches it.
sdk::Result<ConfigWarnings> LoadAndValidate(Config& c, std::string_view terraformVersion);

// A static source for an access token, else the client-credentials grant against
// https://<BaseURL><kTokenPath>. Credentials may be given as files; an access token that holds CR, LF or NUL
// is refused, since it could not be sent in a header. A client ID or secret file whose contents end with a
// line break is used as stored, with a warning added to `warnings` when it is given.
sdk::Result<sdk::oauth2::TokenSourcePtr> getTokenSource(const Config& c, ConfigWarnings* warnings = nullptr);

// The chain User-Agent → debug log ("Corvellan") → bearer token → standard transport, under the 60-second
// limit.
std::shared_ptr<const sdk::http::Client> NewAuthenticatedClient(sdk::oauth2::TokenSourcePtr source,
                                                                std::string_view terraformVersion);

// The Config inside the meta value that the provider's configure hook returns (a shared, read-only Config);
// null for any other value.
const Config* ConfigFromMeta(const sdk::schema::Meta& meta);

}  // namespace provider
