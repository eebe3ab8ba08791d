/*
 * Finds a base directory, makes a uniquely named directory below it and chooses the socket path
 * inside, then owns both names until destruction removes what they refer to.
 */
#include "sdk/plugin/socket_path.h"

#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

#include <fmt/format.h>

namespace sdk::plugin {

std::string SocketPath::BaseDirFromEnvironment() {
  for (const char* name : {"PLUGIN_UNIX_SOCKET_DIR", "TMPDIR"}) {
    const char* v = std::getenv(name);
    if (v != nullptr && *v != '\0') return v;
  }
  return "/tmp";
}

Result<SocketPath> SocketPath::Create(std::string base_dir) {
  if (base_dir.empty()) base_dir = "/tmp";
  while (base_dir.size() > 1 && base_dir.back() == '/') base_dir.pop_back();
  std::string dir = base_dir + "/plugin-XXXXXX";
  // mkdtemp creates the directory with mode 0700, so nobody else can reach the socket inside.
  if (::mkdtemp(dir.data()) == nullptr) {
    return Fail(fmt::format("create socket directory in {}: {}", base_dir, std::strerror(errno)));
  }
  // mkdtemp has replaced the X's in `dir` in place, so the path can only be built now.
  std::string path = dir + "/plugin.sock";
  // The terminating NUL needs a byte too, hence >=: an array of 108 takes at most 107 characters.
  if (path.size() >= sizeof(sockaddr_un{}.sun_path)) {
    ::rmdir(dir.c_str());
    return Fail(fmt::format("socket path {} is longer than a Unix socket address allows ({} bytes)", path,
                            sizeof(sockaddr_un{}.sun_path) - 1));
  }
  return SocketPath(std::move(dir), std::move(path));
}

// An empty `dir_` tells the moved-from object's destructor to remove nothing.
SocketPath::SocketPath(SocketPath&& other) noexcept
    : dir_(std::exchange(other.dir_, {})), path_(std::exchange(other.path_, {})) {}

SocketPath::~SocketPath() {
  if (dir_.empty()) return;
  ::unlink(path_.c_str());
  ::rmdir(dir_.c_str());
}

}  // namespace sdk::plugin
