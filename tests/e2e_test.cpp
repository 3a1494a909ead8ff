// The built program run as a user would: bytes in, exact bytes out, and the
// exit status, with the clock pinned.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "expected_output.h"
#include "missing_tool.h"
#include "run_program.h"
#include "text.h"

namespace nongli {
namespace {

using test::Found;
using test::Output;
using test::RunOptions;
using test::RunProgram;
using test::SkipForMissingTool;
using test::Utf8;

using test::kDayPrompt;
using test::kMonthPrompt;
using test::kYearPrompt;
using test::Prompts;

std::string Report21May2013() { return test::Report(test::ReportLines21May2013()); }
std::string ListingFrom1June2024() { return test::Listing(test::ListingRows1June2024()); }
std::string NormalRun21May2013() {
  return test::WholeRun(test::ReportLines21May2013(), test::ListingRows1June2024());
}

struct ErrorReport {
  std::string class_name;
  std::string address;
  std::string message;
};

// Parses the three-line report; the address is whatever the build placed the
// raising code at, so it is returned for its own checks.
std::optional<ErrorReport> ParseErrorReport(const std::string& err) {
  static const std::regex pattern(
      "Exception (\\w+) in module nongli at ([0-9A-F]{8})\\.\r\n([^\r\n]*)\r\n\r\n");
  std::smatch match;
  if (!std::regex_match(err, match, pattern)) return std::nullopt;
  return ErrorReport{match[1], match[2], match[3]};
}

// The function that holds the address, by the program's symbols.
std::string FunctionAt(const std::string& address) {
  if (!Found(NONGLI_ADDR2LINE)) SkipForMissingTool("addr2line (Debian: binutils)");
  const std::string command =
      std::string(NONGLI_ADDR2LINE) + " -f -C -e " + NONGLI_PROGRAM + " 0x" + address;
  std::FILE* pipe = ::popen(command.c_str(), "r");
  std::array<char, 512> line{};
  std::string function = std::fgets(line.data(), line.size(), pipe) != nullptr ? line.data() : "";
  ::pclose(pipe);
  return function;
}

// ---------------------------------------------------------------------------
// Normal runs

struct InputCase {
  const char* name;
  std::string input;
  friend void PrintTo(const InputCase& c, std::ostream* os) { *os << c.name; }
};

class SameDateTest : public testing::TestWithParam<InputCase> {};

TEST_P(SameDateTest, GivesTheReportOf21May2013AndTheListing) {
  const auto outcome = RunProgram(GetParam().input);
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.err, "");
  EXPECT_EQ(outcome.out, NormalRun21May2013()) << Utf8(outcome.out);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, SameDateTest,
    testing::Values(InputCase{"Plain", "2013\n5\n21\n\n\n"},
                    InputCase{"CrLf", "2013\r\n5\r\n21\r\n\r\n\r\n"},
                    InputCase{"Hexadecimal", "$7DD\nx5\n0X15\n\n\n"},
                    InputCase{"HexadecimalLowerCase", "0x7dd\n$5\nX15\n\n\n"},
                    InputCase{"Signed", "+2013\n+5\n+0021\n\n\n"},
                    InputCase{"LeadingZeros", "002013\n05\n21\n\n\n"},
                    InputCase{"EmptyLinesAndBlanks", "\n\n  2013\n\n\t5\n\r\n \x01 21 \n\n\n"},
                    InputCase{"YearLineHoldingTheWholeDate", "2013 5 21\n5\n21\n\n\n"},
                    InputCase{"Reduced65536", "67549\n65541\n65557\n\n\n"},
                    InputCase{"NegativeReduced", "-63523\n-65531\n-65515\n\n\n"},
                    InputCase{"EndOfInputAfterTheThirdNumber", "2013\n5\n21"},
                    InputCase{"CtrlZAfterTheThirdNumber", "2013\n5\n21\n\x1A\n\n"},
                    InputCase{"WaitsDiscardWholeLines",
                              "2013\n5\n21 more\nanything at all\nand this\n"}),
    [](const testing::TestParamInfo<InputCase>& info) { return info.param.name; });

TEST(EndToEndTest, OutputToAFileIsTheSame) {
  RunOptions options;
  options.output = Output::kFile;
  const auto outcome = RunProgram("2013\n5\n21\n\n\n", options);
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.out, NormalRun21May2013());
}

// ---------------------------------------------------------------------------
// Failures: each row of the failure table

struct FailureCase {
  const char* name;
  std::string input;
  std::string out;  // what precedes the report
  const char* class_name;
  const char* message;
  const char* raised_in;  // the function the address falls in
  friend void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }
};

class FailureTest : public testing::TestWithParam<FailureCase> {};

TEST_P(FailureTest, EndsWithTheErrorReport) {
  const FailureCase& c = GetParam();
  const auto outcome = RunProgram(c.input);
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.out, c.out);
  const auto report = ParseErrorReport(outcome.err);
  ASSERT_TRUE(report) << outcome.err;
  EXPECT_EQ(report->class_name, c.class_name);
  EXPECT_EQ(report->message, c.message);
  EXPECT_NE(FunctionAt(report->address).find(c.raised_in), std::string::npos)
      << report->address << " is in " << FunctionAt(report->address);
}

const std::string kOnePrompt(kYearPrompt);
const std::string kTwoPrompts = std::string(kYearPrompt) + std::string(kMonthPrompt);

INSTANTIATE_TEST_SUITE_P(
    Rows, FailureTest,
    testing::Values(
        FailureCase{"TextAtTheYearPrompt", "2013abc\n5\n21\n", kOnePrompt, "EInOutError",
                    "Invalid numeric input.", "ConsoleReader::RaisePendingError"},
        FailureCase{"LoneMinus", "2013\n-\n", kTwoPrompts, "EInOutError", "Invalid numeric input.",
                    "ConsoleReader::RaisePendingError"},
        FailureCase{"LoneDollar", "2013\n5\n$\n", Prompts(), "EInOutError",
                    "Invalid numeric input.", "ConsoleReader::RaisePendingError"},
        FailureCase{"DecimalOutOfRange", "2147483648\n", kOnePrompt, "EInOutError",
                    "Invalid numeric input.", "ConsoleReader::RaisePendingError"},
        FailureCase{"BinaryGarbage", test::Bytes("\xD5\xFD\x00\xFF\n"), kOnePrompt, "EInOutError",
                    "Invalid numeric input.", "ConsoleReader::RaisePendingError"},
        FailureCase{"TwentyNinthFebruaryOfACommonYear", "2013\n2\n29\n", Prompts(), "EConvertError",
                    "Invalid argument to date encode.", "EncodeDate"},
        FailureCase{"MinusOneYearIs65535", "-1\n5\n21\n", Prompts(), "EConvertError",
                    "Invalid argument to date encode.", "EncodeDate"},
        FailureCase{"EndOfInputBeforeTheThirdNumber", "2013\n5\n", Prompts(), "EConvertError",
                    "Invalid argument to date encode.", "EncodeDate"},
        FailureCase{"NoInputAtAll", "", Prompts(), "EConvertError",
                    "Invalid argument to date encode.", "EncodeDate"},
        FailureCase{"CtrlZBeforeTheDay",
                    "2013\n5\n\x1A"
                    "21\n",
                    Prompts(), "EConvertError", "Invalid argument to date encode.", "EncodeDate"},
        FailureCase{"MonthThirteen", "2013\n13\n1\n", Prompts(), "EConvertError",
                    "Invalid argument to date encode.", "EncodeDate"}),
    [](const testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

TEST(EndToEndTest, ReportNamesTheProgramFileItRanFrom) {
  char dir[] = "/tmp/nongli-module-XXXXXX";
  ASSERT_NE(::mkdtemp(dir), nullptr);
  RunOptions options;
  options.program = std::string(dir) + "/calendar-tool";
  ASSERT_EQ(std::system(("cp " + std::string(NONGLI_PROGRAM) + " " + options.program).c_str()), 0);
  const auto outcome = RunProgram("x\n", options);
  static_cast<void>(std::system(("rm -rf " + std::string(dir)).c_str()));
  EXPECT_EQ(outcome.status, 1);
  EXPECT_TRUE(outcome.err.starts_with("Exception EInOutError in module calendar-tool at "))
      << outcome.err;
}

TEST(EndToEndTest, ThirtyThreeCharacterTokenLeavesTheRestOnItsLine) {
  // 32 characters are read ("0...02013"); the 33rd, "9", is discarded with the line.
  const std::string year = std::string(28, '0') + "20139";
  const auto outcome = RunProgram(year + "\n5\n21\n\n\n");
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.out, NormalRun21May2013());
}

TEST(EndToEndTest, VeryLongLinesAndNulBytes) {
  std::string input = "2013" + std::string(1 << 20, ' ') + std::string(1 << 20, 'z') + "\n";
  input += test::Bytes("\0\0\0 5\n21\n");
  input += std::string(1 << 20, '\0') + "\n\n";
  const auto outcome = RunProgram(input);
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.out, NormalRun21May2013());
}

// A failed write ends the run with the system's error number, never a signal.
TEST(EndToEndTest, FailedWritesAreIoErrors) {
  for (const auto& [output, message] :
       {std::pair{Output::kFull, "I/O error 28."},           // ENOSPC
        std::pair{Output::kClosedPipe, "I/O error 32."}}) {  // EPIPE
    RunOptions options;
    options.output = output;
    const auto outcome = RunProgram("2013\n5\n21\n\n\n", options);
    EXPECT_EQ(outcome.status, 1) << message;
    const auto report = ParseErrorReport(outcome.err);
    ASSERT_TRUE(report) << outcome.err;
    EXPECT_EQ(report->class_name, "EInOutError");
    EXPECT_EQ(report->message, message);
  }
}

TEST(EndToEndTest, ReadFailureIsAnIoError) {
  RunOptions options;
  options.input_path = "/";  // reading a directory fails with EISDIR
  const auto outcome = RunProgram("", options);
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.out, kOnePrompt);
  const auto report = ParseErrorReport(outcome.err);
  ASSERT_TRUE(report) << outcome.err;
  EXPECT_EQ(report->message, "I/O error 21.");
}

// ---------------------------------------------------------------------------
// On a terminal, line ends write the output out; on a pipe only flushes do.

const std::vector<test::Step> kSteps = {
    {"", 300}, {"2013\n5\n21\n", 500}, {"\n", 500}, {"\n", 300}};

TEST(EndToEndTest, ListingReachesATerminalBeforeTheSecondWait) {
  int status = -1;
  const auto seen =
      test::RunInSteps(kSteps, "2024-06-01 12:00:00", test::Device::kTerminal, &status);
  ASSERT_EQ(seen.size(), 4U);
  EXPECT_EQ(seen[0], std::string(kYearPrompt));
  EXPECT_EQ(seen[1], std::string(kMonthPrompt) + std::string(kDayPrompt) + Report21May2013());
  EXPECT_EQ(seen[2], ListingFrom1June2024());
  EXPECT_EQ(seen[3], "");
  EXPECT_EQ(status, 0);
}

TEST(EndToEndTest, OnAPipeTheListingWaitsForTheEnd) {
  int status = -1;
  const auto seen = test::RunInSteps(kSteps, "2024-06-01 12:00:00", test::Device::kPipe, &status);
  ASSERT_EQ(seen.size(), 4U);
  EXPECT_EQ(seen[0], std::string(kYearPrompt));
  EXPECT_EQ(seen[1], std::string(kMonthPrompt) + std::string(kDayPrompt) + Report21May2013());
  EXPECT_EQ(seen[2], "");  // line ends alone do not write a pipe's output out
  EXPECT_EQ(seen[3], ListingFrom1June2024());
  EXPECT_EQ(status, 0);
}

}  // namespace
}  // namespace nongli
