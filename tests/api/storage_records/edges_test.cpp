// The wire form and the checks of the object storage records: buckets and their answers, the credential
// answers, paging, the error status, and the metrics answers. Failures are shown as name:code (606 not in the
// enumeration), one bracket per record's composite failure.
#include <gtest/gtest.h>

#include "api/storage/storage_models/corvellanapi_status.h"
#include "api/storage/storage_models/data_matrix_result.h"
#include "api/storage/storage_models/data_vector_result.h"
#include "api/storage/storage_models/metrics_data.h"
#include "api/storage/storage_models/prometheus_metrics.h"
#include "api/storage/storage_models/storage_create_bucket_request.h"
#include "api/storage/storage_models/storage_get_bucket_response.h"
#include "api/storage/storage_models/storage_get_buckets_response.h"
#include "api/storage/storage_models/storage_get_credentials_response.h"
#include "api/storage/storage_models/storage_update_bucket_request.h"
#include "tests/api/models/record_checks.h"

namespace {

namespace sm = storage_models;
using namespace record_checks;  // NOLINT: the suite's own vocabulary

// Plain texts that are empty are left out of the JSON, while a bucket's times are written even
// when unset and a visibility is written whenever present, even if empty.
TEST(StorageRecords, BucketsAndTheirAnswers) {
  // Each case is a name, a function that returns text and the exact text expected. The functions
  // capture nothing and make their own records, so cases do not depend on order. Where substr is
  // used, just the start of the message is compared: 19 characters are "json: at createdAt:",
  // which names the field and leaves the rest of the wording free.
  const Case cases[] = {
      {"create body with a label and an empty region",
       [] { return Write(sm::StorageCreateBucketRequest{.Label = "logs"}); }, R"({"label":"logs"})"},
      {"create body with neither", [] { return Write(sm::StorageCreateBucketRequest{}); }, "{}"},
      {"update body without a visibility", [] { return Write(sm::StorageUpdateBucketRequest{}); }, "{}"},
      {"update body with PUBLIC",
       [] {
         return Write(sm::StorageUpdateBucketRequest{.Visibility = sm::StorageBucketVisibility("PUBLIC")});
       },
       R"({"visibility":"PUBLIC"})"},
      {"bucket holding only an ID and a visibility keeps the unset times when written",
       [] { return Rewrite<sm::StorageBucket>(R"({"id":"b1","visibility":"PUBLIC"})"); },
       R"({"createdAt":"0001-01-01T00:00:00.000Z","id":"b1","updatedAt":"0001-01-01T00:00:00.000Z",)"
       R"("visibility":"PUBLIC"})"},
      {"that bucket's texts are empty and its times unset",
       [] {
         // A text that is not empty, or either time being set, would change the joined result, so
         // one comparison covers five fields.
         auto b = Read<sm::StorageBucket>(R"({"id":"b1","visibility":"PUBLIC"})");
         return b.Label + b.Region + b.EndpointURL +
                (b.CreatedAt.IsZero() && b.UpdatedAt.IsZero() ? "zero" : "");
       },
       "zero"},
      {"a bucket's times keep their zone",
       [] {
         // The +02:00 offset stays and is not turned into UTC. Fractions come out with three
         // digits, so no fraction becomes .000 and .5 becomes .500.
         return Rewrite<sm::StorageBucket>(
             R"({"createdAt":"2024-03-01T02:00:00+02:00","updatedAt":"2024-03-01T00:00:00.5Z"})");
       },
       R"({"createdAt":"2024-03-01T02:00:00.000+02:00","updatedAt":"2024-03-01T00:00:00.500Z"})"},
      {"an answer whose bucket is null",
       [] { return Rewrite<sm::StorageGetBucketResponse>(R"({"bucket":null})"); }, "{}"},
      {"an empty answer holds no bucket and is valid",
       [] { return Check(Read<sm::StorageGetBucketResponse>("{}")); }, ""},
      {"PRIVATE in lower case reads unchanged",
       [] { return Rewrite<sm::StorageBucket>(R"({"visibility":"private"})"); },
       R"({"createdAt":"0001-01-01T00:00:00.000Z","updatedAt":"0001-01-01T00:00:00.000Z","visibility":"private"})"},
      {"PRIVATE in lower case fails the check",
       [] { return Check(Read<sm::StorageBucket>(R"({"visibility":"private"})")); }, "[visibility:606]"},
      {"inside an answer the bucket's failure comes up unchanged",
       [] { return Check(Read<sm::StorageGetBucketResponse>(R"({"bucket":{"visibility":"Public"}})")); },
       "[[visibility:606]]"},
      {"an empty visibility is a present one: written",
       [] { return Rewrite<sm::StorageUpdateBucketRequest>(R"({"visibility":""})"); },
       R"({"visibility":""})"},
      {"an empty visibility is a present one: refused",
       [] { return Check(Read<sm::StorageUpdateBucketRequest>(R"({"visibility":""})")); },
       "[visibility:606]"},
      {"PRIVATE and PUBLIC pass",
       [] {
         // The two results are joined, so a failure in either one would leave a bracket in a text
         // that must be empty.
         return Check(Read<sm::StorageBucket>(R"({"visibility":"PRIVATE"})")) +
                Check(Read<sm::StorageUpdateBucketRequest>(R"({"visibility":"PUBLIC"})"));
       },
       ""},
      {"a time that does not parse fails the read",
       [] { return ReadFailure<sm::StorageBucket>(R"({"createdAt":"yesterday"})").substr(0, 19); },
       "json: at createdAt:"},
  };
  RunCases(cases);
}

TEST(StorageRecords, ListsCredentialsAndErrorStatuses) {
  const Case cases[] = {
      {"a bucket list whose results are null",
       [] { return Rewrite<sm::StorageGetBucketsResponse>(R"({"results":null})"); }, R"({"results":null})"},
      {"a total count given as text",
       [] {
         // The count is text on the wire and stays text in the record; no number is parsed.
         return Read<sm::StorageGetBucketsResponse>(R"({"pageInfo":{"totalCount":"5"}})")
             .PageInfo->TotalCount;
       },
       "5"},
      {"a total count given as a number fails the read",
       [] { return ReadFailure<sm::StorageGetBucketsResponse>(R"({"pageInfo":{"totalCount":5}})"); },
       "json: at pageInfo.totalCount: want a string, got a number"},
      {"the first failing bucket of a list ends the check",
       [] {
         // The second and third buckets both have a value outside the enumeration, yet one failure
         // comes back. The outer bracket is the list's, the inner one the failing bucket's.
         return Check(Read<sm::StorageGetBucketsResponse>(
             R"({"results":[{"visibility":"PUBLIC"},{"visibility":"x"},{"visibility":"y"}]})"));
       },
       "[[visibility:606]]"},
      {"a credential list without credentials", [] { return Write(sm::StorageGetCredentialsResponse{}); },
       R"({"credentials":null})"},
      {"an error status with null, absent or empty details has none",
       [] {
         // The three forms must look the same to a caller that wants the details. value_or folds
         // an absent list into an empty one, so this case does not tell those two apart.
         std::string out;
         for (auto body : {R"({"code":5,"details":null})", R"({"code":5})", R"({"code":5,"details":[]})"}) {
           out += Read<sm::CorvellanapiStatus>(body)
                          .Details()
                          .value_or(std::vector<sm::APIStatusDetail>{})
                          .empty()
                      ? "none "
                      : "some ";
         }
         return out;
       },
       "none none none "},
      {"an unknown detail fails the whole status",
       [] {
         // The first detail is of a known type and the second is not. The read fails as a whole
         // instead of dropping the unknown detail and keeping the known one.
         return ReadFailure<sm::CorvellanapiStatus>(
             R"({"code":5,"message":"m","details":[{"@type":"corvellan.rpc.RequestInfo"},{"@type":"storage"}]})");
       },
       R"(invalid @type value: "storage")"},
  };
  RunCases(cases);
}

TEST(StorageRecords, MetricsAnswers) {
  const Case cases[] = {
      {"a failed query without data is valid",
       [] {
         // An answer can report ERROR and still pass, because the check looks at the record's
         // form, not at whether the query worked. Data that was present would put "data " in the
         // result.
         auto m =
             Read<sm::PrometheusMetrics>(R"({"status":"ERROR","error":"bad query","errorType":"bad_data"})");
         return (m.Data ? "data " : "") + Check(m);
       },
       ""},
      {"SUCCESS in lower case reads unchanged and fails the check",
       [] {
         // Reading keeps a status outside the enumeration and writing returns it; Check is the
         // step that refuses it. The unset error texts are left out, while the absent warnings are
         // written as null.
         auto m = Read<sm::PrometheusMetrics>(R"({"status":"success"})");
         return Write(m) + " " + Check(m);
       },
       R"({"status":"success","warnings":null} [status:606])"},
      {"an empty status is a present one",
       [] {
         // Present but empty is not treated as absent: the key is written back and the value is
         // checked like any other.
         auto m = Read<sm::PrometheusMetrics>(R"({"status":""})");
         return Write(m) + " " + Check(m);
       },
       R"({"status":"","warnings":null} [status:606])"},
      {"warnings absent or null are written as null",
       [] {
         return Rewrite<sm::PrometheusMetrics>("{}") + Rewrite<sm::PrometheusMetrics>(R"({"warnings":null})");
       },
       R"({"warnings":null}{"warnings":null})"},
      {"a matrix series without labels keeps its points in order",
       [] {
         // Points are not sorted by time: 20 stays ahead of 10, so code that needs time order has
         // to sort them.
         return Rewrite<sm::DataMatrixResult>(
             R"({"values":[{"unixTime":"20","value":"2"},{"unixTime":"10","value":"1"}]})");
       },
       R"({"values":[{"unixTime":"20","value":"2"},{"unixTime":"10","value":"1"}]})"},
      {"a vector series whose point is null has none",
       [] {
         // A null point leaves Value unset even though the series has labels, so Value needs a
         // test before it is dereferenced.
         return Read<sm::DataVectorResult>(R"({"metric":{"a":"b"},"value":null})").Value ? "point" : "none";
       },
       "none"},
      {"a numeric time fails the whole answer",
       [] {
         // One wrong type deep inside fails the read of the outer record, and the message gives
         // the full path with the list index.
         return ReadFailure<sm::PrometheusMetrics>(
             R"({"data":{"vector":{"results":[{"value":{"unixTime":1709251200,"value":"1"}}]}}})");
       },
       "json: at data.vector.results[0].value.unixTime: want a string, got a number"},
      {"a point given as a pair fails the read",
       [] { return ReadFailure<sm::DataVectorResult>(R"({"value":[1709251200,"1"]})").substr(0, 15); },
       "json: at value:"},
      {"matrix and vector both read",
       [] {
         // Keys are written in alphabetical order, so matrix comes first although vector was read
         // first. The matrix series has no points and writes null for them, as warnings do.
         return Rewrite<sm::MetricsData>(
             R"({"vector":{"results":[{"value":{"value":"3"}}]},"matrix":{"results":[{"metric":{"b":"1"}}]}})");
       },
       R"({"matrix":{"results":[{"metric":{"b":"1"},"values":null}]},"vector":{"results":[{"value":{"value":"3"}}]}})"},
  };
  RunCases(cases);
}

}  // namespace
