/*
 * Serves bucket, metrics and credential requests to tests from memory. The constructor binds the
 * routes to handlers, and those that take a body or a query check it before they lock mutex_ and
 * touch the store. Buckets sit in entries_ by ID while order_ repeats the IDs in creation order,
 * so whatever adds or drops a bucket has to change both under one lock. The create route and Seed
 * meet in Insert, which fills in what the platform assigns. Credentials are kept apart from
 * buckets, by stack and user, and deleting a bucket leaves them alone.
 */
#include "tests/support/platform_storage/storage_api.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <variant>

#include "sdk/openapi/date_time.h"
#include "tests/support/platform/json_api.h"

namespace fake {
namespace {

using nlohmann::json;

Reply NotFound(std::string_view what, std::string_view id) {
  return StatusReply(404, kNotFound, fmt::format("{} {} not found", what, id));
}

// A member that must be a text that is not empty, or the answer refusing the request.
std::variant<std::string, Reply> RequiredText(const json& body, const char* key) {
  // The order of the tests matters: get_ref throws on a value that is not a string, so is_string
  // has to come first. Text made of blanks alone passes.
  auto it = body.find(key);
  if (it == body.end() || !it->is_string() || it->get_ref<const std::string&>().empty()) {
    return StatusReply(400, kInvalidArgument, fmt::format("{} is required", key));
  }
  return it->get<std::string>();
}

// The match is exact, so "private" fails, and so does the null that stands for a missing member.
// Update answers such a value with 400, while Insert replaces it with PRIVATE.
bool IsVisibility(const json& v) { return v == "PRIVATE" || v == "PUBLIC"; }

// A time of the metrics range, as the client sends it, or the answer refusing it; none when not given.
std::variant<std::optional<sdk::openapi::DateTime>, Reply> QueryTime(const Request& request,
                                                                     const char* key) {
  // Kept in a local because `it` points into it until the function returns.
  auto query = request.Query();
  auto it = query.find(key);
  // A missing parameter is no error: the answer is then an empty optional, which callers must tell
  // apart from a Reply. Of a repeated parameter the first value counts.
  if (it == query.end() || it->second.empty()) return std::optional<sdk::openapi::DateTime>();
  auto parsed = sdk::openapi::DateTime::Parse(it->second.front());
  if (!parsed || it->second.front().empty()) {
    return StatusReply(400, kInvalidArgument, fmt::format("{} is not a date-time", key));
  }
  return std::optional(*parsed);
}

}  // namespace

// The handlers capture `this`, so the object has to stay alive for as long as `platform` may call
// them.
StorageAPI::StorageAPI(Platform& platform) {
  platform.Route("POST", std::string(kBuckets), [this](const Request& r) { return Create(r); });
  platform.Route("GET", std::string(kBuckets), [this](const Request& r) { return List(r); });
  platform.Route("GET", std::string(kBucket), [this](const Request& r) { return Get(r); });
  platform.Route("PUT", std::string(kBucket), [this](const Request& r) { return Update(r); });
  platform.Route("DELETE", std::string(kBucket), [this](const Request& r) { return Delete(r); });
  // One handler serves both metrics routes; the flag tells it whether the path carries a bucket_id
  // to read.
  platform.Route("GET", std::string(kBucketMetrics), [this](const Request& r) { return Metrics(r, true); });
  platform.Route("GET", std::string(kStackMetrics), [this](const Request& r) { return Metrics(r, false); });
  platform.Route("GET", std::string(kCredentials), [this](const Request& r) { return ListCredentials(r); });
  platform.Route("POST", std::string(kGenerate), [this](const Request& r) { return Generate(r); });
  platform.Route("DELETE", std::string(kCredential),
                 [this](const Request& r) { return DeleteCredential(r); });
}

// Has to give the same path as the pattern kBucket, or requests built with it miss the routes.
std::string StorageAPI::BucketPath(std::string_view stack, std::string_view id) {
  return fmt::format("/storage/v1/stacks/{}/buckets/{}", PathSegment(stack), PathSegment(id));
}

// Hands out a copy, so the caller can read it after the lock is released and changes to it don't
// reach the store.
std::optional<json> StorageAPI::Bucket(std::string_view stack, std::string_view id) const {
  std::lock_guard lock(mutex_);
  const Entry* entry = Find(stack, id);
  if (entry == nullptr) return std::nullopt;
  return entry->bucket;
}

std::vector<std::string> StorageAPI::IDs(std::string_view stack) const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> out;
  // order_ mixes the buckets of all stacks; Find drops those of the others.
  for (const std::string& id : order_) {
    if (Find(stack, id) != nullptr) out.push_back(id);
  }
  return out;
}

// Skips the checks of Create: a label may repeat or be missing, and valid PUBLIC visibility is
// kept.
std::string StorageAPI::Seed(std::string_view stack, json bucket) {
  std::lock_guard lock(mutex_);
  return Insert(std::string(stack), std::move(bucket));
}

// Ignores the object count, unlike the delete route, so a bucket that holds objects goes as well.
bool StorageAPI::Remove(std::string_view stack, std::string_view id) {
  std::lock_guard lock(mutex_);
  if (Find(stack, id) == nullptr) return false;
  entries_.erase(std::string(id));
  std::erase(order_, id);
  return true;
}

// An unknown bucket is passed over silently. The count decides whether Delete needs force and how
// many bytes Metrics reports.
void StorageAPI::SetObjects(std::string_view stack, std::string_view id, size_t count) {
  std::lock_guard lock(mutex_);
  if (Entry* entry = Find(stack, id)) entry->objects = count;
}

// An unknown user and one whose credentials were all deleted both give an empty list.
std::vector<std::string> StorageAPI::AccessKeys(std::string_view stack, std::string_view user) const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> out;
  auto it = credentials_.find({std::string(stack), std::string(user)});
  if (it == credentials_.end()) return out;
  for (const auto& [access, secret] : it->second) out.push_back(access);
  return out;
}

std::optional<std::string> StorageAPI::SecretKey(std::string_view stack, std::string_view user,
                                                 std::string_view access_key) const {
  std::lock_guard lock(mutex_);
  auto it = credentials_.find({std::string(stack), std::string(user)});
  if (it == credentials_.end()) return std::nullopt;
  for (const auto& [access, secret] : it->second) {
    if (access == access_key) return secret;
  }
  return std::nullopt;
}

// IDs come from one counter for all stacks, so the ID alone finds the entry; the stack is then
// compared so that a bucket asked for under another stack counts as absent. The pointer leads into
// entries_ and may be used only while the lock is held and the entry exists.
StorageAPI::Entry* StorageAPI::Find(std::string_view stack, std::string_view id) {
  auto it = entries_.find(std::string(id));
  return it == entries_.end() || it->second.stack != stack ? nullptr : &it->second;
}

const StorageAPI::Entry* StorageAPI::Find(std::string_view stack, std::string_view id) const {
  // The cast works because the other overload changes nothing, and the result goes back to being
  // const.
  return const_cast<StorageAPI*>(this)->Find(stack, id);
}

std::string StorageAPI::Insert(const std::string& stack, json bucket) {
  // Gives bkt-0001, then bkt-0002. The counter only rises, so the ID of a deleted bucket is not
  // given out again. Past 9999 the map's text order differs from creation order (bkt-10000 sorts
  // before bkt-9999), which order_ is there to keep.
  std::string id = fmt::format("bkt-{:04}", next_id_++);
  bucket["id"] = id;
  bucket["endpointUrl"] =
      fmt::format("https://{}.{}.storage.corvellan.test", id, bucket.value("region", std::string("default")));
  if (!IsVisibility(bucket.value("visibility", json()))) bucket["visibility"] = "PRIVATE";
  // Read once, so that a new bucket has equal creation and update times.
  const std::string now = Now();
  bucket["createdAt"] = now;
  bucket["updatedAt"] = now;
  entries_[id] = Entry{stack, std::move(bucket), 0};
  order_.push_back(id);
  return id;
}

// A new bucket takes its label and region from the request and nothing else: its visibility is PRIVATE.
Reply StorageAPI::Create(const Request& request) {
  auto parsed = RequestedObject(request);
  if (auto* refusal = std::get_if<Reply>(&parsed)) return *refusal;
  const json& body = std::get<json>(parsed);
  // The label is checked first, so a request that lacks both members is told about the label.
  auto label = RequiredText(body, "label");
  if (auto* refusal = std::get_if<Reply>(&label)) return *refusal;
  auto region = RequiredText(body, "region");
  if (auto* refusal = std::get_if<Reply>(&region)) return *refusal;
  const std::string& stack = request.path_params.at("stack_id");
  std::lock_guard lock(mutex_);
  // The scan and the Insert below share one lock, so two requests with the same label can't both
  // pass. The same label in another stack is no conflict.
  for (const auto& [id, entry] : entries_) {
    if (entry.stack == stack && entry.bucket.value("label", "") == std::get<std::string>(label)) {
      return StatusReply(409, kAlreadyExists,
                         fmt::format("a bucket labelled {} already exists", std::get<std::string>(label)));
    }
  }
  std::string id =
      Insert(stack, json{{"label", std::get<std::string>(label)}, {"region", std::get<std::string>(region)}});
  return JsonReply(200, json{{"bucket", entries_[id].bucket}});
}

// Bucket takes mutex_ itself, and a std::mutex must not be locked twice by one thread, so no lock
// is taken here.
Reply StorageAPI::Get(const Request& request) {
  const std::string& id = request.path_params.at("bucket_id");
  auto bucket = Bucket(request.path_params.at("stack_id"), id);
  if (!bucket) return NotFound("bucket", id);
  return JsonReply(200, json{{"bucket", *bucket}});
}

Reply StorageAPI::List(const Request& request) {
  auto page = RequestedPage(request, kDefaultPageSize);
  if (auto* refusal = std::get_if<Reply>(&page)) return *refusal;
  const std::string& stack = request.path_params.at("stack_id");
  std::lock_guard lock(mutex_);
  std::vector<json> buckets;
  for (const std::string& id : order_) {
    if (const Entry* entry = Find(stack, id)) buckets.push_back(entry->bucket);
  }
  return JsonReply(200, PageAnswer(buckets, std::get<Page>(page)));
}

// Only the visibility changes in place.
Reply StorageAPI::Update(const Request& request) {
  const std::string& id = request.path_params.at("bucket_id");
  auto parsed = RequestedObject(request);
  if (auto* refusal = std::get_if<Reply>(&parsed)) return *refusal;
  // A missing visibility becomes null and is refused below; other members of the body are ignored.
  // This check precedes the lookup, so a bad value for an unknown bucket gives 400, not 404.
  const json visibility = std::get<json>(parsed).value("visibility", json());
  if (!IsVisibility(visibility)) {
    return StatusReply(400, kInvalidArgument, "visibility must be PRIVATE or PUBLIC");
  }
  std::lock_guard lock(mutex_);
  Entry* entry = Find(request.path_params.at("stack_id"), id);
  if (entry == nullptr) return NotFound("bucket", id);
  entry->bucket["visibility"] = visibility;
  entry->bucket["updatedAt"] = Now();
  return JsonReply(200, json{{"bucket", entry->bucket}});
}

Reply StorageAPI::Delete(const Request& request) {
  const std::string& id = request.path_params.at("bucket_id");
  auto query = request.Query();
  auto force = query.find("force_delete");
  // Only the exact text "true" as the first value forces the deletion; "True" or "1" does not.
  const bool forced = force != query.end() && !force->second.empty() && force->second.front() == "true";
  std::lock_guard lock(mutex_);
  Entry* entry = Find(request.path_params.at("stack_id"), id);
  if (entry == nullptr) return NotFound("bucket", id);
  if (entry->objects > 0 && !forced) {
    return StatusReply(400, kFailedPrecondition,
                       fmt::format("bucket {} holds {} objects", id, entry->objects));
  }
  // `id` refers to the request's path parameter, not to the erased entry, so it still holds for
  // the next line.
  entries_.erase(id);
  std::erase(order_, id);
  return NoContent();
}

// The bytes stored, per bucket: one point at each end of the range asked for (a matrix), or the current
// value alone (a vector) when no range is given.
Reply StorageAPI::Metrics(const Request& request, bool one_bucket) {
  auto start = QueryTime(request, "start_time");
  if (auto* refusal = std::get_if<Reply>(&start)) return *refusal;
  auto end = QueryTime(request, "end_time");
  if (auto* refusal = std::get_if<Reply>(&end)) return *refusal;
  const auto& from = std::get<std::optional<sdk::openapi::DateTime>>(start);
  const auto& to = std::get<std::optional<sdk::openapi::DateTime>>(end);
  if (from && to && from->unix_seconds() > to->unix_seconds()) {
    return StatusReply(400, kInvalidArgument, "start_time is after end_time");
  }
  const std::string& stack = request.path_params.at("stack_id");
  std::lock_guard lock(mutex_);
  // Pointers into entries_, usable to the end because the lock is held until the answer is built.
  std::vector<const Entry*> measured;
  if (one_bucket) {
    const std::string& id = request.path_params.at("bucket_id");
    const Entry* entry = Find(stack, id);
    // An unknown bucket is a 404, whereas a stack without buckets gets a success with empty
    // results.
    if (entry == nullptr) return NotFound("bucket", id);
    measured.push_back(entry);
  } else {
    for (const std::string& id : order_) {
      if (const Entry* entry = Find(stack, id)) measured.push_back(entry);
    }
  }
  // Read once, so the current points of all buckets carry the same time.
  const auto now = sdk::openapi::DateTime::Parse(Now()).value_or(sdk::openapi::DateTime());
  json series = json::array();
  for (const Entry* entry : measured) {
    const json labels = {{"__name__", "storage_used_bytes"}, {"bucket", entry->bucket["id"]}};
    // Computed from the current count, with no history kept: 3 objects give "3072" at whatever
    // time is asked for.
    const std::string bytes = std::to_string(entry->objects * kObjectSize);
    auto point = [&bytes](const sdk::openapi::DateTime& at) {
      return json{{"unixTime", std::to_string(at.unix_seconds())}, {"value", bytes}};
    };
    if (from || to) {
      series.push_back(
          {{"metric", labels}, {"values", {point(from.value_or(*to)), point(to.value_or(now))}}});
    } else {
      series.push_back({{"metric", labels}, {"value", point(now)}});
    }
  }
  const char* shape = from || to ? "matrix" : "vector";
  return JsonReply(200, json{{"status", "SUCCESS"}, {"data", {{shape, {{"results", std::move(series)}}}}}});
}

Reply StorageAPI::ListCredentials(const Request& request) {
  std::lock_guard lock(mutex_);
  // Starts as an array so that a user without credentials gets an empty list and status 200, not
  // null or a 404.
  json listed = json::array();
  auto it = credentials_.find({request.path_params.at("stack_id"), request.path_params.at("user_id")});
  if (it != credentials_.end()) {
    for (const auto& [access, secret] : it->second) listed.push_back({{"accessKey", access}});
  }
  return JsonReply(200, json{{"credentials", std::move(listed)}});
}

// The secret key is answered here once; nothing else gives it back.
Reply StorageAPI::Generate(const Request& request) {
  std::lock_guard lock(mutex_);
  const int n = next_key_++;
  std::string access = fmt::format("AK{:08}", n);
  // Derived from the access key and the user by std::hash, whose results are only sure to repeat
  // within one run, so tests should read the value from the answer or SecretKey and not write it
  // down.
  std::string secret =
      fmt::format("sk{:016x}", std::hash<std::string>{}(access + request.path_params.at("user_id")));
  credentials_[{request.path_params.at("stack_id"), request.path_params.at("user_id")}].emplace_back(access,
                                                                                                     secret);
  return JsonReply(200, json{{"accessKey", access}, {"secretKey", secret}});
}

Reply StorageAPI::DeleteCredential(const Request& request) {
  const std::string& access_key = request.path_params.at("access_key");
  std::lock_guard lock(mutex_);
  auto it = credentials_.find({request.path_params.at("stack_id"), request.path_params.at("user_id")});
  if (it != credentials_.end()) {
    // Removing the last credential leaves an empty list under the user; deleting the same key
    // again removes nothing and falls through to the 404.
    auto removed = std::erase_if(it->second, [&](const auto& c) { return c.first == access_key; });
    if (removed > 0) return NoContent();
  }
  return NotFound("credential", access_key);
}

}  // namespace fake
