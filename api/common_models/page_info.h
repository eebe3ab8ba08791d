// PaginationPageInfo, the paging record of list answers; each API has its own type of this shape, told apart
// by the API's tag.
#pragma once

#include <string>

#include "sdk/openapi/model.h"

namespace common_models {

template <class Api>
struct PageInfo {
  std::string EndCursor{};  // cursor of the page's last item; passed back to ask for the next page
  bool HasNextPage{};
  bool HasPreviousPage{};
  std::string StartCursor{};  // cursor of the page's first item
  std::string TotalCount{};   // a 64-bit count carried as a decimal string, never converted

  static const sdk::openapi::Table& Fields() {
    static const sdk::openapi::Table table("PaginationPageInfo",
                                           {
                                               {"endCursor", &PageInfo::EndCursor},
                                               {"hasNextPage", &PageInfo::HasNextPage},
                                               {"hasPreviousPage", &PageInfo::HasPreviousPage},
                                               {"startCursor", &PageInfo::StartCursor},
                                               {"totalCount", &PageInfo::TotalCount},
                                           });
    return table;
  }
  bool operator==(const PageInfo&) const = default;
};

}  // namespace common_models
