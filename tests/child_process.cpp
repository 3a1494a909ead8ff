#include "child_process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace nongli::test {

namespace {

std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  pointers.reserve(strings.size() + 1);
  for (std::string& s : strings) pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

void ExecIn(std::vector<std::string> argv, const std::vector<std::string>& environment) {
  std::vector<std::string> env = {"PATH=/usr/bin:/bin", "TZ=UTC", "NO_FAKE_STAT=1"};
  for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"}) {
    if (const char* value = std::getenv(name)) env.push_back(std::string(name) + "=" + value);
  }
  for (const std::string& entry : environment) {
    const std::string name = entry.substr(0, entry.find('=') + 1);
    std::erase_if(env, [&](const std::string& e) { return e.starts_with(name); });
    env.push_back(entry);
  }
  auto args = Pointers(argv);
  auto envp = Pointers(env);
  ::execve(args[0], args.data(), envp.data());
  ::_exit(127);
}

int WaitStatus(pid_t pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace nongli::test
