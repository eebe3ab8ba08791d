/*
 * Joins the subnet's schema to the shared steps for objects under a network. `SubnetCalls`
 * supplies the record type, conversions and client calls, `NetworkChildKind` turns it into a kind,
 * and `WithSteps` binds that kind to the finished schema. Nothing here keeps state between calls.
 */
#include "provider/vpc/resource_corvellan_compute_vpc_network_subnet.h"

#include "api/ipam/ipam_client/brenvoss_networking.h"
#include "provider/validation.h"
#include "provider/vpc/network_child_kind.h"
#include "provider/vpc/structure_compute_network_subnet.h"

namespace provider {
namespace {

using namespace ipam_client::virtual_private_cloud;
using sdk::schema::Diagnostics;
using sdk::schema::ResourceData;
using sdk::schema::Schema;

struct SubnetCalls {
  static constexpr std::string_view kWhat = "subnet";
  static constexpr std::string_view kCreated = "network subnet";
  using Record = ipam_models::NetworkNetworkSubnet;
  using CreateParams = CreateNetworkSubnetParams;
  using GetParams = GetNetworkSubnetParams;
  using UpdateParams = UpdateNetworkSubnetParams;
  using DeleteParams = DeleteNetworkSubnetParams;
  using GetDefault = GetNetworkSubnetDefault;

  static Record convert(const ResourceData& data) { return convertComputeNetworkSubnet(data); }
  // Accepts every record. The member is still needed because the shared steps call `check` on an
  // answer before they store it.
  static sdk::Status check(const Record&) { return {}; }
  static sdk::Status flatten(ResourceData& data, const Record& subnet) {
    return flattenComputeNetworkSubnet(data, subnet);
  }
  // "net-1/sub-2" gives "net-1" and "sub-2"; "sub-2" alone or "net-1/" fails.
  static auto parse(std::string_view id) { return parseNetworkSubnetID(id); }
  // `auto&` binds to const and mutable envelopes alike, so the same accessor fills a request body
  // and reads an answer's payload.
  static auto& record(auto& envelope) { return envelope.Subnet; }
  static void setID(auto& params, const std::string& id) { params.SubnetID = id; }
  static auto create(ClientService& c, CreateParams p) { return c.CreateNetworkSubnet(std::move(p)); }
  static auto get(ClientService& c, GetParams p) { return c.GetNetworkSubnet(std::move(p)); }
  static auto update(ClientService& c, UpdateParams p) { return c.UpdateNetworkSubnet(std::move(p)); }
  static auto remove(ClientService& c, DeleteParams p) { return c.DeleteNetworkSubnet(std::move(p)); }
};

using Subnet = NetworkChildKind<SubnetCalls>;

}  // namespace

sdk::schema::Resource resourceComputeVPCNetworkSubnet() {
  sdk::schema::Resource r;
  // `name`, `prefix`, `labels` and `annotations` change in place; a new `slug` or `network_id`
  // replaces the subnet. An empty `network_id` is refused, since the read takes an empty one to
  // mean that it has yet to be filled.
  r.schema = {
      {"name", Schema::String().Required()},
      {"slug", Schema::String().Optional().Computed().ForceNew()},
      {"network_id", Schema::String().Required().ForceNew().Validate(validateNotEmpty)},
      {"prefix", Schema::String().Required()},
      {"version", Schema::String().Computed()},
      {"labels", Schema::Map(Schema::String()).Optional()},
      {"annotations", Schema::Map(Schema::String()).Optional()},
  };
  // Every update bumps the platform's version.
  r.changed_by_update = {"version"};
  return WithSteps<Subnet>(std::move(r));
}

}  // namespace provider
