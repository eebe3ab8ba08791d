/*
 * Keeps the objects of different kinds in one list, entries_, and answers requests on them. A
 * route unwraps the body with Requested and reads the location with Where; then Create, Get,
 * Update, Delete or List takes mutex_ and works on the list. Create and Update drop the members a
 * request may not set and finish the object through Stamp, which versions it and runs the kind's
 * fill. Refusals travel as the error side of Result, already in the form of a Reply. FindEntry,
 * Resolved, ParentOf, Stamp and CreateLocked take no lock themselves and rely on the caller
 * holding it.
 */
#include "tests/support/platform_ipam/ipam_store.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <variant>

#include "tests/support/platform/json_api.h"

namespace fake {
namespace {

using nlohmann::json;

std::string Text(const json& object, const std::string& member) {
  auto it = object.find(member);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::string VersionOf(const json& object) {
  auto metadata = object.find("metadata");
  return metadata != object.end() && metadata->is_object() ? Text(*metadata, "version") : std::string();
}

// The unexpected value converts to a Result in whichever function returns it, so a refusal is a
// single return statement.
std::unexpected<Reply> Refuse(int http, int code, std::string message) {
  return std::unexpected(StatusReply(http, code, message));
}

std::unexpected<Reply> Missing(const Kind& kind, std::string_view key) {
  return Refuse(404, kNotFound, fmt::format("{} {} not found", kind.name, key));
}

// The members a request may not set: the identity and what only the platform writes.
bool PlatformOwned(const Kind& kind, const std::string& member) {
  // Create drops these members from the request; Update drops them too and then restores the
  // stored values.
  return member == "id" || member == "stackId" ||
         (!kind.parent_member.empty() && member == kind.parent_member) ||
         std::ranges::find(kind.owned, member) != kind.owned.end();
}

std::optional<std::string> MissingRequired(const Kind& kind, const json& object) {
  for (const std::string& member : kind.required) {
    // A member that is not a string, or is an empty one, counts as missing, since Text gives empty
    // text for both.
    if (Text(object, member).empty()) return fmt::format("{}.{} is required", kind.envelope, member);
  }
  return std::nullopt;
}

// A PATCH replaces each top-level member it gives, and the members of "metadata" one by one, so that a
// request that leaves out the labels keeps them and one that gives an empty map clears them.
void Patch(json& stored, const json& requested) {
  for (const auto& [member, value] : requested.items()) {
    if (member == "metadata" && value.is_object() && stored.contains("metadata") &&
        stored["metadata"].is_object()) {
      // With stored labels {"a":"1"}, a request giving {"b":"2"} leaves only b: fields of metadata
      // are replaced whole, not merged further down.
      for (const auto& [field, v] : value.items()) stored["metadata"][field] = v;
    } else {
      stored[member] = value;
    }
  }
}

}  // namespace

std::string KeyOf(const Kind& kind, const json& object) { return Text(object, kind.key_member); }

// The parent is taken as the path spells it, which may be its alias; Resolved turns it into the
// key. The parameters must occur in the route's pattern, because at() throws for a missing one.
Location IpamStore::Where(const Kind& kind, const Request& request) {
  Location at{request.path_params.at("stack_id"), ""};
  if (kind.parent != nullptr) at.parent = request.path_params.at(kind.parent_param);
  return at;
}

IpamStore::Result IpamStore::Requested(const Kind& kind, const Request& request) {
  auto parsed = RequestedObject(request);
  if (auto* refusal = std::get_if<Reply>(&parsed)) return std::unexpected(std::move(*refusal));
  json& body = std::get<json>(parsed);
  // For such a kind the body is the object itself; for the others it is wrapped, as in
  // {"allocation": {...}}.
  if (kind.bare_requests) return body;
  auto it = body.find(kind.envelope);
  if (it == body.end() || !it->is_object()) {
    return Refuse(400, kInvalidArgument, fmt::format("{} is required", kind.envelope));
  }
  return std::move(*it);
}

// Entries are stored under their parent's key, so a location naming the parent by its alias must
// be translated before it is compared. An unknown parent is left as given: lookups then match
// nothing, and ParentOf can name it in its refusal.
Location IpamStore::Resolved(const Kind& kind, Location at) const {
  if (kind.parent == nullptr) return at;
  const Entry* parent = FindEntry(*kind.parent, Location{at.stack, ""}, at.parent);
  if (parent != nullptr) at.parent = KeyOf(*kind.parent, parent->object);
  return at;
}

// Looks for the key first and for the alias only when no key matches, so an object's key wins over
// another's alias. The pointer returned is valid only until entries_ gains or loses an element.
IpamStore::Entry* IpamStore::FindEntry(const Kind& kind, const Location& at, std::string_view key) {
  const Location where = Resolved(kind, at);
  // Kinds are compared by address, so callers must pass the same Kind object each time, and it
  // must outlive its entries.
  auto here = [&](const Entry& e) { return e.kind == &kind && e.at == where; };
  auto it =
      std::ranges::find_if(entries_, [&](const Entry& e) { return here(e) && KeyOf(kind, e.object) == key; });
  if (it == entries_.end() && !kind.alias_member.empty()) {
    it = std::ranges::find_if(entries_, [&](const Entry& e) {
      // An object without an alias reads as empty text, so an empty key must not be allowed to
      // match here.
      return here(e) && !key.empty() && Text(e.object, kind.alias_member) == key;
    });
  }
  return it == entries_.end() ? nullptr : &*it;
}

const IpamStore::Entry* IpamStore::FindEntry(const Kind& kind, const Location& at,
                                             std::string_view key) const {
  // The cast only reaches the other overload, which does not modify the store.
  return const_cast<IpamStore*>(this)->FindEntry(kind, at, key);
}

IpamStore::Result IpamStore::ParentOf(const Kind& kind, const Location& at) const {
  // A kind without a parent succeeds with null, so callers have to check kind.parent before using
  // the value.
  if (kind.parent == nullptr) return json();
  const Entry* parent = FindEntry(*kind.parent, Location{at.stack, ""}, at.parent);
  if (parent == nullptr) return Missing(*kind.parent, at.parent);
  return parent->object;
}

void IpamStore::Stamp(const Kind& kind, const Location& at, json& object, const json* parent, int version) {
  object["stackId"] = at.stack;
  if (!kind.parent_member.empty()) object[kind.parent_member] = at.parent;
  json& metadata = object["metadata"];
  if (!metadata.is_object()) metadata = json::object();
  std::string now = Now();
  // An existing time is kept, so callers must first remove one that came from the request; Update
  // puts the stored time back before this call.
  if (!metadata.contains("createdAt")) metadata["createdAt"] = now;
  metadata["updatedAt"] = now;
  metadata["version"] = std::to_string(version);
  // Comes last, because fill may read the stackId, parent and version set above.
  if (kind.fill) kind.fill(object, parent);
}

// The caller holds mutex_. The object is added only after the last check, so a refused create
// leaves the list as it was.
IpamStore::Result IpamStore::CreateLocked(const Kind& kind, const Location& requested, json object) {
  const Location at = Resolved(kind, requested);
  auto parent = ParentOf(kind, at);
  if (!parent) return parent;
  for (auto it = object.begin(); it != object.end();) {
    // Erasing invalidates the iterator, so the loop continues from the one that erase returns.
    it = PlatformOwned(kind, it.key()) ? object.erase(it) : std::next(it);
  }
  if (object.contains("metadata") && object["metadata"].is_object()) {
    for (const char* stamp : {"createdAt", "updatedAt", "deleteRequestedAt"}) object["metadata"].erase(stamp);
  }
  if (auto missing = MissingRequired(kind, object)) return Refuse(400, kInvalidArgument, *missing);
  int& counter = next_id_[kind.id_prefix];
  // The first id with the prefix "alloc" is "alloc-0001"; the counter itself moves only once the
  // object is accepted.
  object["id"] = fmt::format("{}-{:04}", kind.id_prefix, counter + 1);
  Stamp(kind, at, object, kind.parent != nullptr ? &*parent : nullptr, 1);
  std::string slug = Text(object, "slug");
  for (const Entry& e : entries_) {
    // A slug must be unique only within its kind and location, and objects without a slug do not
    // collide.
    if (e.kind == &kind && e.at == at && !slug.empty() && Text(e.object, "slug") == slug) {
      return Refuse(409, kAlreadyExists, fmt::format("a {} with slug {} already exists", kind.name, slug));
    }
  }
  // Checked after Stamp, because the key may be the id assigned above or a member that fill sets.
  if (KeyOf(kind, object).empty()) {
    return Refuse(400, kInvalidArgument, fmt::format("{}.{} is required", kind.envelope, kind.key_member));
  }
  ++counter;
  entries_.push_back(Entry{&kind, at, object});
  return object;
}

IpamStore::Result IpamStore::Create(const Kind& kind, const Location& at, json object) {
  std::lock_guard lock(mutex_);
  return CreateLocked(kind, at, std::move(object));
}

IpamStore::Result IpamStore::Get(const Kind& kind, const Location& at, std::string_view key) const {
  std::lock_guard lock(mutex_);
  const Entry* entry = FindEntry(kind, at, key);
  if (entry == nullptr) return Missing(kind, key);
  return entry->object;
}

IpamStore::Result IpamStore::Update(const Kind& kind, const Location& at, std::string_view key,
                                    json requested, Write mode) {
  std::lock_guard lock(mutex_);
  Entry* entry = FindEntry(kind, at, key);
  if (entry == nullptr) return Missing(kind, key);
  // Uses the entry's own location, in which the parent is already given by its key.
  auto parent = ParentOf(kind, entry->at);
  if (!parent) return parent;
  // Refers to the entry, which stays unchanged until the final assignment, so a refusal further
  // down leaves the stored object as it was.
  const json& stored = entry->object;
  std::string current = VersionOf(stored);
  std::string given = VersionOf(requested);
  // A request without a version skips the check. With version "3" stored, a request carrying "2"
  // is refused with 409, so it cannot overwrite a change its sender has not seen.
  if (check_versions_ && !given.empty() && given != current) {
    return Refuse(409, kAborted,
                  fmt::format("{} {} was changed meanwhile: version {} is not the current version {}",
                              kind.name, key, given, current));
  }
  // A patch starts from the stored object and so keeps what the request leaves out; a replacement
  // starts empty and loses it.
  json next = mode == Write::kPatch ? stored : json::object();
  for (auto it = requested.begin(); it != requested.end();) {
    it = PlatformOwned(kind, it.key()) ? requested.erase(it) : std::next(it);
  }
  if (mode == Write::kPatch) {
    Patch(next, requested);
  } else {
    next.update(requested);
  }
  // What a request cannot change: the identity, the platform's members, the creation time and the slug.
  for (const auto& [member, value] : stored.items()) {
    // Putting back an owned status is what lets fill see the earlier one, for instance to keep an
    // assigned prefix.
    if (PlatformOwned(kind, member)) next[member] = value;
  }
  std::string slug = Text(stored, "slug");
  if (Text(next, "slug").empty()) {
    // A request may leave the slug out and keep the stored one, even in a replacement; naming a
    // different one is refused.
    if (!slug.empty()) next["slug"] = slug;
  } else if (!slug.empty() && Text(next, "slug") != slug) {
    return Refuse(400, kInvalidArgument, fmt::format("the slug of {} {} cannot be changed", kind.name, key));
  }
  if (auto missing = MissingRequired(kind, next)) return Refuse(400, kInvalidArgument, *missing);
  json& metadata = next["metadata"];
  if (!metadata.is_object()) metadata = json::object();
  // The request's times are dropped and the stored creation time is restored, so Stamp keeps that
  // time and renews only updatedAt.
  for (const char* stamp : {"createdAt", "updatedAt", "deleteRequestedAt"}) metadata.erase(stamp);
  if (stored.contains("metadata") && stored["metadata"].is_object() &&
      stored["metadata"].contains("createdAt")) {
    metadata["createdAt"] = stored["metadata"]["createdAt"];
  }
  // Version "3" becomes "4"; a version that is not a count is taken as 0, so the next one is 1.
  int version = static_cast<int>(ParseCount(current).value_or(0));
  Stamp(kind, entry->at, next, kind.parent != nullptr ? &*parent : nullptr, version + 1);
  entry->object = std::move(next);
  return entry->object;
}

IpamStore::Result IpamStore::Delete(const Kind& kind, const Location& at, std::string_view key) {
  std::lock_guard lock(mutex_);
  Entry* entry = FindEntry(kind, at, key);
  if (entry == nullptr) return Missing(kind, key);
  // The object may have been addressed by its alias, but its children record the key, so they are
  // compared with the key.
  const std::string own = KeyOf(kind, entry->object);
  for (const Entry& e : entries_) {
    if (e.kind->parent == &kind && e.at.stack == at.stack && e.at.parent == own) {
      return Refuse(409, kFailedPrecondition,
                    fmt::format("{} {} still holds a {}", kind.name, key, e.kind->name));
    }
  }
  // The object is moved out before the erase destroys its entry, so that the caller can still
  // report it.
  json removed = std::move(entry->object);
  entries_.erase(entries_.begin() + (entry - entries_.data()));
  return removed;
}

IpamStore::Result IpamStore::List(const Kind& kind, const Location& at, const Request& request) const {
  auto page = RequestedPage(request, kDefaultPageSize);
  // A bad page request is refused before the lock is taken.
  if (auto* refusal = std::get_if<Reply>(&page)) return std::unexpected(*refusal);
  std::lock_guard lock(mutex_);
  // An unknown parent is answered with 404 rather than with an empty list.
  if (auto parent = ParentOf(kind, at); !parent) return parent;
  const Location where = Resolved(kind, at);
  std::vector<json> all;
  for (const Entry& e : entries_) {
    if (e.kind == &kind && e.at == where) all.push_back(e.object);
  }
  // The items are in order of creation, because new entries are appended.
  return PageAnswer(all, std::get<Page>(page));
}

void IpamStore::Serve(Platform& platform, const Kind& kind, std::string collection, std::string object,
                      std::string update_method) {
  // The routes outlive this call and hold the kind's address, so the kind must live as long as
  // they can be called.
  const Kind* k = &kind;
  auto answer = [k](const Result& result) {
    return result ? JsonReply(200, json{{k->envelope, *result}}) : result.error();
  };
  platform.Route("POST", collection, [this, k, answer](const Request& r) {
    auto requested = Requested(*k, r);
    return requested ? answer(Create(*k, Where(*k, r), std::move(*requested))) : requested.error();
  });
  platform.Route("GET", collection, [this, k](const Request& r) {
    auto page = List(*k, Where(*k, r), r);
    return page ? JsonReply(200, *page) : page.error();
  });
  platform.Route("GET", object, [this, k, answer](const Request& r) {
    return answer(Get(*k, Where(*k, r), r.path_params.at(k->key_param)));
  });
  // Any method other than PATCH gets replacing semantics.
  Write mode = update_method == "PATCH" ? Write::kPatch : Write::kReplace;
  platform.Route(std::move(update_method), object, [this, k, answer, mode](const Request& r) {
    auto requested = Requested(*k, r);
    if (!requested) return requested.error();
    return answer(Update(*k, Where(*k, r), r.path_params.at(k->key_param), std::move(*requested), mode));
  });
  platform.Route("DELETE", std::move(object), [this, k](const Request& r) {
    auto removed = Delete(*k, Where(*k, r), r.path_params.at(k->key_param));
    return removed ? NoContent() : removed.error();
  });
}

// Drops the reason of the refusal, for callers that only need to know whether the object is there.
std::optional<json> IpamStore::Find(const Kind& kind, const Location& at, std::string_view key) const {
  auto found = Get(kind, at, key);
  if (!found) return std::nullopt;
  return std::move(*found);
}

std::vector<std::string> IpamStore::Keys(const Kind& kind, const Location& at) const {
  std::lock_guard lock(mutex_);
  const Location where = Resolved(kind, at);
  std::vector<std::string> out;
  for (const Entry& e : entries_) {
    if (e.kind == &kind && e.at == where) out.push_back(KeyOf(kind, e.object));
  }
  return out;
}

// Goes through Create, so a seeded object passes the same checks and gets an id, version 1 and the
// kind's fill. A refusal is thrown, since the caller gets no Result to inspect.
json IpamStore::Seed(const Kind& kind, const Location& at, json object) {
  auto created = Create(kind, at, std::move(object));
  if (!created)
    throw std::invalid_argument("seeding a " + kind.name + " was refused: " + created.error().body);
  return std::move(*created);
}

// Edits the object in place while mutex_ is held, so change must not call back into the store.
// Neither Stamp nor the checks of Update run: version, updatedAt and the slug stay as they are
// unless change alters them.
bool IpamStore::Modify(const Kind& kind, const Location& at, std::string_view key,
                       const std::function<void(json&)>& change) {
  std::lock_guard lock(mutex_);
  Entry* entry = FindEntry(kind, at, key);
  if (entry == nullptr) return false;
  change(entry->object);
  return true;
}

// Unlike Delete, it does not look for children, so it also removes a parent that still holds
// objects, and they stay in the list.
bool IpamStore::Remove(const Kind& kind, const Location& at, std::string_view key) {
  std::lock_guard lock(mutex_);
  Entry* entry = FindEntry(kind, at, key);
  if (entry == nullptr) return false;
  entries_.erase(entries_.begin() + (entry - entries_.data()));
  return true;
}

void IpamStore::CheckVersions(bool on) {
  std::lock_guard lock(mutex_);
  // When off, Update accepts a request carrying an outdated version; versions are still counted.
  check_versions_ = on;
}

}  // namespace fake
