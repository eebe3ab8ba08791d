/*
 * Runs the route's annotation diff hook over a table of attribute keys and checks which
 * differences it suppresses. Each of the eight keys is tried with three old and new value pairs,
 * which makes 24 checks.
 */
#include <gtest/gtest.h>

#include <string>

#include "provider/vpc/resource_corvellan_compute_vpc_route.h"

namespace {

// The hook looks at the key alone: the values and the resource data never change its answer.
TEST(RouteAnnotationSuppression, IgnoresTheCountAndTheNetworkSlugAnnotationOnly) {
  const std::string slug(provider::kNetworkSlugAnnotation);
  const struct {
    std::string key;
    bool suppressed;
  } cases[] = {
      {"annotations.%", true},
      {"annotations." + slug, true},
      {"annotations.owner", false},
      {"annotations." + slug + "-x", false},
      {"annotations.networking.corvellan.com/other", false},
      {"labels." + slug, false},
      {"labels.%", false},
      {"annotations", false},
  };
  // The hook's signature asks for resource data, so one is built from the route's schema with an
  // empty value.
  auto resource = provider::resourceComputeVPCRoute();
  sdk::schema::ResourceData data(resource.schema, sdk::cty::Value());
  for (const auto& c : cases) {
    for (const auto& [old_value, new_value] : {std::pair{"a", "b"}, std::pair{"", "x"}, std::pair{"x", ""}}) {
      EXPECT_EQ(provider::suppressNetworkSlugAnnotationDiff(c.key, old_value, new_value, data), c.suppressed)
          << c.key << " " << old_value << " -> " << new_value;
    }
  }
}

}  // namespace
