#include "provider/workload/resource_corvellan_compute_workload_instance.h"

#include "provider/common/resource_corvellan_core.h"
#include "provider/workload/resource_corvellan_compute_workload.h"

namespace provider {

using sdk::schema::Resource;
using sdk::schema::Schema;

namespace {

// Where an instance runs.
Resource resourceComputeLocation() {
  Resource r;
  for (const char* key : {"name", "city", "city_code", "subdivision", "subdivision_code", "country",
                          "country_code", "region", "region_code", "continent", "continent_code"}) {
    r.schema.emplace(key, Schema::String().Optional());
  }
  r.schema.emplace("latitude", Schema::Float().Optional());
  r.schema.emplace("longitude", Schema::Float().Optional());
  return r;
}

// The labels and annotations of an instance.
Resource resourceComputeMetadata() {
  return {.schema = {
              {"labels", Schema::Map(Schema::String()).Optional()},
              {"annotations", Schema::Map(Schema::String()).Optional()},
          }};
}

Resource InterfaceStatus() {
  return {.schema = {
              {"network", Schema::String().Required()},
              {"ip_address", Schema::String().Required()},
              {"ip_address_aliases", Schema::List(Schema::String()).Optional()},
              {"gateway", Schema::String().Required()},
              {"ipv6_address", Schema::String().Required()},
              {"ipv6_address_aliases", Schema::List(Schema::String()).Optional()},
              {"ipv6_gateway", Schema::String().Required()},
          }};
}

// The workload's virtual-machine block, with the user data sensitive: the platform's copy of it comes with
// no mark of the value it was made from, and user data often carries secrets.
Resource VirtualMachine() {
  Resource vm = resourceComputeWorkloadVirtualMachine();
  vm.schema.at("user_data").sensitive = true;
  return vm;
}

}  // namespace

// The container and virtual-machine blocks are the workload's own, so a secret value stays sensitive here
// too. Conflicts name the workload's top-level keys, as every flat path does.
Resource resourceComputeWorkloadInstance() {
  return {
      .schema = {
          {"name", Schema::String().Required()},
          {"metadata", Schema::List(resourceComputeMetadata()).Optional().MaxItems(1)},
          {"location", Schema::List(resourceComputeLocation()).Optional().MaxItems(1)},
          {"external_ip_address", Schema::String().Optional()},
          {"ip_address", Schema::String().Optional()},
          {"external_ipv6_address", Schema::String().Optional()},
          {"ipv6_address", Schema::String().Optional()},
          {"network_interface", Schema::List(InterfaceStatus()).Optional()},
          {"virtual_machine",
           Schema::List(VirtualMachine()).Optional().MaxItems(1).ConflictsWith({"container"})},
          {"container",
           Schema::List(resourceComputeWorkloadContainer()).Optional().ConflictsWith({"virtual_machine"})},
          {"init_container",
           Schema::List(resourceComputeWorkloadContainer()).Optional().ConflictsWith({"virtual_machine"})},
          {"reason", Schema::String().Optional()},
          {"message", Schema::String().Optional()},
          {"phase", Schema::String().Optional()},
      }};
}

}  // namespace provider
