// Preloaded into the program by the tests: malloc returns NULL once, at the
// call numbered NONGLI_FAIL_MALLOC_AT (counted from 1).  With
// NONGLI_MALLOC_COUNT_FILE set, the number of calls is written there at exit.

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

extern "C" void* __libc_malloc(std::size_t size);  // NOLINT(bugprone-reserved-identifier)

namespace {

long calls = 0;
long fail_at = -1;  // read at the first call

}  // namespace

extern "C" void* malloc(std::size_t size) {  // NOLINT(cert-dcl58-cpp)
  if (fail_at < 0) {
    const char* value = std::getenv("NONGLI_FAIL_MALLOC_AT");
    fail_at = value != nullptr ? std::strtol(value, nullptr, 10) : 0;
  }
  if (++calls == fail_at) {
    errno = ENOMEM;
    return nullptr;
  }
  return __libc_malloc(size);
}

[[gnu::destructor]] static void WriteCount() {
  const char* path = std::getenv("NONGLI_MALLOC_COUNT_FILE");
  if (path == nullptr) return;
  const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (fd < 0) return;
  char text[32];
  const int n = std::snprintf(text, sizeof text, "%ld", calls);
  static_cast<void>(::write(fd, text, static_cast<std::size_t>(n)));
  ::close(fd);
}
