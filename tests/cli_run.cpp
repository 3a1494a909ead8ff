#include "cli_run.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "child_process.h"
#include "missing_tool.h"

namespace nongli::test {

namespace {

// The program under its pinned clock, in a UTF-8 locale unless the run's
// environment names another.
[[noreturn]] void Exec(const CliRun& run) {
  std::vector<std::string> argv;
  if (!run.clock.empty()) argv = {NONGLI_FAKETIME, run.clock};
  argv.push_back(run.program);
  argv.insert(argv.end(), run.args.begin(), run.args.end());
  std::vector<std::string> environment = {"LC_ALL=C.UTF-8"};
  environment.insert(environment.end(), run.environment.begin(), run.environment.end());
  ExecIn(std::move(argv), environment);
}

// Reads what is there; false at the end (a terminal's end is EIO).

}  // namespace

CliOutcome RunCli(const CliRun& run) {
  if (!run.clock.empty()) RequirePinnedClock(NONGLI_FAKETIME);
  static_cast<void>(std::signal(SIGPIPE, SIG_IGN));
  CliOutcome outcome;
  if (run.terminal) {
    termios raw{};
    ::cfmakeraw(&raw);  // the program's bytes as written
    winsize size{};
    size.ws_col = run.columns;
    size.ws_row = 50;
    int terminal = -1;
    const pid_t pid = ::forkpty(&terminal, nullptr, &raw, &size);
    if (pid < 0) throw std::runtime_error("forkpty");
    if (pid == 0) Exec(run);
    while (ReadSome(terminal, outcome.out)) {
    }
    ::close(terminal);
    outcome.status = WaitStatus(pid);
    return outcome;
  }
  int in_pipe[2];
  int out_pipe[2];
  int err_pipe[2];
  if (::pipe(in_pipe) != 0 || ::pipe(out_pipe) != 0 || ::pipe(err_pipe) != 0) {
    throw std::runtime_error("pipe");
  }
  const pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("fork");
  if (pid == 0) {
    ::dup2(in_pipe[0], 0);
    ::dup2(run.output_path.empty() ? out_pipe[1] : ::open(run.output_path.c_str(), O_WRONLY), 1);
    ::dup2(err_pipe[1], 2);
    for (int fd = 3; fd < 64; ++fd) ::close(fd);
    if (run.file_size_limit >= 0) {
      const rlimit limit{static_cast<rlim_t>(run.file_size_limit),
                         static_cast<rlim_t>(run.file_size_limit)};
      ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    Exec(run);
  }
  ::close(in_pipe[0]);
  ::close(out_pipe[1]);
  ::close(err_pipe[1]);
  Exchange(in_pipe[1], run.input, out_pipe[0], outcome.out, err_pipe[0], outcome.err);
  ::close(out_pipe[0]);
  ::close(err_pipe[0]);
  outcome.status = WaitStatus(pid);
  return outcome;
}

std::string Python(const std::string& json, const std::string& script) {
  CliRun run;
  run.program = NONGLI_PYTHON3;
  run.clock.clear();
  run.args = {"-c", "import json, sys\nvalue = json.load(sys.stdin)\n" + script};
  run.input = json;
  const CliOutcome outcome = RunCli(run);
  if (outcome.status != 0) throw std::runtime_error("python3: " + outcome.err);
  return outcome.out;
}

}  // namespace nongli::test
