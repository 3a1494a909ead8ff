// Test helper: runs the built program as a user would, with bytes on standard
// input and the clock pinned by faketime, and collects what it writes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nongli::test {

enum class Output {
  kPipe,        // a pipe read to its end
  kFile,        // a regular file
  kFull,        // /dev/full: every write fails with ENOSPC
  kClosedPipe,  // a pipe whose reader has gone: writes fail with EPIPE
};

struct RunOptions {
  std::string clock = "2024-06-01 12:00:00";  // local time, TZ=UTC
  std::vector<std::string> environment;       // extra NAME=value entries
  Output output = Output::kPipe;
  std::string input_path;  // standard input from this file instead of the bytes
  std::string program = NONGLI_PROGRAM;
  bool pin_clock = true;      // run under faketime at `clock`
  long file_size_limit = -1;  // RLIMIT_FSIZE in bytes (ulimit -f); -1 leaves it
};

struct Outcome {
  std::string out;
  std::string err;
  int status = -1;  // exit status, or 128 + signal
};

Outcome RunProgram(std::string_view input, const RunOptions& options = {});

enum class Device { kTerminal, kPipe };

// Runs the program with standard input and output on a terminal (a
// pseudo-terminal in raw mode) or on pipes.  Each step writes its input, then
// reads the output until nothing new arrives for `settle_ms`, and returns what
// it read.
struct Step {
  std::string input;
  int settle_ms;
};
std::vector<std::string> RunInSteps(const std::vector<Step>& steps, const std::string& clock,
                                    Device device, int* status);

}  // namespace nongli::test
