// The long-running operation as the API answers it: when it counts as finished or failed, how its error and
// opaque values are read and written, and that nothing in it fails validation.
#include <gtest/gtest.h>

#include "api/ipam/ipam_models/v1_operation.h"
#include "tests/api/models/record_checks.h"

namespace {

namespace im = ipam_models;
using namespace record_checks;

// Finished or not, failed or not, as the resources tell them apart.
std::string State(std::string_view json) {
  const auto op = Read<im::V1Operation>(json);
  // The first choice is wrapped in a std::string because two plain character pointers cannot be
  // added.
  return std::string(op.Done ? "done" : "running") + (op.Error ? ", failed" : "");
}

// A missing done reads as false. For the error, presence is what counts, not content: {} is a
// failure even though its code is 0, while null reads as no error.
TEST(OperationRecords, DoneAndErrorAsTheResourcesReadThem) {
  const Case cases[] = {
      {"name and done", [] { return State(R"({"name":"operations/a","done":true})"); }, "done"},
      {"no done member", [] { return State(R"({"name":"operations/a"})"); }, "running"},
      {"done false with an error", [] { return State(R"({"done":false,"error":{"code":3}})"); },
       "running, failed"},
      {"an empty error object is a failure", [] { return State(R"({"done":true,"error":{}})"); },
       "done, failed"},
      {"a null error is none", [] { return State(R"({"done":true,"error":null})"); }, "done"},
      {"the empty error object reads as code 0, no details, no message",
       [] { return Write(*Read<im::V1Operation>(R"({"error":{}})").Error); }, R"({"details":null})"},
      {"name only, nothing else read",
       [] { return Rewrite<im::V1Operation>(R"({"name":"operations/a","done":true,"x":{}})"); },
       R"({"done":true,"name":"operations/a"})"},
  };
  RunCases(cases);
}

// The details list is written as null when absent and as [] when empty, while a zero code and an
// empty value are left out.
TEST(OperationRecords, WriteOnlyWhatTheirRulesKeep) {
  const Case cases[] = {
      {"empty operation", [] { return Write(im::V1Operation{}); }, "{}"},
      {"error without a details list", [] { return Write(im::GooglerpcStatus{}); }, R"({"details":null})"},
      {"error with an empty details list",
       [] { return Write(im::GooglerpcStatus{.Details = Items<im::ProtobufAny>({})}); }, R"({"details":[]})"},
      {"error with a code and a detail",
       [] {
         // The code shows up because it is not 0, and the detail, whose value is empty, comes down
         // to its type.
         return Write(im::GooglerpcStatus{.Code = 5, .Details = Items<im::ProtobufAny>({{.TypeURL = "t"}})});
       },
       R"({"code":5,"details":[{"typeUrl":"t"}]})"},
      {"empty value left out", [] { return Write(im::ProtobufAny{.TypeURL = "t"}); }, R"({"typeUrl":"t"})"},
      {"value in standard padded base64",
       [] {
         // The bytes fb ff split into the six-bit groups 62, 63 and 60, written as +, / and 8, and
         // one = pads the text to four characters. The first two are exactly the characters that
         // the URL form of base64 replaces with - and _.
         return Write(im::ProtobufAny{.Value = {0xfb, 0xff}});
       },
       R"({"value":"+/8="})"},
  };
  RunCases(cases);
}

// An empty text and a null both read as an empty value, which the writer then leaves out, so
// neither comes back.
TEST(OperationRecords, ValuesReadAsStandardBase64Only) {
  const Case cases[] = {
      {"empty text", [] { return Rewrite<im::ProtobufAny>(R"({"typeUrl":"t","value":""})"); },
       R"({"typeUrl":"t"})"},
      {"null", [] { return Rewrite<im::ProtobufAny>(R"({"value":null})"); }, "{}"},
      {"padded", [] { return Rewrite<im::ProtobufAny>(R"({"value":"+/8="})"); }, R"({"value":"+/8="})"},
  };
  RunCases(cases);
  // The bad values are the URL alphabet, a text without its padding and a number in place of a
  // text.
  for (const char* bad : {R"({"value":"-_8="})", R"({"value":"+/8"})", R"({"value":3})"}) {
    EXPECT_NE(ReadFailure<im::ProtobufAny>(bad), "") << bad;
    // The same value is tried again inside the response of an operation, since a failure in a
    // nested record has to fail the whole read.
    EXPECT_NE(ReadFailure<im::V1Operation>(std::string(R"({"done":true,"response":)") + bad + "}"), "")
        << bad;
  }
  // Neither a quoted boolean here nor a quoted number below is converted: the kind of the JSON
  // value has to match the field.
  EXPECT_NE(ReadFailure<im::V1Operation>(R"({"done":"true"})"), "");
  EXPECT_NE(ReadFailure<im::V1Operation>(R"({"error":{"code":"3"}})"), "");
}

// The operation is filled with a negative code, an invalid type name, an empty type and an odd
// name, so that a check added to one of them would show here.
TEST(OperationRecords, NothingInAnOperationFailsValidation) {
  im::V1Operation op{
      .Done = true,
      .Error =
          im::GooglerpcStatus{.Code = -1,
                              .Details = Items<im::ProtobufAny>({{.TypeURL = "not a type"}, {.Value = {0}}})},
      .Metadata = im::ProtobufAny{.TypeURL = ""},
      .Name = "../x",
  };
  // Adds an absent detail behind the two present ones, so the walk meets a null item as well.
  // Error and Details are both set above, which the two dereferences need.
  op.Error->Details->push_back(std::nullopt);
  EXPECT_EQ(Check(op), "");
  // The request check also looks for read-only fields, so it is run besides the plain one.
  EXPECT_EQ(CheckRequest(op), "");
}

}  // namespace
