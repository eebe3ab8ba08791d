// A small provider that uses every schema feature the framework offers, for tests of the framework itself.
#pragma once

#include <string>

#include "sdk/schema/provider.h"

namespace demo {

// What the demonstration provider's configure hook keeps as its meta value.
struct Settings {
  std::string token;
  std::string region;
  int64_t retries = 0;
  std::string terraform_version;
};

// Settings: `token` (sensitive, from DEMO_TOKEN), `region` (from DEMO_REGION, else "eu-1"), `retries`
// (default 3), `fail` (when set, configuration fails with it as the message). Resources: `demo_widget` (every
// feature) and `demo_note` (one attribute).
sdk::schema::Provider NewProvider();

}  // namespace demo
