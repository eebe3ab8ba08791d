// Every workload record, map type and list type, with every field set and left empty, survives a write and a
// read unchanged, validates until an enumeration in it holds a text no value allows, and renders none of the
// secrets planted in it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "api/workload/workload_models/allocation_claim_choice.h"
#include "api/workload/workload_models/allocation_claim_choice_selector.h"
#include "api/workload/workload_models/container_status_running.h"
#include "api/workload/workload_models/container_status_terminated.h"
#include "api/workload/workload_models/container_status_waiting.h"
#include "api/workload/workload_models/data_matrix.h"
#include "api/workload/workload_models/data_matrix_result.h"
#include "api/workload/workload_models/data_value.h"
#include "api/workload/workload_models/data_vector.h"
#include "api/workload/workload_models/data_vector_result.h"
#include "api/workload/workload_models/metrics_data.h"
#include "api/workload/workload_models/prometheus_metrics.h"
#include "api/workload/workload_models/v1_allocation.h"
#include "api/workload/workload_models/v1_allocation_claim.h"
#include "api/workload/workload_models/v1_allocation_claim_spec.h"
#include "api/workload/workload_models/v1_allocation_claim_status.h"
#include "api/workload/workload_models/v1_allocation_spec.h"
#include "api/workload/workload_models/v1_allocation_status.h"
#include "api/workload/workload_models/v1_assignment.h"
#include "api/workload/workload_models/v1_condition.h"
#include "api/workload/workload_models/v1_container_capabilities.h"
#include "api/workload/workload_models/v1_container_lifecycle.h"
#include "api/workload/workload_models/v1_container_lifecycle_handler.h"
#include "api/workload/workload_models/v1_container_security_context.h"
#include "api/workload/workload_models/v1_container_spec.h"
#include "api/workload/workload_models/v1_container_spec_map_entry.h"
#include "api/workload/workload_models/v1_container_status.h"
#include "api/workload/workload_models/v1_create_image_request.h"
#include "api/workload/workload_models/v1_create_image_response.h"
#include "api/workload/workload_models/v1_create_workload_request.h"
#include "api/workload/workload_models/v1_create_workload_response.h"
#include "api/workload/workload_models/v1_deployment_spec.h"
#include "api/workload/workload_models/v1_dns_config.h"
#include "api/workload/workload_models/v1_dns_config_option.h"
#include "api/workload/workload_models/v1_docker_registry_credentials.h"
#include "api/workload/workload_models/v1_environment_variable.h"
#include "api/workload/workload_models/v1_environment_variable_map_entry.h"
#include "api/workload/workload_models/v1_environment_variable_source.h"
#include "api/workload/workload_models/v1_exec_action.h"
#include "api/workload/workload_models/v1_get_image_response.h"
#include "api/workload/workload_models/v1_get_images_for_family_response.h"
#include "api/workload/workload_models/v1_get_images_response.h"
#include "api/workload/workload_models/v1_get_locations_response.h"
#include "api/workload/workload_models/v1_get_workload_instance_initial_password_response.h"
#include "api/workload/workload_models/v1_get_workload_instance_response.h"
#include "api/workload/workload_models/v1_get_workload_instances_response.h"
#include "api/workload/workload_models/v1_get_workload_response.h"
#include "api/workload/workload_models/v1_get_workloads_response.h"
#include "api/workload/workload_models/v1_host_alias.h"
#include "api/workload/workload_models/v1_http_get_action.h"
#include "api/workload/workload_models/v1_image.h"
#include "api/workload/workload_models/v1_image_condition.h"
#include "api/workload/workload_models/v1_image_deprecation.h"
#include "api/workload/workload_models/v1_image_metadata.h"
#include "api/workload/workload_models/v1_image_pull_credential.h"
#include "api/workload/workload_models/v1_image_source_instance_volume.h"
#include "api/workload/workload_models/v1_instance_field_ref.h"
#include "api/workload/workload_models/v1_instance_port.h"
#include "api/workload/workload_models/v1_instance_port_map_entry.h"
#include "api/workload/workload_models/v1_instance_volume_mount.h"
#include "api/workload/workload_models/v1_log_chunk.h"
#include "api/workload/workload_models/v1_metric_spec.h"
#include "api/workload/workload_models/v1_network_interface.h"
#include "api/workload/workload_models/v1_probe.h"
#include "api/workload/workload_models/v1_put_workload_request.h"
#include "api/workload/workload_models/v1_put_workload_response.h"
#include "api/workload/workload_models/v1_reclaim_policy.h"
#include "api/workload/workload_models/v1_resource_requirements.h"
#include "api/workload/workload_models/v1_scale_settings.h"
#include "api/workload/workload_models/v1_sysctl.h"
#include "api/workload/workload_models/v1_target.h"
#include "api/workload/workload_models/v1_target_map_entry.h"
#include "api/workload/workload_models/v1_target_spec.h"
#include "api/workload/workload_models/v1_tcp_socket_action.h"
#include "api/workload/workload_models/v1_typed_resource_reference.h"
#include "api/workload/workload_models/v1_update_image_deprecation_response.h"
#include "api/workload/workload_models/v1_update_image_request.h"
#include "api/workload/workload_models/v1_update_image_response.h"
#include "api/workload/workload_models/v1_update_workload_request.h"
#include "api/workload/workload_models/v1_update_workload_response.h"
#include "api/workload/workload_models/v1_virtual_machine_spec.h"
#include "api/workload/workload_models/v1_virtual_machine_spec_map_entry.h"
#include "api/workload/workload_models/v1_virtual_machine_status.h"
#include "api/workload/workload_models/v1_volume_claim.h"
#include "api/workload/workload_models/v1_volume_claim_spec.h"
#include "api/workload/workload_models/v1_workload.h"
#include "api/workload/workload_models/v1_workload_instance_container_runtime_settings.h"
#include "api/workload/workload_models/v1_workload_instance_runtime_settings.h"
#include "api/workload/workload_models/v1_workload_instance_security_context.h"
#include "api/workload/workload_models/v1_workload_instance_vm_runtime_settings.h"
#include "api/workload/workload_models/v1_workload_definition.h"
#include "api/workload/workload_models/v1_wrapped_image_pull_credentials.h"
#include "api/workload/workload_models/workloadv1_instance.h"
#include "api/workload/workload_models/workloadv1_location.h"
#include "api/workload/workload_models/workloadv1_network_interface_status.h"
#include "tests/api/workload_records/support.h"
#include "tests/support/record_samples/record_samples.h"

namespace workload_records {
namespace {

namespace wm = workload_models;
using record_samples::Sample;

// Typed tests need a class template as their fixture; this one has no state, because the test
// bodies build the values they check from TypeParam. To cover a new record type, include its
// header and add it to AllRecords below. A type left off that list is not run by this suite, and
// nothing here reports the gap. Map and list types such as V1ContainerSpecMapEntry and
// V1WrappedImagePullCredentials stand in the list beside the records and go through the same three
// tests.
template <class T>
class RecordRoundTrip : public ::testing::Test {};

using AllRecords = ::testing::Types<
    wm::AllocationClaimSpecAllocationClaimSpecAllocation,
    wm::AllocationClaimSpecAllocationClaimSpecAllocationSelector, wm::ContainerStatusRunning,
    wm::ContainerStatusTerminated, wm::ContainerStatusWaiting, wm::DataMatrix, wm::DataMatrixResult,
    wm::DataValue, wm::DataVector, wm::DataVectorResult, wm::MetricsData, wm::PrometheusMetrics,
    wm::V1Allocation, wm::V1AllocationClaim, wm::V1AllocationClaimSpec, wm::V1AllocationClaimStatus,
    wm::V1AllocationSpec, wm::V1AllocationStatus, wm::V1Assignment, wm::V1Condition,
    wm::V1ContainerCapabilities, wm::V1ContainerLifecycle, wm::V1ContainerLifecycleHandler,
    wm::V1ContainerSecurityContext, wm::V1ContainerSpec, wm::V1ContainerSpecMapEntry, wm::V1ContainerStatus,
    wm::V1CreateImageRequest, wm::V1CreateImageResponse, wm::V1CreateWorkloadRequest,
    wm::V1CreateWorkloadResponse, wm::V1DNSConfig, wm::V1DNSConfigOption, wm::V1DeploymentSpec,
    wm::V1DockerRegistryCredentials, wm::V1EnvironmentVariable, wm::V1EnvironmentVariableMapEntry,
    wm::V1EnvironmentVariableSource, wm::V1ExecAction, wm::V1GetImageResponse,
    wm::V1GetImagesForFamilyResponse, wm::V1GetImagesResponse, wm::V1GetLocationsResponse,
    wm::V1GetWorkloadInstanceInitialPasswordResponse, wm::V1GetWorkloadInstanceResponse,
    wm::V1GetWorkloadInstancesResponse, wm::V1GetWorkloadResponse, wm::V1GetWorkloadsResponse,
    wm::V1HTTPGetAction, wm::V1HostAlias, wm::V1Image, wm::V1ImageCondition, wm::V1ImageDeprecation,
    wm::V1ImageMetadata, wm::V1ImagePullCredential, wm::V1ImageSourceInstanceVolume, wm::V1InstanceFieldRef,
    wm::V1InstancePort, wm::V1InstancePortMapEntry, wm::V1InstanceVolumeMount, wm::V1LogChunk,
    wm::V1MetricSpec, wm::V1NetworkInterface, wm::V1Probe, wm::V1PutWorkloadRequest,
    wm::V1PutWorkloadResponse, wm::V1ReclaimPolicy, wm::V1ResourceRequirements, wm::V1ScaleSettings,
    wm::V1Sysctl, wm::V1TCPSocketAction, wm::V1Target, wm::V1TargetMapEntry, wm::V1TargetSpec,
    wm::V1TypedResourceReference, wm::V1UpdateImageDeprecationResponse, wm::V1UpdateImageRequest,
    wm::V1UpdateImageResponse, wm::V1UpdateWorkloadRequest, wm::V1UpdateWorkloadResponse,
    wm::V1VirtualMachineSpec, wm::V1VirtualMachineSpecMapEntry, wm::V1VirtualMachineStatus, wm::V1VolumeClaim,
    wm::V1VolumeClaimSpec, wm::V1Workload, wm::V1WorkloadInstanceContainerRuntimeSettings,
    wm::V1WorkloadInstanceRuntimeSettings, wm::V1WorkloadInstanceSecurityContext,
    wm::V1WorkloadInstanceVMRuntimeSettings, wm::V1WorkloadSpec, wm::V1WrappedImagePullCredentials,
    wm::Workloadv1Instance, wm::Workloadv1Location, wm::Workloadv1NetworkInterfaceStatus>;
// Has to come after the list and before the first TYPED_TEST of the suite. GoogleTest instantiates
// each typed test once per type and names the runs by position: wm::DataMatrix is sixth in the
// list, so its tests run under RecordRoundTrip/5. A type inserted above it moves it to
// RecordRoundTrip/6, which matters to anyone who filters tests by name.
TYPED_TEST_SUITE(RecordRoundTrip, AllRecords);

// The two values reach different branches of reading and writing: the sample has values for the
// fields, the default one leaves them unset. Both checks run even if the first reports a failure,
// since a failed assertion inside a helper function does not leave the test body.
TYPED_TEST(RecordRoundTrip, FullAndEmptyRecordsReadBackEqual) {
  // A field whose description is missing, or which is read into the wrong member, shows up here,
  // because the sample gives it a value that would be lost or moved on the way back.
  ExpectRoundTrip(Sample<TypeParam>());
  // Here the difference between absent and empty counts. A default V1DNSConfig writes its lists as
  // null, and they must read back as absent, not as present and empty. For a map or list type,
  // TypeParam{} is an empty container instead, and that has to survive as well.
  ExpectRoundTrip(TypeParam{});
}

// Works on the full sample alone, because an empty record may have no enumeration to spoil: a
// default V1Workload, for instance, has no status. The sample must therefore hold enumeration
// texts that the API allows, exactly as spelled: "BILLING_SUSPENDED" passes as a workload status
// while "Billing_Suspended" does not.
TYPED_TEST(RecordRoundTrip, FullRecordsAreValidUntilAViolationIsPlanted) {
  // The untouched sample has to pass first. If it were already invalid, a failure after the
  // planting would prove nothing about the planted text. A fresh sample is built for this call, so
  // changes made for the check cannot reach another test.
  ExpectValidUntilAViolationIsPlanted(Sample<TypeParam>());
}

// This can pass for the wrong reason: if planting overlooked a member that holds a secret, there
// would be nothing to find in the rendering. The counts in EverySecretHolderIsFound guard against
// that, so a record that gains a secret member needs a look at both tests. Types without a secret
// run through here too.
TYPED_TEST(RecordRoundTrip, RenderingShowsNoSecret) { ExpectNoSecretRendered(Sample<TypeParam>()); }

// A secret is planted in every member that holds one, wherever the record tree puts it.
TEST(RecordSecrets, EverySecretHolderIsFound) {
  // WithPlantedSecrets returns a pair, and the second part is the number of secrets planted; the
  // altered value in the first part is dropped. The larger counts below follow from the smaller
  // ones. A workload has one set of registry credentials with 2 secrets, plus 2 variables in each
  // of 2 containers and 2 init containers, so 2 + 2 * 4 = 10. A page with one instance has no
  // credentials to add, which leaves 2 * 4 = 8. If the samples get more items, these numbers
  // change with them.
  const auto planted = [](const auto& value) { return WithPlantedSecrets(value).second; };
  // The password and the email.
  EXPECT_EQ(planted(Sample<wm::V1DockerRegistryCredentials>()), 2);
  // One secret per variable is the unit for the container trees below: a second secret member in
  // this record would double the share that variables have in those counts.
  EXPECT_EQ(planted(Sample<wm::V1EnvironmentVariable>()), 1);
  // Here the secret is a direct member of the answer, under the key "password", with no nested
  // record or map on the way to it. The case shows that planting covers the top level of a value
  // too.
  EXPECT_EQ(planted(Sample<wm::V1GetWorkloadInstanceInitialPasswordResponse>()), 1);
  // One credential of two, and the two variables of each of the two containers and init containers.
  EXPECT_EQ(planted(Sample<wm::V1Workload>()), 10);
  // The variables of the containers and init containers of the one instance.
  EXPECT_EQ(planted(Sample<wm::V1GetWorkloadInstancesResponse>()), 8);
}

}  // namespace
}  // namespace workload_records
