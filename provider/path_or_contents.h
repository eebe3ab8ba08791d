// Settings that hold either a value or the path of a file that holds it.
#pragma once

#include <string>
#include <string_view>

#include "sdk/base/error.h"

namespace provider {

struct PathOrContents {
  std::string contents;
  bool from_file = false;
};

// An empty value gives an empty text. A value that starts with "~" first has the home directory put in place
// of a "~" that stands alone or precedes "/" or "\" ("~user" forms fail). When a file-system entry exists at
// the resulting path, its whole contents come back exactly as stored (a final line break included); otherwise
// the value itself does, "~" and all. A path that exists but cannot be read fails with the read error, which
// names the path and never the contents.
sdk::Result<PathOrContents> pathOrContentsRead(std::string_view value);

// The home-directory expansion used above.
sdk::Result<std::string> ExpandHome(std::string_view path);

}  // namespace provider
