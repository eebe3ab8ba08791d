/*
 * Turns two build-time macros into the constants the program reads; each macro has a fallback
 * here, so a build that defines neither still compiles.
 */
#include "provider/version.h"

#ifndef CORVELLAN_VERSION
#define CORVELLAN_VERSION ""
#endif
#ifndef CORVELLAN_DEFAULT_BASE_URL
#define CORVELLAN_DEFAULT_BASE_URL "https://api.corvellan.com"
#endif

namespace provider {
namespace {

constexpr std::string_view kBuildVersion = CORVELLAN_VERSION;

}  // namespace

const std::string_view ProviderVersion = kBuildVersion.empty() ? std::string_view("dev") : kBuildVersion;
const std::string_view kDefaultBaseURL = CORVELLAN_DEFAULT_BASE_URL;

}  // namespace provider
