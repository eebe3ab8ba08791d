// Containers and virtual machines of a returned workload or instance, with their ports, environment, probes,
// security contexts, resource requests and volume mounts.
#include <string_view>

#include "provider/common/block_record.h"
#include "provider/common/flatten_values.h"
#include "provider/common/ordered_placement.h"
#include "provider/common/structure_core.h"
#include "provider/workload/structure_compute_workload_flatten.h"
#include "sdk/openapi/base64.h"

namespace provider {
namespace {

using namespace flatten;
using sdk::schema::ResourceData;
using namespace workload_models;

// An item of the current list: the resource data and the item's element path ("container.1"). Absent for the
// plain form.
struct Found {
  const ResourceData& data;
  std::string element;

  // Whether the item holds a block in the list at `member` ("security_context").
  bool Holds(std::string_view member) const { return record::Count(data, record::At(element, member)) > 0; }
};

// Whose item is flattened: the workload's own (found in the current list or not), or an instance's.
enum class Owner { Workload, Instance };

cty::Value Port(const std::string& name, const V1InstancePort& port, Owner owner) {
  cty::ValueMap block{
      {"name", Text(name)},
      {"port", Int(port.Port)},
      {"protocol", Text(port.Protocol)},
  };
  if (owner == Owner::Workload)
    block.emplace("enable_implicit_network_policy", Flag(port.EnableImplicitNetworkPolicy));
  return Block(std::move(block));
}

// Ports of an item: placed by name under the item's "port" list in the ordered form, in the map's order in
// the plain form. The workload's own ports have four members, also when the current list lacks their item
// (after an import), so that the flag the platform holds is in state; an instance's have three, no
// enable_implicit_network_policy.
cty::Value Ports(const std::optional<V1InstancePortMapEntry>& ports, const Found* item, Owner owner) {
  const ResourceData* data = item != nullptr ? &item->data : nullptr;
  std::string path = item != nullptr ? record::At(item->element, "port") : std::string("port");
  return placeMap(data, path, keyMember("name"), ports,
                  [&](const std::string& name, const V1InstancePort& port, const ElementPath&) {
                    return Port(name, port, owner);
                  });
}

cty::Value ValueFrom(const std::optional<V1EnvironmentVariableSource>& source) {
  if (!source) return None();
  const auto& ref = source->InstanceFieldRef;
  return One({{"instance_field_ref", ref ? One({{"field_path", OptionalText(ref->FieldPath)},
                                                {"optional", OptionalFlag(ref->Optional)}})
                                         : None()}});
}

// Environment variables: placed by key under the container's "env" list in the ordered form, in the map's
// order in the plain form; both give the same block.
cty::Value EnvVars(const std::optional<V1EnvironmentVariableMapEntry>& env, const Found* item) {
  const ResourceData* data = item != nullptr ? &item->data : nullptr;
  std::string path = item != nullptr ? record::At(item->element, "env") : std::string("env");
  return placeMap(data, path, keyMember("key"), env,
                  [](const std::string& key, const V1EnvironmentVariable& variable, const ElementPath&) {
                    return Block({
                        {"key", Text(key)},
                        {"value", OptionalText(variable.Value)},
                        {"secret_value", OptionalText(variable.SecretValue)},
                        {"value_from", ValueFrom(variable.ValueFrom)},
                    });
                  });
}

cty::Value Probe(const std::optional<V1Probe>& probe) {
  if (!probe) return None();
  cty::Value http = None();
  if (const auto& get = probe->HTTPGet) {
    http = One({
        {"port", Int(get->Port)},
        {"path", Text(get->Path)},
        {"scheme", Text(get->Scheme)},
        {"http_headers", OptionalCollection(flattenStringMap(get->HTTPHeaders))},
    });
  }
  return One({
      {"period_seconds", Int(probe->PeriodSeconds)},
      {"timeout_seconds", Int(probe->TimeoutSeconds)},
      {"success_threshold", Int(probe->SuccessThreshold)},
      {"failure_threshold", Int(probe->FailureThreshold)},
      {"initial_delay_seconds", Int(probe->InitialDelaySeconds)},
      {"http_get", std::move(http)},
      {"tcp_socket", probe->TCPSocket ? One({{"port", Int(probe->TCPSocket->Port)}}) : None()},
  });
}

bool Empty(const oa::List<std::string>& list) { return !list || list->empty(); }

// The capabilities a removed block sends: neither added nor dropped ones.
bool Zeroed(const std::optional<V1ContainerCapabilities>& c) {
  return !c || (Empty(c->Add) && Empty(c->Drop));
}

// The context a removed block sends: every flag false, no identities, no capabilities.
bool Zeroed(const V1ContainerSecurityContext& c) {
  return !c.AllowPrivilegeEscalation && !c.ReadOnlyRootFilesystem && !c.RunAsNonRoot &&
         c.RunAsGroup.empty() && c.RunAsUser.empty() && Zeroed(c.Capabilities);
}

// A zeroed record on a found item whose current list holds no such block is the one the block's removal sent:
// it reads as none, so that the next plan stays empty. So do the capabilities of a context that stays.
cty::Value SecurityContext(const std::optional<V1ContainerSecurityContext>& context, const Found* item) {
  if (!context) return None();
  auto removed = [&](bool zeroed, std::string_view block) {
    return item != nullptr && zeroed && !item->Holds(block);
  };
  if (removed(Zeroed(*context), "security_context")) return None();
  const auto& caps = context->Capabilities;
  cty::Value capabilities = None();
  if (caps && !removed(Zeroed(caps), "security_context.0.capabilities")) {
    capabilities = One({{"add", OptionalCollection(flattenStringArray(caps->Add))},
                        {"drop", OptionalCollection(flattenStringArray(caps->Drop))}});
  }
  return One({
      {"allow_privilege_escalation", Flag(context->AllowPrivilegeEscalation)},
      {"read_only_root_filesystem", Flag(context->ReadOnlyRootFilesystem)},
      {"run_as_group", Text(context->RunAsGroup)},
      {"run_as_user", Text(context->RunAsUser)},
      {"run_as_non_root", Flag(context->RunAsNonRoot)},
      {"capabilities", std::move(capabilities)},
  });
}

// Every request the platform returns is read back (a GPU request as well as cpu and memory), and only those:
// a request the configuration never gave must not appear as an empty text.
cty::Value ResourceRequirements(const std::optional<V1ResourceRequirements>& resources) {
  return One({{"requests", flattenStringMap(resources ? resources->Requests : std::nullopt)}});
}

cty::Value VolumeMounts(const oa::List<V1InstanceVolumeMount>& mounts) {
  std::vector<cty::Value> blocks;
  for (const auto& mount : mounts.value_or(std::vector<std::optional<V1InstanceVolumeMount>>{})) {
    if (mount) blocks.push_back(Block({{"slug", Text(mount->Slug)}, {"mount_path", Text(mount->MountPath)}}));
  }
  return Blocks(std::move(blocks));
}

// User data travels as standard base64; text that does not decode is kept as returned rather than lost.
std::string DecodedUserData(const std::string& encoded) {
  auto bytes = oa::DecodeBase64(encoded);
  if (!bytes) return encoded;
  return std::string(bytes->begin(), bytes->end());
}

cty::Value Container(const std::string& name, const V1ContainerSpec& spec, const Found* item, Owner owner) {
  return Block({
      {"name", Text(name)},
      {"image", Text(spec.Image)},
      {"command", OptionalCollection(flattenStringArray(spec.Command))},
      {"args", OptionalCollection(flattenStringArray(spec.Args))},
      {"port", Ports(spec.Ports, item, owner)},
      {"env", EnvVars(spec.Env, item)},
      {"readiness_probe", Probe(spec.ReadinessProbe)},
      {"liveness_probe", Probe(spec.LivenessProbe)},
      {"resources", ResourceRequirements(spec.Resources)},
      {"volume_mount", VolumeMounts(spec.VolumeMounts)},
      {"security_context", SecurityContext(spec.SecurityContext, item)},
  });
}

cty::Value VirtualMachine(const std::string& name, const V1VirtualMachineSpec& spec, const Found* item,
                          Owner owner) {
  return Block({
      {"name", Text(name)},
      {"image", Text(spec.Image)},
      {"port", Ports(spec.Ports, item, owner)},
      {"readiness_probe", Probe(spec.ReadinessProbe)},
      {"liveness_probe", Probe(spec.LivenessProbe)},
      {"resources", ResourceRequirements(spec.Resources)},
      {"volume_mount", VolumeMounts(spec.VolumeMounts)},
      {"user_data", OptionalText(DecodedUserData(spec.UserData))},
  });
}

// Places the items of a map by name; a found item takes the ordered form, any other the plain one.
template <class Map, class Item>
cty::Value PlaceItems(const std::string& path, const ResourceData& data, const std::optional<Map>& items,
                      cty::Value (*flattenItem)(const std::string&, const Item&, const Found*, Owner)) {
  return placeMap(&data, path, keyMember("name"), items,
                  [&](const std::string& name, const Item& item, const ElementPath& element) {
                    if (!element) return flattenItem(name, item, nullptr, Owner::Workload);
                    Found at{data, *element};
                    return flattenItem(name, item, &at, Owner::Workload);
                  });
}

}  // namespace

cty::Value flattenComputeWorkloadContainers(const std::string& path, const ResourceData& data,
                                            const std::optional<V1ContainerSpecMapEntry>& containers) {
  return PlaceItems(path, data, containers, &Container);
}

cty::Value flattenComputeWorkloadVirtualMachines(
    const std::string& path, const ResourceData& data,
    const std::optional<V1VirtualMachineSpecMapEntry>& machines) {
  return PlaceItems(path, data, machines, &VirtualMachine);
}

cty::Value flattenComputeWorkloadContainer(const std::string& name, const V1ContainerSpec& spec) {
  return Container(name, spec, nullptr, Owner::Instance);
}

cty::Value flattenComputeWorkloadVirtualMachine(const std::string& name, const V1VirtualMachineSpec& spec) {
  return VirtualMachine(name, spec, nullptr, Owner::Instance);
}

}  // namespace provider
