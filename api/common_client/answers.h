// The answer records of an operation, as instances of a few templates over its descriptor: the success answer
// (OK with a payload, or NoContent), the Unauthorized (401) and InternalServerError (500) answers and the
// catch-all Default answer, the last three carrying the API's error status. Every answer's Error() text
// follows one formula:
//
//   "[" method " " path pattern "][" code "] " name ["  " payload rendering]
//
// where the name is the operation ID with its first letter lowered followed by OK, Unauthorized,
// InternalServerError or NoContent, and for the Default answer the operation ID, a blank and "default". The
// payload rendering names each field with its value and masks secret members; NoContent has none.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "api/common_client/descriptor.h"
#include "sdk/base/error.h"
#include "sdk/openapi/model.h"

namespace common_client {

// The formula above; `rendering` is null for an answer without a payload.
std::string AnswerText(std::string_view method, std::string_view path_pattern, int code,
                       std::string_view name, const std::string* rendering);
// "GetThing" → "getThing".
std::string LowerFirst(std::string_view id);

enum class Outcome { OK, Unauthorized, InternalServerError };

template <class Op, Outcome>
struct PayloadOf {
  using type = typename Op::Status;
};
template <class Op>
struct PayloadOf<Op, Outcome::OK> {
  using type = typename Op::Payload;
};

// An answer of a fixed status with a payload.
template <class Op, Outcome kOutcome>
struct Answer {
  using PayloadType = typename PayloadOf<Op, kOutcome>::type;
  static constexpr int kCode = kOutcome == Outcome::OK ? 200 : kOutcome == Outcome::Unauthorized ? 401 : 500;
  static constexpr std::string_view kSuffix = kOutcome == Outcome::OK             ? "OK"
                                              : kOutcome == Outcome::Unauthorized ? "Unauthorized"
                                                                                  : "InternalServerError";

  PayloadType Payload{};

  const PayloadType& GetPayload() const { return Payload; }
  std::string Error() const {
    const std::string rendering = sdk::openapi::Render(Payload);
    return AnswerText(Op::kMethod, Op::kPathPattern, kCode, LowerFirst(Op::kID).append(kSuffix), &rendering);
  }
};

template <class Op>
using OK = Answer<Op, Outcome::OK>;
template <class Op>
using Unauthorized = Answer<Op, Outcome::Unauthorized>;
template <class Op>
using InternalServerError = Answer<Op, Outcome::InternalServerError>;

// The success of an operation that answers 204 without a body.
template <class Op>
struct NoContent {
  std::string Error() const {
    return AnswerText(Op::kMethod, Op::kPathPattern, 204, LowerFirst(Op::kID).append("NoContent"), nullptr);
  }
};

// Every status the operation does not document. The only answer that tells its status code.
template <class Op>
class Default {
 public:
  using PayloadType = typename Op::Status;

  explicit Default(int code) : _statusCode(code) {}

  PayloadType Payload{};

  int Code() const { return _statusCode; }
  const PayloadType& GetPayload() const { return Payload; }
  std::string Error() const {
    const std::string rendering = sdk::openapi::Render(Payload);
    return AnswerText(Op::kMethod, Op::kPathPattern, _statusCode, std::string(Op::kID).append(" default"),
                      &rendering);
  }

 private:
  int _statusCode;
};

template <class Op>
using SuccessAnswer = std::conditional_t<kNoContent<Op>, NoContent<Op>, OK<Op>>;

// An error answer as an error value: its Error() text, the answer itself and, separately, its error status as
// typed details, so that callers find `err.Find<GetThingDefault>()->Code()` and error translation finds the
// status (`err.Find<V1Status>()`) without knowing the operation.
template <class A>
sdk::Error AnswerError(A answer) {
  sdk::Error error(answer.Error());
  auto payload = answer.Payload;
  return std::move(error).With(std::move(answer)).With(std::move(payload));
}

}  // namespace common_client
