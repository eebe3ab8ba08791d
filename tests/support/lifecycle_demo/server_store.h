// The demonstration platform: servers kept as one JSON file each in a directory that the tests also see, and
// a journal of the steps that touched them, so that a test can tell which hooks ran and change the remote
// side.
#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "sdk/base/error.h"

namespace lifecycle_demo {

// One server as the platform keeps it; every field as the platform would answer it.
struct ServerRecord {
  struct Port {
    int64_t number = 0;
    std::string protocol;
    std::string uid;
  };
  std::string id;
  std::string name;
  std::string slug;
  int64_t size = 0;
  std::string address;
  std::vector<std::pair<std::string, std::string>> labels;
  std::vector<std::pair<std::string, std::string>> annotations;
  std::vector<std::string> tags;
  std::vector<Port> ports;
};

class ServerStore {
 public:
  explicit ServerStore(std::string dir) : dir_(std::move(dir)) {}

  // Nothing when the server does not exist.
  sdk::Result<std::optional<ServerRecord>> Get(const std::string& id) const;
  sdk::Status Put(const ServerRecord& record) const;
  // False when there was nothing to remove.
  bool Remove(const std::string& id) const;
  // Appends "<step> <id>" to the journal.
  void Note(std::string_view step, const std::string& id) const;

  std::string PathOf(const std::string& id) const;
  std::string JournalPath() const { return dir_ + "/journal"; }

 private:
  std::string dir_;
  mutable std::mutex mu_;
};

std::string ToJson(const ServerRecord& r);
sdk::Result<ServerRecord> FromJson(std::string_view json);

}  // namespace lifecycle_demo
