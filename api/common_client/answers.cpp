/*
 * Builds the text behind the answer templates' Error() methods and the operation name inside it.
 */
#include "api/common_client/answers.h"

#include <fmt/format.h>

namespace common_client {

std::string AnswerText(std::string_view method, std::string_view path_pattern, int code,
                       std::string_view name, const std::string* rendering) {
  // The blank after the name stays even without a payload, so this text ends in a space.
  if (rendering == nullptr) return fmt::format("[{} {}][{}] {} ", method, path_pattern, code, name);
  return fmt::format("[{} {}][{}] {}  {}", method, path_pattern, code, name, *rendering);
}

std::string LowerFirst(std::string_view id) {
  std::string out(id);
  if (!out.empty() && out[0] >= 'A' && out[0] <= 'Z') out[0] = static_cast<char>(out[0] - 'A' + 'a');
  return out;
}

}  // namespace common_client
