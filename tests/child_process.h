// Starting a program under test and waiting for it, shared by the runners of
// the dialogue and of nongli-cal.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace nongli::test {

// Replaces the child process with argv[0], run with `argv`, in a small fixed
// environment: PATH, TZ=UTC, NO_FAKE_STAT=1 (faketime pins the clock only,
// not file times; its stat wrappers also upset a sanitized program loading a
// locale), a sanitized build's options, then the NAME=value entries of
// `environment`, each replacing an entry of the same name.  Exits 127 if the
// program cannot be run.
[[noreturn]] void ExecIn(std::vector<std::string> argv,
                         const std::vector<std::string>& environment);

// The exit status of a child, or 128 + the signal that ended it.
int WaitStatus(pid_t pid);

}  // namespace nongli::test
