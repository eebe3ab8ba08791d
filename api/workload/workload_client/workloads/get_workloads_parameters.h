// Parameters of GetWorkloads, which lists the workloads of a stack, one page at a time.
#pragma once

#include <optional>
#include <string>

#include "api/common_client/params.h"

namespace workload_client::workloads {

struct GetWorkloadsParams : common_client::Params<GetWorkloadsParams> {
  std::optional<std::string> PageRequestAfter;
  std::optional<std::string> PageRequestFilter;
  std::optional<std::string> PageRequestFirst;
  std::optional<std::string> PageRequestSortBy;
  std::string StackID;

  COMMON_CLIENT_ACCESSORS(PageRequestAfter)
  COMMON_CLIENT_ACCESSORS(PageRequestFilter)
  COMMON_CLIENT_ACCESSORS(PageRequestFirst)
  COMMON_CLIENT_ACCESSORS(PageRequestSortBy)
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
