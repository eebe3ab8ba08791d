// The error status family, checked once for each of the three APIs that carry it.
#include <gtest/gtest.h>

#include "api/ipam/ipam_models/api_status.h"
#include "api/storage/storage_models/corvellan_rpc_request_info.h"
#include "api/storage/storage_models/corvellanapi_status.h"
#include "api/workload/workload_models/corvellan_rpc_bad_request.h"
#include "api/workload/workload_models/corvellanapi_status.h"
#include "tests/api/models/json_helpers.h"

namespace oa = sdk::openapi;

namespace {

// The fixture is empty; it lets each test below run once for each status type in Statuses. A test
// reaches the detail records of the same API through Family<TypeParam>, so one body of code covers
// all three APIs.
template <class S>
class StatusFamily : public ::testing::Test {};

using Statuses = ::testing::Types<workload_models::CorvellanapiStatus, ipam_models::APIStatus,
                                  storage_models::CorvellanapiStatus>;
TYPED_TEST_SUITE(StatusFamily, Statuses);

// The family's records of the status type S.
template <class S>
struct Family;
// Matching Status<A> recovers the API tag A, from which every alias is built, so a test cannot mix
// records of different APIs by accident. The primary template has no definition, so using these
// aliases with a type that is not a Status<A> does not compile.
template <class A>
struct Family<status_family::Status<A>> {
  using Api = A;
  using Detail = status_family::Detail<Api>;
  using Base = status_family::BaseDetail<Api>;
  using BadRequest = status_family::BadRequest<Api>;
  using FieldViolation = status_family::BadRequestFieldViolation<Api>;
  using Help = status_family::Help<Api>;
  using LocalizedMessage = status_family::LocalizedMessage<Api>;
  using QuotaFailure = status_family::QuotaFailure<Api>;
  using RequestInfo = status_family::RequestInfo<Api>;
  using RetryInfo = status_family::RetryInfo<Api>;
};

static_assert(!std::is_same_v<workload_models::CorvellanapiStatus, storage_models::CorvellanapiStatus>);
// A detail cannot be built from a record of another API, even one of the same family. Loosening
// that constructor breaks the build here.
static_assert(
    !std::is_constructible_v<workload_models::APIStatusDetail, storage_models::CorvellanRPCRequestInfo>);
static_assert(
    !std::is_constructible_v<ipam_models::APIStatusDetail, workload_models::CorvellanRPCBadRequest>);

using json_helpers::Read;
using json_helpers::Write;

TYPED_TEST(StatusFamily, ReadsAndWritesItsExampleBodies) {
  struct Case {
    const char* body;
    const char* written;
  };
  const Case cases[] = {
      {R"({"code":5,"message":"m"})", R"({"code":5,"message":"m","details":null})"},
      {R"({"code":5,"message":"m","details":null})", R"({"code":5,"message":"m","details":null})"},
      {R"({"details":[]})", R"({"details":null})"},
      {"{}", R"({"details":null})"},
      {"null", R"({"details":null})"},
      {R"({"code":-1})", R"({"code":-1,"details":null})"},
      {R"({"Code":7,"MESSAGE":"folded","extra":[1,2]})", R"({"code":7,"message":"folded","details":null})"},
      {R"({"code":3,"message":"a <b> & c","details":[{"@type":"corvellan.rpc.BadRequest","reason":"ignored",)"
       R"("fieldViolations":[{"field":"spec.name","description":"must be set","x":1}]}]})",
       R"({"code":3,"message":"a \u003cb\u003e \u0026 c","details":[{"fieldViolations":[{"description":"must be set",)"
       R"("field":"spec.name"}],"@type":"corvellan.rpc.BadRequest"}]})"},
      {R"({"details":[{"@type":"apiStatusDetail","reason":"x"}]})",
       R"({"details":[{"@type":"apiStatusDetail"}]})"},
      {R"({"details":[{"@type":"corvellan.rpc.BadRequest","fieldViolations":[null]}]})",
       R"({"details":[{"fieldViolations":[null],"@type":"corvellan.rpc.BadRequest"}]})"},
      {R"({"details":[{"@type":"corvellan.rpc.Help","links":[{"url":"https://h","description":"d"}]},)"
       R"({"@type":"corvellan.rpc.LocalizedMessage","locale":"en","message":"hi"},)"
       R"({"@type":"corvellan.rpc.PreconditionFailure","violations":[{"type":"t","subject":"s","description":"d"}]},)"
       R"({"@type":"corvellan.rpc.QuotaFailure"},{"@type":"corvellan.rpc.ResourceInfo","owner":"o",)"
       R"("resourceName":"n","resourceType":"t","description":"d"},{"@type":"corvellan.rpc.RetryInfo","retryDelay":"5s"}]})",
       R"({"details":[{"links":[{"description":"d","url":"https://h"}],"@type":"corvellan.rpc.Help"},)"
       R"({"locale":"en","message":"hi","@type":"corvellan.rpc.LocalizedMessage"},)"
       R"({"violations":[{"description":"d","subject":"s","type":"t"}],"@type":"corvellan.rpc.PreconditionFailure"},)"
       R"({"violations":null,"@type":"corvellan.rpc.QuotaFailure"},{"description":"d","owner":"o","resourceName":"n",)"
       R"("resourceType":"t","@type":"corvellan.rpc.ResourceInfo"},{"retryDelay":"5s","@type":"corvellan.rpc.RetryInfo"}]})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    const auto status = Read<TypeParam>(c.body);
    EXPECT_EQ(Write(status), c.written);
    // The request body form differs from the standalone one only by its closing newline.
    EXPECT_EQ(Write(status, oa::JSONForm::RequestBody), std::string(c.written) + "\n");  // still escaped
    // Reading the settled form must give the same status, so the changes made in writing, such as
    // dropped keys and escapes, lose nothing the record holds.
    EXPECT_EQ(Read<TypeParam>(c.written), status);
  }
}

TYPED_TEST(StatusFamily, GivesTheTranslationItsCodeMessageAndDetails) {
  using F = Family<TypeParam>;
  // The first detail has @type after its other member and the second has it before, so the reader
  // has to find the kind wherever the key stands. Two details of one kind must also stay separate
  // and in order.
  const auto status = Read<TypeParam>(
      R"({"message":"denied","code":7,"details":[{"requestId":"r-1","@type":"corvellan.rpc.RequestInfo"},)"
      R"({"@type":"corvellan.rpc.RequestInfo","requestId":"r-2","servingData":"s"},)"
      R"({"@type":"corvellan.rpc.BadRequest","fieldViolations":[{"field":"f","description":"d"}]}]})");
  EXPECT_EQ(status.Code, 7);
  EXPECT_EQ(status.Message, "denied");
  ASSERT_TRUE(status.Details().has_value());
  const auto& details = *status.Details();
  // Stops the test before the indexing below could run past the end of a shorter list.
  ASSERT_EQ(details.size(), 3u);
  ASSERT_NE(details[0].template As<typename F::RequestInfo>(), nullptr);
  EXPECT_EQ(details[0].template As<typename F::RequestInfo>()->RequestID, "r-1");
  EXPECT_EQ(details[1].template As<typename F::RequestInfo>()->ServingData, "s");
  EXPECT_EQ(details[1].AtType(), "corvellan.rpc.RequestInfo");
  const auto* bad = details[2].template As<typename F::BadRequest>();
  ASSERT_NE(bad, nullptr);
  // FieldViolation is filled by position, description first and then field, so "d", "f" matches
  // the body's field f and description d.
  EXPECT_EQ(bad->FieldViolations,
            (oa::List<typename F::FieldViolation>{{typename F::FieldViolation{"d", "f"}}}));
  // As gives null when the detail holds another kind, which is how a caller tells the kinds apart.
  EXPECT_EQ(details[2].template As<typename F::RequestInfo>(), nullptr);
}

TYPED_TEST(StatusFamily, OneBadDetailFailsTheWholeStatus) {
  struct Case {
    const char* body;
    int code;  // of the validation failure; 0: the JSON reader's own error
    const char* message;
  };
  // The rows fall into three groups. An @type that names no known kind gives 422; the match is
  // exact, so a capital letter, a trailing space or a missing prefix fails, and one bad detail
  // after a good one is enough. A missing, empty or null @type, or a null detail, gives 602. The
  // rest are the JSON reader's own errors: 5.0 is refused although its value is whole, 4294967296
  // is 2^32 and too large for 32 bits, and the cut-off body has 9 characters, so the error is at
  // column 10.
  const Case cases[] = {
      {R"({"details":[{"@type":"Corvellan.rpc.BadRequest"}]})", 422,
       R"(invalid @type value: "Corvellan.rpc.BadRequest")"},
      {R"({"details":[{"@type":"corvellan.rpc.BadRequest "}]})", 422,
       R"(invalid @type value: "corvellan.rpc.BadRequest ")"},
      {R"({"details":[{"@type":"BadRequest"}]})", 422, R"(invalid @type value: "BadRequest")"},
      {R"({"details":[{"@type":"a\"b\n"}]})", 422, R"(invalid @type value: "a\"b\n")"},
      {R"({"details":[{"@type":"corvellan.rpc.RequestInfo"},{"@type":"x"}]})", 422,
       R"(invalid @type value: "x")"},
      {R"({"details":[{"fieldViolations":[]}]})", 602, "@type in body is required"},
      {R"({"details":[{"@type":""}]})", 602, "@type in body is required"},
      {R"({"details":[{"@type":null}]})", 602, "@type in body is required"},
      {R"({"details":[null]})", 602, "@type in body is required"},
      {R"({"details":{}})", 0, "json: want an array, got an object"},
      {R"({"details":"x"})", 0, "json: want an array, got a string"},
      {R"({"details":[5]})", 0, "json: want an object for APIStatusDetail, got a number"},
      {R"({"details":[{"@type":7}]})", 0, "json: at @type: want a string, got a number"},
      {R"({"details":[{"@type":"corvellan.rpc.BadRequest","fieldViolations":{}}]})", 0,
       "json: at fieldViolations: want an array, got an object"},
      {R"({"details":[{"@type":"corvellan.rpc.LocalizedMessage","locale":1}]})", 0,
       "json: at locale: want a string, got a number"},
      {R"({"code":"5"})", 0, "json: at code: want a 32-bit integer, got a string"},
      {R"({"code":5.0})", 0, "json: at code: want a 32-bit integer, got 5.0"},
      {R"({"code":4294967296})", 0, "json: at code: want a 32-bit integer, got 4294967296"},
      {R"({"message":{}})", 0, "json: at message: want a string, got an object"},
      {R"([])", 0, "json: want an object for {status}, got an array"},
      {R"({"code":1)", 0,
       "json: parse error at line 1, column 10: syntax error while parsing object - unexpected end of input; "
       "expected '}'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    // The target starts with values of its own, so that a failed read which changed or cleared it
    // would be noticed. The comparison with before covers the cases where the error comes late,
    // such as a bad second detail after a good first one.
    auto status = Read<TypeParam>(R"({"code":9,"message":"before"})");
    const auto before = status;
    auto r = oa::ReadJSON(c.body, status);
    ASSERT_FALSE(r.has_value());
    EXPECT_EQ(status, before);
    std::string message = c.message;
    // One expected message names the status type, which differs between APIs. The 8 characters of
    // the placeholder are replaced with the name of the API under test; other messages pass
    // through unchanged.
    if (const size_t at = message.find("{status}"); at != std::string::npos) {
      message.replace(at, 8, Family<TypeParam>::Api::kStatusName);
    }
    EXPECT_EQ(r.error().message(), message);
    const auto* f = r.error().template Find<oa::ValidationError>();
    // Code 0 rows must carry no ValidationError at all. The loop moves on here because there is no
    // failure object for the checks below to look into.
    if (c.code == 0) {
      EXPECT_EQ(f, nullptr);
      continue;
    }
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->code(), c.code);
    // A missing @type is reported as a field failure, so its name and place are set as well as its
    // code.
    if (c.code == 602) {
      EXPECT_EQ(f->name(), "@type");
      EXPECT_EQ(f->in(), "body");
    }
  }
}

TYPED_TEST(StatusFamily, TypedDetailReadOnItsOwnDemandsItsOwnAtType) {
  using F = Family<TypeParam>;
  // Links is made present and empty, so a failed read that reset the list would make help differ
  // from before.
  typename F::Help help;
  help.Links.emplace();
  const auto before = help;
  // Read directly into a typed record, a missing @type counts as a wrong value, quoted as "" with
  // code 422. Inside a status the same gap gives 602 instead.
  for (auto [body, quoted] :
       {std::pair{R"({"@type":"corvellan.rpc.RetryInfo","links":[]})", R"("corvellan.rpc.RetryInfo")"},
        std::pair{R"({"links":[{"url":"u"}]})", R"("")"}}) {
    auto r = oa::ReadJSON(body, help);
    ASSERT_FALSE(r.has_value());
    EXPECT_EQ(r.error().message(), std::string("invalid @type value: ") + quoted);
    EXPECT_EQ(r.error().template Find<oa::ValidationError>()->code(), 422);
    EXPECT_EQ(help, before);
  }
  // The key is matched without regard to case, though its value is not, and links set to null
  // turns the present list back into an absent one.
  ASSERT_TRUE(oa::ReadJSON(R"({"@TYPE":"corvellan.rpc.Help","links":null})", help).has_value());
  EXPECT_FALSE(help.Links.has_value());
}

TYPED_TEST(StatusFamily, TypedDetailsWriteTheirMembersThenAtType) {
  using F = Family<TypeParam>;
  // Empty texts leave no key, but an absent list is written as null. @type is written even when
  // the record has nothing set.
  EXPECT_EQ(Write(typename F::LocalizedMessage{}), R"({"@type":"corvellan.rpc.LocalizedMessage"})");
  EXPECT_EQ(Write(typename F::QuotaFailure{}), R"({"violations":null,"@type":"corvellan.rpc.QuotaFailure"})");
  typename F::BadRequest bad;
  bad.FieldViolations = {{typename F::FieldViolation{"d", "f"}}};
  EXPECT_EQ(Write(bad),
            R"({"fieldViolations":[{"description":"d","field":"f"}],"@type":"corvellan.rpc.BadRequest"})");
  // The binary form is the standalone JSON, byte for byte, without the newline of a request body.
  EXPECT_EQ(oa::MarshalBinary(bad).value(), Write(bad));
  // A Detail renders as the record it holds, with no wrapper around it.
  EXPECT_EQ(oa::Render(typename F::Detail(typename F::RetryInfo{"1s"})),
            R"({"retryDelay":"1s","@type":"corvellan.rpc.RetryInfo"})");
}

TYPED_TEST(StatusFamily, WritesAPresentEmptyListAsAnEmptyArray) {
  TypeParam status;
  // An empty list set in code is present and is written as [], unlike details that were never set,
  // which are written as null. The difference does not survive reading, so code that depends on it
  // cannot rely on the binary form to carry it.
  status.SetDetails(std::vector<typename Family<TypeParam>::Detail>{});
  EXPECT_EQ(Write(status), R"({"details":[]})");
  auto binary = oa::MarshalBinary(status);
  ASSERT_TRUE(binary.has_value());
  TypeParam back;
  ASSERT_TRUE(oa::UnmarshalBinary(*binary, back).has_value());
  EXPECT_FALSE(back.Details().has_value());  // [] reads as no list
}

TYPED_TEST(StatusFamily, ChecksAlwaysPass) {
  using F = Family<TypeParam>;
  TypeParam status;
  // Puts in the emptiest contents a detail can hold here: a base detail with nothing but its kind,
  // a null item beside a blank field violation, a blank help link and an absent violations list.
  // None of them may fail a check, not even under the request mark.
  status.SetDetails(std::vector<typename F::Detail>{
      typename F::Base{}, typename F::BadRequest{{{std::nullopt, typename F::FieldViolation{}}}},
      typename F::Help{{{typename status_family::HelpLink<typename Family<TypeParam>::Api>{}}}},
      typename F::QuotaFailure{}});
  EXPECT_TRUE(oa::Validate(status).has_value());
  EXPECT_TRUE(oa::ContextValidate(status, oa::ValidationContext::Request()).has_value());
  // Checks each detail directly too, so the result does not depend on the status passing the call
  // on to its details.
  for (const auto& d : *status.Details()) {
    EXPECT_TRUE(d.Validate().has_value());
    EXPECT_TRUE(d.ContextValidate(sdk::Context()).has_value());
  }
}

TYPED_TEST(StatusFamily, DetailSliceReader) {
  using F = Family<TypeParam>;
  // The result has two layers: the outer one says whether reading worked, the inner one whether
  // there is a list. The text null reads without error and gives no list.
  auto none = status_family::UnmarshalAPIStatusDetailSlice<typename Family<TypeParam>::Api>("null");
  ASSERT_TRUE(none.has_value());
  EXPECT_FALSE(none->has_value());
  // Empty input is an error of its own, EndOfInput, and is not treated like null.
  auto empty = status_family::UnmarshalAPIStatusDetailSlice<typename Family<TypeParam>::Api>("");
  ASSERT_FALSE(empty.has_value());
  EXPECT_NE(empty.error().template Find<oa::EndOfInput>(), nullptr);
  auto two = status_family::UnmarshalAPIStatusDetailSlice<typename Family<TypeParam>::Api>(
      R"([{"@type":"apiStatusDetail"},{"@type":"corvellan.rpc.RetryInfo","retryDelay":"2s"}])");
  ASSERT_TRUE(two.has_value());
  // One dereference gives the optional list and two give the list itself, so the size is checked
  // before the items are indexed.
  ASSERT_EQ((*two)->size(), 2u);
  // The kind apiStatusDetail is held as the base record, while a named kind is held as its own
  // type with its members filled in.
  EXPECT_NE((**two)[0].template As<typename F::Base>(), nullptr);
  EXPECT_EQ((**two)[1].template As<typename F::RetryInfo>()->RetryDelay, "2s");
}

}  // namespace
