// The workload API of the fake Corvellan platform: an in-memory store of workloads per stack behind the
// create, read, replace, patch and delete routes, and the paged listing of each workload's instances.
//
// The store behaves as the platform does where the provider can tell: it assigns the ID, the stack and the
// metadata version (bumped on every replace or patch), merges a patch member by member (each member of the
// definition that a patch gives replaces that member, one it leaves out is kept), adds its anycast-subnets
// annotation, gives an interface that names no assignment the primary one and one that names no IP family
// the families its subnets call for (IPv6 with an IPv6 subnet, IPv4 with a subnet or without an IPv6 one),
// spells port protocols, probe schemes, assignment modes and reclaim actions in upper case and IP families
// as "IPv4" and "IPv6", answers 404 with an error status for workloads it does not hold, and never returns a
// registry password.
// Tests seed instances, look at stored records and change them behind the provider's back.
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/platform/platform.h"

namespace fake {

class WorkloadAPI {
 public:
  static constexpr std::string_view kWorkloads = "/workload/v1/stacks/{stack_id}/workloads";
  static constexpr std::string_view kWorkload = "/workload/v1/stacks/{stack_id}/workloads/{workload_id}";
  static constexpr std::string_view kInstances =
      "/workload/v1/stacks/{stack_id}/workloads/{workload_id}/instances";
  // Page size of an instance listing that names none.
  static constexpr size_t kDefaultPageSize = 100;
  // The annotation the platform adds to every workload, and its value.
  static constexpr std::string_view kAnycastSubnetsAnnotation = "networking.corvellan.com/anycast-subnets";
  static constexpr std::string_view kAnycastSubnets = "203.0.113.0/24";

  // Registers the routes on `platform`, which must outlive this object's use.
  explicit WorkloadAPI(Platform& platform);
  WorkloadAPI(const WorkloadAPI&) = delete;
  WorkloadAPI& operator=(const WorkloadAPI&) = delete;

  // The path of a workload or of its instances, encoded as the client sends it.
  static std::string WorkloadPath(std::string_view stack, std::string_view id);
  static std::string InstancesPath(std::string_view stack, std::string_view id);

  // When off, stored workloads carry no metadata version (as older workloads on the platform do). On by
  // default.
  void Versioning(bool on);
  // Annotations the platform adds to every workload it stores (its own one included), over whatever the
  // request gave.
  void AddAnnotation(std::string key, std::string value);

  // The stored workload as the read route answers it (without the registry password), or nothing.
  std::optional<nlohmann::json> Workload(std::string_view stack, std::string_view id) const;
  // The stored workload as kept, secrets included.
  std::optional<nlohmann::json> Stored(std::string_view stack, std::string_view id) const;
  // IDs of the stack's workloads, in creation order.
  std::vector<std::string> IDs(std::string_view stack) const;
  // Stores a workload as if created through the API and returns its ID.
  std::string Seed(std::string_view stack, nlohmann::json workload);
  // Removes a workload as if deleted outside the provider; false when there was none.
  bool Remove(std::string_view stack, std::string_view id);
  // The instances the listing of a workload serves, in order; each gets the workload's IDs filled in.
  void SetInstances(std::string_view stack, std::string_view id, std::vector<nlohmann::json> instances);
  // When on, every create, replace and patch places the workload's instances as the platform schedules them:
  // `minReplicas` running instances per target, named "<slug>-<target>-<n>". An instance that keeps its name
  // keeps its address; a new one gets an address no instance had before (10.1.0.1, 10.1.0.2, ...). Off by
  // default: tests then set the instances themselves.
  void PlaceInstances(bool on);

 private:
  struct Entry {
    std::string stack;
    nlohmann::json workload;
    std::vector<nlohmann::json> instances;
  };

  Reply Create(const Request& request);
  Reply Get(const Request& request);
  Reply Replace(const Request& request, bool patch);
  Reply Delete(const Request& request);
  Reply ListInstances(const Request& request);

  // Holds mutex_. The entry of a stack's workload, or nullptr.
  Entry* Find(std::string_view stack, std::string_view id);
  const Entry* Find(std::string_view stack, std::string_view id) const;
  // Holds mutex_. Sets what the platform owns on a workload about to be stored.
  void Stamp(nlohmann::json& workload, const std::string& stack, const std::string& id, int version);
  // Holds mutex_. Places the instances of a workload just written, when placing is on.
  void Place(const std::string& id, Entry& entry);
  std::string Insert(const std::string& stack, nlohmann::json workload);

  mutable std::mutex mutex_;
  std::map<std::string, Entry> entries_;  // by workload ID
  std::vector<std::string> order_;        // IDs in creation order
  std::map<std::string, std::string> added_annotations_;
  bool versioning_ = true;
  bool placing_ = false;
  int next_id_ = 1;
  int next_address_ = 1;
};

}  // namespace fake
