/*
 * Runs the create, read, update and delete of a network policy against the networking API. Create
 * and update send the converted resource data and then read the policy back, so the state is
 * filled from a read answer and not from the write's own. The policy ID in the resource data links
 * the steps: create sets it, the other calls address the policy by it, and delete clears it. The
 * stack is taken from the configuration in each call.
 */
#include "provider/network_policy/resource_corvellan_compute_network_policy_steps.h"

#include <fmt/format.h>

#include <utility>

#include "api/ipam/ipam_client/brenvoss_networking.h"
#include "provider/common/resource_steps.h"
#include "provider/network_policy/structure_compute_network_policy.h"

namespace provider {
namespace {

using sdk::schema::Diagnostics;
using sdk::schema::ResourceData;
using namespace ipam_client::network_policies;

// The parameters of an operation on this policy: the step's context, the stack and the policy's ID.
template <class Params>
Params ForPolicy(const sdk::Context& ctx, const Config& config, const ResourceData& data) {
  // The ID is taken from the resource data, so this fits only calls on a policy that already has
  // one. The create has none yet and fills its parameters itself.
  Params params;
  params.Context = ctx;
  params.StackID = config.StackID;
  params.NetworkPolicyID = data.Id();
  return params;
}

// Reads the policy into state.
Diagnostics Read(const sdk::Context& ctx, ResourceData& data, const Config& config, ReadFor purpose) {
  static constexpr std::string_view kFailed = "failed to read network policy";
  auto got = config.brenvossNetworking->NetworkPolicies->GetNetworkPolicy(
      ForPolicy<GetNetworkPolicyParams>(ctx, config, data));
  if (!got)
    return GoneOrFailed<GetNetworkPolicyDefault>(got.error(), data, kFailed, "network policy", purpose);
  const auto& policy = got->Payload.NetworkPolicy;
  if (!policy) return StepError(fmt::format("{}: the answer holds no network policy", kFailed));
  // The answer is checked before the first key is written, so a policy that fails the check leaves
  // the state keys as they were.
  if (auto checked = checkComputeNetworkPolicyAnswer(*policy); !checked) {
    return StepError(fmt::format("{}: {}", kFailed, checked.error().message()));
  }
  if (auto flattened = flattenComputeNetworkPolicy(data, *policy); !flattened) {
    return StepError(flattened.error().message());
  }
  return {};
}

}  // namespace

Diagnostics resourceComputeNetworkPolicyCreate(const sdk::Context& ctx, ResourceData& data,
                                               const sdk::schema::Meta& meta) {
  return WithNetworkingConfig(meta, [&](const Config& config) {
    CreateNetworkPolicyParams params;
    params.Context = ctx;
    params.StackID = config.StackID;
    params.Body =
        ipam_models::V1CreateNetworkPolicyRequest{.NetworkPolicy = convertComputeNetworkPolicy(data)};
    auto created = config.brenvossNetworking->NetworkPolicies->CreateNetworkPolicy(std::move(params));
    if (!created) return CallError("failed to create network policy", created.error());
    // A successful call can still lack a policy or carry an empty ID. Both are refused, because
    // the later steps would have nothing to address the policy by.
    const auto& policy = created->Payload.NetworkPolicy;
    if (!policy || policy->ID.empty()) {
      return StepError("failed to create network policy: the answer holds no network policy ID");
    }
    // The ID must be set before the read, which takes it from the resource data to build its
    // request.
    data.SetId(policy->ID);
    return Read(ctx, data, config, ReadFor::Create);
  });
}

Diagnostics resourceComputeNetworkPolicyRead(const sdk::Context& ctx, ResourceData& data,
                                             const sdk::schema::Meta& meta) {
  return WithNetworkingConfig(
      meta, [&](const Config& config) { return Read(ctx, data, config, ReadFor::Refresh); });
}

Diagnostics resourceComputeNetworkPolicyUpdate(const sdk::Context& ctx, ResourceData& data,
                                               const sdk::schema::Meta& meta) {
  return WithNetworkingConfig(meta, [&](const Config& config) -> Diagnostics {
    // The same conversion as on create, so the update sends the whole policy and not just the
    // changed keys. It is held in a local because the ID has to be added to the body, besides the
    // one in the request parameters.
    ipam_models::V1NetworkPolicy policy = convertComputeNetworkPolicy(data);
    policy.ID = data.Id();
    auto params = ForPolicy<UpdateNetworkPolicyParams>(ctx, config, data);
    params.Body = ipam_models::V1UpdateNetworkPolicyRequest{.NetworkPolicy = std::move(policy)};
    auto updated = config.brenvossNetworking->NetworkPolicies->UpdateNetworkPolicy(std::move(params));
    // A policy gone from the platform (404) fails the update like any other refusal: answering success with
    // no object would leave the host without the object it asked to update. The next read drops it.
    if (!updated) return CallError("failed to update network policy", updated.error());
    return Read(ctx, data, config, ReadFor::Update);
  });
}

Diagnostics resourceComputeNetworkPolicyDelete(const sdk::Context& ctx, ResourceData& data,
                                               const sdk::schema::Meta& meta) {
  // The return type is spelled out because the empty braces at the end give the lambda nothing to
  // deduce it from.
  return WithNetworkingConfig(meta, [&](const Config& config) -> Diagnostics {
    auto deleted = config.brenvossNetworking->NetworkPolicies->DeleteNetworkPolicy(
        ForPolicy<DeleteNetworkPolicyParams>(ctx, config, data));
    // A failed call returns before the ID is cleared, so the policy stays in state and the delete
    // can be tried again.
    if (!deleted) return CallError("failed to delete network policy", deleted.error());
    data.SetId("");
    return {};
  });
}

}  // namespace provider
