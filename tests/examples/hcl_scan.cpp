/*
 * Turns configuration text into a tree of attribute names and blocks by recursive descent, without
 * evaluating a value. ReadBody reads names until it meets the end of the text or a '}', which it
 * leaves for its caller, and calls itself for a nested block. Values go through SkipExpression,
 * which hands strings and heredocs to their own readers so that brackets inside them do not count.
 * The methods share one read position and one line counter, and the first error ends the scan.
 */
#include "tests/examples/hcl_scan.h"

#include <cctype>

namespace hclscan {
namespace {

bool IsNameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0 || c == '_'; }
bool IsNamePart(char c) {
  return IsNameStart(c) || std::isdigit(static_cast<unsigned char>(c)) != 0 || c == '-';
}

class Scanner {
 public:
  explicit Scanner(std::string_view text) : text_(text) {}

  sdk::Result<Body> File() {
    auto body = ReadBody();
    if (!body) return body;
    // ReadBody stops short of the end only at a '}', and at the top level no block is open for it
    // to close.
    if (!AtEnd()) return Fail("unexpected '}'");
    return body;
  }

 private:
  bool AtEnd() const { return pos_ >= text_.size(); }
  // Past the end it yields '\0', which is no name character, so Name and the lookaheads need no
  // bounds check.
  char Peek(size_t ahead = 0) const { return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0'; }
  // Counts line breaks, so code that moves pos_ directly may only cross text without one.
  void Advance() {
    if (Peek() == '\n') ++line_;
    ++pos_;
  }

  std::unexpected<sdk::Error> Fail(std::string_view what) const { return FailAt(line_, what); }
  static std::unexpected<sdk::Error> FailAt(int line, std::string_view what) {
    return sdk::Fail("line " + std::to_string(line) + ": " + std::string(what));
  }

  // Skips blanks and comments; line breaks too when `newlines` is set (they end an attribute otherwise).
  void SkipSpace(bool newlines) {
    while (!AtEnd()) {
      char c = Peek();
      if (c == ' ' || c == '\t' || c == '\r' || (newlines && c == '\n')) {
        Advance();
      } else if (c == '#' || (c == '/' && Peek(1) == '/')) {
        while (!AtEnd() && Peek() != '\n') Advance();
      } else if (c == '/' && Peek(1) == '*') {
        while (!AtEnd() && !(Peek() == '*' && Peek(1) == '/')) Advance();
        // Line breaks inside the comment are consumed even when `newlines` is off, so a block
        // comment over several lines does not end an attribute.
        Advance();
        Advance();
      } else {
        return;
      }
    }
  }

  std::string Name() {
    size_t start = pos_;
    while (IsNamePart(Peek())) Advance();
    return std::string(text_.substr(start, pos_ - start));
  }

  sdk::Result<std::string> QuotedString() {
    Advance();  // the opening quote
    std::string out;
    while (!AtEnd() && Peek() != '"' && Peek() != '\n') {
      // The character after a backslash is taken as it is, so \" does not end the string.
      if (Peek() == '\\') Advance();
      out += Peek();
      Advance();
    }
    if (Peek() != '"') return Fail("unterminated string");
    Advance();
    return out;
  }

  // From "<<" or "<<-" to the end of the line that holds only the closing marker.
  sdk::Status Heredoc() {
    const int start = line_;
    pos_ += 2;
    if (Peek() == '-') Advance();
    std::string marker = Name();
    if (marker.empty()) return Fail("heredoc without a marker");
    while (!AtEnd()) {
      while (!AtEnd() && Peek() != '\n') Advance();
      Advance();
      size_t end = text_.find('\n', pos_);
      std::string_view line =
          text_.substr(pos_, end == std::string_view::npos ? text_.size() - pos_ : end - pos_);
      size_t first = line.find_first_not_of(" \t");
      size_t last = line.find_last_not_of(" \t\r");
      if (first != std::string_view::npos && line.substr(first, last - first + 1) == marker) {
        // Stops before the line break, which SkipExpression then sees as the end of the attribute
        // when no bracket is open.
        pos_ += last + 1;
        return {};
      }
    }
    return FailAt(start, "heredoc " + marker + " is not closed");
  }

  // The expression of an attribute: up to the line break outside any brackets, or the '}' that closes the
  // enclosing block.
  sdk::Status SkipExpression() {
    int depth = 0;
    for (;;) {
      SkipSpace(depth > 0);
      char c = Peek();
      // The '}' stays unread for ReadBody: in `a { b = 1 }` it closes a, not the value.
      if (AtEnd() || (depth == 0 && (c == '\n' || c == '}'))) return {};
      if (c == '"') {
        if (auto s = QuotedString(); !s) return sdk::Fail(s.error());
      } else if (c == '<' && Peek(1) == '<') {
        if (auto h = Heredoc(); !h) return h;
      } else {
        if (c == '(' || c == '[' || c == '{') ++depth;
        if (c == ')' || c == ']' || c == '}') --depth;
        Advance();
      }
    }
  }

  sdk::Result<Body> ReadBody() {
    Body body;
    for (;;) {
      SkipSpace(true);
      if (AtEnd() || Peek() == '}') return body;
      if (!IsNameStart(Peek())) return Fail(std::string("unexpected '") + Peek() + "'");
      int line = line_;
      std::string name = Name();
      SkipSpace(false);
      if (Peek() == '=') {
        Advance();
        if (auto skipped = SkipExpression(); !skipped) return sdk::Fail(skipped.error());
        body.attributes.push_back(std::move(name));
        continue;
      }
      Block block{.type = std::move(name), .labels = {}, .line = line, .body = {}};
      while (Peek() != '{') {
        if (Peek() == '"') {
          auto label = QuotedString();
          if (!label) return sdk::Fail(label.error());
          block.labels.push_back(*std::move(label));
        } else if (IsNameStart(Peek())) {
          block.labels.push_back(Name());
        } else {
          // A line break lands here too, since SkipSpace(false) stops at it: `a b` followed by '{'
          // on the next line is refused.
          return Fail("expected '=' or '{' after " + block.type);
        }
        SkipSpace(false);
      }
      Advance();
      auto inner = ReadBody();
      if (!inner) return inner;
      // Only the end of the text gets here; line_ is at the end by now, so the error uses the line
      // where the block opened.
      if (Peek() != '}') return FailAt(line, "block " + block.type + " is not closed");
      Advance();
      block.body = *std::move(inner);
      body.blocks.push_back(std::move(block));
    }
  }

  std::string_view text_;
  size_t pos_ = 0;
  int line_ = 1;
};

}  // namespace

sdk::Result<Body> Scan(std::string_view text) { return Scanner(text).File(); }

}  // namespace hclscan
