// Parameters of GetImages, which lists the images of a stack, one page at a time.
#pragma once

#include <optional>
#include <string>

#include "api/common_client/params.h"

namespace workload_client::virtual_machine_images {

struct GetImagesParams : common_client::PagedParams<GetImagesParams> {
  std::optional<bool> Deprecated;
  std::string StackID;

  COMMON_CLIENT_ACCESSORS(Deprecated)
  COMMON_CLIENT_ACCESSORS(StackID)

  static const common_client::ParamTable<GetImagesParams>& Table() {
    static const common_client::ParamTable<GetImagesParams> table{
        {"deprecated", &GetImagesParams::Deprecated},
        {"page_request.after", &GetImagesParams::PageRequestAfter},
        {"page_request.filter", &GetImagesParams::PageRequestFilter},
        {"page_request.first", &GetImagesParams::PageRequestFirst},
        {"page_request.sort_by", &GetImagesParams::PageRequestSortBy},
        {"stack_id", &GetImagesParams::StackID},
    };
    return table;
  }
};

// The runtime's default timeout of 30 seconds and nothing else.
inline GetImagesParams NewGetImagesParams() { return GetImagesParams::New(); }

}  // namespace workload_client::virtual_machine_images
