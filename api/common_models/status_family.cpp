/*
 * Defines the status family's two non-template functions once, shared by every API's
 * instantiation.
 */
#include "api/common_models/status_family.h"

#include "sdk/openapi/quote.h"

namespace status_family {

sdk::Error InvalidAtType(std::string_view at_type) {
  // A detail read by ReadKind without "@type" arrives here as empty text.
  return oa::ValidationError::Coded(422, "invalid @type value: " + oa::QuoteText(at_type)).ToError();
}

const oa::Table& AtTypeProbe::Fields() {
  static const oa::Table table("APIStatusDetail", {{"@type", &AtTypeProbe::AtType}});
  return table;
}

}  // namespace status_family
