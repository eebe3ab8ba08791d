/*
 * Merges returned items into the order of a current list: the constructor sizes the slots and
 * indexes their keys, Place fills or appends, and Take moves the result out, which ends the list's
 * use.
 */
#include "provider/common/ordered_placement.h"

#include <fmt/format.h>

#include "provider/common/block_record.h"

namespace provider {

namespace cty = sdk::cty;

CurrentKey keyMember(std::string member) {
  return [member = std::move(member)](const sdk::schema::ResourceData& data, const std::string& element) {
    return std::optional<std::string>(data.Get(record::At(element, member)).AsString());
  };
}

OrderedList::OrderedList(const sdk::schema::ResourceData* data, std::string path, const CurrentKey& key)
    : path_(std::move(path)) {
  if (data == nullptr) return;
  int64_t count = data->Get(record::At(path_, "#")).AsNumber().ToInt64().value_or(0);
  slots_.resize(count > 0 ? static_cast<size_t>(count) : 0);
  for (size_t i = 0; i < slots_.size(); ++i) {
    // A later element with the same key takes the entry: the earlier position stays empty.
    if (auto k = key(*data, fmt::format("{}.{}", path_, i))) index_.insert_or_assign(*std::move(k), i);
  }
}

void OrderedList::Place(const std::string& key,
                        const std::function<cty::Value(const ElementPath&)>& flatten) {
  auto found = index_.find(key);
  if (found == index_.end()) {
    // Appended items do not enter the index, so a second one with the same key is appended too.
    slots_.push_back(flatten(std::nullopt));
    return;
  }
  // With current keys web, db and returned items db, api, db fills slot 1, api becomes slot 2 and
  // slot 0 stays null.
  slots_[found->second] = flatten(fmt::format("{}.{}", path_, found->second));
}

cty::Value OrderedList::Take() && { return cty::TupleVal(std::move(slots_)); }

}  // namespace provider
