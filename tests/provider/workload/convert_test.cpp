// Configuration fixtures converted into the workload body the API receives. Each file of testdata/cases holds
// the prior state and the planned values (merge patches over testdata/base.json; no prior state is a create),
// the log lines the conversion writes and the body, as the request writer writes it.
// CORVELLAN_UPDATE_GOLDEN=1 rewrites the log lines and bodies, for review.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>

#include "provider/workload/resource_corvellan_compute_workload.h"
#include "provider/workload/structure_compute_workload.h"
#include "sdk/log/log.h"
#include "sdk/schema/core_schema.h"
#include "sdk/schema/defaults.h"
#include "tests/support/host/values.h"

namespace {

using json = nlohmann::ordered_json;
namespace fs = std::filesystem;

const fs::path kData = fs::path(CORVELLAN_SOURCE_DIR) / "tests/provider/workload/testdata";

json ReadJson(const fs::path& p) {
  std::ifstream in(p);
  return json::parse(in);
}

const sdk::schema::SchemaMap& Schema() {
  static const sdk::schema::SchemaMap schema = provider::resourceComputeWorkload().schema;
  return schema;
}

const sdk::schema::CoreBlock& Block() {
  static const auto block = sdk::schema::ToCoreBlock(Schema(), sdk::schema::BlockKind::Resource);
  return block;
}

// The base with the patch over it, with the schema's defaults, as the framework plans it; a null patch is no
// state.
sdk::cty::Value State(const json& patch) {
  if (patch.is_null()) return sdk::cty::NullVal(sdk::schema::ImpliedType(Block()));
  json doc = ReadJson(kData / "base.json");
  doc.merge_patch(patch);
  auto config = testhost::ConfigFromJson(Block(), doc.dump());
  if (!config) {
    ADD_FAILURE() << config.error().message();
    return {};
  }
  auto planned = sdk::schema::ApplyDefaults(Schema(), *config);
  if (!planned) ADD_FAILURE() << planned.error().message();
  return planned.value_or(sdk::cty::Value());
}

// Log lines as the code wrote them: the tag of a debug line is restored, other lines carry their whole text.
class LogCapture {
 public:
  LogCapture() {
    sdk::log::SetOutput([this](std::string_view line) {
      auto j = nlohmann::json::parse(line);
      std::string message = j["@message"];
      std::lock_guard lock(mu_);
      lines_.push_back(j["@level"] == "debug" ? "[DEBUG] " + message : message);
    });
  }
  ~LogCapture() { sdk::log::SetOutput(nullptr); }
  std::vector<std::string> Lines() {
    std::lock_guard lock(mu_);
    return lines_;
  }

 private:
  std::mutex mu_;
  std::vector<std::string> lines_;
};

// The texts of every sensitive attribute in `value`.
void SensitiveTexts(const sdk::schema::SchemaMap& schema, const sdk::cty::Value& value,
                    std::vector<std::string>& out) {
  if (value.IsNull() || value.IsUnknown()) return;
  for (const auto& [name, s] : schema) {
    const sdk::cty::Value* v = value.Attr(name);
    if (v == nullptr || v->IsNull() || v->IsUnknown()) continue;
    if (s.sensitive && !v->AsString().empty()) out.push_back(v->AsString());
    if (const auto* block = s.ElemResource()) {
      for (const auto& element : v->Elements()) SensitiveTexts(block->schema, element, out);
    }
  }
}

std::vector<std::string> Cases() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(kData / "cases"))
    names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

class WorkloadConversion : public testing::TestWithParam<std::string> {};

TEST_P(WorkloadConversion, MatchesTheGoldenBodyAndLog) {
  const fs::path file = kData / "cases" / (GetParam() + ".json");
  json fixture = ReadJson(file);
  const sdk::cty::Value prior = State(fixture.value("prior", json()));
  const sdk::cty::Value planned = State(fixture.at("planned"));

  LogCapture log;
  sdk::schema::ResourceData data(Schema(), prior, planned);
  auto body =
      sdk::openapi::WriteJSON(provider::convertComputeWorkload(data), sdk::openapi::JSONForm::RequestBody);
  ASSERT_TRUE(body.has_value()) << body.error().message();
  ASSERT_TRUE(body->ends_with("\n"));
  const json got_body = json::parse(*body);
  const json got_log = log.Lines();

  std::vector<std::string> secrets;
  SensitiveTexts(Schema(), planned, secrets);
  for (const auto& line : log.Lines()) {
    for (const auto& secret : secrets)
      EXPECT_EQ(line.find(secret), std::string::npos) << "secret in: " << line;
  }

  if (std::getenv("CORVELLAN_UPDATE_GOLDEN") != nullptr) {
    fixture["log"] = got_log;
    fixture["body"] = got_body;
    std::ofstream(file) << fixture.dump(2) << "\n";
    return;
  }
  EXPECT_EQ(got_log, fixture.at("log")) << got_log.dump(2);
  EXPECT_EQ(got_body, fixture.at("body")) << got_body.dump(2);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, WorkloadConversion, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
