// How long the plugin takes from exec to its handshake line, how much memory it holds once it has announced
// itself, and how long a start by hand takes to print its notice and exit: a host may start several plugin
// processes per command. Each figure is the median of single starts, for this build's binary and, once it
// has been built, the release build's.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sdk/plugin/certificate.h"
#include "sdk/plugin/handshake.h"
#include "tests/support/host/connection.h"
#include "tests/support/host/handshake.h"
#include "tests/support/host/plugin.h"
#include "tests/support/host/process.h"
#include "tests/support/host/rpc.h"

extern char** environ;

namespace {

using namespace std::chrono_literals;

constexpr int kStarts = 40;

// A size in KiB from the process's /proc status ("VmRSS", "RssAnon"), or 0 when it cannot be read.
double StatusKiB(pid_t pid, std::string_view field) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':')
      return std::stod(line.substr(field.size() + 1));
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

// Starts the plugin; null, with the benchmark marked as failed, when it cannot be started.
std::unique_ptr<testhost::Process> Spawn(benchmark::State& state, const std::string& binary,
                                         const std::vector<std::string>& env) {
  auto process = testhost::Process::Spawn(binary, env);
  if (!process) {
    state.SkipWithError(process.error().message().c_str());
    return nullptr;
  }
  return *std::move(process);
}

void ExecToHandshake(benchmark::State& state, const std::string& binary, bool mtls) {
  auto client = sdk::plugin::GenerateCertificate(sdk::plugin::Curve::P521);
  if (!client) {
    state.SkipWithError(client.error().message().c_str());
    return;
  }
  const auto env = testhost::HostEnvironment({}, mtls ? &*client : nullptr);
  double rss = 0;
  double anon = 0;
  for (auto _ : state) {
    auto process = Spawn(state, binary, env);
    if (!process) break;
    auto line = process->FirstStdoutLine(30s);
    state.PauseTiming();
    if (!line) {
      state.SkipWithError(line.error().message().c_str());
      break;
    }
    rss = StatusKiB(process->pid(), "VmRSS");
    anon = StatusKiB(process->pid(), "RssAnon");
    ShutDown(*process, *line, mtls ? &*client : nullptr);
    state.ResumeTiming();
  }
  // All resident memory, and the part of it that is the process's own rather than mapped from files.
  state.counters["rss_KiB"] = rss;
  state.counters["anon_KiB"] = anon;
}

// Started by hand: no magic cookie, so the plugin prints its notice and exits 1.
void DirectStart(benchmark::State& state, const std::string& binary) {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    if (!std::string_view(*e).starts_with(sdk::plugin::kMagicCookieKey)) env.emplace_back(*e);
  }
  for (auto _ : state) {
    auto process = Spawn(state, binary, env);
    if (!process) break;
    auto exit = process->WaitExit(30s);
    if (!exit || !exit->Exited(1)) {
      state.SkipWithError("the plugin did not exit 1 after its notice");
      break;
    }
  }
}

void Register(const std::string& build, const std::string& binary) {
  auto single_starts = [](benchmark::internal::Benchmark* b) {
    b->Iterations(1)->Repetitions(kStarts)->ReportAggregatesOnly(true)->UseRealTime()->Unit(
        benchmark::kMillisecond);
  };
  for (bool mtls : {true, false}) {
    single_starts(benchmark::RegisterBenchmark(
        ("ExecToHandshake/" + build + (mtls ? "/mtls" : "/plaintext")).c_str(),
        [binary, mtls](benchmark::State& s) { ExecToHandshake(s, binary, mtls); }));
  }
  single_starts(benchmark::RegisterBenchmark(("DirectStart/" + build).c_str(),
                                             [binary](benchmark::State& s) { DirectStart(s, binary); }));
}

}  // namespace

int main(int argc, char** argv) {
  Register("this_build", testhost::DefaultBinary());
  if (std::filesystem::exists(CORVELLAN_RELEASE_BINARY)) Register("release", CORVELLAN_RELEASE_BINARY);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
