// A child process started the way a Terraform host starts a plugin: no arguments, a given environment, stdin
// from /dev/null, stdout and stderr read by the host.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "sdk/base/error.h"

namespace testhost {

// One line the plugin wrote on stderr, as the host reads it.
struct LogLine {
  std::string raw{};
  bool json = false;      // a structured line with "@level" and "@message"
  std::string level{};    // of a structured line
  std::string message{};  // of a structured line; the raw line otherwise
};
LogLine ParseLogLine(std::string raw);

struct ExitStatus {
  int code = -1;   // exit code when the process exited
  int signal = 0;  // the signal that ended it, else 0
  bool Exited(int expected) const { return signal == 0 && code == expected; }
};

class Process {
 public:
  // Starts `binary` with exactly the environment `env` ("NAME=value" entries).
  static sdk::Result<std::unique_ptr<Process>> Spawn(const std::string& binary,
                                                     const std::vector<std::string>& env);
  // Kills the process if it still runs and stops reading its output.
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  pid_t pid() const { return pid_; }

  // The first line on stdout without its newline; an error when stdout closes or `timeout` passes first.
  sdk::Result<std::string> FirstStdoutLine(std::chrono::milliseconds timeout);
  // Everything read from stdout so far.
  std::string Stdout() const;
  // Every stderr line read so far.
  std::vector<LogLine> Stderr() const;
  // Waits up to `timeout` until `count` stderr lines satisfy `match` (which must not call back into this
  // object).
  bool WaitForStderr(const std::function<bool(const LogLine&)>& match, std::chrono::milliseconds timeout,
                     size_t count = 1);

  // The exit status once the process has ended within `timeout`; empty while it runs.
  std::optional<ExitStatus> WaitExit(std::chrono::milliseconds timeout);
  void Signal(int signal);
  // SIGKILL, then the exit status.
  ExitStatus Kill();

 private:
  Process() = default;
  void ReadLoop(int fd, bool is_stdout);

  pid_t pid_ = -1;
  std::optional<ExitStatus> exit_;
  mutable std::mutex mutex_;
  std::condition_variable cv_;
  std::string stdout_;
  bool stdout_closed_ = false;
  std::string stderr_partial_;
  std::vector<LogLine> stderr_;
  bool stop_reading_ = false;
  std::vector<std::thread> readers_;
};

}  // namespace testhost
