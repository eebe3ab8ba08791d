// The compute workload resource: the definition of `corvellan_compute_workload` with its whole configuration
// schema, the attribute builders of the container and virtual-machine blocks, and the suppression of
// annotation differences that only the platform makes.
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "sdk/schema/resource_data.h"
#include "sdk/schema/schema.h"

namespace provider {

// The definition the provider registers as `corvellan_compute_workload`.
sdk::schema::Resource resourceComputeWorkload();

// Attribute builders; each returns a whole attribute (the wrapping list with its flags) that nothing else
// shares.
sdk::schema::Schema resourceComputeWorkloadPortSchema();
sdk::schema::Schema resourceComputeWorkloadProbeSchema();
sdk::schema::Schema resourceComputeWorkloadResourcesSchema();
sdk::schema::Schema resourceComputeWorkloadVolumeMountSchema();
sdk::schema::Schema resourceComputeWorkloadEnvVars();
sdk::schema::Schema resourceComputeWorkloadSecurityContextSchema();

// One container of a workload or of one of its instances.
sdk::schema::Resource resourceComputeWorkloadContainer();
// The virtual machine of a workload or of one of its instances.
sdk::schema::Resource resourceComputeWorkloadVirtualMachine();

// Element blocks of the workload's network interface assignments, container runtime environment and DNS
// settings.
sdk::schema::Resource resourceComputeWorkloadNetworkAssignments();
sdk::schema::Resource resourceComputeContainerRuntimeEnvironment();
sdk::schema::Resource resourceComputeRuntimeEnvironmentDns();

// The annotation that the platform adds to every workload it gives anycast subnets.
inline constexpr std::string_view kAnycastSubnetsAnnotation = "networking.corvellan.com/anycast-subnets";

// Annotation keys whose differences never cause a change.
const std::set<std::string, std::less<>>& ignoredWorkloadAnnotations();

// The diff-suppression hook of `annotations`: true for the annotation count ("annotations.%") and for every
// ignored key, whatever the values; false for every other key. Each entry is decided on its own, so that an
// entry still unknown changes nothing about the others.
bool suppressIgnoredWorkloadAnnotationDiff(std::string_view key, std::string_view old_value,
                                           std::string_view new_value, const sdk::schema::ResourceData& data);

}  // namespace provider
