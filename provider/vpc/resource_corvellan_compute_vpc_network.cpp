#include "provider/vpc/resource_corvellan_compute_vpc_network.h"

#include "api/ipam/ipam_client/brenvoss_networking.h"
#include "provider/common/letter_case.h"
#include "provider/common/resource_steps.h"
#include "provider/vpc/structure_compute_network.h"

namespace provider {
namespace {

using namespace ipam_client::virtual_private_cloud;
using sdk::schema::Diagnostics;
using sdk::schema::ResourceData;
using sdk::schema::Schema;

// The parameters of an operation on this network: the step's context, the stack and the network's ID.
template <class Params>
Params ForNetwork(const sdk::Context& ctx, const Config& config, const ResourceData& data) {
  Params params;
  params.Context = ctx;
  params.StackID = config.StackID;
  params.NetworkID = data.Id();
  return params;
}

Diagnostics Read(const sdk::Context& ctx, ResourceData& data, const Config& config,
                 ReadFor purpose = ReadFor::Refresh) {
  auto got = config.brenvossNetworking->VirtualPrivateCloud->GetNetwork(
      ForNetwork<GetNetworkParams>(ctx, config, data));
  if (!got)
    return GoneOrFailed<GetNetworkDefault>(got.error(), data, "failed to read network", "network", purpose);
  const auto& network = got->Payload.Network;
  if (!network) return StepError("failed to read network: the answer holds no network");
  if (network->ID.empty()) return AnswerWithoutID("failed to read network", "network");
  // The ID the platform answers with: an import may name the network by its slug, and the subnets and routes
  // that refer to the network's `id` need its ID.
  data.SetId(network->ID);
  if (auto stored = flattenComputeNetwork(data, *network); !stored)
    return StepError(stored.error().message());
  return {};
}

}  // namespace

sdk::schema::Resource resourceComputeVPCNetwork() {
  sdk::schema::Resource r;
  r.schema = {
      {"name", Schema::String().Required()},
      {"slug", Schema::String().Required().ForceNew()},
      // The update carries only the name and the metadata, so the root subnet, the IPv6 subnet and the IP
      // families change only with a new network. The platform assigns the IP families and, to a network with
      // the IPv6 family, an IPv6 subnet where the configuration gives none; those are kept.
      {"root_subnet", Schema::String().Required().ForceNew()},
      {"virtual_network_identifier", Schema::Int32().Computed()},
      {"version", Schema::String().Computed()},
      {"labels", Schema::Map(Schema::String()).Optional()},
      {"annotations", Schema::Map(Schema::String()).Optional()},
      {"ip_families", Schema::List(EnumerationText()).Optional().Computed().MaxItems(2).ForceNew()},
      {"ipv6_subnet", Schema::String().Optional().Computed().ForceNew()},
  };
  r.create = resourceComputeVPCNetworkCreate;
  r.read = resourceComputeVPCNetworkRead;
  r.update = resourceComputeVPCNetworkUpdate;
  r.del = resourceComputeVPCNetworkDelete;
  r.importer = sdk::schema::Importer{importByResourceID};
  // Every update bumps the platform's version.
  r.changed_by_update = {"version"};
  return r;
}

Diagnostics resourceComputeVPCNetworkCreate(const sdk::Context& ctx, ResourceData& data,
                                            const sdk::schema::Meta& meta) {
  return WithNetworkingConfig(meta, [&](const Config& config) {
    NetworkNetwork network = convertComputeNetwork(data);
    ipam_models::oa::List<ipam_models::V1IPFamily> families;
    for (const std::string& family : network.IPFamilies.value_or(std::vector<std::string>{})) {
      if (!families) families.emplace();
      families->emplace_back(ipam_models::V1IPFamily(family));
    }
    CreateNetworkParams params;
    params.Context = ctx;
    params.StackID = config.StackID;
    params.Body = ipam_models::NetworkCreateNetworkRequest{
        .IPFamilies = std::move(families),
        .IPV6Subnet = network.IPV6Subnet,
        .Metadata = network.Metadata,
        .Name = network.Name,
        .RootSubnet = network.RootSubnet,
        .Slug = network.Slug,
    };
    auto created = config.brenvossNetworking->VirtualPrivateCloud->CreateNetwork(std::move(params));
    if (!created) return CallError("failed to create network", created.error());
    const auto& answered = created->Payload.Network;
    if (!answered) return StepError("failed to create network: the answer holds no network");
    if (answered->ID.empty()) return AnswerWithoutID("failed to create network", "network");
    data.SetId(answered->ID);
    return Read(ctx, data, config, ReadFor::Create);
  });
}

Diagnostics resourceComputeVPCNetworkRead(const sdk::Context& ctx, ResourceData& data,
                                          const sdk::schema::Meta& meta) {
  return WithNetworkingConfig(meta, [&](const Config& config) { return Read(ctx, data, config); });
}

Diagnostics resourceComputeVPCNetworkUpdate(const sdk::Context& ctx, ResourceData& data,
                                            const sdk::schema::Meta& meta) {
  return WithNetworkingConfig(meta, [&](const Config& config) {
    NetworkNetwork network = convertComputeNetwork(data);
    auto params = ForNetwork<UpdateNetworkParams>(ctx, config, data);
    params.Body = ipam_models::NetworkUpdateNetworkRequest{
        .Metadata =
            ipam_models::NetworkUpdateNetworkMetadata{
                .Annotations = network.Metadata->Annotations,
                .Labels = network.Metadata->Labels,
                .Version = network.Metadata->Version,
            },
        .Name = network.Name,
    };
    auto updated = config.brenvossNetworking->VirtualPrivateCloud->UpdateNetwork(std::move(params));
    if (!updated) return CallError("failed to update network", updated.error());
    return Read(ctx, data, config, ReadFor::Update);
  });
}

Diagnostics resourceComputeVPCNetworkDelete(const sdk::Context& ctx, ResourceData& data,
                                            const sdk::schema::Meta& meta) {
  return WithNetworkingConfig(meta, [&](const Config& config) {
    auto deleted = config.brenvossNetworking->VirtualPrivateCloud->DeleteNetwork(
        ForNetwork<DeleteNetworkParams>(ctx, config, data));
    if (!deleted) return CallError("failed to delete network", deleted.error());
    data.SetId("");
    return Diagnostics{};
  });
}

}  // namespace provider
