// Conversion of a compute workload's resource data (its planned values, with the prior state for the change
// tests) into the workload API's records. Pure: nothing is sent, nothing fails; the container and probe
// converters write debug lines that name containers, probes and environment variable keys, never a value.
#pragma once

#include <string>

#include "api/workload/workload_models/v1_container_spec_map_entry.h"
#include "api/workload/workload_models/v1_resource_requirements.h"
#include "api/workload/workload_models/v1_virtual_machine_spec_map_entry.h"
#include "api/workload/workload_models/v1_workload.h"
#include "sdk/schema/resource_data.h"

namespace provider {

// The workload's whole definition, as a create, a replace and a patch all send it: every runtime block the
// configuration holds (a block just removed as zeroed settings, which clear it), the containers, init
// containers, virtual machines and pull credentials that the configuration has just emptied or switched
// away from as empty values, and the annotations that only the platform sets (ignoredWorkloadAnnotations)
// kept from the prior state. A platform that replaces the workload's definition on a patch, or merges it
// member by member, thus holds what the configuration holds.
workload_models::V1Workload convertComputeWorkload(const sdk::schema::ResourceData& data);

// The containers (list key "container" or "init_container") by name, and the virtual machines
// ("virtual_machine") by name; a later block with the same name replaces an earlier one.
workload_models::V1ContainerSpecMapEntry convertComputeWorkloadContainers(
    const std::string& key, const sdk::schema::ResourceData& data);
workload_models::V1VirtualMachineSpecMapEntry convertComputeWorkloadVirtualMachines(
    const std::string& key, const sdk::schema::ResourceData& data);

// The requests of the first block of the `resources` list at `path` ("volume_claim.0.resources").
workload_models::V1ResourceRequirements convertComputeWorkloadResourceRequirements(
    const std::string& path, const sdk::schema::ResourceData& data);

}  // namespace provider
