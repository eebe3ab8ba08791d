// Parameters of GetLocations, which lists the platform's locations, one page at a time.
#pragma once

#include <optional>
#include <string>

#include "api/common_client/params.h"

namespace workload_client::infrastructure {

struct GetLocationsParams : common_client::Params<GetLocationsParams> {
  std::optional<std::string> PageRequestAfter;
  std::optional<std::string> PageRequestFilter;
  std::optional<std::string> PageRequestFirst;
  std::optional<std::string> PageRequestSortBy;

  COMMON_CLIENT_ACCESSORS(PageRequestAfter)
  COMMON_CLIENT_ACCESSORS(PageRequestFilter)
  COMMON_CLIENT_ACCESSORS(PageRequestFirst)
  COMMON_CLIENT_ACCESSORS(PageRequestSortBy)

  static const common_client::ParamTable<GetLocationsParams>& Table() {
    static const common_client::ParamTable<GetLocationsParams> table{
        {"page_request.after", &GetLocationsParams::PageRequestAfter},
        {"page_request.filter", &GetLocationsParams::PageRequestFilter},
        {"page_request.first", &GetLocationsParams::PageRequestFirst},
        {"page_request.sort_by", &GetLocationsParams::PageRequestSortBy},
    };
    return table;
  }
};

// The runtime's default timeout of 30 seconds and nothing else.
inline GetLocationsParams NewGetLocationsParams() { return GetLocationsParams::New(); }

}  // namespace workload_client::infrastructure
