// The shape of list answers: the paging record and the items of one page, in the API's order. Each API's
// pages are distinct types named by their record names and built on that API's own paging record.
#pragma once

#include <optional>

#include "api/common_models/record_name.h"
#include "sdk/openapi/model.h"

namespace common_models {

template <RecordName Name, class Paging, class Item>
struct ListPage {
  std::optional<Paging> PageInfo{};
  sdk::openapi::List<Item> Results{};

  static const sdk::openapi::Table& Fields() {
    static const sdk::openapi::Table table(Name.view(), {
                                                            {"pageInfo", &ListPage::PageInfo},
                                                            {"results", &ListPage::Results},
                                                        });
    return table;
  }
  bool operator==(const ListPage&) const = default;
};

}  // namespace common_models
