// What subnets and routes, the objects that live under a network, have in common as kinds of ResourceSteps.
// Such an object is addressed by the composite ID "<network ID>/<own ID>" that the create answer gives; every
// step but create takes both IDs from that ID alone, and an update replaces the whole record (PUT) carrying
// both IDs and the version last read.
//
// `network_id` is the configuration's: a configuration may name the network by another form than the ID
// that the platform answers with (its slug), so a read writes it only where the resource data holds none
// (after an import), from the network part of the resource ID.
//
// `C` tells what differs between the two:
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

#include <fmt/format.h>

#include <string>
#include <utility>

#include "api/ipam/ipam_client/brenvoss_networking.h"
#include "provider/common/composite_id.h"
#include "provider/common/resource_steps.h"
#include "provider/common/state_rows.h"

namespace provider {

template <class C>
struct NetworkChildKind {
  using ResourceData = sdk::schema::ResourceData;
  using Record = typename C::Record;
  // The network's ID and the object's own.
  using Address = std::pair<std::string, std::string>;
  using GetDefault = typename C::GetDefault;

  static constexpr auto kRoot = &Config::brenvossNetworking;
  static constexpr StepNames kNames{.thing = C::kWhat, .record = C::kWhat, .created = C::kCreated};
  static constexpr std::string_view kIDNoun = C::kWhat;
  static auto ParseID(std::string_view id) { return C::parse(id); }

  static auto Create(const Call& call, const ResourceData& data) {
    Record record = C::convert(data);
    auto params = call.On<typename C::CreateParams>();
    params.NetworkID = record.NetworkID;
    params.Body.emplace();
    C::record(*params.Body) = std::move(record);
    return C::create(Client(call), std::move(params));
  }
  static sdk::Result<std::string> CreatedID(const Call&, const ResourceData&, const auto& created) {
    const auto& answered = C::record(created.Payload);
    if (!answered) return sdk::Fail(fmt::format("the answer holds no {}", C::kWhat));
    if (answered->NetworkID.empty()) return sdk::Fail("the answer holds no network ID");
    if (answered->ID.empty()) return sdk::Fail(fmt::format("the answer holds no {} ID", C::kWhat));
    return joinCompositeID(answered->NetworkID, answered->ID);
  }

  static auto Get(const Call& call, const Address& at) {
    return C::get(Client(call), On<typename C::GetParams>(call, at));
  }
  static const auto& Held(const auto& got) { return C::record(got.Payload); }
  static const std::string& RecordID(const Record& record) { return record.ID; }
  static sdk::Status Check(const Record& record) { return C::check(record); }
  static sdk::Status Store(ResourceData& data, const Record& record, const Address& at) {
    if (data.Get("network_id").AsString().empty()) {
      const StateRow row{"network_id", [&] { return sdk::cty::StringVal(at.first); }};
      if (auto stored = setInOrder(data, {row}); !stored) return stored;
    }
    return C::flatten(data, record);
  }

  static auto Update(const Call& call, const ResourceData& data, const Address& at) {
    Record record = C::convert(data);
    record.NetworkID = at.first;
    record.ID = at.second;
    auto params = On<typename C::UpdateParams>(call, at);
    params.Body.emplace();
    C::record(*params.Body) = std::move(record);
    return C::update(Client(call), std::move(params));
  }

  static auto Delete(const Call& call, const Address& at) {
    return C::remove(Client(call), On<typename C::DeleteParams>(call, at));
  }

 private:
  static auto& Client(const Call& call) { return *call.config.brenvossNetworking->VirtualPrivateCloud; }

  template <class Params>
  static Params On(const Call& call, const Address& at) {
    auto params = call.On(&Params::NetworkID, at.first);
    C::setID(params, at.second);
    return params;
  }
};

}  // namespace provider
