// The resource lifecycle RPCs: requests decoded with the type's schema, the step run by the lifecycle engine,
// answers encoded back. Every answer carries its state field explicitly (an absent one would mean "no
// object").
#include <fmt/format.h>

#include "sdk/schema/lifecycle.h"
#include "sdk/schema/proto_convert.h"
#include "sdk/schema/provider_server.h"

namespace sdk::schema {

namespace {

// Decodes the named values of a request; the first failure is the only diagnostic.
struct Decoded {
  std::vector<cty::Value> values;
  Diagnostics diagnostics;
};

Decoded DecodeAll(const cty::Type& type,
                  std::initializer_list<std::pair<const char*, const tfplugin5::DynamicValue*>> in) {
  Decoded out;
  for (const auto& [what, dv] : in) {
    auto v = FromProto(*dv, type);
    if (!v) {
      out.diagnostics.push_back(FromError(Error::Wrap(fmt::format("invalid {}", what), v.error())));
      return out;
    }
    out.values.push_back(*std::move(v));
  }
  return out;
}

template <class Response>
bool Answer(Diagnostics diags, Response* response) {
  AddDiagnostics(diags, response->mutable_diagnostics());
  return !HasError(diags);
}

// Encodes a state into the answer; a value that does not fit the schema becomes the answer's error.
template <class Response>
void EncodeState(const cty::Value& state, const cty::Type& type, tfplugin5::DynamicValue* out,
                 Response* response) {
  if (auto s = ToProto(state, type, out); !s) {
    Answer({FromError(Error::Wrap("the step produced an invalid state", s.error()))}, response);
  }
}

const Meta& MetaOrNone(const std::shared_ptr<const Meta>& meta) {
  static const Meta kNone;
  return meta ? *meta : kNone;
}

// `t`, the type found for `name`; when there is none, the response carries the error.
template <class Response>
const ResourceType* Known(const ResourceType* t, const std::string& name, Response* response) {
  if (t == nullptr) Answer({ErrorDiagnostic(fmt::format("unknown resource type \"{}\"", name))}, response);
  return t;
}

}  // namespace

grpc::Status ProviderServer::UpgradeResourceState(Ctx*,
                                                  const tfplugin5::UpgradeResourceState::Request* request,
                                                  tfplugin5::UpgradeResourceState::Response* response) {
  const ResourceType* t = Known(FindResourceType(request->type_name()), request->type_name(), response);
  if (t == nullptr) return grpc::Status::OK;
  if (request->raw_state().json().empty() && request->raw_state().flatmap_size() > 0) {
    Answer({ErrorDiagnostic(
               fmt::format("stored state of {} is in the flat format of old host releases, which this "
                           "provider cannot read",
                           t->name))},
           response);
    return grpc::Status::OK;
  }
  auto upgraded = UpgradeStep(*t, request->version(), request->raw_state().json());
  if (!upgraded) {
    Answer({FromError(upgraded.error())}, response);
    return grpc::Status::OK;
  }
  EncodeState(*upgraded, t->type, response->mutable_upgraded_state(), response);
  return grpc::Status::OK;
}

grpc::Status ProviderServer::ReadResource(Ctx* call, const tfplugin5::ReadResource::Request* request,
                                          tfplugin5::ReadResource::Response* response) {
  response->set_private_(request->private_());
  const ResourceType* t = Known(FindResourceType(request->type_name()), request->type_name(), response);
  if (t == nullptr) return grpc::Status::OK;
  *response->mutable_new_state() = request->current_state();
  Decoded in = DecodeAll(t->type, {{"current state", &request->current_state()}});
  if (!Answer(in.diagnostics, response)) return grpc::Status::OK;
  StepOutcome out = ReadStep(*t, CallContext(call), MetaOrNone(CurrentMeta()), in.values[0]);
  Answer(out.diagnostics, response);
  EncodeState(out.state, t->type, response->mutable_new_state(), response);
  return grpc::Status::OK;
}

grpc::Status ProviderServer::PlanResourceChange(Ctx*, const tfplugin5::PlanResourceChange::Request* request,
                                                tfplugin5::PlanResourceChange::Response* response) {
  // The flag makes the host log plan-validity problems instead of failing on them, as it does for every
  // provider of this shape. Plans meet the strict rules wherever they can; where the platform fills in what
  // the configuration leaves out (plan.h says where), the host logs the difference.
  response->set_legacy_type_system(true);
  response->set_planned_private(request->prior_private());
  const ResourceType* t = Known(FindResourceType(request->type_name()), request->type_name(), response);
  if (t == nullptr) return grpc::Status::OK;
  Decoded in = DecodeAll(t->type, {{"prior state", &request->prior_state()},
                                   {"proposed new state", &request->proposed_new_state()},
                                   {"configuration", &request->config()}});
  if (!Answer(in.diagnostics, response)) return grpc::Status::OK;
  PlanOutcome out = PlanStep(*t, in.values[0], in.values[1], in.values[2]);
  if (!Answer(out.diagnostics, response)) return grpc::Status::OK;
  if (out.unchanged) {
    *response->mutable_planned_state() = request->prior_state();
  } else {
    EncodeState(out.planned, t->type, response->mutable_planned_state(), response);
  }
  for (const auto& path : out.requires_replace) ToProto(path, response->add_requires_replace());
  return grpc::Status::OK;
}

grpc::Status ProviderServer::ApplyResourceChange(Ctx* call,
                                                 const tfplugin5::ApplyResourceChange::Request* request,
                                                 tfplugin5::ApplyResourceChange::Response* response) {
  response->set_legacy_type_system(true);
  response->set_private_(request->planned_private());
  const ResourceType* t = Known(FindResourceType(request->type_name()), request->type_name(), response);
  if (t == nullptr) return grpc::Status::OK;
  *response->mutable_new_state() = request->prior_state();
  Decoded in = DecodeAll(
      t->type, {{"prior state", &request->prior_state()}, {"planned state", &request->planned_state()}});
  if (!Answer(in.diagnostics, response)) return grpc::Status::OK;
  StepOutcome out = ApplyStep(*t, CallContext(call), MetaOrNone(CurrentMeta()), in.values[0], in.values[1]);
  Answer(out.diagnostics, response);
  EncodeState(out.state, t->type, response->mutable_new_state(), response);
  return grpc::Status::OK;
}

grpc::Status ProviderServer::ImportResourceState(Ctx* call,
                                                 const tfplugin5::ImportResourceState::Request* request,
                                                 tfplugin5::ImportResourceState::Response* response) {
  const ResourceType* t = Known(FindResourceType(request->type_name()), request->type_name(), response);
  if (t == nullptr) return grpc::Status::OK;
  ImportOutcome out = ImportStep(*t, CallContext(call), MetaOrNone(CurrentMeta()), request->id());
  if (!Answer(out.diagnostics, response)) return grpc::Status::OK;
  for (const auto& state : out.states) {
    auto* imported = response->add_imported_resources();
    imported->set_type_name(t->name);
    EncodeState(state, t->type, imported->mutable_state(), response);
  }
  return grpc::Status::OK;
}

}  // namespace sdk::schema
