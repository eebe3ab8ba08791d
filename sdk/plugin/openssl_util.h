// Small helpers for code that calls OpenSSL directly.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace sdk::plugin {

// unique_ptr<X509, OpenSslFree<X509_free>>: owns an OpenSSL object and releases it with its own free
// function.
template <auto Free>
struct OpenSslFree {
  template <class T>
  void operator()(T* p) const {
    Free(p);
  }
};

// "<what>: <reason of the oldest queued OpenSSL error>" (just `what` when none is queued); clears the queue.
std::string OpenSslErrorText(std::string_view what);

}  // namespace sdk::plugin
