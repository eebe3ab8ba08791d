// Parameters of GetWorkloadInstances, which lists the instances of a workload, one page at a time.
#pragma once

#include <string>

#include "api/common_client/params.h"

namespace workload_client::instances {

struct GetWorkloadInstancesParams : common_client::PagedParams<GetWorkloadInstancesParams> {
  std::string StackID;
  std::string WorkloadID;

  COMMON_CLIENT_ACCESSORS(StackID)
  COMMON_CLIENT_ACCESSORS(WorkloadID)

  static const common_client::ParamTable<GetWorkloadInstancesParams>& Table() {
    static const common_client::ParamTable<GetWorkloadInstancesParams> table{
        {"page_request.after", &GetWorkloadInstancesParams::PageRequestAfter},
        {"page_request.filter", &GetWorkloadInstancesParams::PageRequestFilter},
        {"page_request.first", &GetWorkloadInstancesParams::PageRequestFirst},
        {"page_request.sort_by", &GetWorkloadInstancesParams::PageRequestSortBy},
        {"stack_id", &GetWorkloadInstancesParams::StackID},
        {"workload_id", &GetWorkloadInstancesParams::WorkloadID},
    };
    return table;
  }
};

// The runtime's default timeout of 30 seconds and nothing else.
inline GetWorkloadInstancesParams NewGetWorkloadInstancesParams() {
  return GetWorkloadInstancesParams::New();
}

}  // namespace workload_client::instances
