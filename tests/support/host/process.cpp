/*
 * Starts a child process, collects its output and reaps it. Two reader threads drain stdout and
 * stderr into buffers guarded by mutex_ and signal cv_ after each change, which is what the
 * waiting methods sleep on. The exit status is stored once the child has been reaped, and from
 * then on no method signals or waits for that pid. It is kept outside the lock, so WaitExit,
 * Signal and Kill belong on one thread.
 */
#include "tests/support/host/process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>

namespace testhost {
namespace {

// An exit with code 3 gives {3, 0}; death by SIGKILL gives {-1, 9}.
ExitStatus Decode(int wstatus) {
  if (WIFEXITED(wstatus)) return {WEXITSTATUS(wstatus), 0};
  if (WIFSIGNALED(wstatus)) return {-1, WTERMSIG(wstatus)};
  return {};
}

}  // namespace

LogLine ParseLogLine(std::string raw) {
  LogLine line{.raw = std::move(raw)};
  line.message = line.raw;
  // With exceptions turned off, bad JSON gives a discarded value that is not an object, so a plain
  // text line keeps its raw text as the message.
  auto j = nlohmann::json::parse(line.raw, nullptr, false);
  if (j.is_object() && j.contains("@level") && j["@level"].is_string() && j.contains("@message") &&
      j["@message"].is_string()) {
    line.json = true;
    line.level = j["@level"];
    line.message = j["@message"];
  }
  return line;
}

sdk::Result<std::unique_ptr<Process>> Process::Spawn(const std::string& binary,
                                                     const std::vector<std::string>& env) {
  std::array<int, 2> out{-1, -1}, err{-1, -1};
  // Close-on-exec keeps these descriptors out of other children; the copies made by dup2 below do
  // not carry the flag.
  if (::pipe2(out.data(), O_CLOEXEC) != 0 || ::pipe2(err.data(), O_CLOEXEC) != 0) {
    return sdk::Fail(std::string("pipe: ") + std::strerror(errno));
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
  // The child starts with default signal handling and nothing blocked, whatever the test process set up.
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t all, none;
  sigfillset(&all);
  sigemptyset(&none);
  posix_spawnattr_setsigdefault(&attr, &all);
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

  std::vector<char*> envp;
  // The pointers refer to the strings in env, which stay alive through the spawn call.
  for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  char* argv[] = {const_cast<char*>(binary.c_str()), nullptr};

  std::unique_ptr<Process> p(new Process());
  // The path is used as given, without a PATH search, and the error is the return value, not
  // errno.
  int rc = ::posix_spawn(&p->pid_, binary.c_str(), &actions, &attr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // The parent's write ends are closed next as well; while it held them, the readers would never
  // see end of file.
  posix_spawnattr_destroy(&attr);
  ::close(out[1]);
  ::close(err[1]);
  if (rc != 0) {
    ::close(out[0]);
    ::close(err[0]);
    return sdk::Fail("start " + binary + ": " + std::strerror(rc));
  }
  // The threads keep a plain pointer, which stays valid when the unique_ptr moves, and the
  // destructor joins them before the object goes.
  Process* self = p.get();
  p->readers_.emplace_back([self, fd = out[0]] { self->ReadLoop(fd, true); });
  p->readers_.emplace_back([self, fd = err[0]] { self->ReadLoop(fd, false); });
  return p;
}

Process::~Process() {
  if (!exit_) Kill();
  {
    std::lock_guard lock(mutex_);
    // A descendant of the child may still hold a pipe open, so end of file cannot be relied on to
    // finish the readers.
    stop_reading_ = true;
  }
  for (auto& t : readers_) t.join();
}

void Process::ReadLoop(int fd, bool is_stdout) {
  std::array<char, 4096> buf;
  for (;;) {
    {
      // Released before polling, so that other methods are not held up while this thread waits.
      std::lock_guard lock(mutex_);
      if (stop_reading_) break;
    }
    pollfd pfd{fd, POLLIN, 0};
    // Waking every 50 ms bounds how long a stop request goes unnoticed.
    int ready = ::poll(&pfd, 1, 50);
    if (ready < 0 && errno == EINTR) continue;
    if (ready == 0) continue;
    // A poll error is treated like a read error and ends the loop below.
    ssize_t n = ready < 0 ? -1 : ::read(fd, buf.data(), buf.size());
    if (n < 0 && errno == EINTR) continue;
    std::lock_guard lock(mutex_);
    if (n <= 0) {
      if (is_stdout) stdout_closed_ = true;
      // A last line without a newline would otherwise be lost.
      if (!is_stdout && !stderr_partial_.empty()) stderr_.push_back(ParseLogLine(std::move(stderr_partial_)));
      cv_.notify_all();
      break;
    }
    if (is_stdout) {
      stdout_.append(buf.data(), static_cast<size_t>(n));
    } else {
      stderr_partial_.append(buf.data(), static_cast<size_t>(n));
      // A chunk can end in mid-line: "a\nb\nc" stores a and b, and c waits for more input.
      for (size_t nl; (nl = stderr_partial_.find('\n')) != std::string::npos;) {
        stderr_.push_back(ParseLogLine(stderr_partial_.substr(0, nl)));
        stderr_partial_.erase(0, nl + 1);
      }
    }
    cv_.notify_all();
  }
  ::close(fd);
}

sdk::Result<std::string> Process::FirstStdoutLine(std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  bool done = cv_.wait_for(lock, timeout,
                           [this] { return stdout_.find('\n') != std::string::npos || stdout_closed_; });
  // Looked up again whatever ended the wait, so a complete line wins over a timeout or closed
  // pipe. It stays in the buffer, and a later call returns it again.
  size_t nl = stdout_.find('\n');
  if (nl != std::string::npos) return stdout_.substr(0, nl);
  if (!done) return sdk::Fail("no line on stdout within " + std::to_string(timeout.count()) + " ms");
  return sdk::Fail("the plugin closed stdout before writing a line (it may have exited)");
}

std::string Process::Stdout() const {
  std::lock_guard lock(mutex_);
  return stdout_;
}

std::vector<LogLine> Process::Stderr() const {
  std::lock_guard lock(mutex_);
  return stderr_;
}

// Counts all matching lines so far, including those from before the call. The matcher runs with
// the lock held, so it must not call back into this object.
bool Process::WaitForStderr(const std::function<bool(const LogLine&)>& match,
                            std::chrono::milliseconds timeout, size_t count) {
  std::unique_lock lock(mutex_);
  return cv_.wait_for(lock, timeout, [&] {
    return static_cast<size_t>(std::count_if(stderr_.begin(), stderr_.end(), match)) >= count;
  });
}

std::optional<ExitStatus> Process::WaitExit(std::chrono::milliseconds timeout) {
  auto until = std::chrono::steady_clock::now() + timeout;
  while (!exit_) {
    int wstatus = 0;
    // Does not block, and returns 0 while the child runs. The deadline is tested only afterwards,
    // so even a zero timeout checks once.
    pid_t r = ::waitpid(pid_, &wstatus, WNOHANG);
    if (r == pid_) {
      exit_ = Decode(wstatus);
    } else if (r < 0 && errno != EINTR) {
      exit_ = ExitStatus{};  // not our child any more: nothing left to wait for
    } else if (std::chrono::steady_clock::now() >= until) {
      break;
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  return exit_;
}

void Process::Signal(int signal) {
  // After reaping, the system may give the pid to another process.
  if (!exit_) ::kill(pid_, signal);
}

ExitStatus Process::Kill() {
  if (exit_) return *exit_;
  ::kill(pid_, SIGKILL);
  int wstatus = 0;
  // Waits until the child is reaped, repeating when a signal interrupts. If it had already ended
  // by itself, its own status is reported, not SIGKILL.
  while (::waitpid(pid_, &wstatus, 0) < 0 && errno == EINTR) {
  }
  exit_ = Decode(wstatus);
  return *exit_;
}

}  // namespace testhost
