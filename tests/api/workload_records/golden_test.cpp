// A whole workload as the workload resource sends it and the API answers it, and a page of its instances:
// each built in code, compared with its golden JSON byte for byte, and read back from that JSON unchanged.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "api/workload/workload_models/v1_create_workload_request.h"
#include "api/workload/workload_models/v1_get_workload_instance_initial_password_response.h"
#include "api/workload/workload_models/v1_get_workload_instances_response.h"
#include "sdk/base/secrets.h"
#include "tests/api/workload_records/support.h"

namespace workload_records {
namespace {

namespace wm = workload_models;

// The two secrets differ, and neither contains the other, so a search for one cannot be satisfied
// by the other. Both are part of FullWorkload and hence of its golden JSON: changing either means
// changing full_workload.json as well.
constexpr std::string_view kRegistryPassword = "reg-pa55";
constexpr std::string_view kEnvSecret = "db-pa55";

// Returns the file's text without its trailing newlines, so a file saved with a final newline
// still equals the writer's output byte for byte.
std::string Golden(std::string_view name) {
  // The build must define CORVELLAN_SOURCE_DIR as the root of the source tree, so that the tests
  // find their data from any working directory.
  std::ifstream in(std::string(CORVELLAN_SOURCE_DIR) + "/tests/api/workload_records/testdata/" +
                   std::string(name));
  std::stringstream text;
  // A file that could not be opened leaves the text empty, which the expectation below reports by
  // name.
  text << in.rdbuf();
  std::string s = text.str();
  while (!s.empty() && s.back() == '\n') s.pop_back();
  // A fatal assertion is not possible in a function that returns a value, so the test goes on with
  // an empty text and fails again at its comparison.
  EXPECT_FALSE(s.empty()) << "missing golden file " << name;
  return s;
}

wm::V1Probe HTTPProbe() {
  // All numbers are non-zero, since a zero would be left out of the JSON and its field would go
  // untested.
  return {.FailureThreshold = 3,
          .HTTPGet = wm::V1HTTPGetAction{.HTTPHeaders = wm::V1StringMapEntry{{"X-Check", "1"}},
                                         .Path = "/healthz",
                                         .Port = 8080,
                                         .Scheme = "HTTP"},
          .InitialDelaySeconds = 5,
          .PeriodSeconds = 10,
          .TimeoutSeconds = 2};
}

// Fills the requests of a resource record and nothing else. The amounts are texts such as "2Gi",
// not numbers.
wm::V1ResourceRequirements Requests(std::string cpu, std::string memory) {
  return {.Requests = wm::V1StringMapEntry{{"cpu", std::move(cpu)}, {"memory", std::move(memory)}}};
}

wm::V1ContainerSpec WebContainer() {
  // The three environment entries cover the three sources of a value: a secret, a plain text and a
  // field of the instance. Drop is a present, empty list rather than an unset one, so both states
  // of a list take part in the round trip.
  return {
      .Args = std::vector<std::string>{"--port", "8080"},
      .Command = std::vector<std::string>{"/bin/server"},
      .Env =
          wm::V1EnvironmentVariableMapEntry{
              {"DB_PASSWORD", {.SecretValue = std::string(kEnvSecret)}},
              {"MODE", {.Value = "production"}},
              {"NODE",
               {.ValueFrom =
                    wm::V1EnvironmentVariableSource{
                        .InstanceFieldRef = wm::V1InstanceFieldRef{.FieldPath = "metadata.name"}}}},
          },
      .Image = "registry.example.net/web:1.4",
      .LivenessProbe = HTTPProbe(),
      .Ports =
          wm::V1InstancePortMapEntry{
              {"http", {.EnableImplicitNetworkPolicy = true, .Port = 8080, .Protocol = "TCP"}}},
      .ReadinessProbe = wm::V1Probe{.TCPSocket = wm::V1TCPSocketAction{.Port = 8080}},
      .Resources = Requests("1", "2Gi"),
      .SecurityContext =
          wm::V1ContainerSecurityContext{
              .Capabilities = wm::V1ContainerCapabilities{.Add = std::vector<std::string>{"NET_ADMIN"},
                                                          .Drop = std::vector<std::string>{}},
              .ReadOnlyRootFilesystem = true,
              .RunAsGroup = "1000",
              .RunAsNonRoot = true,
              .RunAsUser = "1000"},
      .VolumeMounts = Items<wm::V1InstanceVolumeMount>({{.MountPath = "/data", .Slug = "data"}}),
  };
}

// The mount's slug "data" is the same as in WebContainer and matches the volume claim template
// that FullWorkload declares.
wm::V1VirtualMachineSpec Machine() {
  return {.Image = "ubuntu-22.04",
          .LivenessProbe = wm::V1Probe{.TCPSocket = wm::V1TCPSocketAction{.Port = 22}},
          .Ports = wm::V1InstancePortMapEntry{{"ssh", {.Port = 22, .Protocol = "TCP"}}},
          .Resources = Requests("2", "4Gi"),
          .UserData = "I2Nsb3VkLWNvbmZpZwo=",
          .VolumeMounts = Items<wm::V1InstanceVolumeMount>({{.MountPath = "/var/lib/data", .Slug = "data"}})};
}

wm::V1NetworkInterface Interface() {
  // Built as a named value to keep the nesting readable, then copied into the claim template
  // below. The prefix length must not be 0, or it would not be written.
  wm::V1AllocationClaimSpec claim{
      .Allocation =
          wm::AllocationClaimSpecAllocationClaimSpecAllocation{
              .Selector =
                  wm::AllocationClaimSpecAllocationClaimSpecAllocationSelector{
                      .AllocationClass = "public",
                      .MatchExpressions = Items<wm::V1MatchExpression>(
                          {{.Key = "region", .Operator = "In", .Values = std::vector<std::string>{"eu"}}})}},
      .IPFamily = wm::V1IPFamily("IPv4"),
      .PrefixLength = 32,
      .ReclaimPolicy =
          wm::V1ReclaimPolicy{.Action = wm::ReclaimPolicyReclaimPolicyAction("RETAIN_FOR_IDLE_PERIOD"),
                              .IdleRetentionPeriod = "3600s"}};
  // The flag is false on purpose next to a ONE_TO_ONE_NAT assignment: it is written even when
  // false, so the golden JSON has to show it.
  return {.Assignments =
              Items<wm::V1Assignment>({{.AllocationClaimTemplate = wm::V1AllocationClaim{.Spec = claim},
                                        .Mode = wm::V1AssignmentMode("ONE_TO_ONE_NAT"),
                                        .Slug = "public-ip"}}),
          .EnableOneToOneNat = false,
          .IPFamilies = Items<wm::V1IPFamily>({wm::V1IPFamily("IPv4"), wm::V1IPFamily("IPv6")}),
          .Network = "default",
          .Subnet = "default-eu"};
}

wm::V1Workload FullWorkload() {
  // Sets nearly every branch of a workload spec, but none of the fields that only the API fills
  // in, such as id, stackId and the timestamps. The round-trip test relies on that when it expects
  // no read-only failures.
  wm::V1WorkloadSpec spec{
      .Containers = wm::V1ContainerSpecMapEntry{{"web", WebContainer()}},
      .ImagePullCredentials = wm::V1WrappedImagePullCredentials{wm::V1ImagePullCredential{
          .DockerRegistry = wm::V1DockerRegistryCredentials{.Email = "ops@example.net",
                                                            .Password = std::string(kRegistryPassword),
                                                            .Server = "registry.example.net",
                                                            .Username = "ops"}}},
      .InitContainers = wm::V1ContainerSpecMapEntry{{"migrate",
                                                     {.Command = std::vector<std::string>{"/bin/migrate"},
                                                      .Image = "registry.example.net/web:1.4"}}},
      .NetworkInterfaces = Items<wm::V1NetworkInterface>({Interface()}),
      .Runtime =
          wm::V1WorkloadInstanceRuntimeSettings{
              .Containers =
                  wm::V1WorkloadInstanceContainerRuntimeSettings{
                      .DNSConfig = wm::V1DNSConfig{.Nameservers = std::vector<std::string>{"1.1.1.1"},
                                                   .Options = Items<wm::V1DNSConfigOption>(
                                                       {{.Name = "ndots", .Value = "2"}}),
                                                   .Searches = std::vector<std::string>{"svc.local"}},
                      .HostAliases = Items<wm::V1HostAlias>(
                          {{.Hostnames = std::vector<std::string>{"db", "db.local"}, .IP = "10.0.0.5"}}),
                      .SecurityContext =
                          wm::V1WorkloadInstanceSecurityContext{
                              .RunAsGroup = "2000",
                              .RunAsNonRoot = true,
                              .RunAsUser = "2000",
                              .SupplementalGroups = std::vector<std::string>{"3000"},
                              .Sysctls =
                                  Items<wm::V1Sysctl>({{.Name = "net.core.somaxconn", .Value = "1024"}})},
                      .ShareProcessNamespace = true,
                      .TerminationGracePeriodSeconds = "30"},
              .VirtualMachines =
                  wm::V1WorkloadInstanceVMRuntimeSettings{
                      .DNSConfig = wm::V1DNSConfig{.Nameservers = std::vector<std::string>{"9.9.9.9"}}}},
      .VirtualMachines = wm::V1VirtualMachineSpecMapEntry{{"vm", Machine()}},
      .VolumeClaimTemplates =
          Items<wm::V1VolumeClaim>(
              {{.Name = "Data",
                .Slug = "data",
                .Spec = wm::V1VolumeClaimSpec{.Resources =
                                                  wm::V1ResourceRequirements{
                                                      .Requests = wm::V1StringMapEntry{{"storage", "10Gi"}}},
                                              .StorageClass = "ssd"}}}),
  };
  // A target with replica bounds 2 to 4, a scaling metric and a selector, so that records nested
  // in lists inside a map entry are written too.
  wm::V1Target eu{
      .Spec = wm::V1TargetSpec{
          .DeploymentScope = "cityCode",
          .Deployments = wm::V1DeploymentSpec{
              .MaxReplicas = 4,
              .MinReplicas = 2,
              .ScaleSettings = wm::V1ScaleSettings{.Metrics = Items<wm::V1MetricSpec>(
                                                       {{.AverageUtilization = 80, .Metric = "cpu"}})},
              .Selectors =
                  Items<wm::V1MatchExpression>({{.Key = "cityCode",
                                                 .Operator = "In",
                                                 .Values = std::vector<std::string>{"ams", "fra"}}})}}};
  // The labels are given as tier, then app, so the order of this initializer is not the key order.
  // The spec is moved in, as it is not needed again.
  return {.Metadata = wm::V1Metadata{.Annotations = wm::V1StringMapEntry{{"owner", "team-a"}},
                                     .Labels = wm::V1StringMapEntry{{"tier", "web"}, {"app", "shop"}},
                                     .Version = "7"},
          .Name = "Shop",
          .Slug = "shop",
          .Spec = std::move(spec),
          .Targets = wm::V1TargetMapEntry{{"eu", eu}}};
}

TEST(GoldenWorkload, WritesItsGoldenJSONAndReadsItBackUnchanged) {
  const wm::V1CreateWorkloadRequest request{.Workload = FullWorkload()};
  const std::string golden = Golden("full_workload.json");
  // Compares writing alone first. If this fails, the writer or the golden file has changed,
  // whatever the reader does.
  EXPECT_EQ(Write(request), golden);

  auto back = Read<wm::V1CreateWorkloadRequest>(golden);
  // Compares the records value by value. Writing again, as the next line does, could not notice a
  // field that both the reader and the writer drop.
  EXPECT_TRUE(back == request);
  EXPECT_EQ(Write(back), golden);
  EXPECT_EQ(Check(back), "");
  // Passes because FullWorkload sets no read-only field. Adding an id or a creation time there
  // would break this line.
  EXPECT_EQ(CheckRequest(back), "");
}

TEST(GoldenWorkload, AnAnswerWithAPIFieldsRoundTripsByteForByte) {
  // The API's answer adds the identity, the state and the timestamps that a request leaves out.
  const std::string golden = Golden("workload_answer.json");
  // Rewrite reads and writes in one step, so an answer's extra fields must survive a pass through
  // the same record type that is used for requests.
  EXPECT_EQ(Rewrite<wm::V1CreateWorkloadRequest>(golden), golden);
  const auto answer = Read<wm::V1CreateWorkloadRequest>(golden);
  EXPECT_EQ(answer.Workload->ID, "wl-123");
  // The offset +02:00 and the milliseconds are kept as they came, not converted to UTC.
  EXPECT_EQ(answer.Workload->Metadata->CreatedAt->String(), "2024-06-07T10:11:12.123+02:00");
  // The outer brackets are the request and its workload. The workload reports its id, then its
  // metadata with two times, then a nested record holding an item with an id, a creation time and
  // a stackId of its own, and last its own stackId. An answer can therefore not be sent back as a
  // request unchanged.
  EXPECT_EQ(CheckRequest(answer),
            "[[id:619,[createdAt:619,updatedAt:619],[[id:619,[createdAt:619],stackId:619]],stackId:619]]");
  // The same answer without the request mark has no failures, so the 619 entries above come from
  // the mark alone.
  EXPECT_EQ(CheckPlain(answer), "");
}

TEST(GoldenWorkload, AnInstancePageRoundTripsByteForByte) {
  const std::string golden = Golden("instances_page.json");
  EXPECT_EQ(Rewrite<wm::V1GetWorkloadInstancesResponse>(golden), golden);
  const auto page = Read<wm::V1GetWorkloadInstancesResponse>(golden);
  // Fatal, because a page of any other size would not be the one that this golden file describes.
  ASSERT_EQ(page.Results->size(), 1u);
  EXPECT_TRUE(page.PageInfo->HasNextPage);
  EXPECT_EQ(Check(page), "");
}

TEST(GoldenWorkload, RenderingMasksTheSecretsThatTheWireCarries) {
  const wm::V1CreateWorkloadRequest request{.Workload = FullWorkload()};
  // A failed write becomes an empty text, which makes the two searches below fail instead of
  // ending the test with an error.
  const std::string body = sdk::openapi::WriteJSON(request, sdk::openapi::JSONForm::RequestBody).value_or("");
  // The request body must carry the real secrets, or the API would store the mask in their place.
  EXPECT_NE(body.find(kRegistryPassword), std::string::npos);
  EXPECT_NE(body.find(kEnvSecret), std::string::npos);

  const std::string rendered = sdk::openapi::Render(request);
  // The rendering is streamed into the failure message, so a failure here shows where the secret
  // appeared.
  EXPECT_EQ(rendered.find(kRegistryPassword), std::string::npos) << rendered;
  EXPECT_EQ(rendered.find(kEnvSecret), std::string::npos) << rendered;
  // Absence alone would also hold if the field had been dropped. These two lines require the key
  // to be present with the mask as its value.
  EXPECT_NE(rendered.find(R"("password":"********")"), std::string::npos) << rendered;
  EXPECT_NE(rendered.find(R"("secretValue":"********")"), std::string::npos) << rendered;

  // The password sits at the top level of this answer, so masking must work there as well as deep
  // inside a tree. The exact comparison also rules out any other output.
  const wm::V1GetWorkloadInstanceInitialPasswordResponse initial{.Password = "vm-pa55"};
  EXPECT_EQ(sdk::openapi::Render(initial), R"({"password":"********"})");
}

}  // namespace
}  // namespace workload_records
