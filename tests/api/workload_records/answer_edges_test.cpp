// The wire form and the checks of network interfaces and allocation claims, of the metrics, log and location
// answers, of workload instances and of images. Failures are shown as name:code (601 not a date-time, 606 not
// in the enumeration, 619 read-only), one bracket per record's composite failure.
#include <gtest/gtest.h>

#include "api/workload/workload_models/prometheus_metrics.h"
#include "api/workload/workload_models/v1_allocation_claim.h"
#include "api/workload/workload_models/v1_create_image_request.h"
#include "api/workload/workload_models/v1_get_images_response.h"
#include "api/workload/workload_models/v1_get_locations_response.h"
#include "api/workload/workload_models/v1_get_workload_instances_response.h"
#include "api/workload/workload_models/v1_log_chunk.h"
#include "api/workload/workload_models/v1_network_interface.h"
#include "tests/api/workload_records/support.h"

namespace workload_records {
namespace {

namespace wm = workload_models;

// Puts the text into a list of one, so a rejected family is reported with its position, as
// ipFamilies.0.
wm::V1NetworkInterface WithFamily(const char* family) {
  return {.IPFamilies = Items<wm::V1IPFamily>({wm::V1IPFamily(family)})};
}

// The mode is a plain field of the record, so a rejected one is reported by name alone, without a
// position.
wm::V1Assignment WithMode(const char* mode) { return {.Mode = wm::V1AssignmentMode(mode)}; }

TEST(AnswerRecords, NetworkInterfacesAndClaims) {
  // Each case is a description, a call that yields a text, and the text expected. Write cases
  // expect JSON; Check and CheckRequest cases expect the failure brackets, where an empty text
  // means that the record passed. Enumeration texts are compared with exact case, so "IPv4" passes
  // while "ipv4" and "IPV4" both fail.
  const Case cases[] = {
      {"interface without NAT still writes the flag and both lists",
       [] { return Write(wm::V1NetworkInterface{}); },
       R"({"assignments":null,"enableOneToOneNat":false,"ipFamilies":null})"},
      {"interface read without the flag holds false",
       [] { return Read<wm::V1NetworkInterface>(R"({"network":"n"})").EnableOneToOneNat ? "true" : "false"; },
       "false"},
      {"claim template holding only a spec",
       [] { return Write(wm::V1Assignment{.AllocationClaimTemplate = wm::V1AllocationClaim{.Spec = {{}}}}); },
       R"({"allocationClaimTemplate":{"spec":{}}})"},
      {"claim spec and allocation spec with prefix length 0",
       [] {
         // The double braces make the selector present but empty, so it is written as an object
         // holding its null list. The prefix length is 0 and disappears from the output
         // altogether, unlike the lists, which are written as null.
         return Write(wm::V1AllocationClaimSpec{
             .Allocation = wm::AllocationClaimSpecAllocationClaimSpecAllocation{
                 .Selector = {{}}, .Template = wm::V1Allocation{.Spec = wm::V1AllocationSpec{}}}});
       },
       R"({"allocation":{"selector":{"matchExpressions":null},"template":{"spec":{"selectors":null}}}})"},
      {"statuses write their conditions", [] { return Write(wm::V1AllocationClaimStatus{}); },
       R"({"conditions":null})"},
      {"condition with an unset time", [] { return Write(wm::V1Condition{.Type = "Ready"}); },
       R"({"lastTransitionTime":"0001-01-01T00:00:00.000Z","type":"Ready"})"},
      {"IPv4", [] { return Check(WithFamily("IPv4")); }, ""},
      {"IPv6", [] { return Check(WithFamily("IPv6")); }, ""},
      {"IP_FAMILY_UNSPECIFIED", [] { return Check(WithFamily("IP_FAMILY_UNSPECIFIED")); }, ""},
      {"ipv4", [] { return Check(WithFamily("ipv4")); }, "[ipFamilies.0:606]"},
      {"IPV4", [] { return Check(WithFamily("IPV4")); }, "[ipFamilies.0:606]"},
      {"UNSPECIFIED is a mode, not a family", [] { return Check(WithFamily("UNSPECIFIED")); },
       "[ipFamilies.0:606]"},
      {"UNSPECIFIED mode", [] { return Check(WithMode("UNSPECIFIED")); }, ""},
      {"IP_FAMILY_UNSPECIFIED is a family, not a mode",
       [] { return Check(WithMode("IP_FAMILY_UNSPECIFIED")); }, "[mode:606]"},
      {"wrong family in the second place, then a wrong mode in the second assignment",
       [] {
         // The first assignment passes and the second gives [mode:606] in a bracket of its own,
         // without its position. In the family list "v6" at index 1 fails and ends that list, so
         // "x" at index 2 is not reported. A failure in one field does not stop the next field:
         // both appear in the outer bracket.
         return Check(Read<wm::V1NetworkInterface>(
             R"({"assignments":[{"mode":"PRIMARY"},{"mode":"primary"}],"ipFamilies":["IPv4","v6","x"]})"));
       },
       "[[mode:606],ipFamilies.1:606]"},
      {"reclaim policy with a present empty action",
       [] { return Check(wm::V1ReclaimPolicy{.Action = wm::ReclaimPolicyReclaimPolicyAction("")}); },
       "[action:606]"},
      {"reclaim policy without an action",
       [] { return Check(wm::V1ReclaimPolicy{.IdleRetentionPeriod = "1h"}); }, ""},
      {"condition with an unset time passes", [] { return Check(wm::V1Condition{}); }, ""},
      {"second condition's bad status keeps its own name",
       [] {
         // The first condition passes, and the second fails as a nested record. The result has one
         // bracket for the allocation status and one for the condition, with no conditions.1 in
         // front of the name.
         return Check(Read<wm::V1AllocationStatus>(
             R"({"conditions":[{"status":"CONDITION_STATUS_TRUE"},{"status":"TRUE"}]})"));
       },
       "[[status:606]]"},
      {"failures deep in a claim template come up unchanged",
       [] {
         // Six brackets open before ipFamily: assignment, claim, claim spec, allocation, its
         // template and the template's spec. Three close after it, which returns to the claim
         // spec, where the reclaim policy adds [action:606] as a sibling. The last three close the
         // claim spec, the claim and the assignment. The mode FORWARD is allowed and adds nothing.
         return Check(Read<wm::V1Assignment>(
             R"({"allocationClaimTemplate":{"spec":{"allocation":{"template":{"spec":{"ipFamily":"v4"}}},)"
             R"("reclaimPolicy":{"action":"KEEP"}}},"mode":"FORWARD"})"));
       },
       "[[[[[[ipFamily:606]]],[action:606]]]]"},
      {"claim metadata read-only under the request mark",
       [] {
         // ID and StackID are set as well, yet only the timestamp inside the metadata is reported.
         // The claim's own identity fields are not read-only, in contrast to those of an image.
         // The outer bracket is the claim, the inner one its metadata.
         return CheckRequest(wm::V1AllocationClaim{
             .ID = "c", .Metadata = wm::V1Metadata{.UpdatedAt = oa::DateTime::UnixEpoch()}, .StackID = "s"});
       },
       "[[updatedAt:619]]"},
  };
  RunCases(cases);
}

TEST(AnswerRecords, MetricsLogsAndLocations) {
  // Reading and checking are separate steps: "success" in lower case is read and written back
  // untouched and only fails in Check. Zero numbers are left out when written, so a longitude of 0
  // vanishes while the latitude 5.6 stays. The failure for bad base64 is cut to its first 15
  // characters, which pins the path "json: at bytes:" and leaves the wording after it free.
  const Case cases[] = {
      {"metrics status in lower case is read unchanged",
       [] { return Rewrite<wm::PrometheusMetrics>(R"({"status":"success"})"); },
       R"({"status":"success","warnings":null})"},
      {"metrics status in lower case fails",
       [] { return Check(Read<wm::PrometheusMetrics>(R"({"status":"success"})")); }, "[status:606]"},
      {"metrics status SUCCESS", [] { return Check(Read<wm::PrometheusMetrics>(R"({"status":"SUCCESS"})")); },
       ""},
      {"matrix and vector without series",
       [] { return Rewrite<wm::MetricsData>(R"({"matrix":{},"vector":{"results":[]}})"); },
       R"({"matrix":{"results":null},"vector":{"results":[]}})"},
      {"samples keep their texts",
       [] {
         // Times and values are texts, so "0017.50" keeps its zeros and "1e3" is not turned into a
         // number. The metric's labels do change order: "pod" is read first, but "__name__" is
         // written first, in key order.
         return Rewrite<wm::DataMatrix>(R"({"results":[{"metric":{"pod":"a","__name__":"up"},)"
                                        R"("values":[{"unixTime":"0017.50","value":"1e3"}]}]})");
       },
       R"({"results":[{"metric":{"__name__":"up","pod":"a"},)"
       R"("values":[{"unixTime":"0017.50","value":"1e3"}]}]})"},
      {"location on the zero meridian",
       [] { return Write(wm::Workloadv1Location{.City = "Accra", .Latitude = 5.6, .Longitude = 0}); },
       R"({"city":"Accra","latitude":5.6})"},
      {"location page without page info", [] { return Write(wm::V1GetLocationsResponse{}); },
       R"({"results":null})"},
      {"log chunk as padded base64",
       [] {
         // Four bytes make one full group of three, "aGkK", and one byte left over, 0xff, which
         // becomes "/w" and two padding signs. That last byte also proves that the slash of the
         // standard alphabet is used.
         return Write(wm::V1LogChunk{.Bytes = {'h', 'i', '\n', 0xff}});
       },
       R"({"bytes":"aGkK/w=="})"},
      {"log chunk read back to its bytes",
       [] {
         // Compares the bytes themselves, because a write-and-read pair that was wrong in the same
         // way on both sides would still agree with itself.
         return Read<wm::V1LogChunk>(R"({"bytes":"aGkK/w=="})").Bytes == oa::Bytes{'h', 'i', '\n', 0xff}
                    ? "same"
                    : "other";
       },
       "same"},
      {"log chunk of zero bytes", [] { return Write(wm::V1LogChunk{}); }, "{}"},
      {"log chunk given as null", [] { return Rewrite<wm::V1LogChunk>(R"({"bytes":null})"); }, "{}"},
      {"log chunk that is not base64 fails the read",
       [] { return ReadFailure<wm::V1LogChunk>(R"({"bytes":"a*=="})").substr(0, 15); }, "json: at bytes:"},
  };
  RunCases(cases);
}

TEST(AnswerRecords, Instances) {
  // Unset values take three forms here. Timestamps of instances and container states are written
  // as the year 1 date, lists as null, and zero counts, false flags and empty texts not at all.
  // None of these makes a check fail: an instance with nothing set is valid.
  const Case cases[] = {
      {"instance with nothing set", [] { return Write(wm::Workloadv1Instance{}); },
       R"({"containerStatuses":null,"createdAt":"0001-01-01T00:00:00.000Z",)"
       R"("deletedAt":"0001-01-01T00:00:00.000Z","initContainerStatuses":null,"networkInterfaces":null,)"
       R"("scheduledAt":"0001-01-01T00:00:00.000Z","startedAt":"0001-01-01T00:00:00.000Z",)"
       R"("virtualMachineStatuses":null})"},
      {"page without results", [] { return Rewrite<wm::V1GetWorkloadInstancesResponse>("{}"); },
       R"({"results":null})"},
      {"page with null results",
       [] { return Rewrite<wm::V1GetWorkloadInstancesResponse>(R"({"results":null})"); },
       R"({"results":null})"},
      {"instance without timestamps is valid", [] { return Check(wm::Workloadv1Instance{}); }, ""},
      {"zero counts and false flags are not written",
       [] { return Write(wm::V1ContainerStatus{.Ready = false, .RestartCount = 0}); },
       R"({"finishedAt":"0001-01-01T00:00:00.000Z","startedAt":"0001-01-01T00:00:00.000Z"})"},
      {"terminated state",
       [] { return Write(wm::ContainerStatusTerminated{.ExitCode = 0, .Reason = "Done"}); },
       R"({"finishedAt":"0001-01-01T00:00:00.000Z","reason":"Done","startedAt":"0001-01-01T00:00:00.000Z"})"},
      {"unspecified instance phase",
       [] {
         // The unspecified phase is itself a member of the enumeration, so it passes, unlike the
         // lower-case "running" in the next case.
         return Check(wm::Workloadv1Instance{
             .Phase = wm::Workloadv1InstanceInstancePhase("INSTANCE_PHASE_UNSPECIFIED")});
       },
       ""},
      {"instance phase in lower case",
       [] { return Check(wm::Workloadv1Instance{.Phase = wm::Workloadv1InstanceInstancePhase("running")}); },
       "[phase:606]"},
      {"SCHEDULING is no container phase",
       [] {
         // Each kind of status has its own set of phases. SCHEDULING is refused for a container,
         // and COMPLETED, in the next case, for a virtual machine.
         return Check(wm::V1ContainerStatus{.Phase = wm::V1ContainerStatusContainerPhase("SCHEDULING")});
       },
       "[phase:606]"},
      {"COMPLETED is no virtual machine phase",
       [] { return Check(wm::V1VirtualMachineStatus{.Phase = wm::VirtualMachineStatusPhase("COMPLETED")}); },
       "[phase:606]"},
      {"a waiting container passes whatever its texts",
       [] { return Check(wm::V1ContainerStatus{.Waiting = wm::ContainerStatusWaiting{.Reason = "\x01"}}); },
       ""},
      {"the first of two failing instances ends the check",
       [] {
         // Both phases are wrong, but a list stops at its first failing item, so there is one
         // inner bracket and not two.
         return Check(Read<wm::V1GetWorkloadInstancesResponse>(
             R"({"results":[{"phase":"up"},{"phase":"down","createdAt":"2024-01-01T00:00:00Z"}]})"));
       },
       "[[phase:606]]"},
      {"failures of one instance in field order",
       [] {
         // The expected text follows the fields in key order: the container status gives
         // [phase:606], the empty entry "c" gives c:602, then come createdAt:601 and the
         // instance's own phase:606, and last the virtual machine status. The null at the head of
         // that last list is skipped, so the check goes on to the item after it.
         auto instance = Read<wm::Workloadv1Instance>(
             R"({"containerStatuses":[{"phase":"x"}],"containers":{"c":{}},"phase":"x",)"
             R"("virtualMachineStatuses":[null,{"phase":"y"}]})");
         // A year of five digits cannot be written as a valid date-time, which gives the 601. It
         // is set in code after the read, so that this failure can join those that came from the
         // JSON.
         instance.CreatedAt = oa::DateTime::FromCivil(10000, 1, 1, 0, 0, 0);
         return Check(instance);
       },
       "[[phase:606],c:602,createdAt:601,phase:606,[phase:606]]"},
      {"instance read-only only through its metadata",
       [] {
         // As with a claim, id and stackId of an instance may be set in a request. Only the
         // metadata's creation time is refused.
         return CheckRequest(wm::Workloadv1Instance{
             .ID = "i", .Metadata = wm::V1Metadata{.CreatedAt = oa::DateTime::UnixEpoch()}, .StackID = "s"});
       },
       "[[createdAt:619]]"},
  };
  RunCases(cases);
}

// All other fields stay unset, so any failure in the checks that use it comes from the status.
wm::V1Image WithImageStatus(const char* status) { return {.Status = wm::V1ImageStatus(status)}; }

TEST(AnswerRecords, Images) {
  // Covers what images do differently from the other records: their sizes are texts, their
  // metadata leaves out absent times, and several of their fields are read-only. Under the request
  // mark a present list counts even when it is empty, so [] gives conditions:619, while null
  // counts as absent and passes.
  const Case cases[] = {
      {"image with nothing set", [] { return Write(wm::V1Image{}); },
       R"({"capabilities":null,"conditions":null,"licenses":null})"},
      {"deprecation with one date",
       [] {
         // Only one of the three dates is set. The other two are still written, as the year 1
         // date, so a reader of this JSON must not take them for real deadlines.
         return Write(
             wm::V1ImageDeprecation{.DeprecationDate = oa::DateTime::FromCivil(2025, 1, 31, 0, 0, 0)});
       },
       R"({"deletionDate":"0001-01-01T00:00:00.000Z","deprecationDate":"2025-01-31T00:00:00.000Z",)"
       R"("obsoletionDate":"0001-01-01T00:00:00.000Z"})"},
      {"deprecation with nothing set is valid", [] { return Check(wm::V1ImageDeprecation{}); }, ""},
      {"metadata without times; null reads as absent",
       [] { return Rewrite<wm::V1ImageMetadata>(R"({"labels":{"os":"linux"},"updatedAt":null})"); },
       R"({"labels":{"os":"linux"}})"},
      {"image sizes stay the texts they came as",
       [] { return Rewrite<wm::V1Image>(R"({"imageSize":"0012","volumeSize":"1e9"})"); },
       R"({"capabilities":null,"conditions":null,"imageSize":"0012","licenses":null,"volumeSize":"1e9"})"},
      {"an image size given as a number fails the read",
       [] { return ReadFailure<wm::V1GetImagesResponse>(R"({"results":[{"imageSize":12}]})"); },
       "json: at results[0].imageSize: want a string, got a number"},
      {"present empty conditions under the request mark",
       [] { return CheckRequest(Read<wm::V1Image>(R"({"conditions":[]})")); }, "[conditions:619]"},
      {"null conditions under the request mark",
       [] { return CheckRequest(Read<wm::V1Image>(R"({"conditions":null})")); }, ""},
      {"every read-only field under the request mark, in key order",
       [] {
         // The conditions are reported once, as a field, without descending into the item. The
         // metadata is not read-only as a whole: it contributes its own bracket with createdAt,
         // placed between imageSize and stackId, where its key falls in the order.
         return CheckRequest(Read<wm::V1Image>(
             R"({"conditions":[{}],"id":"i","imageSize":"1","metadata":{"createdAt":"2024-01-01T00:00:00Z"},)"
             R"("stackId":"s","volumeSize":"2"})"));
       },
       "[conditions:619,id:619,imageSize:619,[createdAt:619],stackId:619,volumeSize:619]"},
      {"every read-only field without the request mark",
       [] {
         // Much the same image, this time inside a create request and checked without the request
         // mark. Read-only fields are refused only under that mark, so answers carrying them
         // remain valid.
         return CheckPlain(Read<wm::V1CreateImageRequest>(
             R"({"image":{"conditions":[{}],"id":"i","imageSize":"1","stackId":"s","volumeSize":"2"}})"));
       },
       ""},
      {"READY", [] { return Check(WithImageStatus("READY")); }, ""},
      {"Ready", [] { return Check(WithImageStatus("Ready")); }, "[status:606]"},
      {"UNKNOWN", [] { return Check(WithImageStatus("UNKNOWN")); }, "[status:606]"},
      {"condition TRUE",
       [] { return Check(wm::V1ImageCondition{.Status = wm::V1ImageConditionStatus("TRUE")}); }, ""},
      {"condition true",
       [] { return Check(wm::V1ImageCondition{.Status = wm::V1ImageConditionStatus("true")}); },
       "[status:606]"},
      {"a create body with any source passes",
       [] { return Check(wm::V1CreateImageRequest{.InstanceVolumeSource = {{.InstanceName = "\n"}}}); }, ""},
      {"the first and third invalid images of a page: only the first",
       [] {
         // The check stops at "a", so neither the valid second image nor the "b" in the third one
         // is reached.
         return Check(Read<wm::V1GetImagesResponse>(
             R"({"results":[{"status":"a"},{"status":"READY"},{"status":"b"}]})"));
       },
       "[[status:606]]"},
      {"date-times with five year digits, in field order",
       [] {
         // One value serves all four dates, so the expected text differs only by field name and
         // nesting.
         const auto far = oa::DateTime::FromCivil(10000, 1, 1, 0, 0, 0);
         // Inside one record each failing field is reported, hence checkedAt and transitionedAt
         // share a bracket. The image then goes on through deprecation and metadata, each with its
         // own bracket, because only lists stop at their first failing item.
         return Check(wm::V1Image{
             .Conditions = Items<wm::V1ImageCondition>({{.CheckedAt = far, .TransitionedAt = far}}),
             .Deprecation = wm::V1ImageDeprecation{.ObsoletionDate = far},
             .Metadata = wm::V1ImageMetadata{.UpdatedAt = far}});
       },
       "[[checkedAt:601,transitionedAt:601],[obsoletionDate:601],[updatedAt:601]]"},
  };
  RunCases(cases);
}

}  // namespace
}  // namespace workload_records
