#include "sdk/cty/path.h"

#include <ostream>

#include "sdk/cty/quote.h"

namespace sdk::cty {

std::string Path::ToString() const {
  std::string out;
  for (const auto& s : steps_) {
    switch (s.kind) {
      case PathStep::Kind::Attribute:
        if (!out.empty()) out += '.';
        out += s.name;
        break;
      case PathStep::Kind::Index:
        out += '[' + std::to_string(s.index) + ']';
        break;
      case PathStep::Kind::Key:
        out += '[' + Quote(s.name) + ']';
        break;
    }
  }
  return out;
}

void PrintTo(const Path& p, std::ostream* os) { *os << (p.empty() ? "(root)" : p.ToString()); }

}  // namespace sdk::cty
