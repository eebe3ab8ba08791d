// Record JSON throughput: write and read of large record trees, in MB/s of JSON text, beside a plain parse
// and dump of the same bytes by the JSON library the engine reads with.
#include <benchmark/benchmark.h>

#include <chrono>
#include <nlohmann/json.hpp>

#include "api/workload/workload_models/corvellan_rpc_bad_request.h"
#include "api/workload/workload_models/corvellan_rpc_request_info.h"
#include "api/workload/workload_models/corvellanapi_status.h"
#include "api/workload/workload_models/pagination_page_info.h"
#include "api/workload/workload_models/v1_match_expression.h"
#include "api/workload/workload_models/v1_metadata.h"

namespace oa = sdk::openapi;
namespace wm = workload_models;

namespace {

// A list answer of the shape most workload records have: metadata, selector terms, nested records, maps.
struct Item {
  std::string ID{};
  std::optional<wm::V1Metadata> Metadata{};
  std::string Name{};
  std::int32_t Replicas{};
  oa::List<wm::V1MatchExpression> Selectors{};
  std::optional<wm::V1StringMapEntry> Requests{};

  // Ties each JSON name to a member of the struct. The table is built on the first call and the
  // same one is returned afterwards, so a new member needs an entry here to take part in reading
  // and writing.
  static const oa::Table& Fields() {
    static const oa::Table table("Item", {
                                             {"id", &Item::ID, oa::kReadOnly},
                                             {"metadata", &Item::Metadata},
                                             {"name", &Item::Name},
                                             {"replicas", &Item::Replicas},
                                             {"requests", &Item::Requests},
                                             {"selectors", &Item::Selectors},
                                         });
    return table;
  }
};

struct Page {
  std::optional<wm::PaginationPageInfo> PageInfo{};
  oa::List<Item> Results{};

  static const oa::Table& Fields() {
    static const oa::Table table("Page", {{"pageInfo", &Page::PageInfo}, {"results", &Page::Results}});
    return table;
  }
};

Page MakePage(int items) {
  Page page;
  page.PageInfo = wm::PaginationPageInfo{.EndCursor = "c-end", .HasNextPage = true, .TotalCount = "100000"};
  // The list starts out absent, so it has to be created before anything can be pushed through the
  // arrow below.
  page.Results.emplace();
  for (int i = 0; i < items; ++i) {
    // Replicas run from 0 to 6 and start over: item 6 has 6, item 7 has 0 again. Every seventh
    // item thus carries a zero.
    Item item{
        .ID = "w-" + std::to_string(i), .Name = "workload number " + std::to_string(i), .Replicas = i % 7};
    item.Metadata = wm::V1Metadata{};
    item.Metadata->Labels =
        wm::V1StringMapEntry{{"app", "web"}, {"tier", "frontend"}, {"index", std::to_string(i)}};
    item.Metadata->CreatedAt = oa::DateTime::FromCivil(2024, 6, 7, 10, 11, 12, 123'000'000, 7200);
    item.Metadata->Version = "v" + std::to_string(i);
    item.Requests = wm::V1StringMapEntry{{"cpu", "500m"}, {"memory", "512Mi"}};
    // Each item gets two selector terms, one with two values and one with a single value.
    item.Selectors = std::vector<std::optional<wm::V1MatchExpression>>{
        wm::V1MatchExpression{
            .Key = "region", .Operator = "In", .Values = std::vector<std::string>{"eu", "us"}},
        wm::V1MatchExpression{
            .Key = "cityCode", .Operator = "NotIn", .Values = std::vector<std::string>{"lax"}}};
    page.Results->push_back(std::move(item));
  }
  return page;
}

// Each round adds two details of different types, a bad request with four field violations and a
// request info, so an argument of 1000 makes 2000 details and 4000 violations.
wm::CorvellanapiStatus MakeStatus(int details) {
  wm::CorvellanapiStatus status;
  status.Code = 3;
  status.Message = "invalid workload";
  std::vector<wm::APIStatusDetail> list;
  for (int i = 0; i < details; ++i) {
    wm::CorvellanRPCBadRequest bad;
    bad.FieldViolations.emplace();
    for (int v = 0; v < 4; ++v) {
      bad.FieldViolations->push_back(wm::CorvellanRPCBadRequestFieldViolation{
          .Description = "must not be empty", .Field = "spec.containers.c" + std::to_string(v)});
    }
    list.emplace_back(std::move(bad));
    list.emplace_back(
        wm::CorvellanRPCRequestInfo{.RequestID = "req-" + std::to_string(i), .ServingData = "x"});
  }
  // The details are collected in a typed list first and handed to the status in one call.
  status.SetDetails(std::move(list));
  return status;
}

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

// One round is a write and a read of the tree; the same rounds of nlohmann parse+dump on the same bytes
// follow, and "vs_nlohmann" is the ratio of the two times (below 1: the engine is faster).
template <class T>
void WriteRead(benchmark::State& state, const T& tree) {
  // Written once outside the timed part. The baseline parses this text, and its length is the byte
  // count for the throughput.
  const std::string bytes = oa::WriteJSON(tree).value();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    auto text = oa::WriteJSON(tree);
    // A fresh value for each read, so nothing is left over from the round before.
    T back{};
    auto read = oa::ReadJSON(*text, back);
    benchmark::DoNotOptimize(read);
    benchmark::DoNotOptimize(back);
  }
  const double engine = Seconds(std::chrono::steady_clock::now() - start);
  const auto baseline_start = std::chrono::steady_clock::now();
  // This loop runs after the benchmark's own loop has ended, so it adds nothing to the reported
  // time, and it repeats the same number of rounds so the two totals can be compared.
  for (benchmark::IterationCount i = 0; i < state.iterations(); ++i) {
    auto doc = nlohmann::json::parse(bytes);
    auto text = doc.dump();
    benchmark::DoNotOptimize(text);
  }
  const double baseline = Seconds(std::chrono::steady_clock::now() - baseline_start);
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
  state.counters["json_bytes"] = static_cast<double>(bytes.size());
  // If the engine took 0.5 s and the baseline 1.0 s for the same rounds, this is 0.5.
  state.counters["vs_nlohmann"] = engine / baseline;
}

template <class T>
void Write(benchmark::State& state, const T& tree) {
  std::size_t size = 0;
  for (auto _ : state) {
    auto text = oa::WriteJSON(tree);
    // The tree does not change between rounds, so the size from the last round stands for all of
    // them.
    size = text->size();
    benchmark::DoNotOptimize(text);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(size));
}

template <class T>
void Read(benchmark::State& state, const T& tree) {
  // The text is prepared before the loop, so only reading is timed.
  const std::string bytes = oa::WriteJSON(tree).value();
  for (auto _ : state) {
    T back{};
    auto read = oa::ReadJSON(bytes, back);
    benchmark::DoNotOptimize(read);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}

// The tree is built as an argument, before the timed loop starts, and the temporary lives until
// the call returns. The range value is the number of items, 2000 as registered below.
void BM_Page_WriteRead(benchmark::State& s) { WriteRead(s, MakePage(static_cast<int>(s.range(0)))); }
void BM_Page_Write(benchmark::State& s) { Write(s, MakePage(static_cast<int>(s.range(0)))); }
void BM_Page_Read(benchmark::State& s) { Read(s, MakePage(static_cast<int>(s.range(0)))); }
void BM_Status_WriteRead(benchmark::State& s) { WriteRead(s, MakeStatus(static_cast<int>(s.range(0)))); }
void BM_Status_Read(benchmark::State& s) { Read(s, MakeStatus(static_cast<int>(s.range(0)))); }

BENCHMARK(BM_Page_WriteRead)->Arg(2000);
BENCHMARK(BM_Page_Write)->Arg(2000);
BENCHMARK(BM_Page_Read)->Arg(2000);
BENCHMARK(BM_Status_WriteRead)->Arg(1000);
BENCHMARK(BM_Status_Read)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
