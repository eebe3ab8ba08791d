// Helpers for the workload record tests: the record checks that every API's record tests share.
#pragma once

#include "api/workload/workload_models/api.h"
#include "tests/api/models/record_checks.h"

namespace workload_records {

namespace oa = sdk::openapi;

using record_checks::Case;
using record_checks::Check;
using record_checks::CheckPlain;
using record_checks::CheckRequest;
using record_checks::ExpectNoSecretRendered;
using record_checks::ExpectRoundTrip;
using record_checks::ExpectValidUntilAViolationIsPlanted;
using record_checks::Items;
using record_checks::Read;
using record_checks::ReadFailure;
using record_checks::Rewrite;
using record_checks::RunCases;
using record_checks::Secrets;
using record_checks::Shape;
using record_checks::WithPlantedSecrets;
using record_checks::Write;

}  // namespace workload_records
