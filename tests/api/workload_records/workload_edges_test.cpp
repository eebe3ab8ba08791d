// The wire form and the checks of the workload and its definition tree: what an empty or partly set record
// writes, what reading keeps, and under which names validation reports failures. Failures are shown as
// name:code (602 required, 606 not in the enumeration, 619 read-only), one bracket per record's composite
// failure.
#include <gtest/gtest.h>

#include "api/workload/workload_models/v1_container_spec.h"
#include "api/workload/workload_models/v1_create_workload_request.h"
#include "api/workload/workload_models/v1_create_workload_response.h"
#include "api/workload/workload_models/v1_get_workloads_response.h"
#include "api/workload/workload_models/v1_image_pull_credential.h"
#include "api/workload/workload_models/v1_put_workload_request.h"
#include "api/workload/workload_models/v1_update_workload_request.h"
#include "api/workload/workload_models/v1_volume_claim.h"
#include "api/workload/workload_models/v1_wrapped_image_pull_credentials.h"
#include "tests/api/workload_records/support.h"

namespace workload_records {
namespace {

namespace wm = workload_models;

// The enumeration type accepts whatever text it is given, so invalid ones such as "x" or "" can be
// built here and are judged later by validation. Even WithStatus("") sets the field: it is written
// as {"status":""} and fails as 606, unlike a workload without a status.
wm::V1Workload WithStatus(const char* status) { return {.Status = wm::V1WorkloadStatus(status)}; }

// Makes a container whose sole content is the policy, so a failure reported for it can come from
// nothing else. "always" in lower case gives imagePullPolicy:606.
wm::V1ContainerSpec WithPullPolicy(const char* policy) {
  return {.ImagePullPolicy = wm::V1ContainerImagePullPolicy(policy)};
}

// The same for the message policy, where "FILE" is allowed and "File" is not: enumeration texts
// are compared with their letter case.
wm::V1ContainerSpec WithMessagePolicy(const char* policy) {
  return {.TerminationMessagePolicy = wm::V1ContainerTerminationMessagePolicy(policy)};
}

// Whether an unset field is written is decided field by field, and that is what these cases fix.
// Absent lists such as selectors come out as null; zero numbers, false flags and empty texts are
// left out, so MinReplicas 0 vanishes and 1 is written. Empty maps differ: an empty containers map
// is written as {}, while an empty httpHeaders map is dropped. Keys are in alphabetical order.
TEST(WorkloadRecords, WriteOnlyWhatTheirRulesKeep) {
  const Case cases[] = {
      {"workload with a name", [] { return Write(wm::V1Workload{.Name = "w"}); }, R"({"name":"w"})"},
      {"create request with a named workload",
       [] { return Write(wm::V1CreateWorkloadRequest{.Workload = wm::V1Workload{.Name = "w"}}); },
       R"({"workload":{"name":"w"}})"},
      {"envelope without a workload", [] { return Write(wm::V1PutWorkloadRequest{}); }, "{}"},
      {"present empty status", [] { return Write(WithStatus("")); }, R"({"status":""})"},
      {"empty spec", [] { return Write(wm::V1WorkloadSpec{}); },
       R"({"networkInterfaces":null,"volumeClaimTemplates":null})"},
      // Present and empty, they are written: a patch that holds one empty removes what the workload had.
      {"spec with an empty container map and an empty credential list",
       [] {
         // Assigning an empty map or list makes the field present. Compare the empty spec above,
         // where neither key appears; networkInterfaces stays null here because it is still
         // absent.
         return Write(wm::V1WorkloadSpec{.Containers = wm::V1ContainerSpecMapEntry{},
                                         .ImagePullCredentials = wm::V1WrappedImagePullCredentials{}});
       },
       R"({"containers":{},"imagePullCredentials":[],"networkInterfaces":null,"volumeClaimTemplates":null})"},
      {"deployment with zero replicas", [] { return Write(wm::V1DeploymentSpec{}); },
       R"({"selectors":null})"},
      {"deployment with one replica", [] { return Write(wm::V1DeploymentSpec{.MinReplicas = 1}); },
       R"({"minReplicas":1,"selectors":null})"},
      {"target spec with an empty scope", [] { return Write(wm::V1TargetSpec{.DeploymentScope = ""}); },
       "{}"},
      {"scale settings without metrics", [] { return Write(wm::V1ScaleSettings{}); }, R"({"metrics":null})"},
      {"scale settings with one metric",
       [] {
         // With a list present, the null of the case above gives way to an array of records.
         return Write(wm::V1ScaleSettings{
             .Metrics = Items<wm::V1MetricSpec>({{.AverageUtilization = 50, .Metric = "cpu"}})});
       },
       R"({"metrics":[{"averageUtilization":50,"metric":"cpu"}]})"},
      {"runtime settings with nothing set", [] { return Write(wm::V1WorkloadInstanceRuntimeSettings{}); },
       "{}"},
      {"vm runtime with nothing set", [] { return Write(wm::V1WorkloadInstanceVMRuntimeSettings{}); },
       R"({"hostAliases":null})"},
      {"container runtime with nothing set",
       [] { return Write(wm::V1WorkloadInstanceContainerRuntimeSettings{}); }, R"({"hostAliases":null})"},
      {"grace period as decimal text",
       [] {
         // The period is held as text and written in quotes. The reading test below shows the
         // reverse: a bare 30 is refused.
         return Write(wm::V1WorkloadInstanceContainerRuntimeSettings{.TerminationGracePeriodSeconds = "30"});
       },
       R"({"hostAliases":null,"terminationGracePeriodSeconds":"30"})"},
      {"dns config with nothing set", [] { return Write(wm::V1DNSConfig{}); },
       R"({"nameservers":null,"options":null,"searches":null})"},
      {"dns config with a name server and present empty lists",
       [] {
         // The present empty lists are written as [], where the case above, with the same fields
         // absent, has null.
         return Write(wm::V1DNSConfig{.Nameservers = std::vector<std::string>{"1.1.1.1"},
                                      .Options = Items<wm::V1DNSConfigOption>({}),
                                      .Searches = std::vector<std::string>{}});
       },
       R"({"nameservers":["1.1.1.1"],"options":[],"searches":[]})"},
      {"security context that may run as root", [] { return Write(wm::V1WorkloadInstanceSecurityContext{}); },
       R"({"supplementalGroups":null,"sysctls":null})"},
      {"host alias without names", [] { return Write(wm::V1HostAlias{.IP = "10.0.0.1"}); },
       R"({"hostnames":null,"ip":"10.0.0.1"})"},
      {"empty container", [] { return Write(wm::V1ContainerSpec{}); },
       R"({"args":null,"command":null,"volumeMounts":null})"},
      {"container flags false and absent alike",
       [] {
         // Setting false explicitly sends the same as setting nothing, so a server cannot tell the
         // two apart from this JSON.
         return Write(
             wm::V1ContainerSecurityContext{.AllowPrivilegeEscalation = false, .RunAsNonRoot = false});
       },
       "{}"},
      {"empty probe", [] { return Write(wm::V1Probe{}); }, "{}"},
      {"probe with a port-less tcp action",
       [] { return Write(wm::V1Probe{.TCPSocket = wm::V1TCPSocketAction{}}); }, R"({"tcpSocket":{}})"},
      {"probe with negative numbers",
       [] { return Write(wm::V1Probe{.FailureThreshold = -1, .TimeoutSeconds = -5}); },
       R"({"failureThreshold":-1,"timeoutSeconds":-5})"},
      {"exec action without a command", [] { return Write(wm::V1ExecAction{}); }, R"({"command":null})"},
      {"http action with an empty header map",
       [] { return Write(wm::V1HTTPGetAction{.HTTPHeaders = wm::V1StringMapEntry{}, .Path = "/"}); },
       R"({"path":"/"})"},
      {"empty virtual machine", [] { return Write(wm::V1VirtualMachineSpec{}); }, R"({"volumeMounts":null})"},
      {"user data written as held", [] { return Write(wm::V1VirtualMachineSpec{.UserData = "not base64!"}); },
       R"({"userData":"not base64!","volumeMounts":null})"},
      {"registry account without a password",
       [] { return Write(wm::V1DockerRegistryCredentials{.Server = "r.example", .Username = "u"}); },
       R"({"server":"r.example","username":"u"})"},
      {"credential list with an absent element",
       [] {
         // The absent element is written as null and keeps its place, so the third credential
         // stays third. A credential that is present but has nothing set is {}, not null.
         return Write(
             wm::V1WorkloadSpec{.ImagePullCredentials = wm::V1WrappedImagePullCredentials{
                                    wm::V1ImagePullCredential{}, std::nullopt, wm::V1ImagePullCredential{}}});
       },
       R"({"imagePullCredentials":[{},null,{}],"networkInterfaces":null,"volumeClaimTemplates":null})"},
  };
  // The lambdas run inside this call; building the table above writes no record.
  RunCases(cases);
}

// Rewrite reads a text into a record and writes the record again, so an expected text shows both
// steps. {"StackId":"s1","colour":"red"} comes back as {"stackId":"s1"}, with the documented
// spelling and without the unknown member. Entries such as "args":null that are missing from the
// input are added by the writer.
TEST(WorkloadRecords, ReadingKeepsWhatTheWireTells) {
  const Case cases[] = {
      {"answer with id and stack",
       [] { return Rewrite<wm::V1CreateWorkloadResponse>(R"({"workload":{"id":"w1","stackId":"s1"}})"); },
       R"({"workload":{"id":"w1","stackId":"s1"}})"},
      {"member matched without regard to case, unknown member ignored",
       [] { return Rewrite<wm::V1Workload>(R"({"StackId":"s1","colour":"red"})"); }, R"({"stackId":"s1"})"},
      {"list answer with null results and no page info",
       [] { return Rewrite<wm::V1GetWorkloadsResponse>(R"({"results":null})"); }, R"({"results":null})"},
      {"null interfaces are absent, [] stays present",
       [] { return Rewrite<wm::V1WorkloadSpec>(R"({"networkInterfaces":null,"volumeClaimTemplates":[]})"); },
       R"({"networkInterfaces":null,"volumeClaimTemplates":[]})"},
      {"exec action with null command reads as absent",
       [] {
         // Asks the optional directly instead of comparing rewritten text: a null must leave
         // Command without a value, not with an empty list.
         return Read<wm::V1ExecAction>(R"({"command":null})").Command.has_value() ? "present" : "absent";
       },
       "absent"},
      {"absent volume mount stays in its place",
       [] { return Rewrite<wm::V1ContainerSpec>(R"({"volumeMounts":[null,{"slug":"d"}]})"); },
       R"({"args":null,"command":null,"volumeMounts":[null,{"slug":"d"}]})"},
      {"enumeration text kept as it came",
       [] { return Rewrite<wm::V1ContainerSpec>(R"({"imagePullPolicy":"sometimes"})"); },
       R"({"args":null,"command":null,"imagePullPolicy":"sometimes","volumeMounts":null})"},
      {"a grace period given as a number fails the read",
       [] {
         // The number is not converted to text; the read fails, and the message names the member,
         // the type wanted and the type found.
         return ReadFailure<wm::V1WorkloadInstanceContainerRuntimeSettings>(
             R"({"terminationGracePeriodSeconds":30})");
       },
       "json: at terminationGracePeriodSeconds: want a string, got a number"},
  };
  RunCases(cases);
}

// An empty expected text means that validation passed. A failure raised by the record itself is a
// plain name:code; one raised by a nested record arrives in that record's own bracket. So a bad
// status inside an update request gives [[status:606]]: the inner bracket is the workload's, the
// outer one the request's, and the key "workload" does not appear.
TEST(WorkloadRecords, ValidationNamesEachFailureWhereItArises) {
  const Case cases[] = {
      {"known status", [] { return Check(WithStatus("BILLING_SUSPENDED")); }, ""},
      {"status in other letter case", [] { return Check(WithStatus("Billing_Suspended")); }, "[status:606]"},
      {"empty status", [] { return Check(WithStatus("")); }, "[status:606]"},
      {"envelope without a workload", [] { return Check(wm::V1CreateWorkloadRequest{}); }, ""},
      {"bad status and an empty target, in key order",
       [] {
         // Lower-case "active" is not an allowed status, which gives the first of two failures.
         auto w = WithStatus("active");
         // A target with nothing set fails as required, and the failure is named after its map key
         // "eu", not after the field "targets".
         w.Targets = wm::V1TargetMapEntry{{"eu", wm::V1Target{}}};
         // Order follows the field, not the reported name: "status" sorts before "targets", so
         // status:606 precedes eu:602.
         return Check(w);
       },
       "[status:606,eu:602]"},
      {"target with an empty spec is not empty",
       [] {
         // A spec that is present makes the target count as set, even though nothing inside the
         // spec is.
         return Check(wm::V1Workload{.Targets = wm::V1TargetMapEntry{{"us", {.Spec = wm::V1TargetSpec{}}}}});
       },
       ""},
      {"envelope passes the workload's failure up unchanged",
       [] { return Check(wm::V1UpdateWorkloadRequest{.Workload = WithStatus("x")}); }, "[[status:606]]"},
      {"second workload of a page fails under its own names",
       [] {
         // Both the second and the third workload are bad, yet there is a single inner bracket:
         // checking a list stops at the first item that fails. Neither the key "results" nor a
         // position is reported.
         return Check(Read<wm::V1GetWorkloadsResponse>(
             R"({"results":[{"status":"ACTIVE"},{"status":"x"},{"status":"y"}]})"));
       },
       "[[status:606]]"},
      {"read-only fields pass without the request mark",
       [] {
         // Server-assigned fields are legitimate in an answer, so without the mark an id and a
         // stack id pass.
         return CheckPlain(
             wm::V1CreateWorkloadResponse{.Workload = wm::V1Workload{.ID = "w", .StackID = "s"}});
       },
       ""},
      {"read-only fields fail under the request mark",
       [] {
         // The same value as above; the mark alone makes the difference. Both fields are reported
         // together, inside the bracket of the nested workload.
         return CheckRequest(
             wm::V1CreateWorkloadResponse{.Workload = wm::V1Workload{.ID = "w", .StackID = "s"}});
       },
       "[[id:619,stackId:619]]"},
      {"pull policy in lower case", [] { return Check(WithPullPolicy("always")); }, "[imagePullPolicy:606]"},
      {"empty pull policy", [] { return Check(WithPullPolicy("")); }, "[imagePullPolicy:606]"},
      {"message policy FILE", [] { return Check(WithMessagePolicy("FILE")); }, ""},
      {"message policy File", [] { return Check(WithMessagePolicy("File")); },
       "[terminationMessagePolicy:606]"},
      {"empty port",
       [] {
         // An entry equal to an empty record counts as missing, and the failure carries the
         // entry's key, "http".
         return Check(wm::V1ContainerSpec{.Ports = wm::V1InstancePortMapEntry{{"http", {}}}});
       },
       "[http:602]"},
      {"port with only its flag set",
       [] {
         // One member that differs from its default is enough for the port to count as set.
         return Check(wm::V1ContainerSpec{
             .Ports = wm::V1InstancePortMapEntry{{"http", {.EnableImplicitNetworkPolicy = true}}}});
       },
       ""},
      {"variable with only a secret value",
       [] {
         // The secret value on its own also makes a variable count as set, with no plain value
         // beside it.
         return Check(
             wm::V1ContainerSpec{.Env = wm::V1EnvironmentVariableMapEntry{{"K", {.SecretValue = "v"}}}});
       },
       ""},
      {"variable with nothing set, and one keyed by the empty text",
       [] {
         // An empty map key cannot serve as a name, so that failure falls back to the field's
         // name, "ports". The variable keyed "K" is reported under its key as usual.
         return Check(wm::V1ContainerSpec{.Env = wm::V1EnvironmentVariableMapEntry{{"K", {}}},
                                          .Ports = wm::V1InstancePortMapEntry{{"", {}}}});
       },
       "[K:602,ports:602]"},
      {"every failure of a container, in field order",
       [] {
         // Unlike the items of a list, the fields of one record are all checked and their failures
         // collected. "E" stands in the place of env and "p" in the place of ports. The null port
         // is read as an empty record and so fails as 602.
         return Check(Read<wm::V1ContainerSpec>(
             R"({"env":{"E":{}},"imagePullPolicy":"x","ports":{"p":null},"terminationMessagePolicy":"y"})"));
       },
       "[E:602,imagePullPolicy:606,p:602,terminationMessagePolicy:606]"},
      {"null container in a map is the empty record",
       [] { return Check(Read<wm::V1WorkloadSpec>(R"({"containers":{"web":null}})")); }, "[web:602]"},
      {"container with only an empty args list is set",
       [] {
         // "args":[] and "env":{} are present although empty, and that is enough for the two
         // containers to count as set; the next case shows {} failing.
         return Check(Read<wm::V1WorkloadSpec>(
             R"({"containers":{"web":{"args":[]}},"initContainers":{"i":{"env":{}}}})"));
       },
       ""},
      {"container read from an empty object",
       [] { return Check(Read<wm::V1WorkloadSpec>(R"({"initContainers":{"i":{}}})")); }, "[i:602]"},
      {"container failure inside a spec comes up unchanged",
       [] { return Check(Read<wm::V1WorkloadSpec>(R"({"containers":{"web":{"imagePullPolicy":"x"}}})")); },
       "[[imagePullPolicy:606]]"},
      {"probes, handlers and absent mounts never fail",
       [] {
         // Empty handlers and actions are allowed here, in contrast to empty ports and variables
         // in their maps. runAsUser takes free text, and a null mount is skipped. The adjacent
         // literals join into one JSON text.
         return Check(
             Read<wm::V1ContainerSpec>(R"({"lifecycle":{"postStart":{},"preStop":{}},)"
                                       R"("livenessProbe":{"exec":{},"httpGet":{},"tcpSocket":{}},)"
                                       R"("securityContext":{"runAsUser":"root"},"volumeMounts":[null]})"));
       },
       ""},
      {"null virtual machine in a map",
       [] { return Check(Read<wm::V1WorkloadSpec>(R"({"virtualMachines":{"vm":null}})")); }, "[vm:602]"},
      {"virtual machine with only an empty mount list is set",
       [] { return Check(Read<wm::V1WorkloadSpec>(R"({"virtualMachines":{"vm":{"volumeMounts":[]}}})")); },
       ""},
      {"empty port of a virtual machine",
       [] { return Check(Read<wm::V1VirtualMachineSpec>(R"({"ports":{"ssh":{}}})")); }, "[ssh:602]"},
      {"credential list with an absent element",
       [] {
         // The list is checked on its own, without a spec around it. The absent element is
         // skipped, and empty credentials pass where an empty map entry would fail as 602.
         return Check(wm::V1WrappedImagePullCredentials{wm::V1ImagePullCredential{}, std::nullopt,
                                                        wm::V1ImagePullCredential{}});
       },
       ""},
      {"claim phase BOUND",
       [] { return Check(wm::V1VolumeClaim{.Phase = wm::VolumeClaimVolumeClaimPhase("BOUND")}); }, ""},
      {"claim phase bound",
       [] { return Check(wm::V1VolumeClaim{.Phase = wm::VolumeClaimVolumeClaimPhase("bound")}); },
       "[phase:606]"},
      {"empty claim phase",
       [] { return Check(wm::V1VolumeClaim{.Phase = wm::VolumeClaimVolumeClaimPhase("")}); }, "[phase:606]"},
      {"claim with id and stack passes validation",
       [] { return Check(wm::V1VolumeClaim{.ID = "v", .StackID = "s"}); }, ""},
      {"claim with id and stack under the request mark",
       [] { return CheckRequest(wm::V1VolumeClaim{.ID = "v", .StackID = "s"}); }, "[id:619,stackId:619]"},
      {"claim's date-time with five year digits",
       [] {
         // Year 10000 does not fit the four-digit year of a date-time, which is reported as 601.
         // It arises in the metadata record and so has its own bracket, while the phase belongs to
         // the claim itself and follows as a plain entry.
         return Check(wm::V1VolumeClaim{
             .Metadata = wm::V1Metadata{.CreatedAt = oa::DateTime::FromCivil(10000, 1, 1, 0, 0, 0)},
             .Phase = wm::VolumeClaimVolumeClaimPhase("x")});
       },
       "[[createdAt:601],phase:606]"},
  };
  RunCases(cases);
}

}  // namespace
}  // namespace workload_records
