// Containers, init containers and virtual machines with their probes, ports, environment variables,
// resources, volume mounts and security contexts.

#include <cctype>
#include <optional>

#include "provider/common/block_record.h"
#include "provider/common/structure_core.h"
#include "provider/workload/structure_compute_workload.h"
#include "sdk/log/log.h"
#include "sdk/openapi/base64.h"

namespace provider {

namespace cty = sdk::cty;
using sdk::schema::ResourceData;
using namespace workload_models;  // NOLINT: the records are this file's vocabulary
using record::At;
using record::NeverConfigured;

namespace {

// The API spells protocols and schemes in capitals.
std::string UpperCase(std::string text) {
  // The cast to unsigned char is required: toupper is undefined for negative values, which a plain
  // char can hold for bytes above 127. "tcp" becomes "TCP".
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Returns nothing when the probe has no `http_get` block, which leaves the member unset.
// convertComputeWorkloadProbe has already made sure that at least one of the two checks exists.
std::optional<V1HTTPGetAction> convertComputeWorkloadProbeHTTPGet(const cty::Value& probe) {
  const cty::Value* check = record::First(probe, "http_get");
  if (check == nullptr) return std::nullopt;
  return V1HTTPGetAction{
      .HTTPHeaders = convertToStringMap(record::Map(*check, "http_headers")),
      .Path = record::Text(*check, "path"),
      .Port = record::Int32(*check, "port"),
      .Scheme = UpperCase(record::Text(*check, "scheme")),
  };
}

// Works as the HTTP variant does, for the `tcp_socket` block. Neither looks at the other, so a
// probe that holds both blocks is sent with both checks.
std::optional<V1TCPSocketAction> convertComputeWorkloadProbeTCPSocket(const cty::Value& probe) {
  const cty::Value* check = record::First(probe, "tcp_socket");
  if (check == nullptr) return std::nullopt;
  return V1TCPSocketAction{.Port = record::Int32(*check, "port")};
}

// `path` names the probe list ("container.0.liveness_probe"); the log lines name it so.
std::optional<V1Probe> convertComputeWorkloadProbe(const std::string& path, const ResourceData& data) {
  // Unlike a security context, a removed probe is not sent as zeroed settings: it gets past this
  // test, but then ends at one of the two checks below and is left unset.
  if (NeverConfigured(path, data)) return std::nullopt;
  const cty::Value probe = data.Get(At(path, "0"));
  if (probe.Length() == 0) {
    sdk::log::Printf("[WARNING] length of probe is 0: {}", path);
    return std::nullopt;
  }
  // A probe with only timings, such as period_seconds 10, says nothing about what to check, so it
  // is dropped whole and leaves just a debug line.
  if (record::List(probe, "http_get").empty() && record::List(probe, "tcp_socket").empty()) {
    sdk::log::Printf("[DEBUG] neither http_get or tcp_socket set for {}, ignoring probe", path);
    return std::nullopt;
  }
  // Containers, init containers and virtual machines all pass through here, and the path in the
  // line tells them apart, as in `init_container.0.liveness_probe`.
  sdk::log::Printf("[DEBUG] adding probe for container: {}", path);
  return V1Probe{
      .FailureThreshold = record::Int32(probe, "failure_threshold"),
      .HTTPGet = convertComputeWorkloadProbeHTTPGet(probe),
      .InitialDelaySeconds = record::Int32(probe, "initial_delay_seconds"),
      .PeriodSeconds = record::Int32(probe, "period_seconds"),
      .SuccessThreshold = record::Int32(probe, "success_threshold"),
      .TCPSocket = convertComputeWorkloadProbeTCPSocket(probe),
      .TimeoutSeconds = record::Int32(probe, "timeout_seconds"),
  };
}

V1InstancePortMapEntry convertComputeWorkloadPorts(const std::string& path, const ResourceData& data) {
  V1InstancePortMapEntry ports;
  const cty::Value blocks = data.Get(path);
  for (const cty::Value& port : blocks.Elements()) {
    // Ports are keyed by name: two blocks named "http" with ports 80 and 8080 leave one entry,
    // with 8080. The protocol is sent in capitals whatever case the configuration uses.
    ports.insert_or_assign(
        record::Text(port, "name"),
        V1InstancePort{
            .EnableImplicitNetworkPolicy = record::Flag(port, "enable_implicit_network_policy"),
            .Port = record::Int32(port, "port"),
            .Protocol = UpperCase(record::Text(port, "protocol")),
        });
  }
  return ports;
}

// Follows two nested blocks, the first `value_from` and in it the first `instance_field_ref`. A
// `value_from` without a field reference counts as no source.
std::optional<V1EnvironmentVariableSource> ValueSource(const cty::Value& variable) {
  const cty::Value* source = record::First(variable, "value_from");
  // The check on `source` has to come first, since it is dereferenced to look for the inner block.
  const cty::Value* field = source != nullptr ? record::First(*source, "instance_field_ref") : nullptr;
  if (field == nullptr) return std::nullopt;
  return V1EnvironmentVariableSource{.InstanceFieldRef = V1InstanceFieldRef{
                                         .FieldPath = record::Text(*field, "field_path"),
                                         .Optional = record::Flag(*field, "optional"),
                                     }};
}

V1EnvironmentVariableMapEntry convertComputeWorkloadEnvironmentVariables(const std::string& path,
                                                                         const ResourceData& data) {
  V1EnvironmentVariableMapEntry variables;
  const cty::Value blocks = data.Get(path);
  for (const cty::Value& variable : blocks.Elements()) {
    // The key is copied out because it is used twice, and it must be logged before the insert,
    // which moves it away.
    std::string key = record::Text(variable, "key");
    // Only the key may appear in this line; the block also holds `secret_value`, which must not
    // reach the log.
    sdk::log::Printf("[DEBUG] setting environment variable '{}'", key);
    // Plain value, secret value and source are filled side by side, with no choice made between
    // them here. A key that appears twice keeps the later block's record whole; members of the two
    // are not merged.
    variables.insert_or_assign(std::move(key), V1EnvironmentVariable{
                                                   .SecretValue = record::Text(variable, "secret_value"),
                                                   .Value = record::Text(variable, "value"),
                                                   .ValueFrom = ValueSource(variable),
                                               });
  }
  return variables;
}

std::vector<std::optional<V1InstanceVolumeMount>> convertComputeWorkloadVolumeMounts(
    const std::string& path, const ResourceData& data) {
  std::vector<std::optional<V1InstanceVolumeMount>> mounts;
  const cty::Value blocks = data.Get(path);
  for (const cty::Value& mount : blocks.Elements()) {
    // Mounts form a list, not a map, so two mounts with the same slug are both sent, in the order
    // of their blocks.
    mounts.push_back(V1InstanceVolumeMount{
        .MountPath = record::Text(mount, "mount_path"),
        .Slug = record::Text(mount, "slug"),
    });
  }
  return mounts;
}

// Add and drop are lists in every case, so a block just removed sends both empty.
std::optional<V1ContainerCapabilities> convertComputeWorkloadSecurityContextCapabilities(
    const std::string& path, const ResourceData& data) {
  if (NeverConfigured(path, data)) return std::nullopt;
  const cty::Value capabilities = data.Get(At(path, "0"));
  // Captures `capabilities` by reference and is used only within this call. A member that is not
  // held as a set gives an empty list instead of an absent one.
  auto members = [&](std::string_view key) {
    const cty::Value* set = record::Held(capabilities, key, cty::Kind::Set);
    return set != nullptr ? convertSetToStringArray(*set) : std::vector<std::string>{};
  };
  return V1ContainerCapabilities{.Add = members("add"), .Drop = members("drop")};
}

// A security context just removed is sent with every flag false and no identities.
std::optional<V1ContainerSecurityContext> convertComputeWorkloadSecurityContext(const std::string& path,
                                                                                const ResourceData& data) {
  if (NeverConfigured(path, data)) return std::nullopt;
  const cty::Value context = data.Get(At(path, "0"));
  // The capabilities run their own test on the nested path, for example
  // `container.0.security_context.0.capabilities`. A context that never had any leaves them unset,
  // while one whose capabilities were just removed sends the two empty lists.
  return V1ContainerSecurityContext{
      .AllowPrivilegeEscalation = record::Flag(context, "allow_privilege_escalation"),
      .Capabilities = convertComputeWorkloadSecurityContextCapabilities(At(path, "0.capabilities"), data),
      .ReadOnlyRootFilesystem = record::Flag(context, "read_only_root_filesystem"),
      .RunAsGroup = record::Text(context, "run_as_group"),
      .RunAsNonRoot = record::Flag(context, "run_as_non_root"),
      .RunAsUser = record::Text(context, "run_as_user"),
  };
}

// The steps run in this order so that the log lines of ports, variables and probes follow the block's layout.
V1ContainerSpec convertComputeWorkloadContainer(const std::string& path, const ResourceData& data) {
  // `path` is one block, such as `container.0` or `init_container.1`. Each nested converter gets a
  // path below it instead of a value, because several of them test that path for changes against
  // the prior state.
  V1ContainerSpec c;
  c.Image = data.Get(At(path, "image")).AsString();
  c.Command = convertToStringArray(data.Get(At(path, "command")));
  c.Ports = convertComputeWorkloadPorts(At(path, "port"), data);
  c.Env = convertComputeWorkloadEnvironmentVariables(At(path, "env"), data);
  c.LivenessProbe = convertComputeWorkloadProbe(At(path, "liveness_probe"), data);
  c.ReadinessProbe = convertComputeWorkloadProbe(At(path, "readiness_probe"), data);
  c.Resources = convertComputeWorkloadResourceRequirements(At(path, "resources"), data);
  c.VolumeMounts = convertComputeWorkloadVolumeMounts(At(path, "volume_mount"), data);
  c.SecurityContext = convertComputeWorkloadSecurityContext(At(path, "security_context"), data);
  c.Args = convertToStringArray(data.Get(At(path, "args")));
  return c;
}

// The iterator pair passes on the text's whole length as bytes, so nothing stops at a zero byte.
// "hi" becomes "aGk=".
std::string Base64(const std::string& text) { return sdk::openapi::EncodeBase64({text.begin(), text.end()}); }

}  // namespace

V1ContainerSpecMapEntry convertComputeWorkloadContainers(const std::string& key, const ResourceData& data) {
  V1ContainerSpecMapEntry containers;
  for (const std::string& path : record::BlockPaths(data, key)) {
    std::string name = data.Get(At(path, "name")).AsString();
    // Logged before the conversion, so that the lines for variables and probes that follow can be
    // matched to this container.
    sdk::log::Printf("[DEBUG] converting workload container '{}'", name);
    // Of two blocks with the same name both are converted and logged, though only the later one
    // stays in the map.
    containers.insert_or_assign(std::move(name), convertComputeWorkloadContainer(path, data));
  }
  return containers;
}

// Shares the probe, port, resource and mount converters with containers, but takes no command,
// arguments, environment variables or security context.
V1VirtualMachineSpecMapEntry convertComputeWorkloadVirtualMachines(const std::string& key,
                                                                   const ResourceData& data) {
  V1VirtualMachineSpecMapEntry machines;
  for (const std::string& path : record::BlockPaths(data, key)) {
    V1VirtualMachineSpec vm;
    vm.Image = data.Get(At(path, "image")).AsString();
    vm.LivenessProbe = convertComputeWorkloadProbe(At(path, "liveness_probe"), data);
    vm.ReadinessProbe = convertComputeWorkloadProbe(At(path, "readiness_probe"), data);
    vm.Ports = convertComputeWorkloadPorts(At(path, "port"), data);
    vm.Resources = convertComputeWorkloadResourceRequirements(At(path, "resources"), data);
    vm.VolumeMounts = convertComputeWorkloadVolumeMounts(At(path, "volume_mount"), data);
    // The API record carries user data encoded, while the configuration holds it as plain text, so
    // an already encoded text would be encoded a second time.
    vm.UserData = Base64(data.Get(At(path, "user_data")).AsString());
    // The name is only the map key and is not part of the machine's record, so a renamed block
    // shows up as a different entry.
    machines.insert_or_assign(data.Get(At(path, "name")).AsString(), std::move(vm));
  }
  return machines;
}

V1ResourceRequirements convertComputeWorkloadResourceRequirements(const std::string& path,
                                                                  const ResourceData& data) {
  // Reads only the first block's requests: `container.0.resources` leads to
  // `container.0.resources.0.requests`. The record is returned even when there is no such block,
  // so callers need no null check.
  return V1ResourceRequirements{.Requests = convertToStringMap(data.Get(At(path, "0.requests")))};
}

}  // namespace provider
