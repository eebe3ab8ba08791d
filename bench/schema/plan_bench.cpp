// PlanResourceChange of a resource with a large nested configuration, through the provider service's handler
// (decode of prior, proposal and configuration, planning, encode of the plan), against decoding the same
// three values and encoding the planned one: the planning's own cost is the difference.
#include <benchmark/benchmark.h>

#include "sdk/cty/msgpack.h"
#include "sdk/schema/provider_server.h"
#include "tests/support/hostcheck/proposed_new.h"

namespace {

using namespace sdk::cty;
using sdk::schema::Resource;
using sdk::schema::Schema;

// 60 top-level attributes (required text, optional numbers with defaults, computed text, a suppressed map)
// and 20 container blocks of 12 members each, every container holding 5 port blocks.
Resource BigResource() {
  // Port blocks mix the cases planning has to tell apart: required, optional with a default, and
  // computed. Build has to supply values that suit each of them.
  Resource port{.schema = {
                    {"name", Schema::String().Required()},
                    {"number", Schema::Int().Required()},
                    {"protocol", Schema::String().Optional().Default("TCP")},
                    {"uid", Schema::String().Computed()},
                }};
  Resource container{.schema = {{"port", Schema::List(port).Optional()}}};
  for (int i = 0; i < 10; ++i)
    container.schema.emplace("text_" + std::to_string(i), Schema::String().Optional());
  container.schema.emplace("image", Schema::String().Required());
  container.schema.emplace("status", Schema::String().Computed());
  Resource r{.schema = {
                 {"container", Schema::List(container).Required()},
                 {"annotations", Schema::Map(Schema::String())
                                     .Optional()
                                     .Computed()
                                     .DiffSuppress([](std::string_view key, std::string_view,
                                                      std::string_view, const sdk::schema::ResourceData&) {
                                       // True for keys such as "annotations.system/zone", the
                                       // entry that Build puts in the stored state but not in the
                                       // configuration, so that difference is suppressed.
                                       return key.starts_with("annotations.system/");
                                     })},
             }};
  // Twenty rounds of three attributes make the 60. Each size has its own index as default, so
  // size_7 defaults to 7, and Build relies on that.
  for (int i = 0; i < 20; ++i) {
    r.schema.emplace("name_" + std::to_string(i), Schema::String().Required());
    r.schema.emplace("size_" + std::to_string(i), Schema::Int().Optional().Default(i));
    r.schema.emplace("computed_" + std::to_string(i), Schema::String().Computed());
  }
  return r;
}

struct Fixture {
  sdk::schema::Provider provider;
  std::unique_ptr<sdk::schema::ProviderServer> server;
  tfplugin5::PlanResourceChange::Request update;
  tfplugin5::PlanResourceChange::Request unchanged;
  Type type;
  Value planned;

  Fixture() {
    // The resource is registered before the server is made from the provider. As members are
    // destroyed in reverse order, the server also goes before the provider it was made from.
    provider.resources.emplace("big", BigResource());
    server = std::make_unique<sdk::schema::ProviderServer>(provider);
    auto t = sdk::schema::MakeResourceType("big", provider.resources.at("big"));
    type = t.type;
    Value config = Build(t, false, 0);
    // Prior and configuration use the same variant, so they differ only in what Build leaves out
    // of a configuration: computed values, defaults and the system annotation.
    Value prior = Build(t, true, 0);
    unchanged = Request(t, prior, config);
    // One configured value differs from the prior state.
    update = Request(t, prior, Build(t, false, 1));
    tfplugin5::PlanResourceChange::Response resp;
    // One plan is made up front, and its decoded result is what the decode and encode benchmark
    // writes back, so that benchmark never runs the planning itself.
    server->PlanResourceChange(nullptr, &update, &resp);
    planned = *DecodeMsgpack(resp.planned_state().msgpack(), type);
  }

  // A configuration (computed members null) or a stored state (computed members filled, defaults applied).
  static Value Build(const sdk::schema::ResourceType& t, bool stored, int variant) {
    // The nested types are taken from the finished resource type rather than built again, so
    // values and type cannot drift apart.
    const Type& c = t.type.Attribute("container")->ElementType();
    const Type& p = c.Attribute("port")->ElementType();
    // Calls member once for each attribute of the object type, so no attribute is left without a
    // value; those that are unset get a null of their own type.
    auto fill = [&](const Type& object, auto&& member) {
      ValueMap m;
      for (const auto& [name, at] : object.Attributes()) m.emplace(name, member(name, at));
      return ObjectVal(object, std::move(m));
    };
    std::vector<Value> containers;
    for (int i = 0; i < 20; ++i) {
      std::vector<Value> ports;
      for (int j = 0; j < 5; ++j) {
        ports.push_back(fill(p, [&](const std::string& name, const Type& at) -> Value {
          if (name == "number") return IntVal(8000 + j);
          if (name == "protocol") return stored ? StringVal("TCP") : NullVal(at);
          // Ports number 0 to 4, so the ids do not collide: container 3, port 4 gives "u-34".
          if (name == "uid") return stored ? StringVal("u-" + std::to_string(i * 10 + j)) : NullVal(at);
          return StringVal("port-" + std::to_string(j));
        }));
      }
      containers.push_back(fill(c, [&](const std::string& name, const Type& at) -> Value {
        if (name == "port") return ListVal(p, ports);
        if (name == "status") return stored ? StringVal("running") : NullVal(at);
        // What is left is the image and the text members, such as "text_4-3" in container 3.
        return StringVal(name + "-" + std::to_string(i));
      }));
    }
    return fill(t.type, [&](const std::string& name, const Type& at) -> Value {
      if (name == "container") return ListVal(c, containers);
      // BigResource declares no id, so this branch is for one that the resource type itself may
      // carry.
      if (name == "id") return stored ? StringVal("big-1") : NullVal(at);
      if (name == "annotations") {
        ValueMap m{{"team", StringVal("edge")}};
        if (stored) m.emplace("system/zone", StringVal("z1"));
        return MapVal(Type::String(), std::move(m));
      }
      // Only variant 1 changes anything, and only in name_0, which becomes "name_0-changed". The
      // comparison is on the whole name, so name_10 is not touched.
      if (name.starts_with("name_")) return StringVal(name + (name == "name_0" && variant ? "-changed" : ""));
      // Dropping the five characters of "size_" leaves the index, so stored size_7 is 7, equal to
      // its schema default. The configuration leaves it null, and the default has to fill it in.
      if (name.starts_with("size_")) return stored ? IntVal(std::stoi(name.substr(5))) : NullVal(at);
      return stored ? StringVal("computed value") : NullVal(at);
    });
  }

  static tfplugin5::PlanResourceChange::Request Request(const sdk::schema::ResourceType& t,
                                                        const Value& prior, const Value& config) {
    tfplugin5::PlanResourceChange::Request req;
    req.set_type_name("big");
    req.mutable_prior_state()->set_msgpack(*EncodeMsgpack(prior, t.type));
    // The proposal is derived from the same prior and configuration that go into the request, so
    // the three values always belong together.
    req.mutable_proposed_new_state()->set_msgpack(
        *EncodeMsgpack(hostcheck::ProposedNew(t.block, prior, config), t.type));
    req.mutable_config()->set_msgpack(*EncodeMsgpack(config, t.type));
    return req;
  }
};

Fixture& Data() {
  // Built on first use. Plan and the decode and encode benchmark fetch it before their loops, so
  // neither the setup nor its first plan is timed.
  static Fixture f;
  return f;
}

void Plan(benchmark::State& state, const tfplugin5::PlanResourceChange::Request& req) {
  auto& f = Data();
  for (auto _ : state) {
    // A new response for each round, so no diagnostics or planned state carry over.
    tfplugin5::PlanResourceChange::Response resp;
    f.server->PlanResourceChange(nullptr, &req, &resp);
    if (resp.diagnostics_size() > 0) state.SkipWithError(resp.diagnostics(0).summary().c_str());
    benchmark::DoNotOptimize(resp);
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_PlanResourceChange_Update(benchmark::State& state) { Plan(state, Data().update); }
void BM_PlanResourceChange_NothingChanged(benchmark::State& state) { Plan(state, Data().unchanged); }

// What any answer to the same request costs at least: the three values decoded, the plan encoded.
void BM_DecodeAndEncodeOnly(benchmark::State& state) {
  auto& f = Data();
  // Uses the bytes of the update request, so this figure is to be set against the update
  // benchmark.
  const auto& req = f.update;
  for (auto _ : state) {
    auto prior = DecodeMsgpack(req.prior_state().msgpack(), f.type);
    auto proposed = DecodeMsgpack(req.proposed_new_state().msgpack(), f.type);
    auto config = DecodeMsgpack(req.config().msgpack(), f.type);
    auto bytes = EncodeMsgpack(f.planned, f.type);
    benchmark::DoNotOptimize(prior);
    benchmark::DoNotOptimize(proposed);
    benchmark::DoNotOptimize(config);
    benchmark::DoNotOptimize(bytes);
  }
  state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_PlanResourceChange_Update);
BENCHMARK(BM_PlanResourceChange_NothingChanged);
BENCHMARK(BM_DecodeAndEncodeOnly);

}  // namespace

BENCHMARK_MAIN();
