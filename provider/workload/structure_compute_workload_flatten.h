// Flattening of the workload the API returns into the state of a `corvellan_compute_workload`: the workload
// level, and the containers and virtual machines in their two forms. The ordered form serves an item that the
// current list holds: its ports (and a container's environment) are placed in the current order, so that
// the write (setInOrder) pairs each with its current value, and a zeroed block that a removal sent reads as
// none. The plain form serves items the current list lacks, and the instances: nested maps come in the map's
// own order. Optional values the platform leaves at their zero read back as null, as a configuration that
// leaves them out has them.
#pragma once

#include <optional>
#include <string>

#include "api/workload/workload_models/v1_container_spec.h"
#include "api/workload/workload_models/v1_container_spec_map_entry.h"
#include "api/workload/workload_models/v1_virtual_machine_spec.h"
#include "api/workload/workload_models/v1_virtual_machine_spec_map_entry.h"
#include "api/workload/workload_models/v1_workload.h"
#include "sdk/base/error.h"
#include "sdk/cty/value.h"
#include "sdk/schema/resource_data.h"

namespace provider {

using workload_models::V1ContainerSpec;
using workload_models::V1ContainerSpecMapEntry;
using workload_models::V1VirtualMachineSpec;
using workload_models::V1VirtualMachineSpecMapEntry;
using workload_models::V1Workload;

// Fails when the answer lacks a record the state cannot do without: the workload's spec record, a target's
// deployments, a volume claim's spec or a pull credential's registry. Nothing is written then.
sdk::Status checkComputeWorkloadAnswer(const V1Workload& workload);

// Writes the workload's top-level attributes in a fixed order; the first write that fails ends it with
// "error setting <key>: <reason>". Never writes `id` or `instances`.
sdk::Status flattenComputeWorkload(sdk::schema::ResourceData& data, const V1Workload& workload);

// The list at `path` ("container", "init_container", "virtual_machine") in the current order.
sdk::cty::Value flattenComputeWorkloadContainers(const std::string& path,
                                                 const sdk::schema::ResourceData& data,
                                                 const std::optional<V1ContainerSpecMapEntry>& containers);
sdk::cty::Value flattenComputeWorkloadVirtualMachines(
    const std::string& path, const sdk::schema::ResourceData& data,
    const std::optional<V1VirtualMachineSpecMapEntry>& machines);

// The plain forms of one container and one virtual machine.
sdk::cty::Value flattenComputeWorkloadContainer(const std::string& name, const V1ContainerSpec& spec);
sdk::cty::Value flattenComputeWorkloadVirtualMachine(const std::string& name,
                                                     const V1VirtualMachineSpec& spec);

}  // namespace provider
