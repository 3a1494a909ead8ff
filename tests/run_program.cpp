#include "run_program.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <stdexcept>

#include "child_process.h"
#include "missing_tool.h"

namespace nongli::test {

namespace {

[[noreturn]] void Fail(const char* what) { throw std::runtime_error(what); }

// faketime CLOCK nongli (or the program alone for an empty clock), in the C
// locale unless `extra` names another.
[[noreturn]] void ExecProgram(const std::string& clock, const std::vector<std::string>& extra,
                              const std::string& program = NONGLI_PROGRAM) {
  std::vector<std::string> environment = {"LC_ALL=C"};
  environment.insert(environment.end(), extra.begin(), extra.end());
  ExecIn(clock.empty() ? std::vector<std::string>{program}
                       : std::vector<std::string>{NONGLI_FAKETIME, clock, program},
         environment);
}

}  // namespace

Outcome RunProgram(std::string_view input, const RunOptions& options) {
  if (options.pin_clock && !options.clock.empty()) RequirePinnedClock(NONGLI_FAKETIME);
  static_cast<void>(std::signal(SIGPIPE, SIG_IGN));
  int in_pipe[2];
  int out_pipe[2];
  int err_pipe[2];
  if (::pipe(in_pipe) != 0 || ::pipe(out_pipe) != 0 || ::pipe(err_pipe) != 0) Fail("pipe");
  std::string out_file;
  int out_fd = out_pipe[1];
  if (options.output == Output::kFile) {
    char name[] = "/tmp/nongli-out-XXXXXX";
    out_fd = ::mkstemp(name);
    out_file = name;
  } else if (options.output == Output::kFull) {
    out_fd = ::open("/dev/full", O_WRONLY);
  }
  if (out_fd < 0) Fail("output");
  if (options.output == Output::kClosedPipe) ::close(out_pipe[0]);

  const pid_t pid = ::fork();
  if (pid < 0) Fail("fork");
  if (pid == 0) {
    int in_fd = in_pipe[0];
    if (!options.input_path.empty()) in_fd = ::open(options.input_path.c_str(), O_RDONLY);
    ::dup2(in_fd, 0);
    ::dup2(out_fd, 1);
    ::dup2(err_pipe[1], 2);
    for (int fd = 3; fd < 64; ++fd) ::close(fd);
    if (options.file_size_limit >= 0) {
      const rlimit limit{static_cast<rlim_t>(options.file_size_limit),
                         static_cast<rlim_t>(options.file_size_limit)};
      ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ExecProgram(options.pin_clock ? options.clock : std::string(), options.environment,
                options.program);
  }
  ::close(in_pipe[0]);
  ::close(out_pipe[1]);
  ::close(err_pipe[1]);
  if (out_fd != out_pipe[1]) ::close(out_fd);

  Outcome outcome;
  if (options.output != Output::kPipe && options.output != Output::kClosedPipe) {
    ::close(out_pipe[0]);
  }
  Exchange(in_pipe[1], input, options.output == Output::kPipe ? out_pipe[0] : -1, outcome.out,
           err_pipe[0], outcome.err);
  if (options.output == Output::kPipe) ::close(out_pipe[0]);
  ::close(err_pipe[0]);
  outcome.status = WaitStatus(pid);
  if (!out_file.empty()) {
    const int fd = ::open(out_file.c_str(), O_RDONLY);
    while (ReadSome(fd, outcome.out)) {
    }
    ::close(fd);
    ::unlink(out_file.c_str());
  }
  return outcome;
}

std::vector<std::string> RunInSteps(const std::vector<Step>& steps, const std::string& clock,
                                    Device device, int* status) {
  if (!clock.empty()) RequirePinnedClock(NONGLI_FAKETIME);
  static_cast<void>(std::signal(SIGPIPE, SIG_IGN));
  int to_program = -1;    // where the steps' input goes
  int from_program = -1;  // where the program's output comes from
  pid_t pid = -1;
  if (device == Device::kTerminal) {
    termios raw{};
    ::cfmakeraw(&raw);  // no echo, no CR LF translation: the program's bytes as written
    pid = ::forkpty(&to_program, nullptr, &raw, nullptr);
    if (pid == 0) ExecProgram(clock, {});
    from_program = to_program;
  } else {
    int in_pipe[2];
    int out_pipe[2];
    if (::pipe(in_pipe) != 0 || ::pipe(out_pipe) != 0) Fail("pipe");
    pid = ::fork();
    if (pid == 0) {
      ::dup2(in_pipe[0], 0);
      ::dup2(out_pipe[1], 1);
      for (int fd = 3; fd < 64; ++fd) ::close(fd);
      ExecProgram(clock, {});
    }
    ::close(in_pipe[0]);
    ::close(out_pipe[1]);
    to_program = in_pipe[1];
    from_program = out_pipe[0];
  }
  if (pid < 0) Fail("fork");
  std::vector<std::string> seen_per_step;
  for (const Step& step : steps) {
    if (!step.input.empty() && ::write(to_program, step.input.data(), step.input.size()) !=
                                   static_cast<ssize_t>(step.input.size())) {
      Fail("write to the program");
    }
    std::string seen;
    for (;;) {
      pollfd fd{from_program, POLLIN, 0};
      if (::poll(&fd, 1, step.settle_ms) <= 0) break;
      if (!ReadSome(from_program, seen)) break;
    }
    seen_per_step.push_back(seen);
  }
  ::close(to_program);
  if (from_program != to_program) ::close(from_program);
  *status = WaitStatus(pid);
  return seen_per_step;
}

}  // namespace nongli::test
