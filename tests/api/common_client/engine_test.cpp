// The operation template on a small test operation: parameter binding by kind, reading by status code, the
// answer texts, the call's operation record and options.
#include <gtest/gtest.h>

#include "api/common_client/client.h"
#include "api/common_client/params.h"
#include "api/workload/workload_models/corvellanapi_status.h"
#include "tests/support/recording_transport/recording_transport.h"

namespace {

using namespace std::chrono_literals;
namespace cc = common_client;
namespace oa = sdk::openapi;
using workload_models::CorvellanapiStatus;

// The inner record of the payload. The tests rely on an empty text being left out when it is
// written, and on a set password being masked in answer texts.
struct TestThing {
  std::string Name{};
  std::string Password{};
  static const oa::Table& Fields() {
    static const oa::Table table("TestThing",
                                 {{"name", &TestThing::Name}, {"password", &TestThing::Password}});
    return table;
  }
};

struct TestThingEnvelope {
  // Optional, so that an answer without a thing can be told from one with an empty thing; an unset
  // one is written as {}.
  std::optional<TestThing> Thing{};
  static const oa::Table& Fields() {
    static const oa::Table table("TestThingEnvelope", {{"thing", &TestThingEnvelope::Thing}});
    return table;
  }
};

// One parameter of every kind.
struct PutThingParams : cc::Params<PutThingParams> {
  std::optional<TestThingEnvelope> Body;
  std::optional<bool> Force;
  std::optional<oa::DateTime> From;
  std::optional<std::vector<std::string>> Grouping;
  std::optional<std::string> Label;
  // The two plain strings fill the placeholders of the path patterns below, while the optional
  // fields go to the query or the body.
  std::string StackID;
  std::string ThingID;

  COMMON_CLIENT_ACCESSORS(Body)
  COMMON_CLIENT_ACCESSORS(Force)
  COMMON_CLIENT_ACCESSORS(From)
  COMMON_CLIENT_ACCESSORS(Grouping)
  COMMON_CLIENT_ACCESSORS(Label)
  COMMON_CLIENT_ACCESSORS(StackID)
  COMMON_CLIENT_ACCESSORS(ThingID)

  static PutThingParams Defaults() { return PutThingParams{}.WithLabel("default"); }
  // Ties each wire name to its field. The record is bound to a request without knowing the
  // operation, so this table and the field types alone must settle where a value goes.
  static const cc::ParamTable<PutThingParams>& Table() {
    static const cc::ParamTable<PutThingParams> table{
        {cc::kBody, &PutThingParams::Body},     {"force", &PutThingParams::Force},
        {"from", &PutThingParams::From},        {"grouping", &PutThingParams::Grouping},
        {"label", &PutThingParams::Label},      {"stack_id", &PutThingParams::StackID},
        {"thing_id", &PutThingParams::ThingID},
    };
    return table;
  }
};

// Describes an operation to the template through constants and aliases. Payload is the type read
// from a 200 answer, and Status the one read from error answers.
struct PutThingOperation {
  static constexpr std::string_view kID = "PutThing";
  static constexpr std::string_view kMethod = "PUT";
  static constexpr std::string_view kPathPattern = "/v1/stacks/{stack_id}/things/{thing_id}";
  using Params = PutThingParams;
  using Payload = TestThingEnvelope;
  using Status = CorvellanapiStatus;
};

// The void Payload makes this an operation whose success is 204 and carries no body; it shares its
// parameters with PutThing.
struct DropThingOperation {
  static constexpr std::string_view kID = "DropThing";
  static constexpr std::string_view kMethod = "DELETE";
  static constexpr std::string_view kPathPattern = "/v1/stacks/{stack_id}/things/{thing_id}";
  using Params = PutThingParams;
  using Payload = void;
  using Status = CorvellanapiStatus;
};

// Documents no error answers.
struct PeekThingOperation {
  // There is no Status alias here, so the template has no type to read an error body into and
  // reports other statuses as a runtime error.
  static constexpr std::string_view kID = "PeekThing";
  static constexpr std::string_view kMethod = "GET";
  static constexpr std::string_view kPathPattern = "/v1/stacks/{stack_id}/things/{thing_id}";
  using Params = PutThingParams;
  using Payload = TestThingEnvelope;
};

using PutThingOK = cc::OK<PutThingOperation>;
using PutThingUnauthorized = cc::Unauthorized<PutThingOperation>;
using PutThingInternalServerError = cc::InternalServerError<PutThingOperation>;
using PutThingDefault = cc::Default<PutThingOperation>;
using DropThingNoContent = cc::NoContent<DropThingOperation>;
using DropThingDefault = cc::Default<DropThingOperation>;

// Binds the parameters to a fresh request without a transport or an operation, so binding can be
// tested alone. A binding error is passed on.
sdk::Result<sdk::rest::ClientRequest> Bind(const PutThingParams& p) {
  sdk::rest::ClientRequest r;
  if (auto s = p.WriteToRequest(r, oa::Formats::Default()); !s) return sdk::Fail(s.error());
  return r;
}

TEST(OperationTemplate, ParametersBindByTheirKind) {
  using Query = std::map<std::string, std::vector<std::string>>;
  struct Case {
    std::string name;
    PutThingParams params;
    Query query;
    std::optional<std::string> body;
  };
  // The 123456789 nanoseconds come out as .123 in the query, and the offset of 7200 seconds as
  // +02:00.
  const auto at_offset = oa::DateTime::FromCivil(2024, 6, 7, 10, 11, 12, 123456789, 2 * 3600);
  // The rows pin the edge cases of each kind. List elements are joined by commas without escaping,
  // so "a", "b,c" and "" give "a,b,c,". An empty list leaves the name with no values, whereas an
  // unset list leaves no name at all. The body is written with "<n>" unescaped and ends in a
  // newline.
  const std::vector<Case> cases = {
      {"nothing set", PutThingParams{}, {}, std::nullopt},
      {"empty texts are skipped, false is sent",
       PutThingParams{}.WithLabel("").WithForce(false).WithBody(TestThingEnvelope{}),
       Query{{"force", {"false"}}}, "{}\n"},
      {"every kind",
       PutThingParams{}
           .WithForce(true)
           .WithFrom(at_offset)
           .WithGrouping(std::vector<std::string>{"a", "b,c", ""})
           .WithLabel("x&y")
           .WithBody(TestThingEnvelope{TestThing{"<n>", ""}}),
       Query{{"force", {"true"}},
             {"from", {"2024-06-07T10:11:12.123+02:00"}},
             {"grouping", {"a,b,c,"}},
             {"label", {"x&y"}}},
       "{\"thing\":{\"name\":\"<n>\"}}\n"},
      {"an empty list binds no value; the unset date-time is sent",
       PutThingParams{}.WithGrouping(std::vector<std::string>{}).WithFrom(oa::DateTime{}),
       Query{{"from", {"0001-01-01T00:00:00.000Z"}}, {"grouping", {}}}, std::nullopt},
  };
  for (const auto& c : cases) {
    auto r = Bind(c.params);
    ASSERT_TRUE(r) << c.name;
    EXPECT_EQ(r->query_params(), c.query) << c.name;
    EXPECT_EQ(r->body(), c.body) << c.name;
    // Path parameters are always bound, also when empty.
    EXPECT_EQ(r->path_params(), (std::map<std::string, std::string>{{"stack_id", ""}, {"thing_id", ""}}))
        << c.name;
    // These records are made with braces and not through New(), so they carry no timeout.
    EXPECT_EQ(r->timeout(), 0ns) << c.name;
  }
}

TEST(OperationTemplate, NewTimeoutAccessorsAndDefaults) {
  EXPECT_EQ(PutThingParams::New().timeout(), sdk::rest::kDefaultTimeout);
  EXPECT_EQ(PutThingParams{}.timeout(), 0ns);
  // New() sets the timeout but does not apply Defaults(), or the label would read "default".
  EXPECT_FALSE(PutThingParams::New().Label);

  auto client = std::make_shared<sdk::http::Client>(nullptr);
  PutThingParams p;
  // Sets parameters that SetDefaults must reset as well as call settings that it must keep, so
  // that both effects show in one record.
  p.WithStackID("s").WithThingID("t").WithForce(true).WithTimeout(5s).WithHTTPClient(client).SetContext(
      sdk::Context::Background());
  // Puts every API parameter back to what Defaults() gives: the label becomes "default", the IDs
  // are emptied and force is unset. The timeout, context and HTTP client survive.
  p.SetDefaults();
  EXPECT_EQ(p.Label, "default");
  EXPECT_EQ(p.StackID, "");
  EXPECT_EQ(p.ThingID, "");
  EXPECT_FALSE(p.Force);
  EXPECT_EQ(p.timeout(), 5s);
  EXPECT_TRUE(p.Context.has_value());
  EXPECT_EQ(p.HTTPClient, client);
  auto r = Bind(p);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->timeout(), 5s);
}

// Runs the operations above through a real template client over a recording transport. A test
// queues an answer with Answer, calls Run with the operation type, then looks at the result or at
// what the transport recorded.
class TemplateCall : public ::testing::Test {
 protected:
  // Stands in for the interface of an operation group, which the client template takes as its
  // parameter and implements.
  struct Group {
    virtual ~Group() = default;
    virtual void SetTransport(cc::Transport) = 0;
  };
  struct Client final : cc::Client<Group> {
    using cc::Client<Group>::Client;
    // One entry point for all three operations, which can share it because they use the same
    // parameter type. Passing no record lets the call make its own.
    template <class Op>
    auto Run(std::optional<PutThingParams> p = std::nullopt, std::vector<cc::ClientOption> options = {}) {
      return Call<Op>(std::move(p), nullptr, options);
    }
  };

  // Must stay declared before the client: members are initialized in declaration order, and the
  // client is built from this pointer.
  std::shared_ptr<fake::RecordingTransport> transport = std::make_shared<fake::RecordingTransport>();
  Client client{transport, nullptr};
};

TEST_F(TemplateCall, FillsTheOperationRecordAndAppliesOptionsInOrder) {
  std::vector<std::string> seen;
  auto other = std::make_shared<sdk::http::Client>(nullptr);
  std::vector<cc::ClientOption> options = {
      [&](sdk::rest::Operation& op) {
        // Flattens the record into one line, so a single comparison covers every field. The words
        // writer and context appear only when the call has filled those members in.
        seen.push_back(op.id + " " + op.method + " " + op.path_pattern + " " + op.produces.at(0) + " " +
                       op.consumes.at(0) + " " + op.schemes.at(0) + (op.params ? " writer" : "") +
                       (op.context ? " context" : ""));
        // Changes the record itself, so the next option and the transport must both see the new
        // client.
        op.client = other;
      },
      [&](sdk::rest::Operation& op) { seen.push_back(op.client == other ? "second sees the first" : "no"); },
  };
  transport->Answer(200, "{}");
  ASSERT_TRUE(
      client.Run<PutThingOperation>(PutThingParams{}.WithContext(sdk::Context::Background()), options));
  EXPECT_EQ(seen,
            (std::vector<std::string>{
                "PutThing PUT /v1/stacks/{stack_id}/things/{thing_id} application/json application/json "
                "https writer context",
                "second sees the first"}));
  auto sent = transport->Operations();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].operation.client, other);

  // Without a parameters record the call makes one with the default timeout.
  ASSERT_TRUE(client.Run<PutThingOperation>());
  // The vector is a copy taken before the second call, so it has to be fetched again.
  sent = transport->Operations();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1].request.timeout(), sdk::rest::kDefaultTimeout);
  EXPECT_FALSE(sent[1].operation.context);
  // The client set by an option in the first call must not leak into this one.
  EXPECT_EQ(sent[1].operation.client, nullptr);
}

TEST_F(TemplateCall, ReadsTheAnswerByStatusCode) {
  const std::string status = R"({"code":5,"message":"gone","details":[]})";
  // The outcomes to tell apart. Decoder means that the body could not be read, whichever status it
  // came with.
  enum class Got { OK, Unauthorized, InternalServerError, Default, Unexpected, Decoder };
  struct Case {
    int code;
    std::string body;
    Got got;
  };
  // The rows cover both edges of the success class: 299 is still an unexpected success, while 300
  // already falls to the default error answer. A body of white space alone counts as empty, and a
  // broken body gives the decoder's error for a success and for an error status alike.
  const std::vector<Case> cases = {
      {200, R"({"thing":{"name":"n"}})", Got::OK},
      {200, "", Got::OK},
      {200, " \n", Got::OK},
      {200, "not json", Got::Decoder},
      {200, R"({"thing":)", Got::Decoder},
      {401, status, Got::Unauthorized},
      {401, "", Got::Unauthorized},
      {500, status, Got::InternalServerError},
      {404, status, Got::Default},
      {404, "<html>", Got::Decoder},
      {300, status, Got::Default},
      {202, status, Got::Unexpected},
      {299, "", Got::Unexpected},
      {204, "", Got::Unexpected},
  };
  for (const auto& c : cases) {
    transport->Answer(c.code, c.body);
    auto r = client.Run<PutThingOperation>();
    const std::string label = std::to_string(c.code) + " " + c.body;
    if (c.got == Got::OK) {
      ASSERT_TRUE(r) << label << ": " << r.error().message();
      // Only the first row carries a thing; the empty and the blank body must both succeed with an
      // empty payload.
      EXPECT_EQ(r->GetPayload().Thing.has_value(), !c.body.starts_with(' ') && !c.body.empty()) << label;
      continue;
    }
    ASSERT_FALSE(r) << label;
    const sdk::Error& e = r.error();
    switch (c.got) {
      case Got::Unauthorized:
        ASSERT_NE(e.Find<PutThingUnauthorized>(), nullptr) << label;
        EXPECT_EQ(e.message(), e.Find<PutThingUnauthorized>()->Error());
        // The decoded status can be found without naming the answer type that holds it. An empty
        // body still yields a status, with a blank message.
        EXPECT_EQ(e.Find<CorvellanapiStatus>()->Message, c.body.empty() ? "" : "gone") << label;
        break;
      case Got::InternalServerError:
        ASSERT_NE(e.Find<PutThingInternalServerError>(), nullptr) << label;
        EXPECT_EQ(e.Find<PutThingInternalServerError>()->GetPayload().Code, 5);
        break;
      case Got::Default:
        ASSERT_NE(e.Find<PutThingDefault>(), nullptr) << label;
        EXPECT_EQ(e.Find<PutThingDefault>()->Code(), c.code);
        EXPECT_EQ(e.Find<PutThingDefault>()->GetPayload().Message, "gone");
        EXPECT_EQ(e.Find<CorvellanapiStatus>()->Code, 5);
        break;
      case Got::Unexpected: {
        const auto* api = e.Find<sdk::rest::APIError>();
        ASSERT_NE(api, nullptr) << label;
        EXPECT_EQ(api->operation_name, sdk::rest::kUnexpectedSuccess);
        EXPECT_EQ(api->code, c.code);
        // The pointer form of any_cast gives null on another type, so the check fails cleanly here
        // before the value form below, which would throw.
        ASSERT_NE(std::any_cast<PutThingDefault>(&api->response), nullptr);
        EXPECT_EQ(std::any_cast<PutThingDefault>(api->response).Code(), c.code);
        // A zero code and a blank message are left out, but details is always written, and the
        // empty list that was sent comes back as null.
        const std::string payload =
            c.body.empty() ? R"({"details":null})" : R"({"code":5,"message":"gone","details":null})";
        EXPECT_EQ(e.message(), std::string(sdk::rest::kUnexpectedSuccess) + " (status " +
                                   std::to_string(c.code) + "): {\"Payload\":" + payload + "}");
        EXPECT_EQ(e.Find<PutThingDefault>(), nullptr) << "a success-class catch-all is not an error answer";
        break;
      }
      case Got::Decoder: {
        // The decoder's error, unchanged.
        TestThingEnvelope envelope;
        CorvellanapiStatus s;
        // Builds the expected error by running the same decoder on the same body, with the payload
        // type for 200 and the status type otherwise, so no decoder wording is fixed in this test.
        auto expected = c.code == 200 ? oa::ReadJSON(c.body, envelope) : oa::ReadJSON(c.body, s);
        ASSERT_FALSE(expected);
        EXPECT_EQ(e.message(), expected.error().message()) << label;
        break;
      }
      // Not reached, as these rows continue above; it keeps the switch complete over the enum.
      case Got::OK:
        break;
    }
  }
}

TEST_F(TemplateCall, NoContentOperationsDoNotReadTheBody) {
  transport->Answer(204, "not json at all");
  auto done = client.Run<DropThingOperation>();
  ASSERT_TRUE(done) << done.error().message();
  // A void Payload must select the NoContent answer as the result type, which is settled at
  // compile time.
  static_assert(std::is_same_v<decltype(done)::value_type, DropThingNoContent>);

  // For this operation 200 is the unexpected success, since 204 is its own.
  transport->Answer(200, "");
  auto unexpected = client.Run<DropThingOperation>();
  ASSERT_FALSE(unexpected);
  ASSERT_NE(unexpected.error().Find<sdk::rest::APIError>(), nullptr);
  EXPECT_EQ(unexpected.error().Find<sdk::rest::APIError>()->code, 200);

  transport->Answer(404, "");
  auto missing = client.Run<DropThingOperation>();
  ASSERT_FALSE(missing);
  ASSERT_NE(missing.error().Find<DropThingDefault>(), nullptr);
  EXPECT_EQ(missing.error().Find<DropThingDefault>()->Code(), 404);
}

TEST_F(TemplateCall, OperationsWithoutErrorAnswersGiveTheRuntimeErrorForOtherStatuses) {
  // 204 is included to show that a success-class status other than the operation's own is reported
  // just like 404 and 500, not as an unexpected success.
  for (int code : {204, 404, 500}) {
    transport->Answer(code, R"({"code":5,"message":"gone"})");
    auto r = client.Run<PeekThingOperation>();
    ASSERT_FALSE(r);
    const auto* api = r.error().Find<sdk::rest::APIError>();
    ASSERT_NE(api, nullptr);
    EXPECT_EQ(api->operation_name, sdk::rest::kUndocumentedStatus);
    EXPECT_EQ(api->code, code);
    EXPECT_EQ(r.error().Find<CorvellanapiStatus>(), nullptr) << "the body is not read";
  }
}

TEST_F(TemplateCall, ANullTransportIsAnErrorNotACrash) {
  // Replaces the transport after construction, so the call itself has to notice that there is
  // none.
  client.SetTransport(nullptr);
  auto r = client.Run<PutThingOperation>();
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().message(), "operation PutThing: the client has no transport");
}

TEST(OperationTemplate, AnswerTextsFollowOneFormulaAndMaskSecrets) {
  PutThingOK ok;
  // The mask has eight characters for this seven-letter password, so it does not give away the
  // length.
  ok.Payload.Thing = TestThing{"n", "hunter2"};
  // The catch-all takes its code from the caller, because unlike the other answers it stands for
  // no single status.
  PutThingDefault other(404);
  other.Payload.Message = "gone";
  const std::string prefix = "[PUT /v1/stacks/{stack_id}/things/{thing_id}]";
  EXPECT_EQ(ok.Error(), prefix + R"([200] putThingOK  {"thing":{"name":"n","password":"********"}})");
  EXPECT_EQ(PutThingUnauthorized{}.Error(), prefix + R"([401] putThingUnauthorized  {"details":null})");
  EXPECT_EQ(PutThingInternalServerError{}.Error(),
            prefix + R"([500] putThingInternalServerError  {"details":null})");
  EXPECT_EQ(other.Error(), prefix + R"([404] PutThing default  {"message":"gone","details":null})");
  // Rebuilds the prefix for the other method: the first character is "[", and dropping four
  // characters removes "[PUT", which gives "[DELETE /v1/...]". With no payload the text ends in a
  // space after the name.
  EXPECT_EQ(DropThingNoContent{}.Error(),
            prefix.substr(0, 1) + "DELETE" + prefix.substr(4) + "[204] dropThingNoContent ");
}

}  // namespace
