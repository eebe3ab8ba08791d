// Parameters of GetWorkloads, which lists the workloads of a stack, one page at a time.
#pragma once

#include <string>

#include "api/common_client/params.h"

namespace workload_client::workloads {

struct GetWorkloadsParams : common_client::PagedParams<GetWorkloadsParams> {
  std::string StackID;

  COMMON_CLIENT_ACCESSORS(StackID)

  static const common_client::ParamTable<GetWorkloadsParams>& Table() {
    static const common_client::ParamTable<GetWorkloadsParams> table{
        {"page_request.after", &GetWorkloadsParams::PageRequestAfter},
        {"page_request.filter", &GetWorkloadsParams::PageRequestFilter},
        {"page_request.first", &GetWorkloadsParams::PageRequestFirst},
        {"page_request.sort_by", &GetWorkloadsParams::PageRequestSortBy},
        {"stack_id", &GetWorkloadsParams::StackID},
    };
    return table;
  }
};

// The runtime's default timeout of 30 seconds and nothing else.
inline GetWorkloadsParams NewGetWorkloadsParams() { return GetWorkloadsParams::New(); }

}  // namespace workload_client::workloads
