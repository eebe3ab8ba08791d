#include "provider/vpc/resource_corvellan_compute_vpc_network.h"

#include "api/ipam/ipam_client/brenvoss_networking.h"
#include "provider/common/letter_case.h"
#include "provider/common/resource_steps.h"
#include "provider/vpc/structure_compute_network.h"

namespace provider {
namespace {

using namespace ipam_client::virtual_private_cloud;
using sdk::schema::ResourceData;
using sdk::schema::Schema;

struct Network : PlainID {
  static constexpr auto kRoot = &Config::brenvossNetworking;
  static constexpr StepNames kNames{.thing = "network", .record = "network"};
  using GetDefault = GetNetworkDefault;

  static auto Create(const Call& call, const ResourceData& data) {
    NetworkNetwork network = convertComputeNetwork(data);
    ipam_models::oa::List<ipam_models::V1IPFamily> families;
    for (const std::string& family : network.IPFamilies.value_or(std::vector<std::string>{})) {
      if (!families) families.emplace();
      families->emplace_back(ipam_models::V1IPFamily(family));
    }
    auto params = call.On<CreateNetworkParams>();
    params.Body = ipam_models::NetworkCreateNetworkRequest{
        .IPFamilies = std::move(families),
        .IPV6Subnet = network.IPV6Subnet,
        .Metadata = network.Metadata,
        .Name = network.Name,
        .RootSubnet = network.RootSubnet,
        .Slug = network.Slug,
    };
    return Networks(call).CreateNetwork(std::move(params));
  }
  static sdk::Result<std::string> CreatedID(const Call&, const ResourceData&,
                                            const CreateNetworkOK& created) {
    const auto& answered = created.Payload.Network;
    if (!answered) return sdk::Fail("the answer holds no network");
    if (answered->ID.empty()) return sdk::Fail("the answer holds no network ID");
    return answered->ID;
  }

  static auto Get(const Call& call, const std::string& id) {
    return Networks(call).GetNetwork(call.On(&GetNetworkParams::NetworkID, id));
  }
  static const auto& Held(const GetNetworkOK& got) { return got.Payload.Network; }
  // The read writes the ID the platform answers with: an import may name the network by its slug, and the
  // subnets and routes that refer to the network's `id` need its ID.
  static const std::string& RecordID(const NetworkNetwork& network) { return network.ID; }
  static constexpr bool kReadWritesID = true;
  static sdk::Status Store(ResourceData& data, const NetworkNetwork& network, const std::string&) {
    return flattenComputeNetwork(data, network);
  }

  // The update carries the name and the metadata alone.
  static auto Update(const Call& call, const ResourceData& data, const std::string& id) {
    NetworkNetwork network = convertComputeNetwork(data);
    auto params = call.On(&UpdateNetworkParams::NetworkID, id);
    params.Body = ipam_models::NetworkUpdateNetworkRequest{
        .Metadata =
            ipam_models::NetworkUpdateNetworkMetadata{
                .Annotations = network.Metadata->Annotations,
                .Labels = network.Metadata->Labels,
                .Version = network.Metadata->Version,
            },
        .Name = network.Name,
    };
    return Networks(call).UpdateNetwork(std::move(params));
  }

  static auto Delete(const Call& call, const std::string& id) {
    return Networks(call).DeleteNetwork(call.On(&DeleteNetworkParams::NetworkID, id));
  }

 private:
  static ClientService& Networks(const Call& call) {
    return *call.config.brenvossNetworking->VirtualPrivateCloud;
  }
};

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
  // Every update bumps the platform's version.
  r.changed_by_update = {"version"};
  return WithSteps<Network>(std::move(r));
}

}  // namespace provider
