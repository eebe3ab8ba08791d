#include "provider/path_or_contents.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "sdk/base/ascii.h"

namespace provider {
namespace {

// "open /x: permission denied": the operation, the path and the system's reason in lower case.
sdk::Error FileError(std::string_view operation, std::string_view path, int error) {
  return sdk::Error(std::string(operation) + " " + std::string(path) + ": " +
                    sdk::LowerFirstLetter(std::strerror(error)));
}

sdk::Result<std::string> HomeDirectory() {
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return std::string(home);
  // The strings in `entry` point into this buffer, so the directory is copied out before the
  // buffer goes away.
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
      found->pw_dir != nullptr && *found->pw_dir != '\0') {
    return std::string(found->pw_dir);
  }
  return sdk::Fail("cannot find the home directory");
}

sdk::Result<std::string> ReadWholeFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return sdk::Fail(FileError("open", path, errno));
  std::string contents;
  char chunk[8192];
  for (;;) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n > 0) {
      contents.append(chunk, static_cast<size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    // Saved before close, which may overwrite errno.
    const int error = errno;
    ::close(fd);
    if (n < 0) return sdk::Fail(FileError("read", path, error));
    return contents;
  }
}

}  // namespace

sdk::Result<std::string> ExpandHome(std::string_view path) {
  if (!path.starts_with('~')) return std::string(path);
  // `~`, `~/key` and `~\key` are expanded; `~user/key` is an error.
  if (path.size() > 1 && path[1] != '/' && path[1] != '\\') {
    return sdk::Fail("cannot expand user-specific home dir");
  }
  auto home = HomeDirectory();
  if (!home) return home;
  return *home + std::string(path.substr(1));
}

sdk::Result<PathOrContents> pathOrContentsRead(std::string_view value) {
  if (value.empty()) return PathOrContents{};
  auto path = ExpandHome(value);
  if (!path) return sdk::Fail(path.error());
  struct stat info {};
  // Any stat failure makes the value contents. The original text is returned, not the expanded
  // path, so a leading `~` survives.
  if (::stat(path->c_str(), &info) != 0)
    return PathOrContents{.contents = std::string(value), .from_file = false};
  auto contents = ReadWholeFile(*path);
  // Something that exists but cannot be read, such as a directory, is an error and never falls
  // back to being contents.
  if (!contents) return sdk::Fail(contents.error());
  return PathOrContents{.contents = std::move(*contents), .from_file = true};
}

}  // namespace provider
