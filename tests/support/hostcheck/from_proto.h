// The host's schema read from the provider's schema answer.
#pragma once

#include "sdk/base/error.h"
#include "sdk/tfplugin5/tfplugin5.pb.h"
#include "tests/support/hostcheck/block.h"

namespace hostcheck {

// A block whose attribute type is not a valid type expression, or whose nesting mode is invalid, is an error.
sdk::Result<Block> FromProto(const tfplugin5::Schema::Block& block);

}  // namespace hostcheck
