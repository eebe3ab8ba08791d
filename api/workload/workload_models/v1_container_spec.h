// One container of a workload or instance.
#pragma once

#include <optional>
#include <string>

#include "api/workload/workload_models/v1_container_image_pull_policy.h"
#include "api/workload/workload_models/v1_container_lifecycle.h"
#include "api/workload/workload_models/v1_container_security_context.h"
#include "api/workload/workload_models/v1_container_termination_message_policy.h"
#include "api/workload/workload_models/v1_environment_variable_map_entry.h"
#include "api/workload/workload_models/v1_instance_port_map_entry.h"
#include "api/workload/workload_models/v1_instance_volume_mount.h"
#include "api/workload/workload_models/v1_probe.h"
#include "api/workload/workload_models/v1_resource_requirements.h"

namespace workload_models {

// Gathers what defines one container: its image and command, environment, ports, resources,
// probes, lifecycle handlers, security settings and mounts. Nested records sit in optionals, while
// strings and lists use their empty value for "not given". The static table ties each member to
// its field name, and equality compares the members directly without using it.
struct V1ContainerSpec {
  oa::List<std::string> Args{};
  oa::List<std::string> Command{};
  // One optional record rather than a list, as is Ports; contrast VolumeMounts, which is a list of
  // records.
  std::optional<V1EnvironmentVariableMapEntry> Env{};
  std::string Image{};
  std::optional<V1ContainerImagePullPolicy> ImagePullPolicy{};
  std::optional<V1ContainerLifecycle> Lifecycle{};
  // The three probes share one type, so only the member and its field name say which is which.
  std::optional<V1Probe> LivenessProbe{};
  std::optional<V1InstancePortMapEntry> Ports{};
  std::optional<V1Probe> ReadinessProbe{};
  std::optional<V1ResourceRequirements> Resources{};
  std::optional<V1ContainerSecurityContext> SecurityContext{};
  std::optional<V1Probe> StartupProbe{};
  std::string TerminationMessagePath{};
  std::optional<V1ContainerTerminationMessagePolicy> TerminationMessagePolicy{};
  oa::List<V1InstanceVolumeMount> VolumeMounts{};
  std::string WorkingDir{};

  static const oa::Table& Fields() {
    // A new member needs an entry here by hand; without one it still takes part in equality but is
    // absent from the table.
    static const oa::Table table("V1ContainerSpec",
                                 {
                                     {"args", &V1ContainerSpec::Args},
                                     {"command", &V1ContainerSpec::Command},
                                     {"env", &V1ContainerSpec::Env},
                                     {"image", &V1ContainerSpec::Image},
                                     {"imagePullPolicy", &V1ContainerSpec::ImagePullPolicy},
                                     {"lifecycle", &V1ContainerSpec::Lifecycle},
                                     {"livenessProbe", &V1ContainerSpec::LivenessProbe},
                                     {"ports", &V1ContainerSpec::Ports},
                                     {"readinessProbe", &V1ContainerSpec::ReadinessProbe},
                                     {"resources", &V1ContainerSpec::Resources},
                                     {"securityContext", &V1ContainerSpec::SecurityContext},
                                     {"startupProbe", &V1ContainerSpec::StartupProbe},
                                     {"terminationMessagePath", &V1ContainerSpec::TerminationMessagePath},
                                     {"terminationMessagePolicy", &V1ContainerSpec::TerminationMessagePolicy},
                                     {"volumeMounts", &V1ContainerSpec::VolumeMounts},
                                     {"workingDir", &V1ContainerSpec::WorkingDir},
                                 });
    return table;
  }
  // Compares every member. An empty optional differs from one holding a default record, so a spec
  // with no Resources is unequal to one with an empty Resources record.
  bool operator==(const V1ContainerSpec&) const = default;
};

}  // namespace workload_models
