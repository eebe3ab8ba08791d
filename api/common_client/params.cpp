/*
 * Writes single parameters onto a request, the overload being picked by the member's type when a
 * table entry binds. An absent optional returns success without touching the request, and a
 * setter's failure goes back to WriteToRequest, which stops there.
 */
#include "api/common_client/params.h"

namespace common_client {

sdk::Status BindParam(sdk::rest::ClientRequest& r, std::string_view name, const std::string& value) {
  return r.SetPathParam(std::string(name), value);
}

sdk::Status BindParam(sdk::rest::ClientRequest& r, std::string_view name,
                      const std::optional<std::string>& value) {
  if (!value || value->empty()) return {};
  return r.SetQueryParam(std::string(name), {*value});
}

sdk::Status BindParam(sdk::rest::ClientRequest& r, std::string_view name, const std::optional<bool>& value) {
  if (!value) return {};
  return r.SetQueryParam(std::string(name), {*value ? "true" : "false"});
}

sdk::Status BindParam(sdk::rest::ClientRequest& r, std::string_view name,
                      const std::optional<oa::DateTime>& value) {
  if (!value) return {};
  std::string text = value->String();
  // A date-time that renders as no text is skipped like an absent one.
  if (text.empty()) return {};
  return r.SetQueryParam(std::string(name), {std::move(text)});
}

sdk::Status BindParam(sdk::rest::ClientRequest& r, std::string_view name,
                      const std::optional<std::vector<std::string>>& value) {
  if (!value) return {};
  // Unlike an absent list, an empty one still reaches the setter, with no values.
  if (value->empty()) return r.SetQueryParam(std::string(name), {});
  // Items are joined as they are: a comma inside an item is not escaped.
  std::string joined;
  for (size_t i = 0; i < value->size(); ++i) {
    if (i > 0) joined += ',';
    joined += (*value)[i];
  }
  // One value, not one per item: "a" and "b" give "a,b".
  return r.SetQueryParam(std::string(name), {std::move(joined)});
}

}  // namespace common_client
