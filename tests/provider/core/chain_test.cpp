// The configured client against the fake platform: where the token comes from and when, what every request
// carries, and how token endpoint refusals read.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "provider/errors.h"
#include "provider/version.h"
#include "sdk/log/log.h"
#include "tests/provider/core/settings.h"
#include "tests/support/platform/platform.h"
#include "tests/support/platform_storage/storage_api.h"

namespace {

using provider_test::Configure;
using provider_test::Settings;

constexpr std::string_view kWorkloads = "/workload/v1/stacks/s-1/workloads";

// One platform per process: the standard transport is built once and trusts the CA it finds then. The host's
// log level is read once too: DEBUG, so that the chain's debug-logging layer is on.
fake::Platform& Platform() {
  static fake::Platform* platform = [] {
    ::setenv("TF_LOG", "DEBUG", 1);
    auto* p = new fake::Platform();
    p->TrustTestCA();
    p->Route("GET", "/workload/v1/stacks/{stack_id}/workloads",
             [](const fake::Request&) { return fake::Reply::Json(200, R"({"workloads":[]})"); });
    return p;
  }();
  return *platform;
}

// The object storage service on that platform.
fake::StorageAPI& Storage() {
  static fake::StorageAPI* api = new fake::StorageAPI(Platform());
  return *api;
}

class Chain : public ::testing::Test {
 protected:
  Chain() {
    Platform().SetClient(std::string(fake::Platform::kClientID), std::string(fake::Platform::kClientSecret));
    Platform().ClearRequests();
  }

  Settings Credentials(Settings overrides = {}) {
    Settings s = {{"client_id", std::string(fake::Platform::kClientID)},
                  {"client_secret", std::string(fake::Platform::kClientSecret)},
                  {"stack_id", "s-1"},
                  {"base_url", Platform().BaseURL()}};
    for (auto& [k, v] : overrides) s[k] = v;
    return s;
  }

  // The meta value of a successful configuration (warnings allowed).
  std::shared_ptr<const provider::Config> Configured(const Settings& s) {
    auto result = Configure(s);
    const bool failed = sdk::schema::HasError(result.diagnostics);
    EXPECT_FALSE(failed) << result.diagnostics[0].summary;
    if (failed) return nullptr;
    return std::any_cast<std::shared_ptr<const provider::Config>>(result.meta);
  }

  // One API request through the configured workload client root.
  static sdk::Result<workload_client::workloads::GetWorkloadsOK> ListWorkloads(const provider::Config& c) {
    auto params = workload_client::workloads::NewGetWorkloadsParams();
    params.StackID = c.StackID;
    return c.brenvoss->Workloads->GetWorkloads(params);
  }
};

TEST_F(Chain, TokenIsFetchedOnFirstRequestFromTheHostAlone) {
  // A path and the http scheme in base_url change neither the token endpoint nor the API scheme.
  const std::string base = "http://" + Platform().Host() + "/some/path";
  auto c = Configured(Credentials({{"base_url", base}}));
  ASSERT_TRUE(c);
  EXPECT_EQ(Platform().TokenFetches(), 0u) << "configuration must not fetch a token";

  for (int i = 0; i < 2; ++i) {
    auto answer = ListWorkloads(*c);
    ASSERT_TRUE(answer) << answer.error().message();
  }
  EXPECT_EQ(Platform().TokenFetches(), 1u);

  const auto token = Platform().Requests(fake::Platform::kTokenPath).at(0);
  EXPECT_EQ(token.method, "POST");
  EXPECT_EQ(token.Form(), (std::map<std::string, std::vector<std::string>>{
                              {"client_id", {std::string(fake::Platform::kClientID)}},
                              {"client_secret", {std::string(fake::Platform::kClientSecret)}},
                              {"grant_type", {"client_credentials"}}}));
  EXPECT_EQ(token.Header("Authorization"), nullptr);
  const std::string* token_agent = token.Header("User-Agent");
  EXPECT_TRUE(token_agent == nullptr ||
              token_agent->find("terraform-provider-corvellan") == std::string::npos);

  const auto api = Platform().Requests(kWorkloads);
  ASSERT_EQ(api.size(), 2u);
  for (const auto& r : api) {
    ASSERT_NE(r.Header("Authorization"), nullptr);
    EXPECT_TRUE(r.Header("Authorization")->starts_with("Bearer tok-"));
    ASSERT_NE(r.Header("User-Agent"), nullptr);
    EXPECT_EQ(*r.Header("User-Agent"),
              "HashiCorp Terraform/1.7.0 (+https://www.terraform.io) terraform-provider-corvellan/" +
                  std::string(provider::ProviderVersion) +
                  " (+https://registry.terraform.io/providers/corvellan/corvellan)");
  }
}

TEST_F(Chain, DebugLogShowsRequestsButNoCredentials) {
  std::vector<std::string> lines;
  sdk::log::SetOutput([&](std::string_view l) { lines.emplace_back(l); });
  auto c = Configured(Credentials());
  ASSERT_TRUE(c);
  auto answer = ListWorkloads(*c);
  sdk::log::SetOutput(nullptr);
  ASSERT_TRUE(answer) << answer.error().message();

  const std::string token = Platform().Requests(kWorkloads).at(0).Header("Authorization")->substr(7);
  size_t requests = 0, responses = 0;
  for (const auto& l : lines) {
    requests += l.find("Corvellan API request") != std::string::npos;
    responses += l.find("Corvellan API response") != std::string::npos;
    EXPECT_EQ(l.find(token), std::string::npos) << l;
    EXPECT_EQ(l.find(fake::Platform::kClientSecret), std::string::npos) << l;
    EXPECT_EQ(l.find("oauth2/token"), std::string::npos) << "the token request stays out of the chain: " << l;
  }
  EXPECT_EQ(requests, 1u);
  EXPECT_EQ(responses, 1u);
}

TEST_F(Chain, AGeneratedSecretKeyReachesNoLogLineAndNoAnswerText) {
  Storage();
  std::vector<std::string> lines;
  sdk::log::SetOutput([&](std::string_view l) { lines.emplace_back(l); });
  auto c = Configured(Credentials());
  ASSERT_TRUE(c);
  auto params = storage_client::user_credentials::NewGenerateCredentialsParams();
  params.StackID = c->StackID;
  params.UserID = "u-1";
  auto generated = c->objectStorage->UserCredentials->GenerateCredentials(params);
  sdk::log::SetOutput(nullptr);
  ASSERT_TRUE(generated) << generated.error().message();

  const auto& answer = generated->GetPayload();
  ASSERT_EQ(Storage().SecretKey("s-1", "u-1", answer.AccessKey), answer.SecretKey);
  ASSERT_FALSE(answer.SecretKey.empty());
  EXPECT_EQ(generated->Error().find(answer.SecretKey), std::string::npos) << generated->Error();
  EXPECT_NE(generated->Error().find(answer.AccessKey), std::string::npos) << generated->Error();
  size_t shown = 0;
  for (const auto& l : lines) {
    EXPECT_EQ(l.find(answer.SecretKey), std::string::npos) << l;
    shown += l.find("Corvellan API response") != std::string::npos &&
             l.find(answer.AccessKey) != std::string::npos;
  }
  EXPECT_EQ(shown, 1u) << "the debug log shows the answer, its access key included";
}

TEST_F(Chain, StaticTokenIsSentAsItIs) {
  Platform().AcceptToken("static-token-1");
  auto c = Configured(
      {{"access_token", "static-token-1"}, {"stack_id", "s-1"}, {"base_url", Platform().BaseURL()}});
  ASSERT_TRUE(c);
  auto answer = ListWorkloads(*c);
  ASSERT_TRUE(answer) << answer.error().message();
  EXPECT_EQ(Platform().TokenFetches(), 0u);
  EXPECT_EQ(*Platform().Requests(kWorkloads).at(0).Header("Authorization"), "Bearer static-token-1");
}

TEST_F(Chain, CredentialsFromFilesAreUsedAsStored) {
  const std::string dir = (std::filesystem::temp_directory_path() / "corvellan-chain-creds").string();
  std::filesystem::create_directories(dir);
  std::ofstream(dir + "/id") << "file-client";
  std::ofstream(dir + "/secret") << "file-secret\n";
  ::setenv("HOME", dir.c_str(), 1);
  Platform().SetClient("file-client", "file-secret\n");

  auto c = Configured(Credentials({{"client_id", dir + "/id"}, {"client_secret", "~/secret"}}));
  ASSERT_TRUE(c);
  auto answer = ListWorkloads(*c);
  ASSERT_TRUE(answer) << answer.error().message();
  const auto form = Platform().Requests(fake::Platform::kTokenPath).at(0).Form();
  EXPECT_EQ(form.at("client_id").front(), "file-client");
  EXPECT_EQ(form.at("client_secret").front(), "file-secret\n");
  std::filesystem::remove_all(dir);
}

TEST_F(Chain, TokenEndpointRefusalsBecomeCredentialErrors) {
  struct Case {
    Settings settings;
    std::optional<int> scripted;  // a status the token endpoint answers instead
    std::string error;
  };
  const std::string unchanged = "unchanged";
  const std::vector<Case> cases = {
      {Credentials({{"client_secret", "wrong"}}), {}, "invalid Corvellan client secret"},
      {Credentials({{"client_id", "stranger"}}), {}, "invalid or unknown Corvellan client ID"},
      {Credentials(), 403, unchanged},
      {Credentials(), 500, unchanged},
  };
  for (const Case& k : cases) {
    if (k.scripted) {
      Platform().Script("POST", std::string(fake::Platform::kTokenPath),
                        fake::Reply::Json(*k.scripted, R"({"error":"server_error"})"));
    }
    auto c = Configured(k.settings);
    ASSERT_TRUE(c) << "wrong credentials are not found out during configuration";
    auto answer = ListWorkloads(*c);
    ASSERT_FALSE(answer);
    const sdk::Error translated = provider::NewCorvellanError(answer.error());
    if (k.error == unchanged) {
      EXPECT_EQ(translated.message(), answer.error().message());
      EXPECT_NE(translated.message().find(std::to_string(*k.scripted)), std::string::npos)
          << translated.message();
    } else {
      EXPECT_EQ(translated.message(), k.error);
    }
    EXPECT_EQ(translated.message().find(fake::Platform::kClientSecret), std::string::npos);
  }
  EXPECT_TRUE(Platform().Requests(kWorkloads).empty());
}

TEST_F(Chain, ErrorAnswerOfTheClientRootReadsAsOneMessage) {
  Platform().Route("GET", "/workload/v1/stacks/{stack_id}/workloads/{workload_id}", [](const fake::Request&) {
    return fake::Reply::Json(404, R"({"code":5,"message":"workload not found","details":[)"
                                  R"({"@type":"corvellan.rpc.RequestInfo","requestId":"req-9"}]})");
  });
  auto c = Configured(Credentials());
  ASSERT_TRUE(c);
  auto params = workload_client::workloads::NewGetWorkloadParams();
  params.StackID = c->StackID;
  params.WorkloadID = "w-1";
  auto answer = c->brenvoss->Workloads->GetWorkload(params);
  ASSERT_FALSE(answer);
  const auto* fallback = answer.error().Find<workload_client::workloads::GetWorkloadDefault>();
  ASSERT_NE(fallback, nullptr);
  EXPECT_EQ(fallback->Code(), 404);
  EXPECT_EQ(provider::NewCorvellanError(answer.error()).message(),
            "a 404 error was returned from Corvellan: \"workload not found\" (request ID req-9)");
}

TEST_F(Chain, IssuedTokenWithALineBreakIsNeverSent) {
  Platform().Script(
      "POST", std::string(fake::Platform::kTokenPath),
      fake::Reply::Json(200, R"({"access_token":"tok\r\nX-Injected: 1","token_type":"Bearer"})"));
  auto c = Configured(Credentials());
  ASSERT_TRUE(c);
  auto answer = ListWorkloads(*c);
  ASSERT_FALSE(answer);
  EXPECT_NE(
      answer.error().message().find("invalid header value for \"Authorization\": contains a line break"),
      std::string::npos)
      << answer.error().message();
  EXPECT_EQ(answer.error().message().find("X-Injected"), std::string::npos);
  EXPECT_TRUE(Platform().Requests(kWorkloads).empty());
}

}  // namespace
