// A host run against a plugin: the sequences a host goes through for one resource instance (refresh, plan,
// the final plan, apply, import, destroy), with the host's checks applied to every answer as the host applies
// them. run.h strings them together into the run of several resources that refer to one another. Problems the checks find are recorded, never thrown, in two lists:
//
// - errors: what the host fails a run on (a planned or stored value that does not conform, unknowns left
//   after apply, null after create or non-null after delete, a replacement path that exists nowhere, a final
//   plan inconsistent with the saved one, a refreshed, upgraded or imported object it cannot take), and
//   plan-validity and apply-consistency problems of an answer that leaves legacy_type_system unset;
// - tolerated: plan-validity and apply-consistency problems of an answer that sets legacy_type_system, which
//   the host only logs, and refreshed objects it had to normalise.
//
// Each entry names the call, the resource type, the step and the problem in the host's wording. A test
// declares the tolerated problems it expects, in order, each as "<step>: <problem>":
//
//   host.ExpectTolerated({"plan: .network_interface[0].assignments: block count in plan (1) disagrees with "
//                         "count in config (0)"});
//
// and checks at its end that problems() is empty: no errors, and exactly the declared tolerated problems.
#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/base/error.h"
#include "sdk/cty/path.h"
#include "sdk/cty/value.h"
#include "sdk/tfplugin5/tfplugin5.grpc.pb.h"
#include "tests/support/host/values.h"
#include "tests/support/hostcheck/checks.h"
#include "tests/support/hostcheck/problems.h"

namespace hostrun {

using hostcheck::Action;

struct Diagnostic {
  bool error = false;
  std::string summary;
  std::string detail;
};
using Diagnostics = std::vector<Diagnostic>;
bool HasError(const Diagnostics& diags);

// What the host stores for one resource instance.
struct Object {
  sdk::cty::Value state;  // null: nothing stored
  std::string private_data;
};

struct Planned {
  Action action = Action::NoOp;
  Object prior;  // the refreshed object the plan starts from
  sdk::cty::Value config;
  sdk::cty::Value planned;  // for a replacement: the plan of the new object
  std::string planned_private;
  std::vector<sdk::cty::Path> replace_paths;  // the requires_replace paths the host kept
  Diagnostics diagnostics;
};

struct Applied {
  Action action = Action::NoOp;
  Object object;  // what the host stores afterwards
  Diagnostics diagnostics;
  // The new state the plugin answered to the last apply call: null where it answered none, which after errors
  // leaves the host the object it had.
  sdk::cty::Value answered = sdk::cty::Value();
};

// The step of a run in which an answer was judged.
enum class Step { Upgrade, Refresh, Plan, ReplacementPlan, FinalPlan, Apply, Import };
// "upgrade", "refresh", "plan", "replacement plan", "final plan", "apply", "import".
std::string_view StepName(Step step);

struct Problem {
  std::string call;  // the RPC whose answer was judged
  std::string type;  // the resource type
  Step step;
  std::string text;  // the problem in the host's wording
};
// "<step>: <text>", the form in which tests declare tolerated problems.
std::string Brief(const Problem& p);

class Host {
 public:
  // `provider` must outlive the host.
  Host(tfplugin5::Provider::Stub& provider, testhost::AnnouncedSchema schema);

  // A configuration of `type` from JSON, as the host builds it (unset attributes null, absent blocks empty).
  sdk::Result<sdk::cty::Value> Config(std::string_view type, std::string_view json) const;

  // PrepareProviderConfig, then ConfigureProvider when it found no error.
  Diagnostics Configure(std::string_view json);

  // Upgrade and read of a stored object; a null state means it is gone.
  sdk::Result<Object> Refresh(std::string_view type, const Object& current);
  // Refresh, validation of `config`, then the plan towards it; a replacement is planned twice as the host
  // does.
  sdk::Result<Planned> Plan(std::string_view type, const Object& current, const sdk::cty::Value& config);
  // Plan, then ApplyPlanned with `final_config` (by default `config`: its unknowns known by now). A run of
  // one resource (run.h has the run of several).
  sdk::Result<Applied> Apply(std::string_view type, const Object& current, const sdk::cty::Value& config,
                             const sdk::cty::Value* final_config = nullptr);
  // The apply of a saved plan: the final plan with `final_config` checked against the saved plan, then the
  // apply itself; a replacement deletes first and then creates. A no-op applies nothing, and so does an
  // update whose final plan is a no-op.
  sdk::Result<Applied> ApplyPlanned(std::string_view type, const Planned& plan,
                                    const sdk::cty::Value& final_config);
  // Refresh, then delete.
  sdk::Result<Applied> Destroy(std::string_view type, const Object& current);
  // Import by ID, then the read that follows it.
  sdk::Result<Applied> Import(std::string_view type, std::string_view id);

  // The schema the plugin announced.
  const testhost::AnnouncedSchema& schema() const { return schema_; }

  // A value of `type` as the host shows it in plan output, sensitive values hidden.
  std::string Shown(std::string_view type, const sdk::cty::Value& value) const;

  std::vector<Problem> errors() const;
  std::vector<Problem> tolerated() const;
  // The tolerated problems recorded since the last take, in the form of Brief; they are forgotten.
  std::vector<std::string> TakeTolerated();
  // Declares tolerated problems the run is to record next, in order, in the form of Brief.
  void ExpectTolerated(std::vector<std::string> expected);
  // What the run got wrong: every error, and the tolerated problems (those not taken) when they differ from
  // the declared ones. Empty for a run that went as declared.
  std::vector<std::string> problems() const;

 private:
  struct PlanAnswer {
    sdk::cty::Value planned;
    std::string planned_private;
    std::vector<sdk::cty::Path> requires_replace;
    bool legacy_type_system = false;
    Diagnostics diagnostics;
  };
  sdk::Result<PlanAnswer> PlanOnce(std::string_view type, const Object& prior, const sdk::cty::Value& config);
  sdk::Result<Applied> ApplyOnce(std::string_view type, const Object& prior, const sdk::cty::Value& planned,
                                 const sdk::cty::Value& config, const std::string& planned_private);
  sdk::Result<Object> ReadOnce(std::string_view type, const Object& current, Step step, Diagnostics& diags);
  Diagnostics Validate(std::string_view type, const sdk::cty::Value& config);
  // Records findings: relaxed ones as tolerated when the answer set legacy_type_system, else as errors.
  void Record(std::string_view call, std::string_view type, Step step, const hostcheck::Findings& found,
              bool legacy_type_system);
  void RecordErrors(std::string_view call, std::string_view type, Step step,
                    const hostcheck::Problems& found);

  tfplugin5::Provider::Stub& provider_;
  testhost::AnnouncedSchema schema_;
  mutable std::mutex mu_;
  std::vector<Problem> errors_;
  std::vector<Problem> tolerated_;
  std::vector<std::string> expected_;
};

}  // namespace hostrun
