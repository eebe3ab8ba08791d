#include "provider/resource_corvellan_compute_network_policy_steps.h"

#include <fmt/format.h>

#include <string>
#include <utility>

#include "provider/errors.h"
#include "provider/provider.h"
#include "provider/structure_compute_network_policy.h"

namespace provider {
namespace {

using sdk::schema::Diagnostics;
using sdk::schema::ResourceData;
using namespace ipam_client::network_policies;

Diagnostics Failure(std::string message) { return {sdk::schema::ErrorDiagnostic(std::move(message))}; }

// A failed API call: the action, then the error as the translation puts it.
Diagnostics Failed(std::string_view action, const sdk::Error& error) {
  return Failure(fmt::format("{}: {}", action, NewCorvellanError(error).message()));
}

// Whether a call failed with a 404: only the catch-all answer carries a status
// code.
template <class DefaultAnswer>
bool NotFound(const sdk::Error& error) {
  const auto* answer = error.Find<DefaultAnswer>();
  return answer != nullptr && answer->Code() == 404;
}

template <class Step>
Diagnostics WithConfig(const sdk::schema::Meta& meta, Step step) {
  const Config* config = ConfigFromMeta(meta);
  if (config == nullptr || !config->brenvossNetworking) return Failure("the provider is not configured");
  return step(*config);
}

// The parameters of an operation on this policy: the step's context, the stack
// and the policy's ID.
template <class Params>
Params ForPolicy(const sdk::Context& ctx, const Config& config, const ResourceData& data) {
  Params params;
  params.Context = ctx;
  params.StackID = config.StackID;
  params.NetworkPolicyID = data.Id();
  return params;
}

// Reads the policy into state. Right after a create the policy must be there: a
// 404 then is an error, and the ID stays so that the host keeps the policy it
// now has.
Diagnostics Read(const sdk::Context& ctx, ResourceData& data, const Config& config, bool after_create) {
  static constexpr std::string_view kFailed = "failed to read network policy";
  auto got = config.brenvossNetworking->NetworkPolicies->GetNetworkPolicy(
      ForPolicy<GetNetworkPolicyParams>(ctx, config, data));
  if (!got) {
    if (!NotFound<GetNetworkPolicyDefault>(got.error())) return Failed(kFailed, got.error());
    if (after_create) return Failure("the network policy was created but could not be read back");
    data.SetId("");
    return {};
  }
  const auto& policy = got->Payload.NetworkPolicy;
  if (!policy) return Failure(fmt::format("{}: the answer holds no network policy", kFailed));
  if (auto checked = checkComputeNetworkPolicyAnswer(*policy); !checked) {
    return Failure(fmt::format("{}: {}", kFailed, checked.error().message()));
  }
  if (auto flattened = flattenComputeNetworkPolicy(data, *policy); !flattened) {
    return Failure(flattened.error().message());
  }
  return {};
}

}  // namespace

Diagnostics resourceComputeNetworkPolicyCreate(const sdk::Context& ctx, ResourceData& data,
                                               const sdk::schema::Meta& meta) {
  return WithConfig(meta, [&](const Config& config) {
    CreateNetworkPolicyParams params;
    params.Context = ctx;
    params.StackID = config.StackID;
    params.Body =
        ipam_models::V1CreateNetworkPolicyRequest{.NetworkPolicy = convertComputeNetworkPolicy(data)};
    auto created = config.brenvossNetworking->NetworkPolicies->CreateNetworkPolicy(std::move(params));
    if (!created) return Failed("failed to create network policy", created.error());
    const auto& policy = created->Payload.NetworkPolicy;
    if (!policy || policy->ID.empty()) {
      return Failure(
          "failed to create network policy: the answer holds no "
          "network policy ID");
    }
    data.SetId(policy->ID);
    return Read(ctx, data, config, true);
  });
}

Diagnostics resourceComputeNetworkPolicyRead(const sdk::Context& ctx, ResourceData& data,
                                             const sdk::schema::Meta& meta) {
  return WithConfig(meta, [&](const Config& config) { return Read(ctx, data, config, false); });
}

Diagnostics resourceComputeNetworkPolicyUpdate(const sdk::Context& ctx, ResourceData& data,
                                               const sdk::schema::Meta& meta) {
  return WithConfig(meta, [&](const Config& config) -> Diagnostics {
    ipam_models::V1NetworkPolicy policy = convertComputeNetworkPolicy(data);
    policy.ID = data.Id();
    auto params = ForPolicy<UpdateNetworkPolicyParams>(ctx, config, data);
    params.Body = ipam_models::V1UpdateNetworkPolicyRequest{.NetworkPolicy = std::move(policy)};
    auto updated = config.brenvossNetworking->NetworkPolicies->UpdateNetworkPolicy(std::move(params));
    // A policy gone from the platform (404) fails the update like any other refusal: answering success with
    // no object would leave the host without the object it asked to update. The next read drops it.
    if (!updated) return Failed("failed to update network policy", updated.error());
    return Read(ctx, data, config, false);
  });
}

Diagnostics resourceComputeNetworkPolicyDelete(const sdk::Context& ctx, ResourceData& data,
                                               const sdk::schema::Meta& meta) {
  return WithConfig(meta, [&](const Config& config) -> Diagnostics {
    auto deleted = config.brenvossNetworking->NetworkPolicies->DeleteNetworkPolicy(
        ForPolicy<DeleteNetworkPolicyParams>(ctx, config, data));
    if (!deleted) return Failed("failed to delete network policy", deleted.error());
    data.SetId("");
    return {};
  });
}

sdk::Result<std::vector<ResourceData>> resourceComputeNetworkPolicyImportState(const sdk::Context&,
                                                                               ResourceData& data,
                                                                               const sdk::schema::Meta&) {
  return std::vector<ResourceData>{data};
}

}  // namespace provider
