#include "provider/network_policy/resource_corvellan_compute_network_policy_steps.h"

#include <utility>

#include "api/ipam/ipam_client/brenvoss_networking.h"
#include "provider/common/resource_steps.h"
#include "provider/network_policy/structure_compute_network_policy.h"

namespace provider {
namespace {

using sdk::schema::ResourceData;
using namespace ipam_client::network_policies;
using ipam_models::V1NetworkPolicy;

struct NetworkPolicy : PlainID {
  static constexpr auto kRoot = &Config::brenvossNetworking;
  static constexpr StepNames kNames{.thing = "network policy", .record = "network policy"};
  using GetDefault = GetNetworkPolicyDefault;

  static auto Create(const Call& call, const ResourceData& data) {
    auto params = call.On<CreateNetworkPolicyParams>();
    params.Body =
        ipam_models::V1CreateNetworkPolicyRequest{.NetworkPolicy = convertComputeNetworkPolicy(data)};
    return Policies(call).CreateNetworkPolicy(std::move(params));
  }
  static sdk::Result<std::string> CreatedID(const Call&, const ResourceData&,
                                            const CreateNetworkPolicyOK& created) {
    const auto& policy = created.Payload.NetworkPolicy;
    if (!policy || policy->ID.empty()) return sdk::Fail("the answer holds no network policy ID");
    return policy->ID;
  }

  static auto Get(const Call& call, const std::string& id) {
    return Policies(call).GetNetworkPolicy(call.On(&GetNetworkPolicyParams::NetworkPolicyID, id));
  }
  static const auto& Held(const GetNetworkPolicyOK& got) { return got.Payload.NetworkPolicy; }
  static sdk::Status Check(const V1NetworkPolicy& policy) { return checkComputeNetworkPolicyAnswer(policy); }
  static sdk::Status Store(ResourceData& data, const V1NetworkPolicy& policy, const std::string&) {
    return flattenComputeNetworkPolicy(data, policy);
  }

  // The whole policy with its ID and the version the last read recorded. A policy gone from the platform
  // (404) fails the update like any other refusal; the next read drops it.
  static auto Update(const Call& call, const ResourceData& data, const std::string& id) {
    V1NetworkPolicy policy = convertComputeNetworkPolicy(data);
    policy.ID = id;
    auto params = call.On(&UpdateNetworkPolicyParams::NetworkPolicyID, id);
    params.Body = ipam_models::V1UpdateNetworkPolicyRequest{.NetworkPolicy = std::move(policy)};
    return Policies(call).UpdateNetworkPolicy(std::move(params));
  }

  static auto Delete(const Call& call, const std::string& id) {
    return Policies(call).DeleteNetworkPolicy(call.On(&DeleteNetworkPolicyParams::NetworkPolicyID, id));
  }

 private:
  static ClientService& Policies(const Call& call) {
    return *call.config.brenvossNetworking->NetworkPolicies;
  }
};

}  // namespace

sdk::schema::Resource withComputeNetworkPolicySteps(sdk::schema::Resource r) {
  return WithSteps<NetworkPolicy>(std::move(r));
}

}  // namespace provider
