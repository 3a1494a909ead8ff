// Test helper for nongli-cal: runs a program with arguments and a small fixed
// environment, its output on pipes or on a terminal of a given width, and
// collects what it writes and its exit status.
#pragma once

#include <string>
#include <vector>

namespace nongli::test {

struct CliRun {
  std::vector<std::string> args;  // after the program's name
  // The clock stands still at `clock` (date(1)'s forms: local time in the
  // run's TZ, or "... UTC"); empty: the real clock.
  std::string clock = "2024-06-10 12:00:00";
  std::vector<std::string> environment;  // NAME=value, over TZ=UTC LC_ALL=C.UTF-8 PATH
  bool terminal = false;                 // standard output (and error) on a pseudo-terminal
  unsigned short columns = 80;
  std::string program = NONGLI_CAL_PROGRAM;
  std::string input;          // standard input
  std::string output_path;    // standard output to this file (on pipes only)
  long file_size_limit = -1;  // bytes (RLIMIT_FSIZE) for the program, or none
};

struct CliOutcome {
  std::string out;  // on a terminal: standard output and error together
  std::string err;
  int status = -1;  // exit status, or 128 + signal
};

CliOutcome RunCli(const CliRun& run);

// Runs python3 on `json` as standard input with `script` after
// `import json, sys; value = json.load(sys.stdin)`, and returns what it prints.
std::string Python(const std::string& json, const std::string& script);

}  // namespace nongli::test
