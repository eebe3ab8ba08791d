/*
 * Serves workloads from memory behind create, read, replace, patch, delete and instance-listing
 * routes. Create and Seed store through Insert, PUT and PATCH through Replace; both paths run
 * Stamp, which normalises the workload with FillIn and sets its identity, times and version, and
 * then Place, which derives instances when that is switched on. Stored workloads keep their
 * registry passwords, and Public strips them from what the routes answer. One mutex guards the
 * entries and settings: Find, Insert, Stamp and Place rely on the caller holding it, while
 * Workload, Stored and Remove take it themselves.
 */
#include "tests/support/platform_workload/workload_api.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <variant>

#include "tests/support/platform/json_api.h"

namespace fake {
namespace {

using nlohmann::json;

Reply NotFound(std::string_view id) {
  return StatusReply(404, kNotFound, fmt::format("workload {} not found", id));
}

// The workload of a request envelope {"workload": {...}} with a name and a slug, or the answer refusing it.
std::variant<json, Reply> RequestedWorkload(const Request& request) {
  auto parsed = RequestedObject(request);
  if (auto* refusal = std::get_if<Reply>(&parsed)) return *refusal;
  json& body = std::get<json>(parsed);
  auto it = body.find("workload");
  if (it == body.end() || !it->is_object()) return StatusReply(400, kInvalidArgument, "workload is required");
  // Create later compares the slug and reads it as a string, so the type is settled here along
  // with the presence.
  for (const char* key : {"name", "slug"}) {
    auto field = it->find(key);
    if (field == it->end() || !field->is_string() || field->get_ref<const std::string&>().empty()) {
      return StatusReply(400, kInvalidArgument, fmt::format("workload.{} is required", key));
    }
  }
  return std::move(*it);
}

// The workload as the platform answers it: registry passwords are never given back.
json Public(json workload) {
  // This is the function's own copy, so erasing the password leaves the stored workload whole for
  // Stored to hand out. A workload of any unexpected shape passes through unchanged.
  auto spec = workload.find("spec");
  if (spec == workload.end() || !spec->is_object()) return workload;
  auto credentials = spec->find("imagePullCredentials");
  if (credentials == spec->end() || !credentials->is_array()) return workload;
  for (json& credential : *credentials) {
    if (!credential.is_object()) continue;
    auto registry = credential.find("dockerRegistry");
    if (registry != credential.end() && registry->is_object()) registry->erase("password");
  }
  return workload;
}

std::string Upper(std::string text) {
  // toupper is undefined for negative values, which a plain char can hold for non-ASCII bytes;
  // hence the cast to unsigned char first.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// The member `key` of an object as an object or array of the wanted kind, or nullptr.
json* Member(json& object, const char* key, json::value_t kind) {
  // A member of the wrong kind, null included, counts as absent, so callers can chain lookups
  // through a request of any shape without throwing.
  if (!object.is_object()) return nullptr;
  auto it = object.find(key);
  return it != object.end() && it->type() == kind ? &*it : nullptr;
}

// An enumeration as the platform spells it: in upper case; `fallback` when the request gave none.
void Spell(json& object, const char* key, const char* fallback) {
  auto it = object.find(key);
  // A value that is no string is replaced by the fallback just like a missing or empty one. The
  // caller must have checked that `object` is an object, since a string key cannot index an array.
  if (it == object.end() || !it->is_string() || it->get_ref<const std::string&>().empty()) {
    object[key] = fallback;
  } else {
    *it = Upper(it->get<std::string>());
  }
}

// An IP family as the platform spells it ("IPv4", "IPv6"), whatever the letter case the request used.
void SpellFamily(json& family) {
  if (!family.is_string()) return;
  for (const char* known : {"IPv4", "IPv6"}) {
    // Both sides are put in upper case only to compare them: "ipv6" and "IPV6" both become "IPv6".
    // An unknown family stays as the request spelt it.
    if (Upper(family.get<std::string>()) == Upper(known)) family = known;
  }
}

// A claim template's enumerations: its IP family, and its reclaim policy's action in upper case.
void SpellClaimTemplate(json& assignment) {
  json* claim = Member(assignment, "allocationClaimTemplate", json::value_t::object);
  json* spec = claim != nullptr ? Member(*claim, "spec", json::value_t::object) : nullptr;
  if (spec == nullptr) return;
  if (auto family = spec->find("ipFamily"); family != spec->end()) SpellFamily(*family);
  json* policy = Member(*spec, "reclaimPolicy", json::value_t::object);
  // Without the contains check, Spell would add an action to a policy that gave none.
  if (policy != nullptr && policy->contains("action")) Spell(*policy, "action", "");
}

// The IP families the platform derives from an interface's subnets: IPv6 with an IPv6 subnet, IPv4 with a
// subnet or without an IPv6 one.
json DerivedFamilies(const json& nic) {
  auto named = [&](const char* key) {
    auto it = nic.find(key);
    return it != nic.end() && it->is_string() && !it->get_ref<const std::string&>().empty();
  };
  json families = json::array();
  // No subnet at all gives IPv4 alone, only an IPv6 one gives IPv6 alone, and both give IPv4
  // followed by IPv6.
  if (named("subnet") || !named("ipv6Subnet")) families.push_back("IPv4");
  if (named("ipv6Subnet")) families.push_back("IPv6");
  return families;
}

// What the platform fills into a workload it stores, and how it spells what it keeps: an interface that
// names no assignment gets the primary one, and one that names no IP family those its subnets call for;
// ports, probe schemes, assignment modes and reclaim actions are spelt in upper case, IP families as "IPv4"
// and "IPv6".
void FillIn(json& workload) {
  json* spec = Member(workload, "spec", json::value_t::object);
  if (spec == nullptr) return;
  if (json* interfaces = Member(*spec, "networkInterfaces", json::value_t::array)) {
    for (json& nic : *interfaces) {
      if (!nic.is_object()) continue;
      json* assignments = Member(nic, "assignments", json::value_t::array);
      // A missing list, an empty one and a member that is no array are treated alike: the default
      // replaces them.
      if (assignments == nullptr || assignments->empty()) {
        nic["assignments"] = json::array({{{"slug", "primary"}, {"mode", "PRIMARY"}}});
      } else {
        for (json& a : *assignments) {
          if (!a.is_object()) continue;
          // Each assignment without a mode becomes PRIMARY, however many the interface lists.
          Spell(a, "mode", "PRIMARY");
          SpellClaimTemplate(a);
        }
      }
      json* families = Member(nic, "ipFamilies", json::value_t::array);
      if (families == nullptr || families->empty()) {
        // Derived only when the request names no family; a list that was given is respelt but not
        // checked against the subnets.
        nic["ipFamilies"] = DerivedFamilies(nic);
      } else {
        for (json& family : *families) SpellFamily(family);
      }
    }
  }
  for (const char* kind : {"containers", "initContainers", "virtualMachines"}) {
    json* items = Member(*spec, kind, json::value_t::object);
    if (items == nullptr) continue;
    // Containers, virtual machines and their ports are objects keyed by name rather than arrays,
    // so items() supplies the names and the values are edited in place.
    for (auto& [name, item] : items->items()) {
      if (json* ports = Member(item, "ports", json::value_t::object)) {
        for (auto& [port_name, port] : ports->items()) {
          if (port.is_object()) Spell(port, "protocol", "TCP");
        }
      }
      for (const char* probe : {"readinessProbe", "livenessProbe", "startupProbe"}) {
        json* check = Member(item, probe, json::value_t::object);
        json* get = check != nullptr ? Member(*check, "httpGet", json::value_t::object) : nullptr;
        // The scheme is filled in only for a probe that has an httpGet; probes of other kinds gain
        // no member.
        if (get != nullptr) Spell(*get, "scheme", "HTTP");
      }
    }
  }
}

}  // namespace

WorkloadAPI::WorkloadAPI(Platform& platform) {
  // Set like any added annotation, so AddAnnotation with the same key replaces its value.
  added_annotations_[std::string(kAnycastSubnetsAnnotation)] = std::string(kAnycastSubnets);
  platform.Route("POST", std::string(kWorkloads), [this](const Request& r) { return Create(r); });
  platform.Route("GET", std::string(kWorkload), [this](const Request& r) { return Get(r); });
  platform.Route("PUT", std::string(kWorkload), [this](const Request& r) { return Replace(r, false); });
  platform.Route("PATCH", std::string(kWorkload), [this](const Request& r) { return Replace(r, true); });
  platform.Route("DELETE", std::string(kWorkload), [this](const Request& r) { return Delete(r); });
  platform.Route("GET", std::string(kInstances), [this](const Request& r) { return ListInstances(r); });
}

std::string WorkloadAPI::WorkloadPath(std::string_view stack, std::string_view id) {
  return fmt::format("/workload/v1/stacks/{}/workloads/{}", PathSegment(stack), PathSegment(id));
}

std::string WorkloadAPI::InstancesPath(std::string_view stack, std::string_view id) {
  return WorkloadPath(stack, id) + "/instances";
}

void WorkloadAPI::Versioning(bool on) {
  std::lock_guard lock(mutex_);
  // Stored workloads keep the version they have until their next write, when Stamp applies the new
  // setting.
  versioning_ = on;
}

void WorkloadAPI::AddAnnotation(std::string key, std::string value) {
  std::lock_guard lock(mutex_);
  added_annotations_[std::move(key)] = std::move(value);
}

std::optional<json> WorkloadAPI::Workload(std::string_view stack, std::string_view id) const {
  // Stored takes the lock and returns a copy, so the password is removed after the lock is
  // released.
  auto stored = Stored(stack, id);
  if (!stored) return std::nullopt;
  return Public(std::move(*stored));
}

std::optional<json> WorkloadAPI::Stored(std::string_view stack, std::string_view id) const {
  std::lock_guard lock(mutex_);
  const Entry* entry = Find(stack, id);
  if (entry == nullptr) return std::nullopt;
  return entry->workload;
}

std::vector<std::string> WorkloadAPI::IDs(std::string_view stack) const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> out;
  // Insert appends to order_, which is why walking it gives creation order; Find then leaves out
  // the IDs of other stacks.
  for (const std::string& id : order_) {
    if (Find(stack, id) != nullptr) out.push_back(id);
  }
  return out;
}

std::string WorkloadAPI::Seed(std::string_view stack, json workload) {
  std::lock_guard lock(mutex_);
  // Unlike Create, this checks neither name nor slug, nor whether the slug is already taken in the
  // stack.
  return Insert(std::string(stack), std::move(workload));
}

bool WorkloadAPI::Remove(std::string_view stack, std::string_view id) {
  std::lock_guard lock(mutex_);
  // An ID that belongs to another stack counts as not found and is left in place.
  if (Find(stack, id) == nullptr) return false;
  entries_.erase(std::string(id));
  std::erase(order_, id);
  return true;
}

void WorkloadAPI::SetInstances(std::string_view stack, std::string_view id, std::vector<json> instances) {
  std::lock_guard lock(mutex_);
  Entry* entry = Find(stack, id);
  if (entry == nullptr) return;
  for (json& instance : instances) {
    // The stack and workload IDs overwrite whatever the test gave, while an ID is only filled in,
    // from the name. With placing on, the workload's next write keeps only those instances whose
    // names Place would generate.
    instance["stackId"] = entry->stack;
    instance["workloadId"] = std::string(id);
    if (!instance.contains("id") && instance.contains("name")) instance["id"] = instance["name"];
  }
  entry->instances = std::move(instances);
}

void WorkloadAPI::PlaceInstances(bool on) {
  std::lock_guard lock(mutex_);
  // Takes effect at the next write of each workload: switching it on places nothing yet, and
  // switching it off leaves the placed instances listed.
  placing_ = on;
}

void WorkloadAPI::Place(const std::string& id, Entry& entry) {
  if (!placing_) return;
  std::vector<json> placed;
  // A named copy, because items() refers to the object it walks and would outlive a temporary.
  const json targets = entry.workload.value("targets", json::object());
  for (const auto& [target, record] : targets.items()) {
    const json::json_pointer min_replicas("/spec/deployments/minReplicas");
    // A missing or non-integer count means no replicas, and a negative one also ends the loop at
    // once.
    const int replicas = record.contains(min_replicas) && record[min_replicas].is_number_integer()
                             ? record[min_replicas].get<int>()
                             : 0;
    for (int n = 0; n < replicas; ++n) {
      // Slug "web" with target "eu" and two replicas gives "web-eu-0" and "web-eu-1". The name is
      // the identity by which an instance survives a later write.
      const std::string name = fmt::format("{}-{}-{}", entry.workload.value("slug", ""), target, n);
      auto same = std::find_if(entry.instances.begin(), entry.instances.end(),
                               [&](const json& i) { return i.value("name", "") == name; });
      // An instance that already exists is kept whole, with its address and whatever a test set on
      // it.
      if (same != entry.instances.end()) {
        placed.push_back(*same);
        continue;
      }
      const int address = next_address_++;
      placed.push_back({{"id", name},
                        {"name", name},
                        {"stackId", entry.stack},
                        {"workloadId", id},
                        {"phase", "RUNNING"},
                        {"ipAddress", fmt::format("10.1.{}.{}", address / 250, address % 250)}});
    }
  }
  // Instances not carried over disappear here: going from three replicas to two drops number 2.
  // The old list has to stay intact until now because the loop searches it.
  entry.instances = std::move(placed);
}

WorkloadAPI::Entry* WorkloadAPI::Find(std::string_view stack, std::string_view id) {
  auto it = entries_.find(std::string(id));
  // A workload of another stack looks the same as a missing one, so the routes answer 404 for
  // both.
  return it == entries_.end() || it->second.stack != stack ? nullptr : &it->second;
}

const WorkloadAPI::Entry* WorkloadAPI::Find(std::string_view stack, std::string_view id) const {
  return const_cast<WorkloadAPI*>(this)->Find(stack, id);
}

void WorkloadAPI::Stamp(json& workload, const std::string& stack, const std::string& id, int version) {
  // Everything below is set after the request's content, so an ID, stack or added annotation the
  // request carried is overwritten.
  FillIn(workload);
  workload["id"] = id;
  workload["stackId"] = stack;
  if (!workload.contains("status")) workload["status"] = "ACTIVE";
  json& metadata = workload["metadata"];
  if (!metadata.is_object()) metadata = json::object();
  if (!added_annotations_.empty()) {
    json& annotations = metadata["annotations"];
    if (!annotations.is_object()) annotations = json::object();
    for (const auto& [key, value] : added_annotations_) annotations[key] = value;
  }
  std::string now = Now();
  // Only filled in when absent: a seeded workload may bring its own creation time, and Replace
  // puts the stored one in place before calling. A new workload gets two equal times from the
  // single `now`.
  if (!metadata.contains("createdAt")) metadata["createdAt"] = now;
  metadata["updatedAt"] = now;
  if (versioning_) {
    metadata["version"] = std::to_string(version);
  } else {
    // Also removes a version that the request itself sent in its metadata.
    metadata.erase("version");
  }
}

std::string WorkloadAPI::Insert(const std::string& stack, json workload) {
  // The number is padded to four digits: 7 gives "wl-0007".
  std::string id = fmt::format("wl-{:04}", next_id_++);
  Stamp(workload, stack, id, 1);
  entries_[id] = Entry{stack, std::move(workload), {}};
  // Place reads the targets from the entry, so it must follow the store.
  Place(id, entries_[id]);
  order_.push_back(id);
  return id;
}

Reply WorkloadAPI::Create(const Request& request) {
  auto requested = RequestedWorkload(request);
  if (auto* refusal = std::get_if<Reply>(&requested)) return *refusal;
  json& workload = std::get<json>(requested);
  const std::string& stack = request.path_params.at("stack_id");
  // Held from the slug check through the insert, so two simultaneous creates with one slug cannot
  // both succeed. Slugs need to be unique only within a stack.
  std::lock_guard lock(mutex_);
  for (const auto& [id, entry] : entries_) {
    if (entry.stack == stack && entry.workload.value("slug", "") == workload["slug"]) {
      return StatusReply(
          409, kAlreadyExists,
          fmt::format("a workload with slug {} already exists", workload["slug"].get<std::string>()));
    }
  }
  std::string id = Insert(stack, std::move(workload));
  // Answers from the entry, since `workload` has been moved away and the stored one carries what
  // Stamp filled in.
  return JsonReply(200, json{{"workload", Public(entries_[id].workload)}});
}

Reply WorkloadAPI::Get(const Request& request) {
  const std::string& id = request.path_params.at("workload_id");
  auto workload = Workload(request.path_params.at("stack_id"), id);
  if (!workload) return NotFound(id);
  return JsonReply(200, json{{"workload", *workload}});
}

// A replace stores the request's workload whole. A patch merges member by member: each top-level member it
// gives replaces the stored one (the metadata's labels and annotations as a unit), except the definition,
// `spec`, whose members merge one by one: each member given replaces that member, and one not given is kept.
// Both keep the ID, the stack and the creation time and bump the version.
Reply WorkloadAPI::Replace(const Request& request, bool patch) {
  const std::string& stack = request.path_params.at("stack_id");
  const std::string& id = request.path_params.at("workload_id");
  std::lock_guard lock(mutex_);
  Entry* entry = Find(stack, id);
  if (entry == nullptr) return NotFound(id);
  json body = json::parse(request.body, nullptr, false);
  // Checked here rather than through RequestedWorkload, which demands a name and a slug that a
  // patch may leave out. The non-throwing parse marks malformed JSON as discarded.
  if (body.is_discarded() || !body.is_object() || !body.contains("workload") ||
      !body["workload"].is_object()) {
    return StatusReply(400, kInvalidArgument, "workload is required");
  }
  json requested = std::move(body["workload"]);
  // The work is done on copies, so a request refused further down leaves the entry as it was.
  json stored = entry->workload;
  // A workload stored while versioning was off starts again at 1.
  int version = static_cast<int>(ParseCount(stored["metadata"].value("version", "")).value_or(0));
  json next = patch ? stored : json::object();
  for (auto& [key, value] : requested.items()) {
    // These belong to the platform: the request's values are dropped, and the stored ones are put
    // back below.
    if (key == "id" || key == "stackId" || key == "status") continue;
    if (patch && key == "spec" && value.is_object() && next[key].is_object()) {
      // A patch giving only `containers` replaces all the containers but keeps the stored
      // `networkInterfaces`. A `spec` that is no object falls through and replaces the stored one
      // whole.
      for (auto& [member, given] : value.items()) next[key][member] = given;
      continue;
    }
    next[key] = value;
  }
  // A patch that omits the name passes with the stored one, while a replace has to give it.
  if (!next.contains("name") || !next["name"].is_string() ||
      next["name"].get_ref<const std::string&>().empty()) {
    return StatusReply(400, kInvalidArgument, "workload.name is required");
  }
  json& metadata = next["metadata"];
  if (!metadata.is_object()) metadata = json::object();
  // The request's metadata may have replaced the stored metadata, creation time included.
  // Restoring it must come before Stamp, which would otherwise put in the current time.
  metadata["createdAt"] = stored["metadata"].value("createdAt", Now());
  next["status"] = stored.value("status", "ACTIVE");
  Stamp(next, stack, id, version + 1);
  entry->workload = std::move(next);
  // Runs on the updated entry, so the new replica counts apply, while its old instances are still
  // there to be matched by name.
  Place(id, *entry);
  return JsonReply(200, json{{"workload", Public(entry->workload)}});
}

Reply WorkloadAPI::Delete(const Request& request) {
  const std::string& id = request.path_params.at("workload_id");
  // Remove does its own locking, and the workload's instances go with its entry.
  if (!Remove(request.path_params.at("stack_id"), id)) return NotFound(id);
  return NoContent();
}

Reply WorkloadAPI::ListInstances(const Request& request) {
  const std::string& id = request.path_params.at("workload_id");
  auto page = RequestedPage(request, kDefaultPageSize);
  // A bad page request is refused before the lookup, so it gets that answer even for an unknown
  // workload.
  if (auto* refusal = std::get_if<Reply>(&page)) return *refusal;
  std::lock_guard lock(mutex_);
  const Entry* entry = Find(request.path_params.at("stack_id"), id);
  if (entry == nullptr) return NotFound(id);
  return JsonReply(200, PageAnswer(entry->instances, std::get<Page>(page)));
}

}  // namespace fake
