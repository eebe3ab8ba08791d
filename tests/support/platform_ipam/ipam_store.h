// The store behind the fake networking API: one in-memory collection of JSON objects that every kind of
// networking object shares (networks, subnets, routes, network policies, and whatever a test library adds).
//
// A kind lives in a stack, or under a parent object of another kind (a network's subnets and routes). The
// store does what the platform does for every kind alike: it assigns the ID, the stack, the parent's ID and
// the metadata's version (bumped on every write) and timestamps, refuses a stale version and a slug that is
// already taken, answers 404 with an error status for objects it does not hold, and pages listings by cursor.
// What differs per kind (required members, members only the platform writes, defaults) is the kind's.
//
// Two levels: the object operations (Create, Get, Update, Delete, List) answer the stored object or the
// platform's refusal, for handlers that wrap them in an answer of their own; Serve registers the usual
// routes of a kind on them. Test hooks read, change, seed and remove stored objects behind the API's back.
#pragma once

#include <expected>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/platform/platform.h"

namespace fake {

// Where an object lives: its stack and, for kinds with a parent, the parent's key.
struct Location {
  std::string stack{};
  std::string parent{};
  bool operator==(const Location&) const = default;
};

// What the store knows of one kind of object.
struct Kind {
  std::string name{};             // in messages: "network"
  std::string envelope{};         // the member of answer envelopes, {"network": {...}}, and of request ones
  bool bare_requests = false;     // requests carry the object itself, not an envelope
  std::string id_prefix{};        // assigned IDs are "<prefix>-0001", "<prefix>-0002", …
  std::string key_param{};        // the path parameter that names one object: "network_id"
  std::string key_member = "id";  // the member the path names an object by ("slug" for some kinds)
  // Another member that names an object wherever a path names it, as a parent too ("slug" for networks);
  // answers carry the key. Empty: none.
  std::string alias_member{};
  const Kind* parent = nullptr;   // the kind an object lives under, or none for stack-level kinds
  std::string parent_param{};     // the path parameter of the parent's key: "network_id"
  std::string parent_member{};    // the member that holds the parent's key: "networkId"
  std::vector<std::string> required{};  // text members a create must give, not empty
  std::vector<std::string> owned{};     // members only the platform writes; requests cannot change them
  // Fills the platform's defaults and derived members on an object about to be stored, on create and on
  // every update. `parent` is the stored parent, or null for stack-level kinds.
  std::function<void(nlohmann::json& object, const nlohmann::json* parent)> fill{};
};

// How an update treats the members a request leaves out.
enum class Write {
  kReplace,  // PUT: the request is the whole object
  kPatch,    // PATCH: members given replace the stored ones; metadata member by member
};

class IpamStore {
 public:
  using Result = std::expected<nlohmann::json, Reply>;

  static constexpr size_t kDefaultPageSize = 100;

  IpamStore() = default;
  IpamStore(const IpamStore&) = delete;
  IpamStore& operator=(const IpamStore&) = delete;

  // The location a request addresses through the kind's path parameters.
  static Location Where(const Kind& kind, const Request& request);
  // The object of a request envelope {"<envelope>": {...}} (or a bare request body), or the answer refusing
  // the body.
  static Result Requested(const Kind& kind, const Request& request);

  // Object operations. Each answers the stored object as the platform gives it back, or the refusal.
  Result Create(const Kind& kind, const Location& at, nlohmann::json object);
  Result Get(const Kind& kind, const Location& at, std::string_view key) const;
  Result Update(const Kind& kind, const Location& at, std::string_view key, nlohmann::json requested,
                Write mode);
  // The removed object; a parent that still holds objects is refused.
  Result Delete(const Kind& kind, const Location& at, std::string_view key);
  // One page of the location's objects in creation order, as {"results": […], "pageInfo": {…}}.
  Result List(const Kind& kind, const Location& at, const Request& request) const;

  // Registers POST and GET on `collection` and GET, `update_method` ("PUT" or "PATCH") and DELETE on
  // `object`, answering envelopes {"<envelope>": object} (delete: 204 without a body). `kind` and `platform`
  // must outlive the routes' use.
  void Serve(Platform& platform, const Kind& kind, std::string collection, std::string object,
             std::string update_method);

  // Test hooks.
  // The stored object, or nothing.
  std::optional<nlohmann::json> Find(const Kind& kind, const Location& at, std::string_view key) const;
  // Keys of the location's objects in creation order.
  std::vector<std::string> Keys(const Kind& kind, const Location& at) const;
  // Stores an object as if created through the API (refusals throw std::invalid_argument) and returns it.
  nlohmann::json Seed(const Kind& kind, const Location& at, nlohmann::json object);
  // Changes a stored object in place, as the platform might behind the provider's back: nothing is stamped.
  // False when there is no such object.
  bool Modify(const Kind& kind, const Location& at, std::string_view key,
              const std::function<void(nlohmann::json&)>& change);
  // Removes an object (and nothing under it) as if deleted outside the provider; false when there was none.
  bool Remove(const Kind& kind, const Location& at, std::string_view key);
  // When off, updates accept any metadata version instead of refusing a stale one. On by default.
  void CheckVersions(bool on);

 private:
  struct Entry {
    const Kind* kind;
    Location at;
    nlohmann::json object;
  };

  // Hold mutex_.
  // The location with the parent named by its key, where the request named it by its alias.
  Location Resolved(const Kind& kind, Location at) const;
  // The object named by its key or its alias at the location (resolved first).
  Entry* FindEntry(const Kind& kind, const Location& at, std::string_view key);
  const Entry* FindEntry(const Kind& kind, const Location& at, std::string_view key) const;
  Result ParentOf(const Kind& kind, const Location& at) const;
  void Stamp(const Kind& kind, const Location& at, nlohmann::json& object, const nlohmann::json* parent,
             int version);
  Result CreateLocked(const Kind& kind, const Location& at, nlohmann::json object);

  mutable std::mutex mutex_;
  std::vector<Entry> entries_;          // in creation order
  std::map<std::string, int> next_id_;  // by ID prefix
  bool check_versions_ = true;
};

// The key of `object` for `kind`, or "" when it has none.
std::string KeyOf(const Kind& kind, const nlohmann::json& object);

}  // namespace fake
