/*
 * Builds the schema of the workload resource as a tree of nested blocks, one function per block.
 * Functions in the unnamed namespace serve this schema alone, while the exported ones are pieces
 * that code elsewhere can reuse. `resourceComputeWorkload` puts the tree together, adds the checks
 * that span several blocks and hands the result to `withComputeWorkloadSteps`, which attaches the
 * steps. Each call builds a fresh value; the one object that lives on between calls is the
 * constant set of ignored annotations.
 */
#include "provider/workload/resource_corvellan_compute_workload.h"

#include "provider/common/letter_case.h"
#include "provider/common/resource_corvellan_core.h"
#include "provider/workload/resource_corvellan_compute_workload_instance.h"
#include "provider/workload/resource_corvellan_compute_workload_steps.h"

namespace provider {

using sdk::schema::Resource;
using sdk::schema::Schema;

namespace {

Schema StringList() { return Schema::List(Schema::String()); }
Schema StringMap() { return Schema::Map(Schema::String()); }

Resource ClaimTemplate() {
  return {.schema = {
              {"ip_family", EnumerationText().Required()},
              {"prefix_length", Schema::Int32().Required()},
              {"reclaim_policy", SingleBlock(resourceComputeNetworkAllocationReclaimPolicy()).Optional()},
              {"allocation", SingleBlock(resourceComputeNetworkAllocationChoice()).Optional()},
          }};
}

// One-to-one NAT is on unless the configuration turns it off: an interface that gives only
// `network` is planned with `enable_one_to_one_nat = true`. `ip_families` names `subnet` and
// `ipv6_subnet` as its sources because a value kept from an earlier read may no longer fit once
// either of them changes.
Resource NetworkInterface() {
  return {.schema =
              {
                  {"network", Schema::String().Required()},
                  {"enable_one_to_one_nat", Schema::Bool().Optional().Default(true)},
                  // The platform derives the families that the configuration leaves out from the subnets.
                  {"ip_families", Schema::List(EnumerationText())
                                      .Optional()
                                      .Computed()
                                      .MaxItems(2)
                                      .DerivedFrom({"subnet", "ipv6_subnet"})},
                  {"subnet", Schema::String().Optional()},
                  {"ipv6_subnet", Schema::String().Optional()},
                  {"assignments",
                   Schema::List(resourceComputeWorkloadNetworkAssignments()).Optional().Computed()},
              },
          .naming_member = "network"};
}

// `password` and `email` are marked sensitive and so hidden in plans; `server` and `username` stay
// readable. `server` also serves as the key by which the workload refuses duplicate credentials.
Resource RegistryCredentials() {
  return {.schema = {
              {"server", Schema::String().Optional()},
              {"username", Schema::String().Required()},
              {"password", Schema::String().Required().Sensitive()},
              {"email", Schema::String().Optional().Sensitive()},
          }};
}

Resource PullCredential() {
  return {.schema = {{"docker_registry", SingleBlock(RegistryCredentials()).Required()}}};
}

// `resources` carries no modifier here because its helper already returns a required block.
Resource VolumeClaim() {
  return {.schema = {
              {"name", Schema::String().Required()},
              {"slug", Schema::String().Optional()},
              {"storage_class", Schema::String().Optional().Default("corvellan-edge/network-standard")},
              {"resources", resourceComputeWorkloadResourcesSchema()},
          }};
}

Resource ScaleMetric() {
  return {.schema = {
              {"metric", Schema::String().Required()},
              {"average_utilization", Schema::Int32().Optional()},
              {"average_value", Schema::String().Optional()},
          }};
}

// Metrics are told apart by their `metric` value: blocks for "cpu" and "memory" pass together, two
// blocks for "cpu" do not. A `scale_settings` block has to hold at least one of them.
Resource ScaleSettings() {
  return {.schema = {{"metrics", Schema::List(ScaleMetric())
                                     .Required()
                                     .MinItems(1)
                                     .Validate(validateUniqueBlockMember("metric", "metrics block"))}}};
}

// A fixed-size target needs only `min_replicas`; `max_replicas` and `scale_settings` may both be
// left out. At least one `selector` is required.
Resource Target() {
  return {.schema =
              {
                  {"name", Schema::String().Required()},
                  {"min_replicas", Schema::Int32().Required()},
                  {"max_replicas", Schema::Int32().Optional()},
                  {"scale_settings", SingleBlock(ScaleSettings()).Optional()},
                  {"deployment_scope", Schema::String().Optional().Default("cityCode")},
                  {"selector", Schema::List(resourceComputeMatchExpressionSchema()).Required().MinItems(1)},
              },
          .naming_member = "name"};
}

// The user and group are strings with an empty default, so one left out stays distinct from an
// explicit "0", which an integer defaulting to 0 could not express.
Resource RuntimeSecurityContext() {
  return {.schema = {
              {"run_as_group", Schema::String().Optional().Default("")},
              {"run_as_user", Schema::String().Optional().Default("")},
              {"run_as_non_root", Schema::Bool().Optional().Default(false)},
              {"supplemental_groups", StringList().Optional()},
              {"sysctl", StringMap().Optional()},
          }};
}

Resource VirtualMachineRuntimeEnvironment() {
  return {.schema = {{"dns", SingleBlock(resourceComputeRuntimeEnvironmentDns()).Required()}}};
}

// `hostnames` is a set, so listing the same names in another order plans no change.
Resource HostAlias() {
  return {.schema = {
              {"address", Schema::String().Required()},
              {"hostnames", Schema::Set(Schema::String()).Required()},
          }};
}

// `nameservers` and `search` are lists, unlike the host names of an alias: their order counts, and
// swapping two entries is a change.
Resource Resolver() {
  return {.schema = {
              {"nameservers", StringList().Optional()},
              {"search", StringList().Optional()},
              {"options", StringMap().Optional()},
          }};
}

// `protocol` folds letter case so that "TCP" in a configuration and "tcp" in the state do not show
// as a difference.
Resource Port() {
  return {.schema =
              {
                  {"name", Schema::String().Required()},
                  {"port", Schema::Int32().Required()},
                  {"protocol", Schema::String().Optional().Default("tcp").FoldCase()},
                  {"enable_implicit_network_policy", Schema::Bool().Optional().Default(false)},
              },
          .naming_member = "name"};
}

Resource HTTPCheck() {
  return {.schema = {
              {"path", Schema::String().Optional().Default("/")},
              {"port", Schema::Int32().Required()},
              {"scheme", Schema::String().Optional().Default("http").FoldCase()},
              {"http_headers", StringMap().Optional()},
          }};
}

Resource TCPCheck() { return {.schema = {{"port", Schema::Int32().Required()}}}; }

// Both kinds of check are optional here because neither member can tell whether the other is
// present; `resourceComputeWorkloadProbeSchema` checks the block as a whole. The thresholds have
// no default and must be given. With the default period of 60 seconds, a `failure_threshold` of 3
// spans about two minutes from the first failed check to the third.
Resource Probe() {
  return {.schema = {
              {"http_get", SingleBlock(HTTPCheck()).Optional()},
              {"tcp_socket", SingleBlock(TCPCheck()).Optional()},
              {"initial_delay_seconds", Schema::Int32().Optional().Default(0)},
              {"timeout_seconds", Schema::Int32().Optional().Default(10)},
              {"period_seconds", Schema::Int32().Optional().Default(60)},
              {"success_threshold", Schema::Int32().Required()},
              {"failure_threshold", Schema::Int32().Required()},
          }};
}

Resource FieldReference() {
  return {.schema = {
              {"field_path", Schema::String().Optional()},
              {"optional", Schema::Bool().Optional()},
          }};
}

// The single member is optional by itself, but an empty `value_from` is still refused by the
// validator that `EnvironmentVariable` puts on the block. A further source has to be added to that
// validator's list as well, or a block holding only the new source would fail.
Resource ValueSource() {
  return {.schema = {{"instance_field_ref", SingleBlock(FieldReference()).Optional()}}};
}

// `secret_value` is separate from `value` so that sensitivity is set per member: an ordinary value
// stays visible in plans while a secret one is hidden.
Resource EnvironmentVariable() {
  return {.schema =
              {
                  {"key", Schema::String().Required()},
                  {"value", Schema::String().Optional()},
                  {"secret_value", Schema::String().Optional().Sensitive()},
                  {"value_from", SingleBlock(ValueSource())
                                     .Optional()
                                     .Validate(validateBlockHoldsOneOf({"instance_field_ref"}))},
              },
          .naming_member = "key"};
}

Resource Capabilities() {
  return {.schema = {
              {"add", Schema::Set(Schema::String()).Optional()},
              {"drop", Schema::Set(Schema::String()).Optional()},
          }};
}

// Covers one container, whereas `RuntimeSecurityContext` belongs to the runtime environment that
// the workload's containers share. The user, group and non-root members appear in both with the
// same defaults, so a change to one usually has to be weighed for the other.
Resource ContainerSecurityContext() {
  return {.schema = {
              {"allow_privilege_escalation", Schema::Bool().Optional().Default(false)},
              {"read_only_root_filesystem", Schema::Bool().Optional().Default(false)},
              {"run_as_group", Schema::String().Optional().Default("")},
              {"run_as_user", Schema::String().Optional().Default("")},
              {"run_as_non_root", Schema::Bool().Optional().Default(false)},
              {"capabilities", SingleBlock(Capabilities()).Optional()},
          }};
}

}  // namespace

// Assembles the top level. `slug` is the only key at this level that forces a new workload; the
// others are changed by an update.
Resource resourceComputeWorkload() {
  Resource r;
  // A workload runs either containers or a virtual machine, and the two runtime environments
  // exclude each other in the same way. The conflict between `init_container` and
  // `virtual_machine` is declared on `init_container` alone, so removing it there drops the check.
  // Registry credentials are compared by the `server` inside their `docker_registry` block, which
  // is why that validator takes the nested block's name as a third argument.
  r.schema = {
      {"name", Schema::String().Required()},
      {"slug", Schema::String().Required().ForceNew()},
      {"labels", StringMap().Optional()},
      {"annotations", StringMap().Optional().Computed().DiffSuppress(suppressIgnoredWorkloadAnnotationDiff)},
      {"version", Schema::String().Computed()},
      {"network_interface", Schema::List(NetworkInterface()).Required().MinItems(1)},
      {"image_pull_credentials",
       Schema::List(PullCredential())
           .Optional()
           .Validate(validateUniqueBlockMember("server", "docker registry", "docker_registry"))},
      {"virtual_machine",
       SingleBlock(resourceComputeWorkloadVirtualMachine()).Optional().ConflictsWith({"container"})},
      {"container", Schema::List(resourceComputeWorkloadContainer())
                        .Optional()
                        .ConflictsWith({"virtual_machine"})
                        .Validate(validateUniqueBlockMember("name", "container"))},
      {"init_container", Schema::List(resourceComputeWorkloadContainer())
                             .Optional()
                             .ConflictsWith({"virtual_machine"})
                             .Validate(validateUniqueBlockMember("name", "init container"))},
      {"volume_claim", Schema::List(VolumeClaim()).Optional()},
      {"target",
       Schema::List(Target()).Required().MinItems(1).Validate(validateUniqueBlockMember("name", "target"))},
      {"container_runtime_environment", SingleBlock(resourceComputeContainerRuntimeEnvironment())
                                            .Optional()
                                            .ConflictsWith({"virtual_machine_runtime_environment"})},
      {"virtual_machine_runtime_environment", SingleBlock(VirtualMachineRuntimeEnvironment())
                                                  .Optional()
                                                  .ConflictsWith({"container_runtime_environment"})},
      // The read step fills it from the platform's instance pages. As an optional and computed block that
      // the configuration leaves out, a plan keeps the instances the last read found, and a create or an
      // update plans them unknown; the secret values of the containers inside stay sensitive one by one, so
      // plans show the names, phases and addresses. A configuration may not give it.
      {"instances", Schema::List(resourceComputeWorkloadInstance())
                        .Optional()
                        .Computed()
                        .Validate(validatePlatformFilledBlock())},
  };
  // Every replace or patch bumps the platform's version, and may place the instances anew (another target,
  // more replicas): the read after it lists them afresh.
  r.changed_by_update = {"version", "instances"};
  // `r` is moved away here, so the schema and `changed_by_update` have to be complete before this
  // call.
  return withComputeWorkloadSteps(std::move(r));
}

// Names must be unique within one list only: two containers may each have a port named "http", but
// one container may not have two.
Schema resourceComputeWorkloadPortSchema() {
  return Schema::List(Port()).Optional().Validate(validateUniqueBlockMember("name", "port"));
}

// Readiness and liveness probes of containers and virtual machines all come from here, so a
// changed default or check applies to all four.
Schema resourceComputeWorkloadProbeSchema() {
  return SingleBlock(Probe()).Optional().Validate(validateBlockHoldsOneOf({"http_get", "tcp_socket"}));
}

// Shared by containers, virtual machines and volume claims. A key added here appears in all three,
// and both the block and its `requests` map are mandatory in each.
Schema resourceComputeWorkloadResourcesSchema() {
  return SingleBlock(Resource{.schema = {{"requests", StringMap().Required()}}}).Required();
}

// Mounts have no uniqueness check, so the schema lets the same `slug` appear at several mount
// paths.
Schema resourceComputeWorkloadVolumeMountSchema() {
  return Schema::List(Resource{.schema =
                                   {
                                       {"slug", Schema::String().Required()},
                                       {"mount_path", Schema::String().Required()},
                                   }})
      .Optional();
}

// A repeated `key` is refused even when one block sets `value` and the other `secret_value`,
// because only the key is compared.
Schema resourceComputeWorkloadEnvVars() {
  return Schema::List(EnvironmentVariable())
      .Optional()
      .Validate(validateUniqueBlockMember("key", "environment variable"));
}

Schema resourceComputeWorkloadSecurityContextSchema() {
  return SingleBlock(ContainerSecurityContext()).Optional();
}

Resource resourceComputeWorkloadNetworkAssignments() {
  return {.schema = {
              {"slug", Schema::String().Required()},
              {"mode", EnumerationText().Required()},
              {"allocation_claim_template", SingleBlock(ClaimTemplate()).Optional()},
          }};
}

// `dns` is required, so a configuration that writes this block just to set the grace period still
// has to give a `dns` block. `termination_grace_period_seconds` has no default here, unlike
// `share_process_namespace`.
Resource resourceComputeContainerRuntimeEnvironment() {
  return {.schema = {
              {"termination_grace_period_seconds", Schema::Int32().Optional()},
              {"share_process_namespace", Schema::Bool().Optional().Default(false)},
              {"security_context", SingleBlock(RuntimeSecurityContext()).Optional()},
              {"dns", SingleBlock(resourceComputeRuntimeEnvironmentDns()).Required()},
          }};
}

// Both members are optional, so an empty `dns` block is enough to meet the requirement of the
// runtime environments that hold it.
Resource resourceComputeRuntimeEnvironmentDns() {
  return {.schema = {
              {"host_aliases", Schema::List(HostAlias()).Optional()},
              {"resolver_config", SingleBlock(Resolver()).Optional()},
          }};
}

// The set is built on the first call and lives until the program ends, so callers may keep the
// reference. `std::less<>` allows a lookup by `std::string_view` without building a string. Adding
// a key here is all it takes to ignore another annotation.
const std::set<std::string, std::less<>>& ignoredWorkloadAnnotations() {
  static const std::set<std::string, std::less<>> keys{std::string(kAnycastSubnetsAnnotation)};
  return keys;
}

// Decides by the key alone and leaves the old and new values unnamed, so even a changed value of
// an ignored annotation plans nothing.
bool suppressIgnoredWorkloadAnnotationDiff(std::string_view key, std::string_view, std::string_view,
                                           const sdk::schema::ResourceData&) {
  return suppressAnnotationEntries(
      key, [](std::string_view entry) { return ignoredWorkloadAnnotations().contains(entry); });
}

// Used for `container` and `init_container` alike, so init containers accept the same probes,
// ports and mounts. Uniqueness of `name` is checked by the lists that hold the block, separately
// for each: an init container may share its name with a container.
Resource resourceComputeWorkloadContainer() {
  return {.schema =
              {
                  {"name", Schema::String().Required()},
                  {"image", Schema::String().Required()},
                  {"command", Schema::List(Schema::String()).Optional()},
                  {"args", Schema::List(Schema::String()).Optional()},
                  {"env", resourceComputeWorkloadEnvVars()},
                  {"port", resourceComputeWorkloadPortSchema()},
                  {"readiness_probe", resourceComputeWorkloadProbeSchema()},
                  {"liveness_probe", resourceComputeWorkloadProbeSchema()},
                  {"resources", resourceComputeWorkloadResourcesSchema()},
                  {"volume_mount", resourceComputeWorkloadVolumeMountSchema()},
                  {"security_context", resourceComputeWorkloadSecurityContextSchema()},
              },
          .naming_member = "name"};
}

// Takes ports, probes, resources and mounts from the same helpers as a container, so editing one
// of those changes both. It has no command, arguments, environment or security context;
// `user_data` is its own.
Resource resourceComputeWorkloadVirtualMachine() {
  return {.schema = {
              {"name", Schema::String().Required()},
              {"image", Schema::String().Required()},
              {"port", resourceComputeWorkloadPortSchema()},
              {"liveness_probe", resourceComputeWorkloadProbeSchema()},
              {"readiness_probe", resourceComputeWorkloadProbeSchema()},
              {"resources", resourceComputeWorkloadResourcesSchema()},
              {"volume_mount", resourceComputeWorkloadVolumeMountSchema()},
              {"user_data", Schema::String().Optional()},
          }};
}

}  // namespace provider
