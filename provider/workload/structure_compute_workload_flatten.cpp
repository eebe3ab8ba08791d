// The workload level of flattening: name, slug, metadata, network interfaces with their assignments, pull
// credentials, volume claims, targets with their scaling and the container runtime environment.
#include "provider/workload/structure_compute_workload_flatten.h"

#include <fmt/format.h>

#include <charconv>
#include <functional>

#include "provider/common/block_record.h"
#include "provider/common/flatten_values.h"
#include "provider/common/ordered_placement.h"
#include "provider/common/state_rows.h"
#include "provider/common/structure_allocation_choice.h"
#include "provider/common/structure_core.h"

namespace provider {
namespace {

using namespace flatten;
using sdk::schema::ResourceData;
using namespace workload_models;

// The present items of an API list (optional list of optional items), skipping null entries: there is nothing
// to flatten there.
template <class List>
auto Present(const List& list) {
  using Item = typename List::value_type::value_type::value_type;
  std::vector<const Item*> out;
  if (list) {
    for (const auto& item : *list) {
      if (item) out.push_back(&*item);
    }
  }
  return out;
}

template <class Enum>
std::string EnumText(const std::optional<Enum>& e) {
  return e ? e->str() : std::string();
}

cty::Value Assignments(const oa::List<V1Assignment>& assignments) {
  std::vector<cty::Value> blocks;
  for (const V1Assignment* a : Present(assignments)) {
    cty::ValueMap block{{"slug", Text(a->Slug)}};
    if (a->Mode) block.emplace("mode", Text(a->Mode->str()));
    if (a->AllocationClaimTemplate && a->AllocationClaimTemplate->Spec) {
      const V1AllocationClaimSpec& spec = *a->AllocationClaimTemplate->Spec;
      block.emplace("allocation_claim_template",
                    One({
                        {"ip_family", Text(EnumText(spec.IPFamily))},
                        {"prefix_length", Int(spec.PrefixLength)},
                        {"reclaim_policy", flattenComputeNetworkAllocationReclaimPolicy(spec.ReclaimPolicy)},
                        {"allocation", flattenComputeNetworkAllocationClaimSpecAllocation(spec.Allocation)},
                    }));
    }
    blocks.push_back(Block(std::move(block)));
  }
  return Blocks(std::move(blocks));
}

cty::Value NetworkInterfaces(const oa::List<V1NetworkInterface>& interfaces) {
  std::vector<cty::Value> blocks;
  for (const V1NetworkInterface* n : Present(interfaces)) {
    blocks.push_back(Block({
        {"network", Text(n->Network)},
        {"enable_one_to_one_nat", Flag(n->EnableOneToOneNat)},
        {"ip_families", flattenIPFamilies(n->IPFamilies)},
        {"subnet", OptionalText(n->Subnet)},
        {"ipv6_subnet", OptionalText(n->IPV6Subnet)},
        {"assignments", Assignments(n->Assignments)},
    }));
  }
  return Blocks(std::move(blocks));
}

// The registry server of a current credential; an element without a registry block (an empty slot) has none
// and is not indexed.
std::optional<std::string> CurrentServer(const ResourceData& data, const std::string& element) {
  std::string registry = record::At(element, "docker_registry");
  if (data.Get(record::At(registry, "#")).AsNumber().ToInt64().value_or(0) == 0) return std::nullopt;
  return data.Get(record::At(registry, "0.server")).AsString();
}

// Placed by registry server. The platform never returns the password: a credential found in the current list
// keeps the configured one, so that the next plan stays empty.
cty::Value ImagePullCredentials(const ResourceData& data,
                                const std::optional<V1WrappedImagePullCredentials>& list) {
  OrderedList placed(&data, "image_pull_credentials", CurrentServer);
  for (const V1ImagePullCredential* credential : Present(list)) {
    const V1DockerRegistryCredentials& registry = *credential->DockerRegistry;  // checked before flattening
    placed.Place(registry.Server, [&](const ElementPath& element) {
      cty::ValueMap block{
          {"server", OptionalText(registry.Server)},
          {"username", Text(registry.Username)},
          {"email", OptionalText(registry.Email)},
      };
      if (element) {
        cty::Value password = data.Get(record::At(*element, "docker_registry.0.password"));
        if (!password.AsString().empty()) block.emplace("password", password);
      }
      return Block({{"docker_registry", One(std::move(block))}});
    });
  }
  return std::move(placed).Take();
}

cty::Value VolumeClaims(const oa::List<V1VolumeClaim>& claims) {
  std::vector<cty::Value> blocks;
  for (const V1VolumeClaim* claim : Present(claims)) {
    const V1VolumeClaimSpec& spec = *claim->Spec;  // checked before flattening
    blocks.push_back(Block({
        {"name", Text(claim->Name)},
        {"slug", OptionalText(claim->Slug)},
        {"storage_class", Text(spec.StorageClass)},
        {"resources",
         One({{"requests", flattenStringMap(spec.Resources ? spec.Resources->Requests : std::nullopt)}})},
    }));
  }
  return Blocks(std::move(blocks));
}

// Metrics placed by metric under the target's scale_settings when the target was found, else in the API's
// order.
cty::Value ScaleSettings(const std::optional<V1ScaleSettings>& settings, const ResourceData& data,
                         const ElementPath& path) {
  if (!settings) return None();
  OrderedList metrics(path ? &data : nullptr, path ? record::At(*path, "0.metrics") : std::string(),
                      keyMember("metric"));
  for (const V1MetricSpec* metric : Present(settings->Metrics)) {
    metrics.Place(metric->Metric, [&](const ElementPath&) {
      return Block({
          {"metric", Text(metric->Metric)},
          {"average_value", OptionalText(metric->AverageValue)},
          {"average_utilization", OptionalInt(metric->AverageUtilization)},
      });
    });
  }
  return One({{"metrics", std::move(metrics).Take()}});
}

cty::Value Targets(const ResourceData& data, const std::optional<V1TargetMapEntry>& targets) {
  return placeMap(&data, "target", keyMember("name"), targets,
                  [&](const std::string& name, const V1Target& target, const ElementPath& element) {
                    const V1TargetSpec& spec = *target.Spec;                  // checked before flattening
                    const V1DeploymentSpec& deployments = *spec.Deployments;  // likewise
                    ElementPath scale;
                    if (element) scale = record::At(*element, "scale_settings");
                    return Block({
                        {"name", Text(name)},
                        {"min_replicas", Int(deployments.MinReplicas)},
                        {"max_replicas", OptionalInt(deployments.MaxReplicas)},
                        {"deployment_scope", Text(spec.DeploymentScope)},
                        {"scale_settings", ScaleSettings(deployments.ScaleSettings, data, scale)},
                        {"selector", flattenComputeMatchExpressionsOrdered(deployments.Selectors)},
                    });
                  });
}

std::optional<std::int64_t> ParseSeconds(const std::string& text) {
  std::int64_t n = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return n;
}

// The DNS settings of either runtime record as the platform holds them: host aliases, and the resolver when
// the platform returns one.
template <class Runtime>
cty::Value Dns(const Runtime& runtime) {
  std::vector<cty::Value> aliases;
  for (const V1HostAlias* alias : Present(runtime.HostAliases)) {
    aliases.push_back(
        Block({{"address", Text(alias->IP)}, {"hostnames", flattenStringArray(alias->Hostnames)}}));
  }
  cty::Value resolver = None();
  if (const auto& config = runtime.DNSConfig;
      config && (config->Nameservers || config->Searches || config->Options)) {
    cty::ValueMap options;
    for (const V1DNSConfigOption* option : Present(config->Options)) {
      options[option->Name] = Text(option->Value);
    }
    cty::ValueMap block{
        {"nameservers", OptionalCollection(flattenStringArray(config->Nameservers))},
        {"search", OptionalCollection(flattenStringArray(config->Searches))},
        {"options", OptionalCollection(TextMap(std::move(options)))},
    };
    resolver = One(std::move(block));
  }
  return One({{"host_aliases", Blocks(std::move(aliases))}, {"resolver_config", std::move(resolver)}});
}

bool NoTexts(const oa::List<std::string>& texts) { return !texts || texts->empty(); }

// Either runtime record without host aliases or resolver entries.
template <class Runtime>
bool NoDns(const Runtime& runtime) {
  const auto& dns = runtime.DNSConfig;
  return Present(runtime.HostAliases).empty() &&
         (!dns || (NoTexts(dns->Nameservers) && NoTexts(dns->Searches) && Present(dns->Options).empty()));
}

// The security context a removed block sends: no identities, no groups and no sysctls.
bool Zeroed(const std::optional<V1WorkloadInstanceSecurityContext>& security) {
  return !security ||
         (security->RunAsGroup.empty() && security->RunAsUser.empty() && !security->RunAsNonRoot &&
          NoTexts(security->SupplementalGroups) && Present(security->Sysctls).empty());
}

// The settings a removed block sends: no flag, no grace period, no security context and no DNS entries.
bool Zeroed(const V1WorkloadInstanceContainerRuntimeSettings& runtime) {
  return !runtime.ShareProcessNamespace &&
         ParseSeconds(runtime.TerminationGracePeriodSeconds).value_or(0) == 0 &&
         Zeroed(runtime.SecurityContext) && NoDns(runtime);
}

// Zeroed settings while the resource data holds no block at `path` are the ones the block's removal sent.
bool Removed(const ResourceData& data, bool zeroed, std::string_view path) {
  return zeroed && record::Count(data, path) == 0;
}

// A removed block reads as none, so that the next plan stays empty: the whole block, or its security context
// while the resource data holds the block (not after an import, where it holds nothing).
cty::Value RuntimeContainer(const ResourceData& data,
                            const std::optional<V1WorkloadInstanceContainerRuntimeSettings>& runtime) {
  static constexpr std::string_view kBlock = "container_runtime_environment";
  if (!runtime || Removed(data, Zeroed(*runtime), kBlock)) return None();
  const bool held = record::Count(data, kBlock) > 0;
  cty::ValueMap block{
      {"share_process_namespace", Flag(runtime->ShareProcessNamespace)},
      {"dns", Dns(*runtime)},
  };
  if (auto seconds = ParseSeconds(runtime->TerminationGracePeriodSeconds)) {
    block.emplace("termination_grace_period_seconds", Int(*seconds));
  }
  if (const auto& security = runtime->SecurityContext;
      security && !(held && Removed(data, Zeroed(security), record::At(kBlock, "0.security_context")))) {
    cty::ValueMap s{
        {"run_as_group", Text(security->RunAsGroup)},
        {"run_as_user", Text(security->RunAsUser)},
        {"run_as_non_root", Flag(security->RunAsNonRoot)},
        {"supplemental_groups", OptionalCollection(flattenStringArray(security->SupplementalGroups))},
    };
    if (security->Sysctls) {
      cty::ValueMap sysctls;
      for (const V1Sysctl* sysctl : Present(security->Sysctls)) {
        sysctls[sysctl->Name] = Text(sysctl->Value);
      }
      s.emplace("sysctl", OptionalCollection(TextMap(std::move(sysctls))));
    }
    block.emplace("security_context", One(std::move(s)));
  }
  return One(std::move(block));
}

// The virtual-machine runtime settings are written back as the container ones are; settings without DNS
// entries while the resource data holds no block are the ones the block's removal sent, and read as none.
cty::Value RuntimeVirtualMachine(const ResourceData& data,
                                 const std::optional<V1WorkloadInstanceVMRuntimeSettings>& runtime) {
  if (!runtime || Removed(data, NoDns(*runtime), "virtual_machine_runtime_environment")) return None();
  return One({{"dns", Dns(*runtime)}});
}

std::unexpected<sdk::Error> Incomplete(const std::string& what) {
  return sdk::Fail("incomplete workload answer: " + what);
}

}  // namespace

sdk::Status checkComputeWorkloadAnswer(const V1Workload& workload) {
  if (!workload.Spec) return Incomplete("no spec");
  if (workload.Targets) {
    for (const auto& [name, target] : *workload.Targets) {
      if (!target.Spec || !target.Spec->Deployments) {
        return Incomplete(fmt::format("target \"{}\" has no deployments", name));
      }
    }
  }
  for (const V1VolumeClaim* claim : Present(workload.Spec->VolumeClaimTemplates)) {
    if (!claim->Spec) {
      return Incomplete(fmt::format("volume claim \"{}\" has no spec", claim->Name));
    }
  }
  for (const V1ImagePullCredential* credential : Present(workload.Spec->ImagePullCredentials)) {
    if (!credential->DockerRegistry) return Incomplete("an image pull credential has no registry");
  }
  return {};
}

sdk::Status flattenComputeWorkload(ResourceData& data, const V1Workload& workload) {
  if (auto checked = checkComputeWorkloadAnswer(workload); !checked) return checked;
  const V1WorkloadSpec& spec = *workload.Spec;
  static const V1Metadata kNoMetadata;
  const V1Metadata& metadata = workload.Metadata ? *workload.Metadata : kNoMetadata;

  // Each value is built just before it is written, so that it reads the current lists as they stand.
  std::vector<StateRow> rows = {
      {"name", [&] { return Text(workload.Name); }},
      {"slug", [&] { return Text(workload.Slug); }},
      {"version", [&] { return Text(metadata.Version); }},
      {"labels", [&] { return OptionalCollection(flattenStringMap(metadata.Labels)); }},
      {"annotations", [&] { return flattenStringMap(metadata.Annotations); }},
      {"network_interface", [&] { return NetworkInterfaces(spec.NetworkInterfaces); }},
      {"container", [&] { return flattenComputeWorkloadContainers("container", data, spec.Containers); }},
      {"init_container",
       [&] { return flattenComputeWorkloadContainers("init_container", data, spec.InitContainers); }},
      {"image_pull_credentials", [&] { return ImagePullCredentials(data, spec.ImagePullCredentials); }},
      {"virtual_machine",
       [&] { return flattenComputeWorkloadVirtualMachines("virtual_machine", data, spec.VirtualMachines); }},
      {"volume_claim", [&] { return VolumeClaims(spec.VolumeClaimTemplates); }},
      {"target", [&] { return Targets(data, workload.Targets); }},
  };
  // Without a runtime the two attributes keep what the resource data holds.
  if (spec.Runtime) {
    rows.emplace_back("container_runtime_environment",
                      [&] { return RuntimeContainer(data, spec.Runtime->Containers); });
    rows.emplace_back("virtual_machine_runtime_environment",
                      [&] { return RuntimeVirtualMachine(data, spec.Runtime->VirtualMachines); });
  }
  return setInOrder(data, rows);
}

}  // namespace provider
