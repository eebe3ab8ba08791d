// A host run against a plugin: the sequences a host goes through for one resource instance (refresh, plan,
// the final plan, apply, import, destroy), with the host's strict checks applied to every answer. Problems
// the checks find are collected, never thrown: a test asserts that there are none (or the ones it expects).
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
};

class Host {
 public:
  // `provider` must outlive the host.
  Host(tfplugin5::Provider::Stub& provider, testhost::AnnouncedSchema schema);

  // A configuration of `type` from JSON, as the host builds it (unset attributes null, absent blocks empty).
  sdk::Result<sdk::cty::Value> Config(std::string_view type, std::string_view json) const;

  Diagnostics Configure(std::string_view json);

  // Upgrade and read of a stored object; a null state means it is gone.
  sdk::Result<Object> Refresh(std::string_view type, const Object& current);
  // Refresh, then plan towards `config`; a replacement is planned twice as the host does.
  sdk::Result<Planned> Plan(std::string_view type, const Object& current, const sdk::cty::Value& config);
  // Plan, then the final plan with `final_config` (by default `config`: its unknowns known by now) checked
  // against the saved plan, then the apply: a replacement deletes first and then creates.
  sdk::Result<Applied> Apply(std::string_view type, const Object& current, const sdk::cty::Value& config,
                             const sdk::cty::Value* final_config = nullptr);
  // Refresh, then delete.
  sdk::Result<Applied> Destroy(std::string_view type, const Object& current);
  // Import by ID, then the read that follows it.
  sdk::Result<Applied> Import(std::string_view type, std::string_view id);

  // Every problem the checks found so far, each "<RPC> <type>: <problem>".
  hostcheck::Problems problems() const;

 private:
  struct PlanAnswer {
    sdk::cty::Value planned;
    std::string planned_private;
    std::vector<sdk::cty::Path> requires_replace;
    Diagnostics diagnostics;
  };
  sdk::Result<PlanAnswer> PlanOnce(std::string_view type, const Object& prior, const sdk::cty::Value& config);
  sdk::Result<Applied> ApplyOnce(std::string_view type, const Object& prior, const sdk::cty::Value& planned,
                                 const sdk::cty::Value& config, const std::string& planned_private);
  sdk::Result<Object> ReadOnce(std::string_view type, const Object& current, Diagnostics& diags);
  void Record(std::string_view rpc, std::string_view type, const hostcheck::Problems& found);

  tfplugin5::Provider::Stub& provider_;
  testhost::AnnouncedSchema schema_;
  mutable std::mutex mu_;
  hostcheck::Problems problems_;
};

}  // namespace hostrun
