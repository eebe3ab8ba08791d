/*
 * Keeps each server as "<id>.json" in the store's directory, converting records with `ToJson` and
 * `FromJson`. `Get` reads the file anew each time and nothing is cached, so a change a test makes
 * to a file shows on the next read. The journal is a separate file that only `Note` appends to;
 * the other methods do not write it, so callers must note their own steps.
 */
#include "tests/support/lifecycle_demo/server_store.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace lifecycle_demo {

namespace {

// Becomes a JSON object, so a repeated key keeps its last value, and the pairs read back come in
// key order, not in the order given.
nlohmann::json Pairs(const std::vector<std::pair<std::string, std::string>>& pairs) {
  nlohmann::json out = nlohmann::json::object();
  for (const auto& [k, v] : pairs) out[k] = v;
  return out;
}

// Throws when a value is not a string; `FromJson` calls it inside its try block and turns that
// into a failure.
std::vector<std::pair<std::string, std::string>> PairsFrom(const nlohmann::json& j) {
  std::vector<std::pair<std::string, std::string>> out;
  for (const auto& [k, v] : j.items()) out.emplace_back(k, v.get<std::string>());
  return out;
}

}  // namespace

std::string ToJson(const ServerRecord& r) {
  nlohmann::json j = {{"id", r.id},
                      {"name", r.name},
                      {"slug", r.slug},
                      {"size", r.size},
                      {"address", r.address},
                      {"labels", Pairs(r.labels)},
                      {"annotations", Pairs(r.annotations)},
                      {"tags", r.tags},
                      {"ports", nlohmann::json::array()}};
  for (const auto& p : r.ports)
    j["ports"].push_back({{"number", p.number}, {"protocol", p.protocol}, {"uid", p.uid}});
  return j.dump();
}

sdk::Result<ServerRecord> FromJson(std::string_view json) {
  try {
    // Invalid JSON, a missing field and a field of the wrong type all throw a json::exception, so
    // each field is required. Extra fields are ignored.
    auto j = nlohmann::json::parse(json);
    ServerRecord r;
    r.id = j.at("id").get<std::string>();
    r.name = j.at("name").get<std::string>();
    r.slug = j.at("slug").get<std::string>();
    r.size = j.at("size").get<int64_t>();
    r.address = j.at("address").get<std::string>();
    r.labels = PairsFrom(j.at("labels"));
    r.annotations = PairsFrom(j.at("annotations"));
    r.tags = j.at("tags").get<std::vector<std::string>>();
    for (const auto& p : j.at("ports")) {
      r.ports.push_back({p.at("number").get<int64_t>(), p.at("protocol").get<std::string>(),
                         p.at("uid").get<std::string>()});
    }
    return r;
  } catch (const nlohmann::json::exception& e) {
    return sdk::Fail(std::string("malformed server record: ") + e.what());
  }
}

std::string ServerStore::PathOf(const std::string& id) const { return dir_ + "/" + id + ".json"; }

sdk::Result<std::optional<ServerRecord>> ServerStore::Get(const std::string& id) const {
  std::ifstream in(PathOf(id));
  if (!in) return std::optional<ServerRecord>();
  std::stringstream text;
  text << in.rdbuf();
  auto r = FromJson(text.str());
  if (!r) return sdk::Fail(r.error());
  return std::optional<ServerRecord>(*std::move(r));
}

sdk::Status ServerStore::Put(const ServerRecord& record) const {
  // Written under another name and then renamed, so that a reader does not meet a half-written
  // record. The inner scope closes the stream first; otherwise text could still be in its buffer
  // at the rename.
  std::string tmp = PathOf(record.id) + ".tmp";
  {
    std::ofstream out(tmp, std::ios::trunc);
    out << ToJson(record);
    if (!out) return sdk::Fail("cannot write " + tmp);
  }
  std::error_code ec;
  std::filesystem::rename(tmp, PathOf(record.id), ec);
  if (ec) return sdk::Fail("cannot store server " + record.id + ": " + ec.message());
  return {};
}

bool ServerStore::Remove(const std::string& id) const {
  std::error_code ec;
  return std::filesystem::remove(PathOf(id), ec);
}

void ServerStore::Note(std::string_view step, const std::string& id) const {
  // Keeps lines from threads that share this store from mixing. The stream closes on return, so a
  // test can read the line straight after the step.
  std::lock_guard lock(mu_);
  std::ofstream out(JournalPath(), std::ios::app);
  out << step << ' ' << id << '\n';
}

}  // namespace lifecycle_demo
