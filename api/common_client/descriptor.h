// The operation descriptor: what distinguishes one API operation from another. Everything else an operation
// has (reader, answers, texts, the call itself) is made from it by this library.
//
//   struct GetThingOperation {
//     static constexpr std::string_view kID = "GetThing";
//     static constexpr std::string_view kMethod = "GET";
//     static constexpr std::string_view kPathPattern = "/v1/stacks/{stack_id}/things/{thing_id}";
//     using Params = GetThingParams;     // its parameters record (params.h)
//     using Payload = V1GetThingResponse; // the success model; void for a 204 answer without a body
//     using Status = V1Status;            // the API's error status, payload of the 401, 500 and catch-all
//   };                                    // answers; left out when the operation documents no error answers
#pragma once

#include <string_view>
#include <type_traits>

namespace common_client {

template <class Op>
concept Descriptor = requires {
  { Op::kID } -> std::convertible_to<std::string_view>;
  { Op::kMethod } -> std::convertible_to<std::string_view>;
  { Op::kPathPattern } -> std::convertible_to<std::string_view>;
  typename Op::Params;
  typename Op::Payload;
};

// With an error status the operation answers 401, 500 and a catch-all; without one, every status but its
// success is the runtime's API error and the body is not read.
template <class Op>
concept HasErrorAnswers = Descriptor<Op> && requires {
  typename Op::Status;
};

// Success without a body: 204 and an empty answer.
template <class Op>
inline constexpr bool kNoContent = std::is_void_v<typename Op::Payload>;

template <class Op>
inline constexpr int kSuccessCode = kNoContent<Op> ? 204 : 200;

// Every operation of the three APIs produces and consumes JSON and is sent over https.
inline constexpr std::string_view kMediaType = "application/json";
inline constexpr std::string_view kScheme = "https";

}  // namespace common_client
