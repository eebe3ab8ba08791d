// Parameters of GetImagesForFamily, which lists the images of one family, one page at a time.
#pragma once

#include <optional>
#include <string>

#include "api/common_client/params.h"

namespace workload_client::virtual_machine_images {

struct GetImagesForFamilyParams : common_client::PagedParams<GetImagesForFamilyParams> {
  std::optional<bool> Deprecated;
  std::string ImageFamily;
  std::string StackID;

  COMMON_CLIENT_ACCESSORS(Deprecated)
  COMMON_CLIENT_ACCESSORS(ImageFamily)
  COMMON_CLIENT_ACCESSORS(StackID)

  static const common_client::ParamTable<GetImagesForFamilyParams>& Table() {
    static const common_client::ParamTable<GetImagesForFamilyParams> table{
        {"deprecated", &GetImagesForFamilyParams::Deprecated},
        {"image_family", &GetImagesForFamilyParams::ImageFamily},
        {"page_request.after", &GetImagesForFamilyParams::PageRequestAfter},
        {"page_request.filter", &GetImagesForFamilyParams::PageRequestFilter},
        {"page_request.first", &GetImagesForFamilyParams::PageRequestFirst},
        {"page_request.sort_by", &GetImagesForFamilyParams::PageRequestSortBy},
        {"stack_id", &GetImagesForFamilyParams::StackID},
    };
    return table;
  }
};

// The runtime's default timeout of 30 seconds and nothing else.
inline GetImagesForFamilyParams NewGetImagesForFamilyParams() { return GetImagesForFamilyParams::New(); }

}  // namespace workload_client::virtual_machine_images
