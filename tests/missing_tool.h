// For the end-to-end tests, which are built whatever tools the machine lacks:
// a test that needs one the build did not find ends as skipped, naming it,
// and the other tests run.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace nongli::test {

// True where the build found the tool (its path is not empty).
inline bool Found(std::string_view path) { return !path.empty(); }

// Ends the running test, from any depth of its helpers, as skipped: the skip
// is recorded first, then the exception GoogleTest takes for a result it has
// already been told of, so that nothing after it runs.
[[noreturn]] inline void SkipForMissingTool(std::string_view tool) {
  const std::string message = std::string(tool) + " not found: the test needs it";
  [&] { GTEST_SKIP() << message; }();
  throw ::testing::AssertionException(::testing::TestPartResult(
      ::testing::TestPartResult::kSkip, __FILE__, __LINE__, message.c_str()));
}

// The clock pinned for a run needs libfaketime.
inline void RequirePinnedClock(std::string_view faketime) {
  if (!Found(faketime)) SkipForMissingTool("libfaketime (Debian: faketime), which pins the clock,");
}

}  // namespace nongli::test
