/*
 * Implements a provider whose one resource is kept in a `ServerStore`. `configure` makes the store
 * and hands it on as the provider's meta, from which each hook takes it back through `StoreOf`.
 * Create and update turn the resource data into a record with `Convert`, add what the platform
 * would assign, store it and finish with `Read`, which copies the stored record back through
 * `Flatten`. The state therefore shows what was stored, and the journal shows a "read" after each
 * create or update that succeeds.
 */
#include "tests/support/lifecycle_demo/lifecycle_demo.h"

#include <fmt/format.h>

#include <memory>

#include "sdk/schema/lifecycle.h"
#include "sdk/schema/resource_data.h"
#include "tests/support/lifecycle_demo/server_store.h"

namespace lifecycle_demo {

using sdk::cty::Type;
using sdk::cty::Value;
using sdk::schema::Diagnostics;
using sdk::schema::ErrorDiagnostic;
using sdk::schema::Resource;
using sdk::schema::ResourceData;
using sdk::schema::Schema;

namespace {

using Store = std::shared_ptr<const ServerStore>;

// std::any_cast matches the exact type, so `Store` must stay the very type that `configure` puts
// into the meta, const included. The reference is good for as long as that shared pointer is held.
const ServerStore& StoreOf(const sdk::schema::Meta& meta) { return **std::any_cast<Store>(&meta); }

Diagnostics Failed(std::string_view action, const std::string& why) {
  return {ErrorDiagnostic(fmt::format("failed to {} demo server: {}", action, why))};
}

std::vector<std::pair<std::string, std::string>> TextMap(const Value& v) {
  std::vector<std::pair<std::string, std::string>> out;
  for (const auto& [k, e] : v.Entries()) out.emplace_back(k, e.AsString());
  return out;
}

Value MapOf(const std::vector<std::pair<std::string, std::string>>& pairs) {
  sdk::cty::ValueMap m;
  for (const auto& [k, v] : pairs) m.emplace(k, sdk::cty::StringVal(v));
  return sdk::cty::MapVal(Type::String(), std::move(m));
}

// The record the configuration and plan ask for.
ServerRecord Convert(const ResourceData& d) {
  // Leaves `id`, `address` and the port uids empty, since these are the platform's to give;
  // `Create` and `Update` fill them in before storing.
  ServerRecord r;
  r.name = d.Get("name").AsString();
  r.slug = d.Get("slug").AsString();
  r.size = d.Get("size").AsNumber().ToInt64().value_or(0);
  r.labels = TextMap(d.Get("labels"));
  r.annotations = TextMap(d.Get("annotations"));
  // The value is held in a variable: a range over a member of a temporary outlives the temporary.
  const sdk::cty::Value tags = d.Get("tags");
  for (const auto& t : tags.Elements()) r.tags.push_back(t.AsString());
  // "port.#" is the number of blocks, and the fields of each are read under its index, such as
  // "port.0.number" and "port.0.protocol".
  auto count = d.Get("port.#").AsNumber().ToInt64().value_or(0);
  for (int64_t i = 0; i < count; ++i) {
    std::string at = fmt::format("port.{}.", i);
    r.ports.push_back(
        {d.Get(at + "number").AsNumber().ToInt64().value_or(0), d.Get(at + "protocol").AsString(), ""});
  }
  return r;
}

// Stops at the first field that cannot be set. The ID is left to the caller, and `fail` is not
// written because the record has no such field.
Diagnostics Flatten(const ServerRecord& r, ResourceData& d) {
  std::vector<Value> ports;
  for (const auto& p : r.ports) {
    ports.push_back(sdk::cty::ObjectVal({{"number", sdk::cty::IntVal(p.number)},
                                         {"protocol", sdk::cty::StringVal(p.protocol)},
                                         {"uid", sdk::cty::StringVal(p.uid)}}));
  }
  std::vector<Value> tags;
  for (const auto& t : r.tags) tags.push_back(sdk::cty::StringVal(t));
  std::pair<const char*, Value> fields[] = {
      {"name", sdk::cty::StringVal(r.name)},
      {"slug", sdk::cty::StringVal(r.slug)},
      {"size", sdk::cty::IntVal(r.size)},
      {"address", sdk::cty::StringVal(r.address)},
      {"labels", MapOf(r.labels)},
      {"annotations", MapOf(r.annotations)},
      {"tags", sdk::cty::TupleVal(std::move(tags))},
      {"port", sdk::cty::TupleVal(std::move(ports))},
  };
  for (const auto& [key, value] : fields) {
    if (auto s = d.Set(key, value); !s)
      return {ErrorDiagnostic(fmt::format("error setting {}: {}", key, s.error().message()))};
  }
  return {};
}

// Needs `r.id` to be set first. Port 80 of "srv-web" gets "srv-web-80"; as the uid comes from the
// number and not the position, reordering the blocks does not change it.
void GiveUids(ServerRecord& r) {
  for (auto& p : r.ports) p.uid = fmt::format("{}-{}", r.id, p.number);
}

Diagnostics Read(const sdk::Context&, ResourceData& d, const sdk::schema::Meta& meta) {
  const ServerStore& store = StoreOf(meta);
  store.Note("read", d.Id());
  auto found = store.Get(d.Id());
  if (!found) return Failed("read", found.error().message());
  if (!*found) {
    // An empty ID tells the SDK that the server is gone, so one removed behind the provider's back
    // is dropped from the state instead of failing the read.
    d.SetId("");
    return {};
  }
  return Flatten(**found, d);
}

Diagnostics Create(const sdk::Context& ctx, ResourceData& d, const sdk::schema::Meta& meta) {
  const ServerStore& store = StoreOf(meta);
  ServerRecord r = Convert(d);
  r.id = "srv-" + r.slug;
  std::string fault = d.Get("fail").AsString();
  // This comes before the journal note and the store, so a create that hangs leaves no trace in
  // either. The wait is bounded at 30 seconds in case the context does not end.
  if (fault == "hang") {
    ctx.SleepFor(std::chrono::seconds(30));
    return Failed("create", ctx.Err() ? ctx.Err()->message() : "gave up waiting");
  }
  store.Note("create", r.id);
  if (auto existing = store.Get(r.id); existing && *existing)
    return Failed("create", r.id + " already exists");
  r.address = "10.0.0." + std::to_string(r.slug.size());
  GiveUids(r);
  if (auto s = store.Put(r); !s) return Failed("create", s.error().message());
  // Set before the scripted failure below, so that "create-after-id" returns an error together
  // with the ID of a server that really is in the store.
  d.SetId(r.id);
  if (fault == "create-after-id") return Failed("create", "the platform refused to start it");
  return Read(ctx, d, meta);
}

Diagnostics Update(const sdk::Context& ctx, ResourceData& d, const sdk::schema::Meta& meta) {
  const ServerStore& store = StoreOf(meta);
  store.Note("update", d.Id());
  auto found = store.Get(d.Id());
  if (!found) return Failed("update", found.error().message());
  if (!*found) {
    d.SetId("");
    return {};
  }
  ServerRecord r = Convert(d);
  // `Put` replaces the whole record, so the ID and the address, which `Convert` does not supply,
  // have to be carried over or they would be lost.
  r.id = d.Id();
  r.address = (*found)->address;
  GiveUids(r);
  if (auto s = store.Put(r); !s) return Failed("update", s.error().message());
  return Read(ctx, d, meta);
}

Diagnostics Delete(const sdk::Context&, ResourceData& d, const sdk::schema::Meta& meta) {
  const ServerStore& store = StoreOf(meta);
  store.Note("delete", d.Id());
  if (!store.Remove(d.Id())) d.SetId("");
  return {};
}

// The key is the full path of the entry: "annotations.system/zone" is suppressed whatever its
// values, while "annotations.team" still shows as a difference.
bool IgnoreSystemAnnotations(std::string_view key, std::string_view, std::string_view, const ResourceData&) {
  return key.starts_with("annotations.system/");
}

Resource Server() {
  Resource port{.schema = {
                    {"number", Schema::Int().Required()},
                    {"protocol", Schema::String().Optional().Default("tcp")},
                    {"uid", Schema::String().Computed()},
                }};
  return Resource{
      .schema =
          {
              {"name", Schema::String().Required()},
              {"slug", Schema::String().Required().ForceNew()},
              {"size", Schema::Int().Optional().Default(2)},
              {"labels", Schema::Map(Schema::String()).Optional()},
              {"annotations",
               Schema::Map(Schema::String()).Optional().Computed().DiffSuppress(IgnoreSystemAnnotations)},
              {"address", Schema::String().Computed()},
              {"tags", Schema::Set(Schema::String()).Optional()},
              {"port", Schema::List(port).Optional()},
              {"fail", Schema::String().Optional()},
          },
      .create = Create,
      .read = Read,
      .update = Update,
      .del = Delete,
      .importer = sdk::schema::ImportStatePassthrough()};
}

}  // namespace

sdk::schema::Provider NewProvider() {
  sdk::schema::Provider p;
  p.schema = {{"store_dir", Schema::String().Required()}};
  p.resources.emplace("demo_server", Server());
  p.configure = [](const sdk::Context&, ResourceData& settings,
                   std::string_view) -> sdk::schema::ConfigureResult {
    // The hooks share this one store, and with it the mutex that guards the journal.
    return {Store(std::make_shared<const ServerStore>(settings.Get("store_dir").AsString())), {}};
  };
  return p;
}

}  // namespace lifecycle_demo
