#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "dates.h"
#include "dialogue/runtime/console_io.h"
#include "dialogue/runtime/date.h"
#include "dialogue/runtime/error_report.h"
#include "dialogue/runtime/errors.h"
#include "dialogue/runtime/locale_dates.h"
#include "text.h"

namespace dialogue {
namespace {

using test::D;

// ---------------------------------------------------------------------------
// Date services

TEST(DateTest, EncodesDaysSinceThirtiethDecember1899) {
  EXPECT_EQ(EncodeDate(1899, 12, 30), 0.0);
  EXPECT_EQ(EncodeDate(1900, 1, 1), 2.0);
  EXPECT_EQ(EncodeDate(2013, 5, 21), 41415.0);
  EXPECT_EQ(EncodeDate(1, 1, 1), -693593.0);
  EXPECT_EQ(EncodeDate(9999, 12, 31), 2958465.0);
}

TEST(DateTest, RejectsImpossibleDates) {
  struct Case {
    int year, month, day;
  };
  for (const Case c : {Case{0, 1, 1}, Case{10000, 1, 1}, Case{2013, 0, 1}, Case{2013, 13, 1},
                       Case{2013, 1, 0}, Case{2013, 2, 29}, Case{1900, 2, 29}, Case{2013, 4, 31},
                       Case{2013, 12, 32}, Case{65535, 65535, 65535}, Case{-1, 1, 1}}) {
    try {
      static_cast<void>(EncodeDate(c.year, c.month, c.day));
      ADD_FAILURE() << c.year << "-" << c.month << "-" << c.day << " encoded";
    } catch (const EConvertError& e) {
      EXPECT_STREQ(e.what(), "Invalid argument to date encode");
      EXPECT_EQ(e.ClassName(), "EConvertError");
    }
  }
  EXPECT_NO_THROW(static_cast<void>(EncodeDate(2012, 2, 29)));
  EXPECT_NO_THROW(static_cast<void>(EncodeDate(2000, 2, 29)));
}

TEST(DateTest, DecodeIgnoresTimeOfDayAndRoundTrips) {
  EXPECT_EQ(DecodeDate(41415.0), (CivilDate{2013, 5, 21}));
  EXPECT_EQ(DecodeDate(41415.999), (CivilDate{2013, 5, 21}));
  EXPECT_EQ(DecodeDate(-693593.0), (CivilDate{1, 1, 1}));
  EXPECT_EQ(DecodeDate(2958466.0), (CivilDate{10000, 1, 1}));  // one past the encodable range
  for (TDateValue v = -693593; v <= 2958465; v += 997) {
    const CivilDate d = DecodeDate(v);
    EXPECT_EQ(EncodeDate(d.year, d.month, d.day), v);
  }
}

TEST(DateTest, DecodeRejectsValuesThatAreNoDay) {
  for (const double v : {std::numeric_limits<double>::quiet_NaN(),
                         std::numeric_limits<double>::infinity(), -1e300, 1e300, 1e10}) {
    EXPECT_THROW(static_cast<void>(DecodeDate(v)), EConvertError) << v;
  }
}

TEST(DateTest, IncDayStepsCalendarDaysAcrossTheEpoch) {
  // Before the epoch the time of day counts downwards: 29 December 1899, 12:00
  // is -1.5, and the next day at 12:00 is 0.5, not the sum -0.5 (which is
  // 30 December again).
  EXPECT_EQ(IncDay(-1.5, 1), 0.5);
  EXPECT_EQ(IncDay(-1.5, 2), 1.5);
  EXPECT_EQ(IncDay(-0.25, 1), 1.25);
  EXPECT_EQ(IncDay(D(2024, 2, 28) + 0.75, 2), D(2024, 3, 1) + 0.75);
  EXPECT_EQ(IncDay(D(1800, 6, 15) - 0.5, 7), D(1800, 6, 22) - 0.5);
  EXPECT_EQ(DecodeDate(IncDay(D(1800, 6, 15) - 0.5, 7)), (CivilDate{1800, 6, 22}));
  EXPECT_EQ(DateTimeValueOf(std::chrono::sys_days{std::chrono::year{1899} / 12 / 29}, 0.25), -1.25);
}

TEST(DateTest, LeapYearsMonthLengthsAndWeekdays) {
  EXPECT_TRUE(IsLeapYear(2000));
  EXPECT_TRUE(IsLeapYear(2012));
  EXPECT_FALSE(IsLeapYear(1900));
  EXPECT_FALSE(IsLeapYear(2013));
  EXPECT_EQ(DaysInMonth(2012, 2), 29);
  EXPECT_EQ(DaysInMonth(2013, 2), 28);
  EXPECT_EQ(DaysInMonth(2013, 4), 30);
  EXPECT_EQ(DayOfWeek(D(2013, 5, 12)), 1);   // Sunday
  EXPECT_EQ(DayOfWeek(D(2012, 11, 22)), 5);  // Thursday
  EXPECT_EQ(DayOfWeek(D(2013, 5, 18)), 7);   // Saturday
  EXPECT_EQ(DayOfWeek(D(1899, 12, 30)), 7);
  EXPECT_EQ(DayOfWeek(D(1899, 12, 24)), 1);
}

// ---------------------------------------------------------------------------
// Reading integers

TEST(ParseConsoleIntegerTest, Table) {
  struct Case {
    const char* token = nullptr;
    std::optional<std::int32_t> value;
  };
  const Case cases[] = {
      {"2013", 2013},
      {"+2013", 2013},
      {"002013", 2013},
      {"-1", -1},
      {"$7DD", 2013},
      {"0x7DD", 2013},
      {"0X7dd", 2013},
      {"x7DD", 2013},
      {"X7dd", 2013},
      {"-$10", -16},
      {"+0x10", 16},
      {"2147483647", 2147483647},
      {"-2147483648", std::numeric_limits<std::int32_t>::min()},
      {"$FFFFFFFF", -1},
      {"$80000000", std::numeric_limits<std::int32_t>::min()},
      {"-$FFFFFFFF", 1},
      {"$000000000000FFFFFFFF", -1},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"$100000000", std::nullopt},
      {"2013abc", std::nullopt},
      {"-", std::nullopt},
      {"+", std::nullopt},
      {"$", std::nullopt},
      {"0x", std::nullopt},
      {"--1", std::nullopt},
      {"$-1", std::nullopt},
      {"1e3", std::nullopt},
      {"$G", std::nullopt},
      {"\xD5\xFD", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseConsoleInteger(c.token), c.value) << "token '" << c.token << "'";
  }
}

struct ReadResult {
  std::vector<std::int32_t> numbers;
  std::string error;  // message of the first error raised, or empty
};

// Reads `count` numbers as the prompts do: number, rest of line, error check.
ReadResult ReadNumbers(std::string_view input, int count) {
  MemorySource source(input);
  ConsoleReader reader(source);
  ReadResult result;
  try {
    for (int i = 0; i < count; ++i) {
      const std::int32_t n = reader.ReadInteger();
      reader.SkipLine();
      reader.RaisePendingError();
      result.numbers.push_back(n);
    }
  } catch (const EInOutError& e) {
    result.error = e.what();
  }
  return result;
}

TEST(ConsoleReaderTest, SkipsBlankLinesAndControlCharacters) {
  const std::string input = test::Bytes("\r\n\n \t\x01\0 2013\r\n\n\n5\n   21  \n");
  EXPECT_EQ(ReadNumbers(input, 3).numbers, (std::vector<std::int32_t>{2013, 5, 21}));
}

TEST(ConsoleReaderTest, DiscardsTheRestOfTheLine) {
  EXPECT_EQ(ReadNumbers("2013 5 21\n6\n7\n", 3).numbers, (std::vector<std::int32_t>{2013, 6, 7}));
  // A CR not followed by LF is an ordinary character of the line.
  EXPECT_EQ(ReadNumbers("1\r2\n3\r\n4\n", 3).numbers, (std::vector<std::int32_t>{1, 3, 4}));
}

TEST(ConsoleReaderTest, EndOfInputGivesZeroWithoutError) {
  EXPECT_EQ(ReadNumbers("", 3).numbers, (std::vector<std::int32_t>{0, 0, 0}));
  EXPECT_EQ(ReadNumbers("2013\n5", 3).numbers, (std::vector<std::int32_t>{2013, 5, 0}));
  EXPECT_EQ(ReadNumbers("  \n \n", 1).numbers, (std::vector<std::int32_t>{0}));
}

TEST(ConsoleReaderTest, CtrlZEndsTheInput) {
  EXPECT_EQ(ReadNumbers("2013\n\x1A"
                        "5\n21\n",
                        3)
                .numbers,
            (std::vector<std::int32_t>{2013, 0, 0}));
  EXPECT_EQ(ReadNumbers("20\x1A"
                        "13\n5\n",
                        2)
                .numbers,
            (std::vector<std::int32_t>{20, 0}));
}

TEST(ConsoleReaderTest, TokensStopAfterThirtyTwoCharacters) {
  // 31 zeros and "12": the first 32 characters read "0...01", the rest of the
  // line is discarded with the "2".
  const std::string token = std::string(31, '0') + "12";
  EXPECT_EQ(ReadNumbers(token + "\n7\n", 2).numbers, (std::vector<std::int32_t>{1, 7}));
  EXPECT_EQ(ReadNumbers(std::string(32, '0') + "x\n7\n", 2).numbers,
            (std::vector<std::int32_t>{0, 7}));
}

TEST(ConsoleReaderTest, ErrorIsRaisedAfterTheLineIsDiscarded) {
  MemorySource source("2013abc rest of line\n5\n");
  ConsoleReader reader(source);
  EXPECT_EQ(reader.ReadInteger(), 0);
  reader.SkipLine();
  EXPECT_THROW(reader.RaisePendingError(), EInOutError);
  // The next line is intact.
  EXPECT_EQ(reader.ReadInteger(), 5);
  EXPECT_EQ(ReadNumbers("2013abc\n5\n", 2).error, "Invalid numeric input");
  EXPECT_EQ(ReadNumbers("1\n-\n", 2).error, "Invalid numeric input");
  EXPECT_EQ(ReadNumbers("$\n", 1).error, "Invalid numeric input");
}

TEST(ConsoleReaderTest, LongLinesAndBinaryGarbage) {
  std::string line(1 << 20, 'x');
  EXPECT_EQ(ReadNumbers("7" + std::string(100000, ' ') + line + "\n8\n", 2).numbers,
            (std::vector<std::int32_t>{7, 8}));
  std::string garbage;
  for (int i = 0; i < 4096; ++i) garbage.push_back(static_cast<char>(i * 37 % 256));
  EXPECT_EQ(ReadNumbers(garbage, 3).error, "Invalid numeric input");
}

class FailingSource final : public ByteSource {
 public:
  long Read(char*, std::size_t) override { return -21; }  // EISDIR
};

TEST(ConsoleReaderTest, FailedReadIsAnIoError) {
  FailingSource source;
  ConsoleReader reader(source);
  EXPECT_EQ(reader.ReadInteger(), 0);
  reader.SkipLine();
  try {
    reader.RaisePendingError();
    ADD_FAILURE() << "no error raised";
  } catch (const EInOutError& e) {
    EXPECT_STREQ(e.what(), "I/O error 21");
  }
}

// ---------------------------------------------------------------------------
// Writing

TEST(ConsoleWriterTest, LineEndsFlushOnlyOnACharacterDevice) {
  StringSink file;
  ConsoleWriter to_file(file);
  to_file.Write("a");
  to_file.WriteLine();
  EXPECT_EQ(file.Bytes(), "");
  to_file.Flush();
  EXPECT_EQ(file.Bytes(), "a\r\n");

  StringSink console(/*character_device=*/true);
  ConsoleWriter to_console(console);
  to_console.Write(std::int64_t{-42});
  EXPECT_EQ(console.Bytes(), "");
  to_console.WriteLine();
  EXPECT_EQ(console.Bytes(), "-42\r\n");
}

TEST(ConsoleWriterTest, WritesOutWhenFull) {
  StringSink file;
  ConsoleWriter out(file);
  out.Write(std::string(ConsoleWriter::kBufferSize - 1, 'a'));
  EXPECT_EQ(file.Bytes().size(), 0U);
  out.Write("bc");
  EXPECT_EQ(file.Bytes().size(), ConsoleWriter::kBufferSize);
  out.Flush();
  EXPECT_EQ(file.Bytes(), std::string(ConsoleWriter::kBufferSize - 1, 'a') + "bc");
}

class FullSink final : public ByteSink {
 public:
  int Write(std::string_view) override {
    ++writes;
    return 28;  // ENOSPC
  }
  [[nodiscard]] bool IsCharacterDevice() const override { return false; }
  int writes = 0;
};

TEST(ConsoleWriterTest, FailedWriteIsRaisedOnce) {
  FullSink sink;
  ConsoleWriter out(sink);
  out.Write("x");
  out.Flush();
  out.Write("dropped");
  out.Flush();
  EXPECT_EQ(sink.writes, 1);
  try {
    out.RaisePendingError();
    ADD_FAILURE() << "no error raised";
  } catch (const EInOutError& e) {
    EXPECT_STREQ(e.what(), "I/O error 28");
  }
  EXPECT_NO_THROW(out.RaisePendingError());
}

TEST(FormatRealTest, TwentyThreeCharacters) {
  EXPECT_EQ(FormatReal(140.0L), " 1.40000000000000E+0002");
  EXPECT_EQ(FormatReal(-3876.0L), "-3.87600000000000E+0003");
  EXPECT_EQ(FormatReal(0.0L), " 0.00000000000000E+0000");
  EXPECT_EQ(FormatReal(-0.0L), " 0.00000000000000E+0000");
  EXPECT_EQ(FormatReal(1.0L), " 1.00000000000000E+0000");
  EXPECT_EQ(FormatReal(-2958465.0L), "-2.95846500000000E+0006");
  EXPECT_EQ(FormatReal(0.5L), " 5.00000000000000E-0001");
  EXPECT_EQ(FormatReal(123456789012345.0L), " 1.23456789012345E+0014");
  for (const long double v : {1.0L, -7.25L, 1e-300L, 9.99999999999999e99L}) {
    EXPECT_EQ(FormatReal(v).size(), 23U) << FormatReal(v);
  }
}

// ---------------------------------------------------------------------------
// The locale's date format and the error report

TEST(LocaleDateSettingsTest, ClassicShortDateIsMonthDayTwoDigitYear) {
  const LocaleDateSettings classic = LocaleDateSettings::Classic();
  EXPECT_EQ(classic.FormatShortDate(D(2013, 5, 21)), "5/21/13");
  EXPECT_EQ(classic.FormatShortDate(D(2000, 12, 1)), "12/1/00");
  EXPECT_EQ(classic.FormatShortDate(D(1905, 1, 9)), "1/9/05");
  EXPECT_EQ(classic.FormatShortDate(D(2013, 5, 21) + 0.75), "5/21/13");
  EXPECT_EQ(classic.FormatDateTime(D(2013, 5, 21)), "5/21/13");
  EXPECT_EQ(classic.FormatDateTime(D(2013, 5, 21) + 0.75), "5/21/13 18:00:00");
}

TEST(ErrorReportTest, ThreeLinesWithCrLf) {
  std::array<char, 256> buffer{};
  EXPECT_EQ(FormatErrorReport(buffer, "EConvertError", "nongli", 0x1A2F0,
                              "Invalid argument to date encode"),
            "Exception EConvertError in module nongli at 0001A2F0.\r\n"
            "Invalid argument to date encode.\r\n\r\n");
  EXPECT_EQ(FormatErrorReport(buffer, "EInOutError", "x", 0, "Ends with a stop."),
            "Exception EInOutError in module x at 00000000.\r\nEnds with a stop.\r\n\r\n");
  // A report longer than its buffer is cut, never written past it.
  std::array<char, 12> small{};
  EXPECT_EQ(FormatErrorReport(small, "EInOutError", "x", 0, "m"), "Exception EI");
}

}  // namespace
}  // namespace dialogue
