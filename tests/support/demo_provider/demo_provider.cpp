/*
 * Describes a demonstration provider as data and supplies its configure hook. NewProvider puts
 * together the provider's own settings, two resources and the hook; the block functions return
 * nested schemas that Widget uses as list or set elements, and the validators and the diff
 * suppressor are attached to single attributes there. At configure time the hook turns the
 * settings into one shared, read-only Settings object, or into an error diagnostic. Attribute
 * names are plain strings repeated in conflict paths, in the suppressor and in the hook, so a
 * rename has to be made in each of these places.
 */
#include "tests/support/demo_provider/demo_provider.h"

#include <fmt/format.h>

#include <memory>

namespace demo {

using sdk::schema::Diagnostics;
using sdk::schema::Resource;
using sdk::schema::Schema;

namespace {

// An empty diagnostics list means the value is accepted. A number without an int64 form takes the
// same error path as one out of range, so 0, 65536 and 1.5 must not reach the early return, while
// 1 and 65535 do.
Diagnostics ValidatePort(const sdk::cty::Value& v, const sdk::cty::Path&) {
  auto n = v.AsNumber().ToInt64();
  // The optional is tested before it is read; both bounds are inclusive.
  if (n && *n >= 1 && *n <= 65535) return {};
  return {sdk::schema::ErrorDiagnostic(fmt::format("port {} is outside 1-65535", v.AsNumber().ToString()))};
}

// The comparison is exact, so "private" in lower case is refused. The message names the attribute
// by its path as well as the value.
Diagnostics ValidateVisibility(const sdk::cty::Value& v, const sdk::cty::Path& path) {
  if (v.AsString() == "PRIVATE" || v.AsString() == "PUBLIC") return {};
  return {sdk::schema::ErrorDiagnostic(
      fmt::format("\"{}\" must be either PRIVATE or PUBLIC got \"{}\"", path.ToString(), v.AsString()))};
}

// Only a text of length zero is refused; a single blank passes.
Diagnostics ValidateNotEmpty(const sdk::cty::Value& v, const sdk::cty::Path&) {
  if (!v.AsString().empty()) return {};
  return {sdk::schema::ErrorDiagnostic("an empty text is not allowed")};
}

// Differences only in keys that start with "system/" are ignored.
bool SuppressSystemAnnotations(std::string_view key, std::string_view, std::string_view,
                               const sdk::schema::ResourceData&) {
  // The key is the flattened one, attribute name, dot, map key: "annotations.system/owner" matches
  // and "annotations.team" does not. The prefix holds the attribute's name, so it must follow any
  // rename in Widget.
  return key.starts_with("annotations.system/");
}

// One block covers three kinds of attribute: one that must be given, one the provider may fill in
// when it is omitted, and one with a fixed default.
Resource RuleBlock() {
  return Resource{.schema = {
                      {"path", Schema::String().Required()},
                      {"weight", Schema::Int().Optional().Computed()},
                      {"protocol", Schema::String().Optional().Default("tcp")},
                  }};
}

// The conflict paths start at the resource's root, not at this block, and name element 0. That
// fits only while Widget calls the list "choice" and limits it to one element.
Resource ChoiceBlock() {
  return Resource{.schema = {
                      {"name", Schema::String().Optional().ConflictsWith({"choice.0.selector"})},
                      {"selector", Schema::List(Resource{.schema = {{"key", Schema::String().Required()}}})
                                       .Optional()
                                       .MaxItems(1)
                                       .ConflictsWith({"choice.0.name"})},
                  }};
}

// Widget holds these blocks in a set, so this gives a set nested inside the elements of another
// set.
Resource PeerBlock() {
  return Resource{.schema = {
                      {"address", Schema::String().Required()},
                      {"hostnames", Schema::Set(Schema::String()).Required()},
                  }};
}

// Widget uses this block under a purely computed attribute, which puts a list of blocks inside a
// computed list.
Resource StatusBlock() {
  return Resource{.schema = {
                      {"phase", Schema::String().Optional()},
                      {"conditions",
                       Schema::List(Resource{.schema = {{"type", Schema::String().Required()}}}).Optional()},
                  }};
}

// A changed slug forces a new resource instead of an update. The container and machine lists
// exclude each other, and each names the other, so the conflict is declared from both sides.
Resource Widget() {
  return Resource{
      .schema = {
          {"name", Schema::String().Required()},
          {"slug", Schema::String().Required().ForceNew()},
          {"size", Schema::Int().Optional().Default(1)},
          {"ratio", Schema::Float().Optional()},
          {"enabled", Schema::Bool().Optional().Default(true)},
          {"labels", Schema::Map(Schema::String()).Optional()},
          {"annotations",
           Schema::Map(Schema::String()).Optional().Computed().DiffSuppress(SuppressSystemAnnotations)},
          {"endpoint", Schema::String().Computed()},
          {"tags", Schema::Set(Schema::String()).Optional()},
          {"ports", Schema::List(Schema::Int().Validate(ValidatePort)).Optional().MaxItems(3)},
          {"aliases", Schema::List(Schema::String().Validate(ValidateNotEmpty)).Optional().MinItems(1)},
          {"visibility", Schema::String().Optional().Default("PRIVATE").Validate(ValidateVisibility)},
          {"secret", Schema::String().Optional().Sensitive()},
          {"rule", Schema::List(RuleBlock()).Required().MaxItems(2)},
          {"choice", Schema::List(ChoiceBlock()).Optional().MaxItems(1)},
          {"container", Schema::List(Resource{.schema = {{"image", Schema::String().Required()}}})
                            .Optional()
                            .ConflictsWith({"machine"})},
          {"machine", Schema::List(Resource{.schema = {{"image", Schema::String().Required()}}})
                          .Optional()
                          .MaxItems(1)
                          .ConflictsWith({"container"})},
          {"peer", Schema::Set(PeerBlock()).Optional()},
          {"status", Schema::List(StatusBlock()).Computed()},
          {"instances",
           Schema::List(Resource{.schema = {{"name", Schema::String().Required()}}}).Optional().Computed()},
      }};
}

Resource Note() { return Resource{.schema = {{"text", Schema::String().Optional()}}}; }

// Returns either a meta value or diagnostics, with the other part left empty.
sdk::schema::ConfigureResult Configure(const sdk::Context&, sdk::schema::ResourceData& d,
                                       std::string_view terraform_version) {
  // Checked before anything is built, so a requested failure yields no Settings at all. An empty
  // text counts as not set.
  if (auto fail = d.Get("fail").AsString(); !fail.empty()) {
    return {{}, {sdk::schema::ErrorDiagnostic(fail)}};
  }
  auto settings = std::make_shared<Settings>();
  settings->token = d.Get("token").AsString();
  settings->region = d.Get("region").AsString();
  // The usual default of 3 comes from the schema; the 0 here applies only when the number has no
  // int64 value.
  settings->retries = d.Get("retries").AsNumber().ToInt64().value_or(0);
  // Copied because a string_view does not own its text, while Settings outlives this call.
  settings->terraform_version = std::string(terraform_version);
  // Handing it out as a pointer to const keeps everyone who shares the settings from changing
  // them.
  return {std::shared_ptr<const Settings>(std::move(settings)), {}};
}

}  // namespace

// Builds a new provider on each call and returns it by value, so callers share no state through
// it.
sdk::schema::Provider NewProvider() {
  sdk::schema::Provider p;
  p.schema = {
      {"token", Schema::String().Optional().Sensitive().EnvDefault("DEMO_TOKEN")},
      {"region", Schema::String().Optional().EnvDefault("DEMO_REGION", sdk::cty::StringVal("eu-1"))},
      {"retries", Schema::Int().Optional().Default(3)},
      {"fail", Schema::String().Optional()},
  };
  p.resources.emplace("demo_widget", Widget());
  p.resources.emplace("demo_note", Note());
  // The hook reads token, region, retries and fail by name, so those keys must stay in the schema
  // above.
  p.configure = Configure;
  return p;
}

}  // namespace demo
