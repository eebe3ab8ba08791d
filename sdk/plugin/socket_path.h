// Where the plugin listens: a Unix socket inside a fresh directory that only this user may enter.
#pragma once

#include <string>

#include "sdk/base/error.h"

namespace sdk::plugin {

class SocketPath {
 public:
  // Makes the private directory below `base_dir` (PLUGIN_UNIX_SOCKET_DIR, else TMPDIR, else /tmp when empty).
  static Result<SocketPath> Create(std::string base_dir);

  // The directory named by the host's environment for plugin sockets.
  static std::string BaseDirFromEnvironment();

  SocketPath(SocketPath&& other) noexcept;
  SocketPath& operator=(SocketPath&&) = delete;
  SocketPath(const SocketPath&) = delete;
  // Removes the socket file and its directory.
  ~SocketPath();

  const std::string& path() const { return path_; }

 private:
  SocketPath(std::string dir, std::string path) : dir_(std::move(dir)), path_(std::move(path)) {}
  std::string dir_;
  std::string path_;
};

}  // namespace sdk::plugin
