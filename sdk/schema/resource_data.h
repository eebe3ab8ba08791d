// Resource data: what a step reads and writes by flat key ("name", "container.0.image", "container.#",
// "labels.env", "labels.%"). It holds up to three levels, read highest first: the values set in this step,
// the planned values, and the prior state. Reads never see "unset": they answer the zero value of the kind,
// and set members in one stable order.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "sdk/base/error.h"
#include "sdk/cty/value.h"
#include "sdk/schema/schema.h"

namespace sdk::schema {

class ResourceData {
 public:
  // `state` and `planned` are values of the block's implied type (typed nulls where a level is absent: no
  // prior state on create, no plan on delete, read and import). `schema` must outlive the resource data.
  ResourceData(const SchemaMap& schema, cty::Value state, cty::Value planned = cty::Value());

  // The resource ID: the one set in this step, else the planned or prior `id`. Empty means the object is
  // gone.
  std::string Id() const;
  void SetId(std::string id);

  // The value at a flat key, from the highest level that holds the attribute. Unset and unknown values read
  // as the zero value of their kind. Element 0 of an empty list of blocks reads as a block of zero members
  // while the step removes a block that the prior state held there, and as an empty record (no members at
  // all) when there never was one. A key the schema lacks reads as null.
  cty::Value Get(std::string_view key) const;
  // The value and whether it is other than the zero value of its kind.
  std::pair<cty::Value, bool> GetOk(std::string_view key) const;
  // Whether the value at the key differs from the prior state's, both read as by Get (so unset equals zero,
  // and sets compare without regard to order).
  bool HasChange(std::string_view key) const;
  // The prior and the current value at the key, read as by Get.
  std::pair<cty::Value, cty::Value> GetChange(std::string_view key) const;

  // Writes a top-level attribute: a value of its kind, lists of maps for blocks (a null element is a block
  // with nothing set; members missing from a map stay unset). A nested key or a value of the wrong shape is
  // an error.
  Status Set(std::string_view key, const cty::Value& value);

  // The object as the step leaves it, with its ID; null when the ID is empty.
  cty::Value State() const;
  // The prior state with only this step's writes and ID over it: what a failed update leaves, since nothing
  // it planned can be taken as done. Null when the ID is empty.
  cty::Value PriorWithWrites() const;
  const SchemaMap& Schema() const { return *schema_; }

 private:
  enum class Level { Prior, Current };
  cty::Value Read(Level level, std::string_view key) const;
  // `base` with the writes of this step and the ID; null when the ID is empty.
  cty::Value WithWrites(const cty::Value& base) const;

  const SchemaMap* schema_;
  cty::Value state_;
  cty::Value current_;  // the planned values (or the prior state) with this step's writes
  cty::ValueMap writes_;
  std::optional<std::string> id_;
};

}  // namespace sdk::schema
