// The shape of the workload API's list answers: the paging record and the items of one page, in the API's
// order. Each page is a distinct type named by its record name.
#pragma once

#include <optional>

#include "api/common_models/record_name.h"
#include "api/workload/workload_models/pagination_page_info.h"

namespace workload_models {

template <common_models::RecordName Name, class Item>
struct Page {
  std::optional<PaginationPageInfo> PageInfo{};
  oa::List<Item> Results{};

  static const oa::Table& Fields() {
    static const oa::Table table(Name.view(), {
        {"pageInfo", &Page::PageInfo},
        {"results", &Page::Results},
    });
    return table;
  }
  bool operator==(const Page&) const = default;
};

}  // namespace workload_models
