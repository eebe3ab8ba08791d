/*
 * Describes allocations and claims as two Kind values and puts routes over the shared store that
 * answer writes with operations. The store cleans, merges and versions an object and then calls
 * the kind's fill, which adds the resource name and the status. A write route asks the
 * OperationsAPI for a scripted failure before it changes the store. A claim with a selector needs
 * a second step, because fill runs inside the store's own call: BindSelected searches the
 * allocations after Create has returned. The kinds must be complete before Serve, whose routes
 * keep pointers to them.
 */
#include "tests/support/platform_ipam/allocation_api.h"

#include <fmt/format.h>

#include <vector>

#include "tests/support/platform/json_api.h"

namespace fake {
namespace {

using nlohmann::json;

// Gives empty text for a member that is absent or not a string, so callers treat both as not set.
std::string Text(const json& object, std::string_view member) {
  auto it = object.find(member);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Yields a shared null for anything absent, so calls can be nested without checks in between. The
// result refers into object, which must therefore outlive it.
const json& Member(const json& object, std::string_view member) {
  static const json kNone;
  if (!object.is_object()) return kNone;
  auto it = object.find(member);
  return it != object.end() ? *it : kNone;
}

// A prefix of the object's family and length, the `n`th the platform hands out.
std::string NextPrefix(const json& spec, int n) {
  int length = Member(spec, "prefixLength").is_number_integer() ? Member(spec, "prefixLength").get<int>() : 0;
  // The number becomes the fourth group in hex: 26 gives fd00:0:0:1a::.
  if (Text(spec, "ipFamily") == "IPv6") return fmt::format("fd00:0:0:{:x}::/{}", n, length);
  return fmt::format("10.{}.{}.0/{}", n / 256 % 256, n % 256, length);
}

// The one condition of a status, observed at the object's current version; its transition time moves only
// when its status does.
json Condition(const json& previous, std::string type, bool met, std::string reason, std::string message,
               const json& object) {
  const std::string status = met ? "CONDITION_STATUS_TRUE" : "CONDITION_STATUS_FALSE";
  std::string since = Now();
  // A null previous status has no conditions, so the loop does not run and the time stays now. If
  // "Ready" was already true, an update to version 2 reports observedVersion 2 but keeps the
  // earlier transition time.
  for (const json& c : Member(previous, "conditions")) {
    if (Text(c, "type") == type && Text(c, "status") == status) since = Text(c, "lastTransitionTime");
  }
  return {{"type", std::move(type)},
          {"status", status},
          {"observedVersion", Text(Member(object, "metadata"), "version")},
          {"lastTransitionTime", since},
          {"reason", std::move(reason)},
          {"message", std::move(message)}};
}

// Needs stackId, which the store stamps before it calls fill. Stack "s1" and slug "web" give
// "stacks/s1/allocations/web".
void Name(json& object, std::string_view collection) {
  object["metadata"]["resourceName"] =
      fmt::format("stacks/{}/{}/{}", Text(object, "stackId"), collection, Text(object, "slug"));
}

}  // namespace

AllocationAPI::AllocationAPI(Platform& platform, IpamStore& store, OperationsAPI& operations)
    : store_(store), operations_(operations) {
  // Both kinds draw from next_prefix_, so an allocation and a claim do not receive the same
  // number.
  allocations_ = Kind{.name = "allocation",
                      .envelope = "allocation",
                      .id_prefix = "alloc",
                      .key_param = "allocation_slug",
                      .key_member = "slug",
                      .required = {"name", "slug"},
                      .owned = {"status"},
                      .fill = [this](json& allocation, const json*) {
                        Name(allocation, "allocations");
                        // On an update this is the stored status, which the store puts back before
                        // fill; on a create it is null, because the store has removed any status
                        // the request gave. The copy stays intact while the new status is built
                        // from it.
                        const json previous = Member(allocation, "status");
                        json status = previous.is_object() ? previous : json::object();
                        // Only an object without a prefix takes a number, so updates keep the
                        // assigned prefix and do not advance the counter.
                        if (Text(status, "prefix").empty())
                          status["prefix"] = NextPrefix(Member(allocation, "spec"), next_prefix_++);
                        status["conditions"] = json::array({Condition(
                            previous, "Ready", true, "Allocated", "the prefix is allocated", allocation)});
                        allocation["status"] = std::move(status);
                      }};
  claims_ = Kind{.name = "allocation claim",
                 .envelope = "allocationClaim",
                 .id_prefix = "claim",
                 .key_param = "allocation_claim_slug",
                 .key_member = "slug",
                 .required = {"name", "slug"},
                 .owned = {"status"},
                 .fill = [this](json& claim, const json*) {
                   Name(claim, "allocationClaims");
                   const json& spec = Member(claim, "spec");
                   const json& choice = Member(spec, "allocation");
                   const json previous = Member(claim, "status");
                   json status = previous.is_object() ? previous : json::object();
                   // The choice is made once, at creation. Even an empty name counts as present,
                   // so a later update does not choose again.
                   if (!status.contains("allocation")) {
                     if (!Text(choice, "name").empty()) {
                       status["allocation"] = Text(choice, "name");
                     } else if (Member(choice, "template").is_object()) {
                       // No allocation object is created for a template; the claim only gets a
                       // name for it, such as "web-allocation" for the slug "web".
                       status["allocation"] = Text(claim, "slug") + "-allocation";
                     } else {
                       status["allocation"] = "";  // a selecting claim is bound once it is stored
                     }
                   }
                   if (Text(status, "prefix").empty()) status["prefix"] = NextPrefix(spec, next_prefix_++);
                   // This check also guards the access by key below, which on a const object
                   // requires the member to exist.
                   if (Member(spec, "resourceBinding").is_object()) {
                     status["resourceBinding"] = spec["resourceBinding"];
                   } else {
                     // The status starts as a copy of the previous one, so a binding that is no
                     // longer in the spec has to be removed explicitly.
                     status.erase("resourceBinding");
                   }
                   // A selecting claim comes out of its creation unbound, with
                   // NoMatchingAllocation; BindSelected replaces that condition if it finds a
                   // match.
                   bool bound = !Text(status, "allocation").empty();
                   status["conditions"] =
                       json::array({bound ? Condition(previous, "Bound", true, "Bound",
                                                      "the claim is bound to its allocation", claim)
                                          : Condition(previous, "Bound", false, "NoMatchingAllocation",
                                                      "no allocation matches", claim)});
                   claim["status"] = std::move(status);
                 }};
  Serve(platform, allocations_, std::string(kAllocations), std::string(kAllocation),
        "type.corvellan.com/corvellan.ipam.v1.Allocation");
  Serve(platform, claims_, std::string(kClaims), std::string(kClaim),
        "type.corvellan.com/corvellan.ipam.v1.AllocationClaim");
}

void AllocationAPI::Serve(Platform& platform, const Kind& kind, std::string collection, std::string object,
                          std::string type_url) {
  // The routes run after this call returns, so they hold the kind's address. It is also the
  // identity by which the store tells kinds apart, and so must stay the same.
  const Kind* k = &kind;
  // A write the platform accepts answers the operation that reports on it; one whose operation is scripted
  // to fail is checked but not made.
  auto started = [this, type_url](const Location& at, const IpamStore::Result& written,
                                  std::optional<json> failure) {
    // A refusal by the store is answered directly, and no operation is started for it.
    if (!written) return written.error();
    return JsonReply(200, operations_.Start(at.stack, type_url, *written, std::move(failure)));
  };
  platform.Route("POST", collection, [this, k, started](const Request& r) {
    auto requested = IpamStore::Requested(*k, r);
    if (!requested) return requested.error();
    const Location at = IpamStore::Where(*k, r);
    // Asked only after the body has been accepted, so a malformed request is refused before
    // TakeFailure is called. The operation then carries the requested object, which was never
    // stored.
    if (auto failure = operations_.TakeFailure()) return started(at, *requested, std::move(failure));
    auto created = store_.Create(*k, at, std::move(*requested));
    if (created && k == &claims_) {
      BindSelected(at, KeyOf(*k, *created));
      // BindSelected changes the stored claim, not this copy, so the claim is read again for the
      // operation to report its binding.
      created = store_.Get(*k, at, KeyOf(*k, *created));
    }
    return started(at, created, std::nullopt);
  });
  platform.Route("GET", collection, [this, k](const Request& r) {
    auto page = store_.List(*k, IpamStore::Where(*k, r), r);
    return page ? JsonReply(200, *page) : page.error();
  });
  platform.Route("GET", object, [this, k](const Request& r) {
    auto got = store_.Get(*k, IpamStore::Where(*k, r), r.path_params.at(k->key_param));
    return got ? JsonReply(200, json{{k->envelope, *got}}) : got.error();
  });
  platform.Route("PATCH", object, [this, k, started](const Request& r) {
    auto requested = IpamStore::Requested(*k, r);
    if (!requested) return requested.error();
    const Location at = IpamStore::Where(*k, r);
    const std::string& slug = r.path_params.at(k->key_param);
    // Merging comes before the failure check, so an unknown slug is answered with the store's
    // refusal, not with a failed operation.
    auto merged = MergedUpdate(*k, at, slug, std::move(*requested));
    if (!merged) return merged.error();
    if (auto failure = operations_.TakeFailure()) return started(at, *merged, std::move(failure));
    return started(at, store_.Update(*k, at, slug, std::move(*merged), Write::kPatch), std::nullopt);
  });
  platform.Route("DELETE", std::move(object), [this, k, started](const Request& r) {
    const Location at = IpamStore::Where(*k, r);
    const std::string& slug = r.path_params.at(k->key_param);
    // A scripted failure reports the object as it is stored and leaves it there.
    if (auto failure = operations_.TakeFailure())
      return started(at, store_.Get(*k, at, slug), std::move(failure));
    return started(at, store_.Delete(*k, at, slug), std::nullopt);
  });
}

// The store's patch replaces "spec" as a whole, so the full spec has to be built here. With a
// stored prefixLength of 24, a request giving 16 and a new reclaimPolicy ends up with 24 and the
// new policy.
IpamStore::Result AllocationAPI::MergedUpdate(const Kind& kind, const Location& at, std::string_view slug,
                                              json requested) const {
  auto stored = store_.Get(kind, at, slug);
  if (!stored) return stored;
  json spec = Member(*stored, "spec").is_object() ? (*stored)["spec"] : json::object();
  const json& given = Member(requested, "spec");
  // What each kind's update request carries of the `spec` member.
  const std::vector<std::string> carried = &kind == &allocations_
                                               ? std::vector<std::string>{"reclaimPolicy"}
                                               : std::vector<std::string>{"reclaimPolicy", "resourceBinding"};
  for (const std::string& member : carried) {
    // Only object values are carried over; a member that is absent, null or of another type leaves
    // the stored one in place.
    if (Member(given, member).is_object()) spec[member] = given[member];
  }
  requested["spec"] = std::move(spec);
  return requested;
}

// Runs after Create, as separate store calls that each take the lock. A claim that names its
// allocation or uses a template has no selector and returns early.
void AllocationAPI::BindSelected(const Location& at, std::string_view slug) {
  auto claim = store_.Get(claims_, at, slug);
  if (!claim) return;
  const json& selector = Member(Member(Member(*claim, "spec"), "allocation"), "selector");
  if (!selector.is_object()) return;
  const std::string wanted = Text(selector, "allocationClass");
  // Keys come in the order of creation, so the oldest matching allocation wins.
  for (const std::string& key : store_.Keys(allocations_, at)) {
    auto allocation = store_.Find(allocations_, at, key);
    // The allocation may have been removed since the keys were read. A selector without a class
    // matches an allocation that has none either.
    if (!allocation || Text(Member(*allocation, "spec"), "allocationClass") != wanted) continue;
    const std::string name = Text(*allocation, "name");
    // Modify leaves the version alone, so the claim is still at version 1 when its creation is
    // reported.
    store_.Modify(claims_, at, slug, [&](json& c) {
      json& status = c["status"];
      status["allocation"] = name;
      // Still holds the unbound condition, so the change to true gets a new transition time.
      const json previous = status;
      status["conditions"] = json::array(
          {Condition(previous, "Bound", true, "Bound", "the claim is bound to its allocation", c)});
    });
    return;
  }
}

std::optional<json> AllocationAPI::Allocation(std::string_view stack, std::string_view slug) const {
  // The empty parent equals what IpamStore::Where gives for a kind without a parent.
  return store_.Find(allocations_, Location{std::string(stack), ""}, slug);
}

std::optional<json> AllocationAPI::Claim(std::string_view stack, std::string_view slug) const {
  return store_.Find(claims_, Location{std::string(stack), ""}, slug);
}

std::string AllocationAPI::AllocationPath(std::string_view stack, std::string_view slug) {
  return fmt::format("/ipam/v1/stacks/{}/allocations/{}", PathSegment(stack), PathSegment(slug));
}

// The path spells the collection allocation_claims, as in kClaims, while the resource name uses
// allocationClaims.
std::string AllocationAPI::ClaimPath(std::string_view stack, std::string_view slug) {
  return fmt::format("/ipam/v1/stacks/{}/allocation_claims/{}", PathSegment(stack), PathSegment(slug));
}

}  // namespace fake
