#include "provider/network_policy/resource_corvellan_compute_network_policy.h"

#include "provider/common/letter_case.h"
#include "provider/common/resource_corvellan_core.h"
#include "provider/network_policy/resource_corvellan_compute_network_policy_steps.h"
#include "provider/validation.h"

namespace provider {

using sdk::schema::Resource;
using sdk::schema::Schema;

namespace {

Schema StringList() { return Schema::List(Schema::String()); }
Schema Selectors() { return Schema::List(resourceComputeMatchExpressionSchema()).Optional(); }

Resource IPBlock() {
  return {.schema = {
              {"cidr", Schema::String().Required().Validate(validateSubnet)},
              {"except", Schema::List(Schema::String().Validate(validateSubnet)).Optional()},
          }};
}

// The protocols a rule matches: those without settings are present or not, those with ports carry their
// port lists.
Resource Protocol() {
  Resource r;
  for (const char* key : {"ah", "esp", "gre", "icmp", "ip6extfh", "ipip", "sctp"}) {
    r.schema.emplace(key, SingleBlock(Resource{}).Optional());
  }
  for (const char* key : {"tcp", "tcp_udp", "udp"}) {
    r.schema.emplace(key, SingleBlock(Resource{.schema =
                                                   {
                                                       {"destination_ports", StringList().Optional()},
                                                       {"source_ports", StringList().Optional()},
                                                   }})
                              .Optional());
  }
  return r;
}

// A rule's `protocol` block, which must name a protocol when it is given.
Schema ProtocolBlock() { return SingleBlock(Protocol()).Optional().Validate(validateNetworkPolicyProtocol); }

// An ingress or egress rule; `peer` names its host rule ("from" or "to").
Schema Rules(const char* peer) {
  return Schema::List(Resource{.schema =
                                   {
                                       {"action", EnumerationText().Required()},
                                       {"description", Schema::String().Optional()},
                                       {"protocol", ProtocolBlock()},
                                       {peer, resourceComputeNetworkPolicyHostRuleSchema()},
                                   }})
      .Optional();
}

}  // namespace

Schema resourceComputeNetworkPolicyHostRuleSchema() {
  return SingleBlock(Resource{.schema =
                                  {
                                      {"instance_selector", Selectors()},
                                      {"network_selector", Selectors()},
                                      {"ip_block", Schema::List(IPBlock()).Optional()},
                                  }})
      .Optional();
}

Resource resourceComputeNetworkPolicy() {
  Resource r;
  r.schema = {
      {"name", Schema::String().Required()},
      {"slug", Schema::String().Required().ForceNew()},
      {"description", Schema::String().Optional()},
      {"version", Schema::String().Computed()},
      {"labels", Schema::Map(Schema::String()).Optional()},
      {"annotations", Schema::Map(Schema::String()).Optional()},
      {"instance_selector", Selectors()},
      {"network_selector", Selectors()},
      {"policy_types", Schema::List(EnumerationText()).Required()},
      {"priority", Schema::Int32().Required()},
      {"ingress", Rules("from")},
      {"egress", Rules("to")},
  };
  // The platform bumps the version on every update.
  r.changed_by_update = {"version"};
  return withComputeNetworkPolicySteps(std::move(r));
}

}  // namespace provider
