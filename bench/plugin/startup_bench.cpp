// How long the plugin takes from exec to its handshake line, and how much memory it holds once it has
// announced itself: a host may start several plugin processes per command.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "sdk/plugin/certificate.h"
#include "tests/support/host/connection.h"
#include "tests/support/host/handshake.h"
#include "tests/support/host/plugin.h"
#include "tests/support/host/process.h"
#include "tests/support/host/rpc.h"

namespace {

using namespace std::chrono_literals;

// Resident set size in KiB from /proc, or 0 when it cannot be read.
double ResidentKiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return std::stod(line.substr(6));
  }
  return 0;
}

// Ends the plugin as the host does, so that no socket directory is left behind.
void ShutDown(testhost::Process& process, const std::string& line, const sdk::plugin::Certificate* client) {
  if (auto handshake = testhost::ParseHandshake(line)) {
    auto connection = testhost::Connection::Dial(*handshake, client);
    (void)testhost::Call(connection->controller(), &::plugin::GRPCController::Stub::Shutdown,
                         ::plugin::Empty(), 2s);
  }
  if (!process.WaitExit(2s)) process.Kill();
}

void BM_ExecToHandshake(benchmark::State& state) {
  const bool mtls = state.range(0) != 0;
  auto client = sdk::plugin::GenerateCertificate();
  if (!client) {
    state.SkipWithError(client.error().message().c_str());
    return;
  }
  const auto env = testhost::HostEnvironment({}, mtls ? &*client : nullptr);
  double rss_sum = 0;
  for (auto _ : state) {
    auto process = testhost::Process::Spawn(testhost::DefaultBinary(), env);
    if (!process) {
      state.SkipWithError(process.error().message().c_str());
      break;
    }
    auto line = (*process)->FirstStdoutLine(30s);
    state.PauseTiming();
    if (!line) {
      state.SkipWithError(line.error().message().c_str());
      break;
    }
    rss_sum += ResidentKiB((*process)->pid());
    ShutDown(**process, *line, mtls ? &*client : nullptr);
    state.ResumeTiming();
  }
  state.counters["rss_KiB"] = benchmark::Counter(rss_sum, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ExecToHandshake)
    ->ArgName("mtls")
    ->Arg(1)
    ->Arg(0)
    ->Iterations(40)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
