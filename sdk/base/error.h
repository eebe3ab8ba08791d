// Errors as values: a message, an optional wrapped cause and typed details that callers can look up.
#pragma once

#include <any>
#include <expected>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace sdk {

class Error {
 public:
  Error() = default;
  explicit Error(std::string message) : message_(std::move(message)) {}

  // An error whose text is "<context>: <cause text>" and whose cause stays reachable.
  static Error Wrap(std::string context, Error cause);

  // The whole text, causes included.
  const std::string& message() const { return message_; }
  const std::string& what() const { return message_; }

  // The wrapped error, or null.
  const Error* cause() const { return cause_.get(); }

  // Attaches a typed detail (an HTTP status, an API status record, ...). Details of distinct types coexist.
  template <class T>
  Error&& With(T detail) && {
    details_.emplace_back(std::make_shared<std::any>(std::move(detail)));
    return std::move(*this);
  }
  template <class T>
  Error& With(T detail) & {
    details_.emplace_back(std::make_shared<std::any>(std::move(detail)));
    return *this;
  }

  // The first detail of type T on this error or on any error it wraps, outermost first.
  template <class T>
  const T* Find() const {
    for (const Error* e = this; e != nullptr; e = e->cause()) {
      for (const auto& d : e->details_) {
        if (const T* p = std::any_cast<T>(d.get())) return p;
      }
    }
    return nullptr;
  }

 private:
  std::string message_;
  std::shared_ptr<const Error> cause_;
  std::vector<std::shared_ptr<const std::any>> details_;
};

template <class T>
using Result = std::expected<T, Error>;

// The value-less result: success or an error.
using Status = std::expected<void, Error>;

inline std::unexpected<Error> Fail(std::string message) { return std::unexpected(Error(std::move(message))); }
inline std::unexpected<Error> Fail(Error e) { return std::unexpected(std::move(e)); }

}  // namespace sdk
