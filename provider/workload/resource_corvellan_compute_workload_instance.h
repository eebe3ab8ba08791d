// The element block of a workload's `instances`: one running instance as the read step fills it from the API.
#pragma once

#include "sdk/schema/schema.h"

namespace provider {

sdk::schema::Resource resourceComputeWorkloadInstance();

}  // namespace provider
