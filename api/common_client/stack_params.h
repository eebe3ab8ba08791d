// Parameters records of the two shapes that operations on a stack's collection share across the APIs: a
// create with a body, and a list of one page. Each operation's record is its own type, told apart by its name
// (and its body).
#pragma once

#include <optional>
#include <string>

#include "api/common_client/params.h"
#include "api/common_models/record_name.h"

namespace common_client {

// The body and the stack.
template <common_models::RecordName Name, class BodyRecord>
struct StackBodyParams : Params<StackBodyParams<Name, BodyRecord>> {
  using Record = StackBodyParams;

  std::optional<BodyRecord> Body;
  std::string StackID;

  COMMON_CLIENT_ACCESSORS(Body)
  COMMON_CLIENT_ACCESSORS(StackID)

  static const ParamTable<StackBodyParams>& Table() {
    static const ParamTable<StackBodyParams> table{
        {kBody, &StackBodyParams::Body},
        {"stack_id", &StackBodyParams::StackID},
    };
    return table;
  }
};

// The four paging parameters and the stack.
template <common_models::RecordName Name>
struct StackPageParams : PagedParams<StackPageParams<Name>> {
  using Record = StackPageParams;

  std::string StackID;

  COMMON_CLIENT_ACCESSORS(StackID)

  static const ParamTable<StackPageParams>& Table() {
    static const ParamTable<StackPageParams> table{
        {"page_request.after", &StackPageParams::PageRequestAfter},
        {"page_request.filter", &StackPageParams::PageRequestFilter},
        {"page_request.first", &StackPageParams::PageRequestFirst},
        {"page_request.sort_by", &StackPageParams::PageRequestSortBy},
        {"stack_id", &StackPageParams::StackID},
    };
    return table;
  }
};

}  // namespace common_client
