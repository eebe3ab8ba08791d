// Parameters of GetLocations, which lists the platform's locations, one page at a time.
#pragma once

#include "api/common_client/params.h"

namespace workload_client::infrastructure {

struct GetLocationsParams : common_client::PagedParams<GetLocationsParams> {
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
