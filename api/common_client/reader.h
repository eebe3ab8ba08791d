// The reader of an operation: turns the answer's status code and body into the operation's answer record.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <variant>

#include "api/common_client/answers.h"
#include "sdk/openapi/model.h"
#include "sdk/rest/api_error.h"
#include "sdk/rest/response.h"

namespace common_client {

// What a reader hands back as a result: the success answer, or the catch-all carrying a success-class status
// that the operation does not document (the call turns that into the runtime's API error).
template <class Op>
using ReaderResult = std::conditional_t<HasErrorAnswers<Op>, std::variant<SuccessAnswer<Op>, Default<Op>>,
                                        std::variant<SuccessAnswer<Op>>>;

// Fills `payload` afresh from the body. An empty body is no error and leaves the payload empty; any other
// decoding failure is the decoder's error, unchanged.
template <class P>
sdk::Status ReadPayload(const sdk::rest::ClientResponse& response, const sdk::rest::Consumer& consumer,
                        P& payload) {
  payload = P{};
  return consumer.Consume(
      response.Body(), [&payload](std::string_view body) { return sdk::openapi::ReadJSON(body, payload); });
}

template <class Op>
struct Reader {
  // The group client's format registry, handed on for parity with the writers; reading does not use it.
  std::shared_ptr<const sdk::openapi::Formats> formats;

  // The documented success gives its answer; 401 and 500 their error answers as the error; any other status
  // the catch-all, as the result when it is of the 2xx class and as the error otherwise. Every answer with a
  // payload is read before it is handed back; a read failure is the error instead.
  sdk::Result<ReaderResult<Op>> ReadResponse(const sdk::rest::ClientResponse& response,
                                             const sdk::rest::Consumer& consumer) const {
    const int code = response.Code();
    if (code == kSuccessCode<Op>) {
      if constexpr (kNoContent<Op>) {
        return ReaderResult<Op>(NoContent<Op>{});
      } else {
        OK<Op> ok;
        if (auto s = ReadPayload(response, consumer, ok.Payload); !s) return sdk::Fail(std::move(s.error()));
        return ReaderResult<Op>(std::move(ok));
      }
    }
    if constexpr (HasErrorAnswers<Op>) {
      if (code == 401) return Refuse(Unauthorized<Op>{}, response, consumer);
      if (code == 500) return Refuse(InternalServerError<Op>{}, response, consumer);
      Default<Op> other(code);
      if (auto s = ReadPayload(response, consumer, other.Payload); !s) return sdk::Fail(std::move(s.error()));
      if (code / 100 == 2) return ReaderResult<Op>(std::move(other));
      return sdk::Fail(AnswerError(std::move(other)));
    } else {
      return sdk::Fail(sdk::rest::NewAPIError(std::string(sdk::rest::kUndocumentedStatus), response));
    }
  }

 private:
  template <class A>
  static sdk::Result<ReaderResult<Op>> Refuse(A answer, const sdk::rest::ClientResponse& response,
                                              const sdk::rest::Consumer& consumer) {
    if (auto s = ReadPayload(response, consumer, answer.Payload); !s) return sdk::Fail(std::move(s.error()));
    return sdk::Fail(AnswerError(std::move(answer)));
  }
};

}  // namespace common_client
