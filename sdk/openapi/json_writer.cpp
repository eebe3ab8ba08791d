/*
 * Appends JSON to one string, value by value, placing commas, quotes and escapes itself. Each key
 * and value first passes BeforeValue, which consults a stack with one entry per open container to
 * decide on a comma. Key then flags that its value needs none, and notes whether a text value is
 * to be masked. Close pops the stack, so each End call needs an open Begin.
 */
#include "sdk/openapi/json_writer.h"

#include <charconv>
#include <cmath>

#include "sdk/base/secrets.h"
#include "sdk/openapi/quote.h"

namespace sdk::openapi {
namespace {

constexpr char kHex[] = "0123456789abcdef";

void AppendUnicodeEscape(std::string& out, unsigned cp) {
  out += "\\u";
  for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(cp >> shift) & 0xF];
}

// The shortest text that reads back as `v`: plain digits between 1e-6 and 1e21, exponent form outside, with a
// one-digit negative exponent written without its leading zero.
std::string FormatNumber(double v) {
  char buf[64];
  const double a = std::fabs(v);
  const auto format =
      (a != 0 && (a < 1e-6 || a >= 1e21)) ? std::chars_format::scientific : std::chars_format::fixed;
  // Fixed form is limited to magnitudes below 1e21 and from 1e-6 up (or zero), which keeps the
  // text well inside the buffer.
  const auto r = std::to_chars(buf, buf + sizeof buf, v, format);
  std::string s(buf, r.ptr);
  const size_t n = s.size();
  // "1e-07" becomes "1e-7", while "1e-10" is kept because its exponent has no leading zero.
  if (format == std::chars_format::scientific && n >= 4 && s[n - 4] == 'e' && s[n - 3] == '-' &&
      s[n - 2] == '0') {
    s.erase(n - 2, 1);
  }
  return s;
}

}  // namespace

// In {"a":1,"b":2} the key "a" finds an empty container and only marks it, the value 1 clears
// after_key_, and the key "b" finds the mark and writes the comma.
void JSONWriter::BeforeValue() {
  if (after_key_) {
    after_key_ = false;
    return;
  }
  if (!has_items_.empty()) {
    if (has_items_.back()) out_ += ',';
    has_items_.back() = true;
  }
}

void JSONWriter::Open(char bracket) {
  BeforeValue();
  secret_ = false;
  out_ += bracket;
  has_items_.push_back(false);
}

void JSONWriter::Close(char bracket) {
  out_ += bracket;
  has_items_.pop_back();
}

void JSONWriter::BeginObject() { Open('{'); }
void JSONWriter::EndObject() { Close('}'); }
void JSONWriter::BeginArray() { Open('['); }
void JSONWriter::EndArray() { Close(']'); }

void JSONWriter::Key(std::string_view key) {
  BeforeValue();
  Escaped(key);
  out_ += ':';
  after_key_ = true;
  // Decided afresh for each key, and only in the rendered form; the other two forms carry the real
  // text.
  secret_ = form_ == JSONForm::Rendered && sdk::IsSecretKey(key);
}

void JSONWriter::String(std::string_view text) {
  BeforeValue();
  // An empty text stays empty, so rendered output still shows that no value was set.
  if (secret_ && !text.empty()) text = sdk::kMasked;
  secret_ = false;
  Escaped(text);
}

void JSONWriter::Bool(bool value) {
  BeforeValue();
  secret_ = false;
  out_ += value ? "true" : "false";
}

void JSONWriter::Int(std::int64_t value) {
  BeforeValue();
  secret_ = false;
  out_ += std::to_string(value);
}

void JSONWriter::Number(double value) {
  BeforeValue();
  secret_ = false;
  if (std::isfinite(value)) {
    out_ += FormatNumber(value);
    return;
  }
  const char* word = std::isnan(value) ? "NaN" : value > 0 ? "+Inf" : "-Inf";
  if (form_ == JSONForm::Rendered) {
    out_ += word;
    return;
  }
  // Keeps the first failure only. The null written after it leaves the output well formed, so
  // callers must look at error() to notice.
  if (error_.empty()) error_ = std::string("json: unsupported value: ") + word;
  out_ += "null";
}

void JSONWriter::Null() {
  BeforeValue();
  secret_ = false;
  out_ += "null";
}

void JSONWriter::Raw(std::string_view json) {
  BeforeValue();
  secret_ = false;
  out_ += json;
}

void JSONWriter::Escaped(std::string_view text) {
  const bool html = form_ == JSONForm::Standalone || (force_escape_ && form_ == JSONForm::RequestBody);
  out_ += '"';
  while (!text.empty()) {
    const auto c = static_cast<unsigned char>(text[0]);
    if (c >= 0x20 && c < 0x80 && c != '"' && c != '\\' && !(html && (c == '<' || c == '>' || c == '&'))) {
      out_ += static_cast<char>(c);
      text.remove_prefix(1);
      continue;
    }
    if (c < 0x80) {
      switch (c) {
        case '"':
          out_ += "\\\"";
          break;
        case '\\':
          out_ += "\\\\";
          break;
        case '\n':
          out_ += "\\n";
          break;
        case '\r':
          out_ += "\\r";
          break;
        case '\t':
          out_ += "\\t";
          break;
        default:
          AppendUnicodeEscape(out_, c);
      }
      text.remove_prefix(1);
      continue;
    }
    const Rune r = DecodeRune(text);
    if (r.code_point < 0) {
      AppendUnicodeEscape(out_, 0xFFFD);  // a byte that is not UTF-8 becomes the replacement character
    } else if (r.code_point == 0x2028 || r.code_point == 0x2029) {
      // U+2028 and U+2029 are legal in JSON but end a line in older JavaScript, so they are
      // escaped in each form.
      AppendUnicodeEscape(out_, static_cast<unsigned>(r.code_point));
    } else {
      out_ += text.substr(0, r.length);
    }
    // Relies on a length of at least 1 even for a bad byte; with 0 the loop would not end.
    text.remove_prefix(r.length);
  }
  out_ += '"';
}

}  // namespace sdk::openapi
