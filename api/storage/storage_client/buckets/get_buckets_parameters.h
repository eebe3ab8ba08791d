// Parameters of GetBuckets, which lists the buckets of a stack, one page at a time.
#pragma once

#include <string>

#include "api/common_client/params.h"

namespace storage_client::buckets {

struct GetBucketsParams : common_client::PagedParams<GetBucketsParams> {
  std::string StackID;

  COMMON_CLIENT_ACCESSORS(StackID)

  static const common_client::ParamTable<GetBucketsParams>& Table() {
    static const common_client::ParamTable<GetBucketsParams> table{
        {"page_request.after", &GetBucketsParams::PageRequestAfter},
        {"page_request.filter", &GetBucketsParams::PageRequestFilter},
        {"page_request.first", &GetBucketsParams::PageRequestFirst},
        {"page_request.sort_by", &GetBucketsParams::PageRequestSortBy},
        {"stack_id", &GetBucketsParams::StackID},
    };
    return table;
  }
};

// The runtime's default timeout of 30 seconds and nothing else.
inline GetBucketsParams NewGetBucketsParams() { return GetBucketsParams::New(); }

}  // namespace storage_client::buckets
