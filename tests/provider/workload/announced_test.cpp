// What the plugin binary announces for the workload resource, read the way the host reads it.
#include <gtest/gtest.h>

#include "sdk/schema/core_schema.h"
#include "tests/support/host/plugin.h"
#include "tests/support/host/rpc.h"
#include "tests/support/host/values.h"

namespace {

// Walks the block tree depth first and appends dotted paths: a block's own attributes come before
// those of its nested blocks, both in the order the schema announces. `prefix` is empty at the top
// and ends with a dot below it, so `env` inside `container` gives "container.env." and then
// "container.env.secret_value".
void SensitivePaths(const sdk::schema::CoreBlock& block, const std::string& prefix,
                    std::vector<std::string>& out) {
  for (const auto& a : block.attributes) {
    if (a.sensitive) out.push_back(prefix + a.name);
  }
  for (const auto& b : block.block_types) SensitivePaths(b.block, prefix + b.type_name + ".", out);
}

TEST(AnnouncedWorkloadSchema, KeepsSecretsSensitiveWhereverBlocksAreReused) {
  auto plugin = testhost::Plugin::Start();
  ASSERT_TRUE(plugin.has_value()) << plugin.error().message();
  auto schema = testhost::AnnouncedSchema::Fetch((*plugin)->provider());
  ASSERT_TRUE(schema.has_value()) << schema.error().message();
  auto announced = schema->Resource("corvellan_compute_workload");
  ASSERT_TRUE(announced.has_value()) << announced.error().message();

  // The whole list is compared in order, so a newly sensitive attribute fails the test just as a
  // lost one does.
  std::vector<std::string> sensitive;
  SensitivePaths(**announced, "", sensitive);
  // `instances` is a block like the others: only the secret values inside it are sensitive (the user data of
  // a virtual machine among them, which the workload's own block leaves to the value's marks), so a plan
  // shows the instances' names, phases and addresses.
  EXPECT_EQ(sensitive, (std::vector<std::string>{
                           "container.env.secret_value",
                           "image_pull_credentials.docker_registry.email",
                           "image_pull_credentials.docker_registry.password",
                           "init_container.env.secret_value",
                           "instances.container.env.secret_value",
                           "instances.init_container.env.secret_value",
                           "instances.virtual_machine.user_data",
                       }));
  // Stopping is part of the test: the plugin must exit with code 0 after serving the schema.
  EXPECT_TRUE((*plugin)->Stop().exit.Exited(0));
}

TEST(AnnouncedWorkloadSchema, TheHostsCheckRefusesDuplicateNamesNamingTheDuplicate) {
  auto plugin = testhost::Plugin::Start();
  ASSERT_TRUE(plugin.has_value()) << plugin.error().message();
  auto schema = testhost::AnnouncedSchema::Fetch((*plugin)->provider());
  ASSERT_TRUE(schema.has_value()) << schema.error().message();
  // The reference points into `schema`, which therefore has to outlive the encoding below.
  const sdk::schema::CoreBlock& block = **schema->Resource("corvellan_compute_workload");
  // Apart from the two containers named "app" the configuration is filled in far enough to draw no
  // other complaint, so the single diagnostic expected below can be only the duplicate.
  auto config = testhost::ConfigFromJson(block, R"({
    "name": "web", "slug": "web",
    "network_interface": [{"network": "default"}],
    "container": [{"name": "app", "image": "a", "resources": [{"requests": {"cpu": "1"}}]},
                  {"name": "app", "image": "b", "resources": [{"requests": {"cpu": "1"}}]}],
    "target": [{"name": "t", "min_replicas": 1, "selector": [{"key": "k", "operator": "In", "values": ["v"]}]}]
  })");
  ASSERT_TRUE(config.has_value()) << config.error().message();
  tfplugin5::ValidateResourceTypeConfig::Request request;
  request.set_type_name("corvellan_compute_workload");
  *request.mutable_config() = *testhost::Encode(block, *config);
  // Sends the encoded configuration over the protocol to the running plugin. The refusal comes
  // back inside the response, so the call has to succeed before its diagnostics are read.
  auto response =
      testhost::Call((*plugin)->provider(), &tfplugin5::Provider::Stub::ValidateResourceTypeConfig, request);
  ASSERT_TRUE(response.has_value()) << response.error().message();
  // Two containers share the name, yet one diagnostic is reported for the pair.
  ASSERT_EQ(response->diagnostics_size(), 1);
  EXPECT_EQ(response->diagnostics(0).severity(), tfplugin5::Diagnostic::ERROR);
  EXPECT_EQ(response->diagnostics(0).summary(),
            "duplicate container name \"app\": each container needs a name of its own");
  EXPECT_TRUE((*plugin)->Stop().exit.Exited(0));
}

}  // namespace
