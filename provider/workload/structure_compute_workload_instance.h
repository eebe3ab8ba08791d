// Flattening of one instance of a workload, as the API lists it, into one block of the workload's
// `instances`.
#pragma once

#include "api/workload/workload_models/workloadv1_instance.h"
#include "api/workload/workload_models/workloadv1_network_interface_status.h"
#include "sdk/cty/value.h"

namespace provider {

using workload_models::Workloadv1Instance;
using workload_models::Workloadv1NetworkInterfaceStatus;

// Containers, init containers and virtual machines take the plain form, in the order the record's maps give
// them; network interfaces keep the record's order. Cannot fail.
sdk::cty::Value flattenComputeWorkloadInstance(const Workloadv1Instance& instance);
sdk::cty::Value flattenComputeWorkloadNetworkInterfaceStatus(const Workloadv1NetworkInterfaceStatus& status);

}  // namespace provider
