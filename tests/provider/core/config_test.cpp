#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "provider/path_or_contents.h"
#include "sdk/log/log.h"
#include "sdk/rest/runtime.h"
#include "tests/provider/core/settings.h"

namespace {

using provider_test::Configure;
using provider_test::ConfigureError;
using provider_test::Settings;

constexpr char kPrefix[] = "unable to validate configuration: ";

struct Case {
  const char* name;
  Settings settings;
  std::string error;  // after the prefix
};

// Credentials and a stack that pass every check, so each case fails only where it means to.
Settings Valid(Settings overrides) {
  Settings s = {{"client_id", "id"},
                {"client_secret", "secret"},
                {"stack_id", "s-1"},
                {"base_url", "https://api.example.com"}};
  for (auto& [k, v] : overrides) s[k] = v;
  return s;
}

TEST(LoadAndValidate, EachCheckFailsWithItsText) {
  const std::vector<Case> cases = {
      {"no credentials",
       {{"stack_id", "s"}, {"base_url", "::"}},
       "must provide either an access_token or a client_id and client_secret"},
      {"token with id, no secret", Valid({{"access_token", "t"}, {"client_secret", ""}}),
       "must not use the client_id or client_secret option with the access_token option"},
      {"token with secret", Valid({{"access_token", "t"}, {"client_id", ""}}),
       "must not use the client_id or client_secret option with the access_token option"},
      {"secret only", Valid({{"client_id", ""}}),
       "must provide both a client_id and client_secret to authenticate"},
      {"id only", Valid({{"client_secret", ""}}),
       "must provide both a client_id and client_secret to authenticate"},
      {"trailing slash", Valid({{"base_url", "https://api.example.com/"}}),
       "base_url must not end in a trailing slash"},
      {"no scheme before colon", Valid({{"base_url", "://api.example.com"}}),
       "failed to parse base_url as valid URL: parse \"://api.example.com\": missing protocol scheme"},
      {"blank in host", Valid({{"base_url", "https://api example.com"}}),
       "failed to parse base_url as valid URL: parse \"https://api example.com\": invalid character \" \" in "
       "host "
       "name"},
      {"port not decimal", Valid({{"base_url", "https://api.example.com:https"}}),
       "failed to parse base_url as valid URL: parse \"https://api.example.com:https\": invalid port "
       "\":https\" "
       "after host"},
      {"password in the URL is not shown", Valid({{"base_url", "https://ops:hunter2@api example.com/x"}}),
       "failed to parse base_url as valid URL: parse \"https://ops:xxxxx@api example.com/x\": invalid "
       "character "
       "\" \" in host name"},
      {"unclosed bracket", Valid({{"base_url", "https://[::1"}}),
       "failed to parse base_url as valid URL: parse \"https://[::1\": missing ']' in host"},
      {"bad escape", Valid({{"base_url", "https://api.example.com/a%zz"}}),
       "failed to parse base_url as valid URL: parse \"https://api.example.com/a%zz\": invalid URL escape "
       "\"%zz\""},
      {"control character", Valid({{"base_url", "https://api.example.com\t"}}),
       "failed to parse base_url as valid URL: parse \"https://api.example.com\\t\": net/url: invalid "
       "control "
       "character in URL"},
      {"empty base_url", Valid({{"base_url", ""}}),
       "invalid base_url option, must be a valid URL that begins with http:// or https://"},
      {"other scheme", Valid({{"base_url", "ftp://api.example.com"}}),
       "invalid base_url option, must be a valid URL that begins with http:// or https://"},
      {"host and port, no scheme", Valid({{"base_url", "api.example.com:8443"}}),
       "invalid base_url option, must be a valid URL that begins with http:// or https://"},
      {"scheme alone", Valid({{"base_url", "https://"}}), "base_url must not end in a trailing slash"},
      {"scheme, no host", Valid({{"base_url", "https://?region=1"}}),
       "invalid base_url option, must be a valid URL"},
      {"path, no host", Valid({{"base_url", "https:///v1"}}), "invalid base_url option, must be a valid URL"},
      {"opaque", Valid({{"base_url", "http:api.example.com"}}),
       "invalid base_url option, must be a valid URL"},
      {"no stack", Valid({{"stack_id", ""}}), "must provide a stack to create resources in"},
      {"slash in the stack", Valid({{"stack_id", "team/s-1"}}),
       "stack_id must not contain \"/\", which separates the stack from the slug in resource IDs: got "
       "\"team/s-1\""},
      {"user home of another user", Valid({{"client_id", "~root/id"}}),
       "error loading client_id: cannot expand user-specific home dir"},
      {"token, other user's home",
       {{"access_token", "~x"}, {"stack_id", "s"}, {"base_url", "https://h"}},
       "error loading access_token: cannot expand user-specific home dir"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ConfigureError(c.settings), kPrefix + c.error) << c.name;
  }
}

TEST(LoadAndValidate, AcceptedBaseURLsKeepTheirHostAlone) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"https://api.example.com", "api.example.com"},
      {"HTTPS://API.example.com", "API.example.com"},
      {"http://127.0.0.1:8443/some/path", "127.0.0.1:8443"},
      {"https://user@api.example.com/v1?x=1#top", "api.example.com"},
      {"https://[::1]:8443", "[::1]:8443"},
  };
  for (const auto& [url, host] : cases) {
    auto result = Configure(Valid({{"base_url", url}}));
    ASSERT_TRUE(result.diagnostics.empty()) << url << ": " << result.diagnostics[0].summary;
    const provider::Config* c = provider::ConfigFromMeta(result.meta);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->BaseURL, host) << url;
    EXPECT_EQ(c->StackID, "s-1");
    ASSERT_NE(c->brenvoss, nullptr);
    const auto* runtime = dynamic_cast<const sdk::rest::Runtime*>(c->brenvoss->Transport.get());
    ASSERT_NE(runtime, nullptr);
    EXPECT_EQ(runtime->config().host, host);
    EXPECT_EQ(runtime->config().base_path, "/");
    EXPECT_EQ(runtime->config().schemes, std::vector<std::string>{"https"});
    EXPECT_EQ(runtime->config().client, c->client);
    // The networking root sends through the same runtime.
    ASSERT_NE(c->brenvossNetworking, nullptr);
    EXPECT_EQ(c->brenvossNetworking->Transport, c->brenvoss->Transport);
    EXPECT_EQ(c->client->timeout(), std::chrono::seconds(60));
  }
}

TEST(LoadAndValidate, StaticTokenIsAccepted) {
  auto result = Configure({{"access_token", "tok"}, {"stack_id", "s"}, {"base_url", "https://h"}});
  EXPECT_TRUE(result.diagnostics.empty());
  EXPECT_NE(provider::ConfigFromMeta(result.meta), nullptr);
}

TEST(ConfigureProvider, LogsAndFailsWithoutMeta) {
  std::vector<std::string> lines;
  sdk::log::SetOutput([&](std::string_view l) { lines.emplace_back(l); });
  auto result = Configure({});
  sdk::log::SetOutput(nullptr);
  EXPECT_FALSE(result.meta.has_value());
  ASSERT_EQ(result.diagnostics.size(), 1u);
  EXPECT_EQ(result.diagnostics[0].severity, sdk::schema::Severity::Error);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("\"configuring corvellan provider\""), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("\"@level\":\"info\""), std::string::npos) << lines[0];
}

class Files : public ::testing::Test {
 protected:
  Files() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "corvellan-files-XXXXXX").string();
    home_ = ::mkdtemp(tmpl.data());
    const char* old = std::getenv("HOME");
    old_home_ = old ? old : "";
    ::setenv("HOME", home_.c_str(), 1);
  }
  ~Files() override {
    ::setenv("HOME", old_home_.c_str(), 1);
    std::filesystem::remove_all(home_);
  }
  std::string Write(const std::string& name, const std::string& contents) {
    std::string path = home_ + "/" + name;
    std::ofstream(path, std::ios::binary) << contents;
    return path;
  }
  std::string home_;
  std::string old_home_;
};

TEST_F(Files, PathOrContentsRead) {
  const std::string plain = Write("plain", "value-1\n");
  Write("tilde", "value-2");
  std::filesystem::create_directory(home_ + "/dir");

  struct Expect {
    std::string input;
    std::string contents;
    bool from_file;
  };
  const std::vector<Expect> cases = {
      {"", "", false},
      {"literal-secret", "literal-secret", false},
      {plain, "value-1\n", true},  // contents as stored, the final line break kept
      {"~/tilde", "value-2", true},
      {"~\\tilde", "~\\tilde", false},  // "~\" expands too; no such file, so the value itself is used
      {"~/missing", "~/missing", false},
  };
  for (const auto& c : cases) {
    auto read = provider::pathOrContentsRead(c.input);
    ASSERT_TRUE(read) << c.input << ": " << read.error().message();
    EXPECT_EQ(read->from_file, c.from_file) << c.input;
    EXPECT_EQ(read->contents, c.contents) << c.input;
  }

  auto dir = provider::pathOrContentsRead(home_ + "/dir");
  ASSERT_FALSE(dir);
  EXPECT_EQ(dir.error().message(), "read " + home_ + "/dir: is a directory");
  auto user = provider::pathOrContentsRead("~other/x");
  ASSERT_FALSE(user);
  EXPECT_EQ(user.error().message(), "cannot expand user-specific home dir");
}

TEST_F(Files, CredentialFilesAndTheirFailures) {
  Write("id", "the-id");
  EXPECT_EQ(ConfigureError(Valid({{"client_id", "~/id"}})), "");
  std::filesystem::create_directory(home_ + "/secret-dir");
  EXPECT_EQ(ConfigureError(Valid({{"client_secret", home_ + "/secret-dir"}})),
            kPrefix + ("error loading client_secret: read " + home_ + "/secret-dir: is a directory"));

  // A token file written with a final line break cannot go into the Authorization header as it is.
  Write("token", "tok-123\n");
  EXPECT_EQ(
      ConfigureError({{"access_token", "~/token"}, {"stack_id", "s"}, {"base_url", "https://h"}}),
      std::string(kPrefix) +
          "error loading access_token: the token contains a line break or NUL, which cannot be sent in a "
          "header (remove the final line break from the token file)");
}

// Credential files written by `echo` end with a line break, which is sent as part of the credential: the
// configuration goes on with the contents as stored and warns, naming the setting and never the contents.
TEST_F(Files, CredentialFileEndingInALineBreakWarns) {
  const std::string id_warning =
      "client_id: the file's contents end with a line break, which is sent as part of the client ID; remove "
      "it if the client ID has none";
  const std::string secret_warning =
      "client_secret: the file's contents end with a line break, which is sent as part of the secret; "
      "remove it if the secret has none";
  struct Case {
    Settings settings;
    std::vector<std::string> warnings;
  };
  const std::vector<Case> cases = {
      {Valid({{"client_secret", Write("secret", "s3cr3t-value\n")}}), {secret_warning}},
      {Valid(
           {{"client_id", Write("id", "the-id\r\n")}, {"client_secret", Write("crlf", "s3cr3t-value\r\n")}}),
       {id_warning, secret_warning}},
      {Valid({{"client_secret", Write("clean", "s3cr3t-value")}}), {}},
      // A literal value is not a file: nothing to warn of.
      {Valid({{"client_secret", "s3cr3t-value\n"}}), {}},
  };
  for (const auto& c : cases) {
    auto result = Configure(c.settings);
    EXPECT_NE(provider::ConfigFromMeta(result.meta), nullptr);
    std::vector<std::string> got;
    for (const auto& d : result.diagnostics) {
      EXPECT_EQ(d.severity, sdk::schema::Severity::Warning) << d.summary;
      EXPECT_EQ(d.summary.find("s3cr3t"), std::string::npos) << d.summary;
      got.push_back(d.summary);
    }
    EXPECT_EQ(got, c.warnings);
  }
}

}  // namespace
