// The workload level: name, metadata, network interfaces with their IP assignments, pull credentials, volume
// claims, targets and the runtime settings. Containers and virtual machines are converted in
// structure_compute_workload_container.cpp.
#include "provider/workload/structure_compute_workload.h"

#include <fmt/format.h>

#include <optional>

#include "provider/common/block_record.h"
#include "provider/common/structure_allocation_choice.h"
#include "provider/common/structure_core.h"
#include "provider/workload/resource_corvellan_compute_workload.h"

namespace provider {

namespace cty = sdk::cty;
using sdk::schema::ResourceData;
using namespace workload_models;  // NOLINT: the records are this file's vocabulary
using record::At;
using record::NeverConfigured;

namespace {

// The list form of the API records: each entry is itself optional. The converters below push only
// filled entries, so an absent entry never comes from here.
template <class T>
using Items = std::vector<std::optional<T>>;

// Converts one block of an interface's `assignments`. Slug is filled in every case, while the mode
// and the claim template are set only when the block holds them, so that an absent setting is left
// out instead of being sent as an empty one.
V1Assignment convertComputeWorkloadNetworkAssignment(const cty::Value& assignment) {
  V1Assignment out{.Slug = record::Text(assignment, "slug")};
  if (const cty::Value* mode = record::Held(assignment, "mode", cty::Kind::String)) {
    out.Mode = V1AssignmentMode(mode->AsString());
  }
  // Only the first template block counts. Its family and reclaim policy go through the shared
  // allocation converters, which are told the workload API's own enum types as template arguments.
  if (const cty::Value* claim = record::First(assignment, "allocation_claim_template")) {
    out.AllocationClaimTemplate = V1AllocationClaim{
        .Spec = V1AllocationClaimSpec{
            .Allocation = convertComputeNetworkAllocationClaimSpecAllocation<
                AllocationClaimSpecAllocationClaimSpecAllocation>(record::First(*claim, "allocation")),
            .IPFamily =
                convertComputeNetworkAllocationIPFamily<V1IPFamily>(record::Member(*claim, "ip_family")),
            .PrefixLength = record::Int32(*claim, "prefix_length"),
            .ReclaimPolicy = convertComputeNetworkAllocationReclaimPolicy<V1ReclaimPolicy>(
                record::Member(*claim, "reclaim_policy")),
        }};
  }
  return out;
}

// An interface whose block does not say otherwise gets one-to-one NAT only when it is the first one.
Items<V1NetworkInterface> convertComputeWorkloadNetworkInterfaces(const cty::Value& interfaces) {
  Items<V1NetworkInterface> out;
  const auto& blocks = interfaces.Elements();
  // The loop runs by index because an interface's position decides its NAT default; reordering the
  // blocks can therefore change what is sent for a block that leaves the setting out.
  for (size_t i = 0; i < blocks.size(); ++i) {
    const cty::Value& block = blocks[i];
    V1NetworkInterface nic{
        .IPV6Subnet = record::Text(block, "ipv6_subnet"),
        .Network = record::Text(block, "network"),
        .Subnet = record::Text(block, "subnet"),
    };
    const cty::Value* nat = record::Held(block, "enable_one_to_one_nat", cty::Kind::Bool);
    // An explicit setting wins, even `false` on the first interface. With two blocks that both
    // leave it out, the first (i = 0) gets true and the second (i = 1) gets false.
    nic.EnableOneToOneNat = nat != nullptr ? nat->AsBool() : i == 0;
    // IPFamilies, like Assignments below, is assigned only when the block holds a list. Otherwise
    // the member stays absent, which is distinct from an empty list.
    if (const cty::Value* families = record::Held(block, "ip_families", cty::Kind::List)) {
      Items<V1IPFamily> list;
      for (const cty::Value& family : families->Elements())
        list.push_back(convertComputeNetworkAllocationIPFamily<V1IPFamily>(family));
      nic.IPFamilies = std::move(list);
    }
    if (const cty::Value* assignments = record::Held(block, "assignments", cty::Kind::List)) {
      Items<V1Assignment> list;
      for (const cty::Value& a : assignments->Elements())
        list.push_back(convertComputeWorkloadNetworkAssignment(a));
      nic.Assignments = std::move(list);
    }
    out.push_back(std::move(nic));
  }
  return out;
}

// Makes one credential per block under `key`. The blocks are walked by path, not by value, since
// the registry sits one list deeper: a block at `image_pull_credentials.0` is read from
// `image_pull_credentials.0.docker_registry.0`.
V1WrappedImagePullCredentials convertComputeWorkloadImagePullCredentials(const std::string& key,
                                                                         const ResourceData& data) {
  V1WrappedImagePullCredentials out;
  for (const std::string& path : record::BlockPaths(data, key)) {
    const cty::Value registry = data.Get(At(path, "docker_registry.0"));
    out.push_back(V1ImagePullCredential{.DockerRegistry = V1DockerRegistryCredentials{
                                            .Email = record::Text(registry, "email"),
                                            .Password = record::Text(registry, "password"),
                                            .Server = record::Text(registry, "server"),
                                            .Username = record::Text(registry, "username"),
                                        }});
  }
  return out;
}

Items<V1VolumeClaim> convertComputeWorkloadVolumeClaims(const std::string& key, const ResourceData& data) {
  Items<V1VolumeClaim> out;
  // Each claim is needed both as a value, for its plain members, and as a path, because the
  // resource converter shared with the containers reads its block from `data` by path.
  for (const std::string& path : record::BlockPaths(data, key)) {
    const cty::Value claim = data.Get(path);
    out.push_back(V1VolumeClaim{
        .Name = record::Text(claim, "name"),
        .Slug = record::Text(claim, "slug"),
        .Spec = V1VolumeClaimSpec{.Resources =
                                      convertComputeWorkloadResourceRequirements(At(path, "resources"), data),
                                  .StorageClass = record::Text(claim, "storage_class")},
    });
  }
  return out;
}

// Takes the first `scale_settings` block, or null when there is none. Null gives an absent member;
// a block without metrics still gives settings, with an empty metric list.
std::optional<V1ScaleSettings> convertComputeWorkloadTargetScaleSettings(const cty::Value* settings) {
  if (settings == nullptr) return std::nullopt;
  Items<V1MetricSpec> metrics;
  for (const cty::Value& m : record::List(*settings, "metrics")) {
    metrics.push_back(V1MetricSpec{
        .AverageUtilization = record::Int32(m, "average_utilization"),
        .AverageValue = record::Text(m, "average_value"),
        .Metric = record::Text(m, "metric"),
    });
  }
  return V1ScaleSettings{.Metrics = std::move(metrics)};
}

// Turns the list of target blocks into a map keyed by target name, so the order of the blocks is
// not carried over.
V1TargetMapEntry convertComputeWorkloadTargets(const cty::Value& targets) {
  V1TargetMapEntry out;
  for (const cty::Value& t : targets.Elements()) {
    // A repeated name replaces the earlier entry: two blocks named `edge` with `min_replicas` 1
    // and then 2 leave a single target with 2.
    out.insert_or_assign(
        record::Text(t, "name"),
        V1Target{.Spec = V1TargetSpec{
                     .DeploymentScope = record::Text(t, "deployment_scope"),
                     .Deployments = V1DeploymentSpec{
                         .MaxReplicas = record::Int32(t, "max_replicas"),
                         .MinReplicas = record::Int32(t, "min_replicas"),
                         .ScaleSettings =
                             convertComputeWorkloadTargetScaleSettings(record::First(t, "scale_settings")),
                         .Selectors = convertComputeMatchExpression(record::Member(t, "selector")),
                     }}});
  }
  return out;
}

// Reads the alias blocks at `path`. With no blocks there the result is an empty list, not an
// absent one; the caller decides whether the member is set at all.
Items<V1HostAlias> convertComputeWorkloadHostAliases(const std::string& path, const ResourceData& data) {
  Items<V1HostAlias> out;
  const cty::Value blocks = data.Get(path);
  for (const cty::Value& alias : blocks.Elements()) {
    out.push_back(V1HostAlias{.Hostnames = convertToStringArray(record::Member(alias, "hostnames")),
                              .IP = record::Text(alias, "address")});
  }
  return out;
}

// The entries of a text map as name and value records, in the map's order.
template <class Entry>
Items<Entry> NamedValues(const cty::Value& map) {
  // Entry may be any record with Name and Value members; DNS options and sysctls both use this.
  // Each map value must be text, since it is read with AsString.
  Items<Entry> out;
  for (const auto& [name, value] : map.Entries())
    out.push_back(Entry{.Name = name, .Value = value.AsString()});
  return out;
}

// Without a resolver block the three lists stay absent.
V1DNSConfig convertComputeWorkloadDNSConfig(const std::string& path, const ResourceData& data) {
  V1DNSConfig out;
  // This named value has to outlive `resolver`, which refers to an element inside it.
  const cty::Value resolvers = data.Get(path);
  if (resolvers.Elements().empty()) return out;
  const cty::Value& resolver = resolvers.Elements().front();
  out.Nameservers = convertToStringArray(record::Member(resolver, "nameservers"));
  out.Searches = convertToStringArray(record::Member(resolver, "search"));
  // Options are set only when the resolver holds a map of them, whereas the nameservers and search
  // domains above are assigned for every resolver block.
  if (const cty::Value* options = record::Held(resolver, "options", cty::Kind::Map)) {
    out.Options = NamedValues<V1DNSConfigOption>(*options);
  }
  return out;
}

// The DNS members of either runtime record, from the `dns` list at `path`; left unset when that list has no
// block and did not change.
template <class Runtime>
void convertComputeWorkloadRuntimeDNS(const std::string& path, const ResourceData& data, Runtime& runtime) {
  // This return is what keeps both members absent. When the last `dns` block has just been removed
  // the code goes on, finds no blocks under `0.`, and sets an empty alias list and a DNS
  // configuration without entries, so that the write clears the former ones.
  if (NeverConfigured(path, data)) return;
  runtime.HostAliases = convertComputeWorkloadHostAliases(At(path, "0.host_aliases"), data);
  runtime.DNSConfig = convertComputeWorkloadDNSConfig(At(path, "0.resolver_config"), data);
}

// Sysctls is assigned in every case, as an empty list when there are no entries; supplemental
// groups stay absent unless the block holds a list of them.
V1WorkloadInstanceSecurityContext RuntimeSecurityContext(const cty::Value& context) {
  V1WorkloadInstanceSecurityContext out{
      .RunAsGroup = record::Text(context, "run_as_group"),
      .RunAsNonRoot = record::Flag(context, "run_as_non_root"),
      .RunAsUser = record::Text(context, "run_as_user"),
      .Sysctls = NamedValues<V1Sysctl>(record::Member(context, "sysctl")),
  };
  if (const cty::Value* groups = record::Held(context, "supplemental_groups", cty::Kind::List)) {
    out.SupplementalGroups = convertToStringArray(*groups);
  }
  return out;
}

std::optional<V1WorkloadInstanceContainerRuntimeSettings> convertComputeWorkloadRuntimeContainer(
    const std::string& key, const ResourceData& data) {
  // As for the other optional blocks, absent means that no block exists and none was just removed.
  // After a removal the function still returns a record, built from a block that is no longer
  // there.
  if (NeverConfigured(key, data)) return std::nullopt;
  const std::string block = At(key, "0");
  V1WorkloadInstanceContainerRuntimeSettings out;
  // The second half of GetOk, whether the setting counts as set, is used as the value itself. This
  // relies on a false boolean being reported as not set, so that leaving it out and writing
  // `false` give the same result.
  out.ShareProcessNamespace = data.GetOk(At(block, "share_process_namespace")).second;
  // The record takes the seconds as text, so 30 becomes "30". A number that has no 64-bit integer
  // form becomes "0".
  if (auto [grace, set] = data.GetOk(At(block, "termination_grace_period_seconds")); set) {
    out.TerminationGracePeriodSeconds = fmt::format("{}", grace.AsNumber().ToInt64().value_or(0));
  }
  const std::string security = At(block, "security_context");
  if (!NeverConfigured(security, data)) {
    out.SecurityContext = RuntimeSecurityContext(data.Get(At(security, "0")));
  }
  convertComputeWorkloadRuntimeDNS(At(block, "dns"), data, out);
  return out;
}

// The virtual-machine counterpart of the container settings: DNS is all it carries, filled by the
// same template so that both kinds treat a removed `dns` block alike.
std::optional<V1WorkloadInstanceVMRuntimeSettings> convertComputeWorkloadRuntimeVM(const std::string& key,
                                                                                   const ResourceData& data) {
  if (NeverConfigured(key, data)) return std::nullopt;
  V1WorkloadInstanceVMRuntimeSettings out;
  convertComputeWorkloadRuntimeDNS(At(key, "0.dns"), data, out);
  return out;
}

// Every runtime block there is, changed or not: the write carries the workload's whole definition.
V1WorkloadInstanceRuntimeSettings convertComputeWorkloadRuntime(const std::string& container_key,
                                                                const std::string& vm_key,
                                                                const ResourceData& data) {
  // The runtime record itself is present in every write; only its two members can be absent, each
  // decided by its own key.
  return V1WorkloadInstanceRuntimeSettings{
      .Containers = convertComputeWorkloadRuntimeContainer(container_key, data),
      .VirtualMachines = convertComputeWorkloadRuntimeVM(vm_key, data),
  };
}

// The configured annotations, with the platform's own ones kept from the prior state: the configuration never
// holds them, and a whole new definition would otherwise drop them.
V1StringMapEntry Annotations(const ResourceData& data) {
  V1StringMapEntry out = convertToStringMap(data.Get("annotations"));
  // The first half of the change is the prior state. On a create it holds no platform annotations,
  // so the loop adds nothing.
  const cty::Value prior = data.GetChange("annotations").first;
  for (const auto& key : ignoredWorkloadAnnotations()) {
    const cty::Value* kept = prior.Attr(key);
    // try_emplace leaves a configured key alone: if the prior state has the anycast annotation as
    // "a" and the configuration sets "b", "b" is sent; if the configuration omits it, "a" is. Null
    // and unknown prior values are skipped, as they have no text to keep.
    if (kept != nullptr && !kept->IsNull() && kept->IsKnown()) out.try_emplace(key, kept->AsString());
  }
  return out;
}

// A member of the definition made from the list of blocks `key`: present while the configuration holds
// blocks there or has just removed the last of them (then empty, so that a platform merging a patch member
// by member removes what it held); absent where there never were any.
template <class T>
std::optional<T> DefinitionMember(const std::string& key, const ResourceData& data, T value) {
  // `value` is converted before this check runs, so a converter does its work, log lines included,
  // even when its result is dropped here. Removing the only container returns an empty list; a
  // workload that never had one returns no list.
  if (NeverConfigured(key, data)) return std::nullopt;
  return value;
}

}  // namespace

// Builds the whole definition from `data` without changing it. Create and both forms of update
// send this same result, so a member missed here is missing from every write, and a replacement
// would drop it on the platform.
V1Workload convertComputeWorkload(const ResourceData& data) {
  // For a replacement, the update step overwrites this Version with the one recorded in the prior
  // state; a create or a patch sends it as read here.
  V1Metadata metadata{.Annotations = Annotations(data),
                      .Labels = convertToStringMap(data.Get("labels")),
                      .Version = data.Get("version").AsString()};
  V1Workload w{.Name = data.Get("name").AsString(), .Slug = data.Get("slug").AsString()};
  // The order of these steps shows in the log lines that the container converters write.
  V1WorkloadSpec spec;
  spec.Containers = DefinitionMember("container", data, convertComputeWorkloadContainers("container", data));
  spec.VirtualMachines = DefinitionMember("virtual_machine", data,
                                          convertComputeWorkloadVirtualMachines("virtual_machine", data));
  // Interfaces, volume claims and targets do not pass through DefinitionMember: they are sent in
  // every write, empty when there are no such blocks.
  spec.NetworkInterfaces = convertComputeWorkloadNetworkInterfaces(data.Get("network_interface"));
  spec.ImagePullCredentials =
      DefinitionMember("image_pull_credentials", data,
                       convertComputeWorkloadImagePullCredentials("image_pull_credentials", data));
  spec.VolumeClaimTemplates = convertComputeWorkloadVolumeClaims("volume_claim", data);
  spec.Runtime = convertComputeWorkloadRuntime("container_runtime_environment",
                                               "virtual_machine_runtime_environment", data);
  // Init containers share the converter of the ordinary containers and differ only in the key.
  // They are converted last, so their log lines follow those of the containers and virtual
  // machines.
  spec.InitContainers =
      DefinitionMember("init_container", data, convertComputeWorkloadContainers("init_container", data));
  w.Metadata = std::move(metadata);
  w.Spec = std::move(spec);
  // Targets belong to the workload itself, beside the spec and not inside it.
  w.Targets = convertComputeWorkloadTargets(data.Get("target"));
  return w;
}

}  // namespace provider
