// The binary that scripts/install.sh installs: its libraries are linked in, so at run time it needs little
// beyond the C library, and it serves the host, reaches the platform over TLS and ends as the development
// build does.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/host/plugin.h"
#include "tests/support/hostrun/host_run.h"
#include "tests/support/platform/platform.h"
#include "tests/support/platform_workload/workload_api.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

constexpr const char* kBinary = CORVELLAN_RELEASE_BINARY;
constexpr const char* kType = "corvellan_compute_workload";
constexpr const char* kStack = "stack-release";

// What `command` prints on stdout and stderr.
std::string Output(const std::string& command) {
  std::unique_ptr<FILE, decltype(&pclose)> pipe(popen((command + " 2>&1").c_str(), "r"), pclose);
  std::string out;
  char chunk[4096];
  while (pipe && std::fgets(chunk, sizeof chunk, pipe.get()) != nullptr) out += chunk;
  return out;
}

// The file names of the shared libraries the loader maps for `binary`, as ldd lists them.
std::vector<std::string> SharedLibraries(const std::string& binary) {
  std::vector<std::string> names;
  std::istringstream lines(Output("ldd '" + binary + "'"));
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string first;
    words >> first;
    if (first.find(".so") == std::string::npos) {
      ADD_FAILURE() << "ldd: " << line;
      continue;
    }
    names.push_back(first.substr(first.rfind('/') + 1));
  }
  return names;
}

// Libraries the binary carries itself, by the name before ".so"; the abseil libraries all start "libabsl_".
bool Carried(const std::string& library) {
  static const std::set<std::string> carried = {
      "libgrpc",     "libgrpc++", "libgpr",   "libupb",    "libaddress_sorting",
      "libprotobuf", "libre2",    "libcares", "libcurl",   "libnghttp2",
      "libssl",      "libcrypto", "libfmt",   "libstdc++", "libgcc_s"};
  const std::string base = library.substr(0, library.find(".so"));
  return carried.contains(base) || base.starts_with("libabsl_");
}

TEST(ReleaseBinary, LoadsNoSharedGrpcProtobufAbseilRe2CaresCurlOrOpenSsl) {
  const auto libraries = SharedLibraries(kBinary);
  EXPECT_THAT(libraries, ::testing::Contains("libc.so.6"));
  for (const auto& library : libraries) EXPECT_FALSE(Carried(library)) << library;
}

// A search path in the binary (an empty entry means the working directory, which for a plugin is the user's
// configuration directory) would let libraries found there be loaded in place of the system's.
TEST(ReleaseBinary, LooksForSharedLibrariesOnlyWhereTheSystemKeepsThem) {
  const std::string dynamic = Output("readelf --dynamic '" + std::string(kBinary) + "'");
  ASSERT_THAT(dynamic, HasSubstr("NEEDED"));
  EXPECT_THAT(dynamic, Not(HasSubstr("RPATH")));
  EXPECT_THAT(dynamic, Not(HasSubstr("RUNPATH")));
}

TEST(ReleaseBinary, AnnouncesTheSchemaOverMutualTlsAndEndsOnShutdown) {
  auto plugin = testhost::Plugin::Start({.binary = kBinary});
  ASSERT_TRUE(plugin) << plugin.error().message();
  EXPECT_TRUE((*plugin)->handshake().tls());
  auto schema = testhost::AnnouncedSchema::Fetch((*plugin)->provider());
  ASSERT_TRUE(schema) << schema.error().message();
  EXPECT_TRUE(schema->Resource(kType));
  auto stopped = (*plugin)->Stop();
  EXPECT_TRUE(stopped.exit.Exited(0)) << stopped.exit.code << " " << stopped.exit.signal;
  EXPECT_FALSE(stopped.killed);
  EXPECT_TRUE(stopped.socket_removed);
}

// Why an import of a workload the platform does not hold fails: answering it takes the token request and the
// read, both over HTTPS. `ca_file` is the plugin's SSL_CERT_FILE; empty leaves it to the system's store.
std::string ImportMissingFails(fake::Platform& platform, const std::string& ca_file) {
  auto plugin = testhost::Plugin::Start(
      {.binary = kBinary,
       .env = {{"SSL_CERT_FILE", ca_file}, {"SSL_CERT_DIR", ""}, {"no_proxy", "127.0.0.1"}}});
  if (!plugin) return "start: " + plugin.error().message();
  auto schema = testhost::AnnouncedSchema::Fetch((*plugin)->provider());
  if (!schema) return "schema: " + schema.error().message();
  hostrun::Host host((*plugin)->provider(), *std::move(schema));
  nlohmann::json settings = {{"client_id", fake::Platform::kClientID},
                             {"client_secret", fake::Platform::kClientSecret},
                             {"stack_id", kStack},
                             {"base_url", platform.BaseURL()}};
  auto diags = host.Configure(settings.dump());
  if (hostrun::HasError(diags)) return "configure: " + diags.front().summary;
  auto imported = host.Import(kType, "wl-none");
  EXPECT_TRUE((*plugin)->Stop().exit.Exited(0));
  if (!imported) return imported.error().message();
  for (const auto& d : imported->diagnostics) {
    if (d.error) return d.summary + ": " + d.detail;
  }
  return "";
}

TEST(ReleaseBinary, TrustsTheCertificatesOfSslCertFileAndElseTheSystemStore) {
  fake::Platform platform;
  fake::WorkloadAPI api(platform);
  EXPECT_EQ(ImportMissingFails(platform, platform.CAFile()), "cannot import a non-existent remote object");
  EXPECT_EQ(platform.Requests(fake::WorkloadAPI::WorkloadPath(kStack, "wl-none")).size(), 1u);

  // The system's store is read (a missing or unreadable one fails differently) and does not hold the test CA.
  platform.ClearRequests();
  EXPECT_THAT(ImportMissingFails(platform, ""),
              HasSubstr("certificate problem: unable to get local issuer certificate"));
  EXPECT_EQ(platform.Requests().size(), 0u);
}

}  // namespace
