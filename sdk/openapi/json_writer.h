// Compact JSON text writing in the three forms records take: standalone ("<", ">", "&" escaped, as binary
// marshalling gives), request body (those characters as they are) and rendered (for error texts and logs:
// secret values masked by their key, numbers that JSON cannot hold written as words).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sdk::openapi {

enum class JSONForm { Standalone, RequestBody, Rendered };

class JSONWriter {
 public:
  explicit JSONWriter(JSONForm form) : form_(form) {}

  void BeginObject();
  void EndObject();
  void BeginArray();
  void EndArray();
  void Key(std::string_view key);

  void String(std::string_view text);
  void Bool(bool value);
  void Int(std::int64_t value);
  // NaN and infinities fail the writing, except in the rendered form.
  void Number(double value);
  void Null();
  // A value given as JSON text, written unchanged.
  void Raw(std::string_view json);

  JSONForm form() const { return form_; }

  // Escapes "<", ">" and "&" in the request-body form too while it lives: for parts that are standalone JSON
  // texts of their own even when embedded in a request body.
  class EscapeHTMLScope {
   public:
    explicit EscapeHTMLScope(JSONWriter& w) : w_(w), saved_(w.force_escape_) { w.force_escape_ = true; }
    ~EscapeHTMLScope() { w_.force_escape_ = saved_; }
    EscapeHTMLScope(const EscapeHTMLScope&) = delete;
    EscapeHTMLScope& operator=(const EscapeHTMLScope&) = delete;

   private:
    JSONWriter& w_;
    bool saved_;
  };

  // Empty while the writing has not failed.
  const std::string& error() const { return error_; }
  std::string Take() { return std::move(out_); }

 private:
  void BeforeValue();
  void Open(char bracket);
  void Close(char bracket);
  void Escaped(std::string_view text);

  JSONForm form_;
  bool force_escape_ = false;
  std::string out_;
  std::vector<bool> has_items_;  // per open container
  bool after_key_ = false;
  bool secret_ = false;  // the value after the current key is masked
  std::string error_;
};

}  // namespace sdk::openapi
