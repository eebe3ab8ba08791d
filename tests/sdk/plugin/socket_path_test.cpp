/*
 * Checks that a socket path gets a private directory of its own under a given base, that the
 * directory goes away with the object, and that an unusable base yields a clear error.
 */
#include "sdk/plugin/socket_path.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct TempDir {
  fs::path path;
  TempDir() {
    std::string t = (fs::temp_directory_path() / "socket-test-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so it needs a writable string.
    path = ::mkdtemp(t.data());
  }
  ~TempDir() { fs::remove_all(path); }
};

TEST(SocketPath, PrivateDirectoryRemovedWithTheSocket) {
  TempDir base;
  std::string dir;
  {
    auto socket = sdk::plugin::SocketPath::Create(base.path.string() + "/");
    ASSERT_TRUE(socket) << socket.error().message();
    fs::path p = socket->path();
    EXPECT_TRUE(p.is_absolute());
    EXPECT_EQ(p.parent_path().parent_path(), base.path);
    dir = p.parent_path().string();
    struct stat st {};
    ASSERT_EQ(::stat(dir.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(st.st_uid, ::getuid());
    // Leaves a file in the directory, so the cleanup has to remove more than an empty directory.
    std::ofstream(p.string()) << "stands in for the socket";
  }
  EXPECT_FALSE(fs::exists(dir));
}

TEST(SocketPath, UnusableBaseDirectoriesFailClearly) {
  TempDir base;
  auto missing = sdk::plugin::SocketPath::Create((base.path / "absent").string());
  ASSERT_FALSE(missing);
  EXPECT_NE(missing.error().message().find("create socket directory"), std::string::npos);

  // A valid directory name, but its 100 characters plus the base and the socket name exceed the
  // 108 bytes Linux has for a socket address.
  fs::path deep = base.path / std::string(100, 'd');
  fs::create_directories(deep);
  auto too_long = sdk::plugin::SocketPath::Create(deep.string());
  ASSERT_FALSE(too_long);
  EXPECT_NE(too_long.error().message().find("longer than a Unix socket address allows"), std::string::npos);
  // Nothing is left behind.
  EXPECT_TRUE(fs::is_empty(deep));
}

}  // namespace
