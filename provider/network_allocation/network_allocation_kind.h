// What allocations and allocation claims have in common as kinds of ResourceSteps. Both are written through
// long-running operations: every create, update and delete answers an operation that the step awaits until
// done, and the object is addressed by the stack and slug of its resource ID ("stack/slug"), so an object
// imported from another stack than the configured one is read, changed and deleted where it lives.
//
// `C` names the object in messages (kWhat "network allocation", kRecord "allocation") and holds its
// conversions (Convert and ConvertUpdate: the record a create and an update send; Flatten: the state a read
// writes; Held: the record member of a read answer), its four calls (Create, Get, Update and Delete on a
// stack and slug, each answering the operation's result) and GetDefault, the read's catch-all answer.
#pragma once

#include <fmt/format.h>

#include <string>
#include <utility>

#include "provider/common/resource_steps.h"
#include "provider/network_allocation/ipam_operation.h"
#include "provider/network_allocation/structure_compute_network_allocation_core.h"
#include "sdk/openapi/model.h"

namespace provider {

template <class C>
struct AllocationKind {
  using ResourceData = sdk::schema::ResourceData;
  using Diagnostics = sdk::schema::Diagnostics;
  // The stack and the slug.
  using Address = std::pair<std::string, std::string>;
  using GetDefault = typename C::GetDefault;

  static constexpr auto kRoot = &Config::brenvossNetworking;
  static constexpr StepNames kNames{.thing = C::kWhat, .record = C::kRecord};
  static constexpr std::string_view kIDNoun = "allocation";
  static auto ParseID(std::string_view id) { return parseAllocationID(id); }

  static auto Create(const Call& call, const ResourceData& data) {
    return C::Create(call, call.config.StackID, C::Convert(data));
  }
  // The ID is set as soon as the platform accepts the object: a wait that fails afterwards leaves an object
  // the host must know about, so that it records it and replaces it on the next apply.
  static sdk::Result<std::string> CreatedID(const Call& call, const ResourceData& data, const auto&) {
    return formatAllocationID(call.config.StackID, data.Get("slug").AsString());
  }
  // An operation that is done with an error made nothing, so nothing is recorded.
  static Settled AfterCreate(const Call& call, const ResourceData&, const auto& created) {
    return Await(call, call.config.StackID, created.Payload, "operation failed");
  }

  static auto Get(const Call& call, const Address& at) { return C::Get(call, at.first, at.second); }
  static const auto& Held(const auto& got) { return C::Held(got); }
  static sdk::Status Check(const auto& record) {
    if (!record.Metadata) return sdk::Fail(fmt::format("the {} holds no metadata", C::kRecord));
    if (!record.Spec) return sdk::Fail(fmt::format("the {} holds no spec", C::kRecord));
    return {};
  }
  static sdk::Status Store(ResourceData& data, const auto& record, const Address&) {
    return C::Flatten(data, record);
  }

  static auto Update(const Call& call, const ResourceData& data, const Address& at) {
    return C::Update(call, at.first, at.second, C::ConvertUpdate(data));
  }
  static Diagnostics AfterUpdate(const Call& call, const Address& at, const auto& updated) {
    return Await(call, at.first, updated.Payload, "update operation failed").diagnostics;
  }

  static auto Delete(const Call& call, const Address& at) { return C::Delete(call, at.first, at.second); }
  static Diagnostics AfterDelete(const Call& call, const Address& at, const auto& deleted) {
    return Await(call, at.first, deleted.Payload, "delete operation failed").diagnostics;
  }

 private:
  // Awaits the operation that a write answered until it is done. A wait that fails (while the operation may
  // still finish), and an operation that is done with an error (the platform did not make the write), fail
  // with the wait's text or with "<what> <failed>: <error status>".
  static Settled Await(const Call& call, const std::string& stack, const ipam_models::V1Operation& started,
                       std::string_view failed) {
    auto done = waitForIPAMOperationToBeDone(call.ctx, started.Name, stack, call.config);
    if (!done) return {StepError(done.error().message())};
    if (done->Error) {
      return {StepError(fmt::format("{} {}: {}", C::kWhat, failed, sdk::openapi::Render(*done->Error))),
              true};
    }
    return {};
  }
};

}  // namespace provider
