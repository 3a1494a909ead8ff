// Failure paths that must end like every other failure (the three-line report
// on standard error and exit status 1) or run normally, never by a signal:
// a file-size limit, a failed allocation anywhere in the run, and a clock
// before the date values' epoch.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "expected_output.h"
#include "run_program.h"
#include "text.h"

namespace nongli {
namespace {

using test::RunOptions;
using test::RunProgram;

constexpr const char* kInput = "2013\n5\n21\n\n\n";

TEST(RobustnessTest, FileSizeLimitIsAnIoError) {
  RunOptions options;
  options.output = test::Output::kFile;
  options.file_size_limit = 0;  // ulimit -f 0
  options.pin_clock = false;    // faketime itself writes a file; the first prompt fails anyway
  const auto outcome = RunProgram(kInput, options);
  EXPECT_EQ(outcome.status, 1) << outcome.err;
  EXPECT_EQ(outcome.out, "");
  EXPECT_TRUE(outcome.err.starts_with("Exception EInOutError in module nongli at ")) << outcome.err;
  EXPECT_TRUE(outcome.err.ends_with(".\r\nI/O error 27.\r\n\r\n")) << outcome.err;  // EFBIG
}

#ifndef NONGLI_SANITIZED
// The program with a malloc that fails once, at call `fail_at` (0: never).
test::Outcome RunWithFailingMalloc(long fail_at, const std::string& count_file = "") {
  RunOptions options;
  options.pin_clock = false;  // faketime's own start-up is not under test
  options.environment = {"LD_PRELOAD=" NONGLI_FAIL_MALLOC,
                         "NONGLI_FAIL_MALLOC_AT=" + std::to_string(fail_at)};
  if (!count_file.empty()) options.environment.push_back("NONGLI_MALLOC_COUNT_FILE=" + count_file);
  return RunProgram(kInput, options);
}

TEST(RobustnessTest, NoSingleFailedAllocationAbortsTheRun) {
  char count_file[] = "/tmp/nongli-malloc-XXXXXX";
  const int fd = ::mkstemp(count_file);
  ASSERT_GE(fd, 0);
  ::close(fd);
  const auto normal = RunWithFailingMalloc(0, count_file);
  ASSERT_EQ(normal.status, 0) << normal.err;
  long calls = 0;
  std::ifstream(count_file) >> calls;
  static_cast<void>(std::remove(count_file));
  ASSERT_GT(calls, 0) << "the malloc shim was not loaded";

  const std::string report =
      "Exception EOutOfMemory in module nongli at 00000000.\r\n"
      "Out of memory.\r\n\r\n";
  int reported = 0;
  for (long fail_at = 1; fail_at <= calls; ++fail_at) {
    const auto outcome = RunWithFailingMalloc(fail_at);
    ASSERT_TRUE(outcome.status == 0 || outcome.status == 1)
        << "allocation " << fail_at << " of " << calls << ": status " << outcome.status << "\n"
        << outcome.err;
    if (outcome.status == 1) {
      EXPECT_EQ(outcome.err, report) << "allocation " << fail_at;
      ++reported;
    } else {
      EXPECT_EQ(outcome.out, normal.out) << "allocation " << fail_at;
      EXPECT_EQ(outcome.err, "");
    }
  }
  // The writer's and reader's buffers are fixed; what the run does allocate
  // (the report's texts) ends it with the report when it fails.
  EXPECT_GT(reported, 0);
}
#endif

// Before 30 December 1899 a date value counts its time of day downwards, so
// adding whole days to the number does not step whole days.  The listing
// steps by days of the calendar.
struct EarlyClockCase {
  const char* clock;
  std::vector<std::string> rows;
  friend void PrintTo(const EarlyClockCase& c, std::ostream* os) { *os << c.clock; }
};

class EarlyClockTest : public testing::TestWithParam<EarlyClockCase> {};

TEST_P(EarlyClockTest, ListsTodayAndTheSevenDaysAfter) {
  RunOptions options;
  options.clock = GetParam().clock;
  const auto outcome = RunProgram(kInput, options);
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  ASSERT_TRUE(outcome.out.ends_with(test::Listing(GetParam().rows))) << test::Utf8(outcome.out);
}

INSTANTIATE_TEST_SUITE_P(
    Clocks, EarlyClockTest,
    testing::Values(EarlyClockCase{"1899-12-29 12:00:00",
                                   {"12/29/99    ", "12/30/99    ", "12/31/99    ", "1/1/00    ",
                                    "1/2/00    ", "1/3/00    ", "1/4/00    ", "1/5/00    "}},
                    EarlyClockCase{"1800-06-15 12:00:00",
                                   {"6/15/00    ", "6/16/00    ", "6/17/00    ", "6/18/00    ",
                                    "6/19/00    ", "6/20/00    ", "6/21/00    ", "6/22/00    "}},
                    EarlyClockCase{"1900-12-28 12:00:00",
                                   {"12/28/00    ", "12/29/00    ", "12/30/00    ", "12/31/00    ",
                                    "1/1/01    冬月十一", "1/2/01    冬月十二",
                                    "1/3/01    冬月十三", "1/4/01    冬月十四"}}));

}  // namespace
}  // namespace nongli
