// The form in which a step reads values: nothing unset. Null and unknown values read as the zero value of
// their kind ("" for text, 0, false, an empty collection), a missing block as a block whose members are all
// zero, and set members in one stable order, so that a step sees the same set the same way whatever order the
// host sent.
#pragma once

#include "sdk/cty/value.h"

namespace sdk::schema {

// The zero value of a type: "" for strings, 0, false, an empty collection, an object of zero members.
cty::Value ZeroOf(const cty::Type& type);

// `v` (a value of `type`) in the read form.
cty::Value ReadForm(const cty::Value& v, const cty::Type& type);

// True when `v` equals the zero value of its type once read (so unset, unknown and zero all count as zero).
bool IsZero(const cty::Value& v);

// True when `v` is known and either null or exactly the zero value of its type: the values a remote object
// often cannot tell apart.
bool IsNullOrZero(const cty::Value& v);

// A total order on values of one type: null before unknown before known; known values by content. It is the
// order set members are listed in.
int CompareValues(const cty::Value& a, const cty::Value& b);

}  // namespace sdk::schema
