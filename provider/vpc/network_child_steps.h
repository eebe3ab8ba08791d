// The steps of the resources that live under a network, subnets and routes. Such an object is addressed by
// the composite ID "<network ID>/<own ID>" that the create answer gives; every step but create takes both IDs
// from that ID alone, an update replaces the whole record (PUT) carrying both IDs and the version last read,
// and create and update end by reading the object back (see GoneOrFailed for a 404 there).
//
// `network_id` is the configuration's: a configuration may name the network by another form than the ID
// that the platform answers with (its slug), so a read writes it only where the resource data holds none
// (after an import), from the network part of the resource ID.
//
// A kind `K` tells what differs:
//   kWhat                    "subnet": named in the read, update, delete and parse messages, and the answer's
//                            record
//   kCreated                 "network subnet": named in the create messages
//   Record                   the API record
//   convert(data)            the record as configured
//   check(record)            refuses an answer the state cannot take
//   flatten(data, record)    stores the record
//   parse(id)                splits the resource ID
//   record(envelope)         the record member of a body or payload envelope
//   setID(params, id)        sets the object's own ID in a parameters record
//   create, get, update, remove (client, params)  the four calls
//   CreateParams, GetParams, UpdateParams, DeleteParams  their parameters records
//   GetDefault               the read's catch-all answer, which tells a 404
#pragma once

#include <string>

#include "provider/common/composite_id.h"
#include "provider/common/resource_steps.h"
#include "provider/common/state_rows.h"

namespace provider {

template <class K>
struct NetworkChildSteps {
  using Diagnostics = sdk::schema::Diagnostics;
  using ResourceData = sdk::schema::ResourceData;

  static Diagnostics Create(const sdk::Context& ctx, ResourceData& data, const sdk::schema::Meta& meta) {
    return WithNetworkingConfig(meta, [&](const Config& config) {
      const std::string failed = "failed to create " + std::string(K::kCreated);
      typename K::Record record = K::convert(data);
      typename K::CreateParams params;
      params.Context = ctx;
      params.StackID = config.StackID;
      params.NetworkID = record.NetworkID;
      params.Body.emplace();
      K::record(*params.Body) = std::move(record);
      auto created = K::create(*config.brenvossNetworking->VirtualPrivateCloud, std::move(params));
      if (!created) return CallError(failed, created.error());
      const auto& answered = K::record(created->Payload);
      if (!answered) return StepError(failed + ": the answer holds no " + What());
      if (answered->NetworkID.empty()) return AnswerWithoutID(failed, "network");
      if (answered->ID.empty()) return AnswerWithoutID(failed, K::kWhat);
      data.SetId(joinCompositeID(answered->NetworkID, answered->ID));
      return ReadBack(ctx, data, config, ReadFor::Create);
    });
  }

  // An object the platform no longer holds (404) clears the ID without a diagnostic.
  static Diagnostics Read(const sdk::Context& ctx, ResourceData& data, const sdk::schema::Meta& meta) {
    return WithNetworkingConfig(
        meta, [&](const Config& config) { return ReadBack(ctx, data, config, ReadFor::Refresh); });
  }

  // A 404 is reported like any other failure and keeps the ID; nothing is read then.
  static Diagnostics Update(const sdk::Context& ctx, ResourceData& data, const sdk::schema::Meta& meta) {
    return WithNetworkingConfig(meta, [&](const Config& config) {
      return OnObject(data, [&](const std::string& network_id, const std::string& own_id) {
        typename K::Record record = K::convert(data);
        record.NetworkID = network_id;
        record.ID = own_id;
        auto params = For<typename K::UpdateParams>(ctx, config, network_id, own_id);
        params.Body.emplace();
        K::record(*params.Body) = std::move(record);
        auto updated = K::update(*config.brenvossNetworking->VirtualPrivateCloud, std::move(params));
        if (!updated) return CallError("failed to update " + What(), updated.error());
        return ReadBack(ctx, data, config, ReadFor::Update);
      });
    });
  }

  // Every failure is reported, a 404 included.
  static Diagnostics Delete(const sdk::Context& ctx, ResourceData& data, const sdk::schema::Meta& meta) {
    return WithNetworkingConfig(meta, [&](const Config& config) {
      return OnObject(data, [&](const std::string& network_id, const std::string& own_id) {
        auto deleted = K::remove(*config.brenvossNetworking->VirtualPrivateCloud,
                                 For<typename K::DeleteParams>(ctx, config, network_id, own_id));
        if (!deleted) return CallError("failed to delete " + What(), deleted.error());
        data.SetId("");
        return Diagnostics{};
      });
    });
  }

 private:
  static std::string What() { return std::string(K::kWhat); }

  template <class Step>
  static Diagnostics OnObject(const ResourceData& data, Step step) {
    return WithCompositeID(data, K::kWhat, K::parse, std::move(step));
  }

  template <class Params>
  static Params For(const sdk::Context& ctx, const Config& config, const std::string& network_id,
                    const std::string& own_id) {
    Params params;
    params.Context = ctx;
    params.StackID = config.StackID;
    params.NetworkID = network_id;
    K::setID(params, own_id);
    return params;
  }

  static Diagnostics ReadBack(const sdk::Context& ctx, ResourceData& data, const Config& config,
                              ReadFor purpose) {
    return OnObject(data, [&](const std::string& network_id, const std::string& own_id) {
      const std::string failed = "failed to read " + What();
      auto got = K::get(*config.brenvossNetworking->VirtualPrivateCloud,
                        For<typename K::GetParams>(ctx, config, network_id, own_id));
      if (!got) return GoneOrFailed<typename K::GetDefault>(got.error(), data, failed, K::kWhat, purpose);
      const auto& answered = K::record(got->Payload);
      if (!answered) return StepError(failed + ": the answer holds no " + What());
      if (answered->ID.empty()) return AnswerWithoutID(failed, K::kWhat);
      if (auto checked = K::check(*answered); !checked)
        return StepError(failed + ": " + checked.error().message());
      if (data.Get("network_id").AsString().empty()) {
        const StateRow row{"network_id", [&] { return sdk::cty::StringVal(network_id); }};
        if (auto stored = setInOrder(data, {row}); !stored) return StepError(stored.error().message());
      }
      if (auto stored = K::flatten(data, *answered); !stored) return StepError(stored.error().message());
      return Diagnostics{};
    });
  }
};

}  // namespace provider
