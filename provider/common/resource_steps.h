// The one shape of every resource's steps. `ResourceSteps<Kind>` runs create, read, update, delete and import
// the same way for every resource type; a resource declares in its `Kind` only what differs: the client root
// it calls, the words of its messages, the form of its resource ID, its calls and what it stores. Only these
// steps set and clear the resource ID.
//
// A Kind declares:
//   kRoot                       the member of Config that holds the client root its calls use
//   kNames                      the words of its messages (StepNames)
//   Address, kIDNoun, ParseID   what the resource ID names, and how it splits (PlainID for the platform's
//                               own ID; a composite ID declares the three itself)
//   Create(call, data)          the create call; CreatedID(call, data, answer) the resource ID it gives
//   Get(call, at)               the read call, GetDefault its catch-all answer (which tells a 404), and
//   Held(answer)                the record in its answer (an optional)
//   Store(data, record, at)     writes the record into the resource data
//   Update(call, data, at)      the update call (any roads of its own are inside it)
//   Delete(call, at)            the delete call
// and may declare:
//   Check(record)               refuses a read answer the state cannot take
//   RecordID(record)            the object's own ID in a read answer, refused when empty; with
//                               kReadWritesID the read writes it as the resource ID
//   AfterRead(call, data, at, purpose)  more reading after the record is stored (a workload's instances)
//   AfterCreate(call, data, answer), AfterUpdate(call, at, answer), AfterDelete(call, at, answer)
//                               what a write needs before it is done (awaiting an operation, a second call);
//                               Settled after a create, the diagnostics otherwise
//   kGoneIsDeleted, DeleteDefault  a delete that meets a 404 succeeds (the object is gone already)
//   kImportReads                an import reads the object before the host does, failing with "failed to
//                               read <kImportReads>: ..."; otherwise the import hands the ID on as given
#pragma once

#include <fmt/format.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "provider/config.h"
#include "sdk/base/context.h"
#include "sdk/base/error.h"
#include "sdk/schema/diagnostics.h"
#include "sdk/schema/resource_data.h"
#include "sdk/schema/schema.h"

namespace provider {

// One error diagnostic whose summary is the whole message.
sdk::schema::Diagnostics StepError(std::string message);
// A failed API call: "<action>: <the error as NewCorvellanError puts it>".
sdk::schema::Diagnostics CallError(std::string_view action, const sdk::Error& error);
// An answer that names no object: "<action>: the answer holds no <record> ID".
sdk::schema::Diagnostics AnswerWithoutID(std::string_view action, std::string_view record);

// An answer that names no object, refused before anything is stored so that empty texts never replace the
// state: "<action>: the answer holds no <record> ID".
sdk::schema::Diagnostics AnswerWithoutID(std::string_view action, std::string_view record);

// Why a step reads an object: to refresh it, or to read back what a create or an update just wrote.
enum class ReadFor { Refresh, Create, Update };
// "the <what> was created but could not be read back", or "... updated ..." after an update.
std::string UnreadAfterWrite(std::string_view what, ReadFor purpose);

// Whether a call failed with a 404. Only an operation's catch-all answer carries a status code, so transport
// failures and the 401 and 500 answers never count as a missing object. Ask before translating the error.
template <class DefaultAnswer>
bool IsNotFound(const sdk::Error& error) {
  const auto* answer = error.Find<DefaultAnswer>();
  return answer != nullptr && answer->Code() == 404;
}

// What a failed read call leaves. A refresh that meets a 404 finds the object gone: the ID is cleared and
// there is nothing to report; any other failure of a refresh is "<action>: <error>". A read back follows a
// write that the platform accepted, so any failure there (a 404 of an object the platform is still
// propagating, a 5xx, a time-out) is an error that keeps the ID, "the <what> was created (or updated) but
// could not be read back: <error>": the user learns that the write took effect, and answering no object
// would lose an object that exists, which the host refuses after a create or an update that reported no
// error.
//
// An update call that meets a 404 is reported like any other failure (CallError), for the same reason.
template <class DefaultAnswer>
sdk::schema::Diagnostics GoneOrFailed(const sdk::Error& error, sdk::schema::ResourceData& data,
                                      std::string_view action, std::string_view what, ReadFor purpose) {
  if (purpose != ReadFor::Refresh) return CallError(UnreadAfterWrite(what, purpose), error);
  if (!IsNotFound<DefaultAnswer>(error)) return CallError(action, error);
  data.SetId("");
  return {};
}

// The words of a resource's messages.
struct StepNames {
  // "failed to read <thing>", "... update ...", "... delete ..."
  std::string_view thing;
  // "the answer holds no <record>"
  std::string_view record;
  // "failed to create <created>"; the thing when empty
  std::string_view created{};
  // "the <read_back> was created but could not be read back"; the thing when empty
  std::string_view read_back{};
};

// What a resource's calls run with: the step's context and the provider's configuration.
struct Call {
  const sdk::Context& ctx;
  const Config& config;

  // The parameters record of an operation on `stack`, the configured stack unless an ID names another,
  // carrying the step's context.
  template <class Params>
  Params On(std::string_view stack) const {
    Params params;
    params.Context = ctx;
    params.StackID = std::string(stack);
    return params;
  }
  template <class Params>
  Params On() const {
    return On<Params>(config.StackID);
  }
  // The same for an operation on one object, whose ID (or slug) goes to the member `named`.
  template <class Params>
  Params On(std::string Params::*named, std::string_view id, std::string_view stack) const {
    Params params = On<Params>(stack);
    params.*named = std::string(id);
    return params;
  }
  template <class Params>
  Params On(std::string Params::*named, std::string_view id) const {
    return On(named, id, config.StackID);
  }
};

// A resource ID that is the platform's own ID of the object.
struct PlainID {
  using Address = std::string;
  static constexpr std::string_view kIDNoun = "resource";
  static sdk::Result<Address> ParseID(std::string_view id) { return std::string(id); }
};

// How a write settled in a hook after it: nothing to report, or the failure, and whether the platform made
// nothing at all (an operation that ended with an error); after a create the resource ID is then cleared.
struct Settled {
  sdk::schema::Diagnostics diagnostics{};
  bool nothing_made = false;
};

template <class K>
struct ResourceSteps {
  using Diagnostics = sdk::schema::Diagnostics;
  using ResourceData = sdk::schema::ResourceData;
  using Meta = sdk::schema::Meta;
  using Address = typename K::Address;

  static Diagnostics Create(const sdk::Context& ctx, ResourceData& data, const Meta& meta) {
    return Run(ctx, meta, [&](const Call& call) -> Diagnostics {
      const std::string failed = fmt::format("failed to create {}", Or(K::kNames.created));
      auto created = K::Create(call, data);
      if (!created) return CallError(failed, created.error());
      auto id = K::CreatedID(call, data, *created);
      if (!id) return StepError(fmt::format("{}: {}", failed, id.error().message()));
      data.SetId(*id);
      if constexpr (requires { K::AfterCreate(call, data, *created); }) {
        Settled after = K::AfterCreate(call, data, *created);
        if (after.nothing_made) data.SetId("");
        if (!after.diagnostics.empty()) return after.diagnostics;
      }
      return ReadAs(call, data, ReadFor::Create);
    });
  }

  // An object the platform no longer holds (404) clears the ID without a diagnostic.
  static Diagnostics Read(const sdk::Context& ctx, ResourceData& data, const Meta& meta) {
    return Run(ctx, meta, [&](const Call& call) { return ReadAs(call, data, ReadFor::Refresh); });
  }

  // A failed update call, a 404 included, is reported and keeps the ID; nothing is read then.
  static Diagnostics Update(const sdk::Context& ctx, ResourceData& data, const Meta& meta) {
    return Run(ctx, meta, [&](const Call& call) {
      return At(data, [&](const Address& at) -> Diagnostics {
        auto updated = K::Update(call, data, at);
        if (!updated) return CallError(fmt::format("failed to update {}", K::kNames.thing), updated.error());
        if constexpr (requires { K::AfterUpdate(call, at, *updated); }) {
          if (auto after = K::AfterUpdate(call, at, *updated); !after.empty()) return after;
        }
        return ReadAs(call, data, ReadFor::Update);
      });
    });
  }

  // A 404 is a failure like any other unless the kind declares that a delete of a gone object succeeds.
  static Diagnostics Delete(const sdk::Context& ctx, ResourceData& data, const Meta& meta) {
    return Run(ctx, meta, [&](const Call& call) {
      return At(data, [&](const Address& at) -> Diagnostics {
        auto deleted = K::Delete(call, at);
        if (!deleted) {
          if constexpr (kGoneIsDeleted) {
            if (IsNotFound<typename K::DeleteDefault>(deleted.error())) {
              data.SetId("");
              return {};
            }
          }
          return CallError(fmt::format("failed to delete {}", K::kNames.thing), deleted.error());
        }
        if constexpr (requires { K::AfterDelete(call, at, *deleted); }) {
          if (auto after = K::AfterDelete(call, at, *deleted); !after.empty()) return after;
        }
        data.SetId("");
        return {};
      });
    });
  }

  static sdk::Result<std::vector<ResourceData>> Import(const sdk::Context& ctx, ResourceData& data,
                                                       const Meta& meta) {
    if constexpr (requires { K::kImportReads; }) {
      const std::string id = data.Id();
      Diagnostics read = Read(ctx, data, meta);
      if (sdk::schema::HasError(read)) {
        std::string text;
        for (const auto& d : read) {
          if (d.severity == sdk::schema::Severity::Error) text += (text.empty() ? "" : "; ") + d.summary;
        }
        return sdk::Fail(fmt::format("failed to read {}: {}", K::kImportReads, text));
      }
      // An object the platform does not know keeps the ID it was asked for, so that the host's read that
      // follows finds it gone and tells the user that there is nothing to import.
      if (data.Id().empty()) data.SetId(id);
    }
    return std::vector<ResourceData>{data};
  }

  // Reads the object into the resource data; a create and an update end with it.
  static Diagnostics ReadAs(const Call& call, ResourceData& data, ReadFor purpose) {
    return At(data, [&](const Address& at) -> Diagnostics {
      const std::string failed = fmt::format("failed to read {}", K::kNames.thing);
      auto got = K::Get(call, at);
      if (!got) {
        return GoneOrFailed<typename K::GetDefault>(got.error(), data, failed, Or(K::kNames.read_back),
                                                    purpose);
      }
      const auto& record = K::Held(*got);
      if (!record) return StepError(fmt::format("{}: the answer holds no {}", failed, K::kNames.record));
      if constexpr (requires { K::Check(*record); }) {
        if (auto checked = K::Check(*record); !checked) {
          return StepError(fmt::format("{}: {}", failed, checked.error().message()));
        }
      }
      if constexpr (requires { K::RecordID(*record); }) {
        // An answer that names no object is refused before anything is stored, so that empty texts never
        // replace the state.
        if (K::RecordID(*record).empty()) return AnswerWithoutID(failed, K::kNames.record);
        if constexpr (kReadWritesID) data.SetId(K::RecordID(*record));
      }
      if (auto stored = K::Store(data, *record, at); !stored) return StepError(stored.error().message());
      if constexpr (requires { K::AfterRead(call, data, at, purpose); }) {
        return K::AfterRead(call, data, at, purpose);
      }
      return {};
    });
  }

 private:
  // The kind's flags; one it does not declare is off.
  static constexpr bool kGoneIsDeleted = [] {
    if constexpr (requires { K::kGoneIsDeleted; }) return K::kGoneIsDeleted;
    return false;
  }();
  static constexpr bool kReadWritesID = [] {
    if constexpr (requires { K::kReadWritesID; }) return K::kReadWritesID;
    return false;
  }();

  static std::string_view Or(std::string_view name) { return name.empty() ? K::kNames.thing : name; }

  // Runs `step` with the provider's configuration. The framework hands every step the meta value that the
  // configure hook made, so a missing one means the provider was never configured.
  template <class Step>
  static Diagnostics Run(const sdk::Context& ctx, const Meta& meta, Step step) {
    const Config* config = ConfigFromMeta(meta);
    if (config == nullptr || !(config->*K::kRoot)) return StepError("the provider is not configured");
    return step(Call{ctx, *config});
  }

  // Runs `step` with what the resource ID names. An ID that does not split fails before any request, with
  // "failed to parse <noun> ID (<the ID>): <why>".
  template <class Step>
  static Diagnostics At(const ResourceData& data, Step step) {
    const std::string id = data.Id();
    auto at = K::ParseID(id);
    if (!at) {
      return StepError(fmt::format("failed to parse {} ID ({}): {}", K::kIDNoun, id, at.error().message()));
    }
    return step(*at);
  }
};

// The resource `r` with the steps of kind `K`.
template <class K>
sdk::schema::Resource WithSteps(sdk::schema::Resource r) {
  using Steps = ResourceSteps<K>;
  r.create = Steps::Create;
  r.read = Steps::Read;
  r.update = Steps::Update;
  r.del = Steps::Delete;
  r.importer = sdk::schema::Importer{Steps::Import};
  return r;
}

}  // namespace provider
