// The ordered placement of flattened items: the API returns containers, targets, ports and the like as maps
// keyed by name (or as lists), while state holds ordered lists of blocks. Each returned item is put at the
// position that the same item holds in the list the resource data holds now (prior state on a plain read,
// planned values after create or update, nothing after import), so that lists keep their order from one read
// to the next. Items the current list lacks follow after it; positions no item fills stay empty slots (null).
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/cty/value.h"
#include "sdk/schema/resource_data.h"

namespace provider {

// Where a placed item stands in the current list ("container.2"), or nothing when the list lacks it.
using ElementPath = std::optional<std::string>;

// Reads a current element's key: given the element path, the text the element is known by, or nothing when
// the element cannot be known by one (it is left out of the index).
using CurrentKey = std::function<std::optional<std::string>(const sdk::schema::ResourceData& data,
                                                            const std::string& element)>;
// The common case: the text of one member of the element ("name", "key", "metric").
CurrentKey keyMember(std::string member);

class OrderedList {
 public:
  // Indexes the current list at `path` (read at "<path>.#" and "<path>.<i>"); with no resource data, nothing
  // is current and every item is appended.
  OrderedList(const sdk::schema::ResourceData* data, std::string path, const CurrentKey& key);

  // Places one item known by `key`: when the current list holds it, at its last position there (a later item
  // with the same key replaces an earlier one), else after the list. `flatten` builds the item's block, given
  // the element path where it was found.
  void Place(const std::string& key, const std::function<sdk::cty::Value(const ElementPath&)>& flatten);

  // The list to write.
  sdk::cty::Value Take() &&;

 private:
  std::string path_;
  std::map<std::string, size_t, std::less<>> index_;
  std::vector<sdk::cty::Value> slots_;
};

// Places every entry of a map keyed by name; `flatten(name, item, element)` builds one block.
template <class Map, class Flatten>
sdk::cty::Value placeMap(const sdk::schema::ResourceData* data, std::string path, const CurrentKey& key,
                         const std::optional<Map>& items, Flatten flatten) {
  OrderedList list(data, std::move(path), key);
  if (items) {
    for (const auto& [name, item] : *items) {
      list.Place(name, [&](const ElementPath& element) { return flatten(name, item, element); });
    }
  }
  return std::move(list).Take();
}

}  // namespace provider
