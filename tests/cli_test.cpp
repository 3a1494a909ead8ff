// nongli-cal's units: reading the command line, the columns of a text and
// the locale's character set, the grid's cells and layout, the day's facts
// and its JSON.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>
#include <functional>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "cli/app.h"
#include "cli/arguments.h"
#include "cli/day_facts.h"
#include "cli/day_text.h"
#include "cli/icalendar.h"
#include "cli/json.h"
#include "cli/layout.h"
#include "cli/month_grid.h"
#include "platform/text/locale_text.h"
#include "text.h"

namespace nongli::cli {
namespace {

using namespace std::chrono_literals;  // NOLINT(google-build-using-namespace)
using std::chrono::sys_days;

// ---------------------------------------------------------------------------
// Run, with the clock, the terminal and the output given

// What Run gives its Output, piece by piece; `fail` throws at the piece of
// that number (counted from 1).
class Recorder : public Output {
 public:
  std::vector<std::string> text;
  std::vector<std::string> json;
  std::vector<std::string> calendar;
  std::string err;
  int flushes = 0;
  int fail_at = 0;
  std::function<void()> fail = [] { throw std::bad_alloc(); };

  void Text(std::string_view utf8) override {
    Piece();
    text.emplace_back(utf8);
  }
  void Json(std::string_view utf8) override {
    Piece();
    json.emplace_back(utf8);
  }
  void Calendar(std::string_view utf8) override {
    Piece();
    calendar.emplace_back(utf8);
  }
  void Error(std::string_view utf8) override { err += utf8; }
  void Flush() override { ++flushes; }

  [[nodiscard]] std::string AllText() const {
    std::string all;
    for (const std::string& piece : text) all += piece;
    return all;
  }

 private:
  void Piece() {
    if (++pieces_ == fail_at) fail();
  }
  int pieces_ = 0;
};

const Context kJune10{.today = sys_days{2024y / 6 / 10}, .columns = 120};

TEST(CliRunTest, WithoutAClockOnlyWhatNeedsNoToday) {
  const Context no_clock{.today = std::nullopt, .columns = 80};
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{}, std::vector<std::string>{"-y"}, std::vector<std::string>{"-3"},
        std::vector<std::string>{"--json"}}) {
    Recorder out;
    EXPECT_EQ(cli::Run(args, no_clock, out), 1) << testing::PrintToString(args);
    EXPECT_EQ(out.err, "nongli-cal: cannot read the clock\n");
    EXPECT_TRUE(out.text.empty() && out.json.empty());
  }
  // A month, a day or a lunar date given needs no clock, and nothing is today.
  Recorder month;
  EXPECT_EQ(cli::Run({"2024-06"}, no_clock, month), 0);
  Recorder with_today;
  EXPECT_EQ(cli::Run({"2024-06"}, kJune10, with_today), 0);
  EXPECT_EQ(month.AllText(), with_today.AllText());
  Recorder day;
  EXPECT_EQ(cli::Run({"--lunar", "2024-05-05"}, no_clock, day), 0);
  EXPECT_TRUE(day.AllText().starts_with("2024-06-10 星期一")) << day.AllText();
}

TEST(CliRunTest, TodayAndStylesComeFromTheContext) {
  Context context = kJune10;
  context.terminal = true;
  Recorder out;
  EXPECT_EQ(cli::Run({}, context, out), 0);
  const std::string grid = out.AllText();
  EXPECT_TRUE(grid.starts_with("        2024年6月 甲辰龙年\n")) << grid;
  EXPECT_NE(grid.find("\x1b[7m10\x1b[0m"), std::string::npos) << grid;
  EXPECT_EQ(out.err, "");
  EXPECT_EQ(out.flushes, 1);
}

TEST(CliRunTest, AnswersGoOutARowOfMonthsOrADayAtATime) {
  // JSON: the bracket, each day on its line, the bracket.
  Recorder json;
  EXPECT_EQ(cli::Run({"--json", "-3", "2024-06"}, kJune10, json), 0);
  ASSERT_EQ(json.json.size(), 1U + 92U + 1U);
  EXPECT_EQ(json.json.front(), "[");
  EXPECT_TRUE(json.json[1].starts_with("\n{\"date\":\"2024-05-01\""));
  EXPECT_TRUE(json.json[92].starts_with(",\n{\"date\":\"2024-07-31\""));
  EXPECT_EQ(json.json.back(), "\n]\n");
  // Six months three a row: two pieces, each its weeks and its list.
  Recorder grid;
  EXPECT_EQ(cli::Run({"-A5", "2024-01"}, kJune10, grid), 0);
  ASSERT_EQ(grid.text.size(), 2U);
  EXPECT_TRUE(grid.text[0].starts_with("        2024年1月 癸卯兔年")) << grid.text[0];
  EXPECT_TRUE(grid.text[1].starts_with("\n        2024年4月 甲辰龙年")) << grid.text[1];
}

TEST(CliRunTest, AFailingOutputEndsTheRunWithOneLine) {
  // Memory exhausted in the middle of a grid: no more pieces, one line.
  Recorder memory;
  memory.fail_at = 2;
  EXPECT_EQ(cli::Run({"-A5", "2024-01"}, kJune10, memory), 1);
  EXPECT_EQ(memory.err, "nongli-cal: memory exhausted\n");
  EXPECT_EQ(memory.text.size(), 1U);
  EXPECT_EQ(memory.flushes, 0);
  // A write error at the first day of ten thousand years of JSON: the run
  // stops there.
  Recorder closed;
  closed.fail_at = 2;
  closed.fail = [] { throw std::runtime_error("write error: Broken pipe"); };
  EXPECT_EQ(cli::Run({"--json", "-A", "119987", "0001-01"}, kJune10, closed), 1);
  EXPECT_EQ(closed.err, "nongli-cal: write error: Broken pipe\n");
  EXPECT_EQ(closed.json.size(), 1U);
}

// ---------------------------------------------------------------------------
// The command line

std::string ErrorOf(const std::vector<std::string>& args) {
  const auto parsed = ParseArguments(args);
  const auto* error = std::get_if<UsageError>(&parsed);
  return error != nullptr ? error->message : "(accepted)";
}

Arguments Accepted(const std::vector<std::string>& args) {
  const auto parsed = ParseArguments(args);
  if (const auto* error = std::get_if<UsageError>(&parsed)) {
    ADD_FAILURE() << "rejected: " << error->message;
    return {};
  }
  return std::get<Arguments>(parsed);
}

struct RejectedCase {
  std::vector<std::string> args;
  std::string message;
};

TEST(CliArgumentsTest, RejectsWithGnuStyleMessages) {
  const std::vector<RejectedCase> cases = {
      {{"2024-13"}, "invalid month '2024-13'"},
      {{"2024", "13"}, "invalid month '13'"},
      {{"13", "2024"}, "invalid month '13'"},
      {{"2024", "0"}, "invalid month '0'"},
      {{"2024", "+6"}, "invalid month '+6'"},
      {{"2024", " 6"}, "invalid month ' 6'"},
      {{"2024", "006"}, "invalid month '006'"},
      {{"2024", "2025"}, "invalid month '2025'"},
      {{"2024", "juin"}, "invalid month 'juin'"},
      {{"2024-06-31"}, "invalid date '2024-06-31'"},
      {{"2023-02-29"}, "invalid date '2023-02-29'"},
      {{"2024-06-10-1"}, "invalid date '2024-06-10-1'"},
      {{"2024-06-"}, "invalid date '2024-06-'"},
      {{"abc"}, "invalid month 'abc'"},
      {{"ju"}, "invalid month 'ju'"},
      {{"2024x"}, "invalid year '2024x'"},
      {{"x", "6"}, "invalid year 'x'"},
      {{"jun", "x"}, "invalid year 'x'"},
      {{"jun", "jul"}, "invalid year 'jul'"},
      // The range in the message; a year of more digits than an int holds too.
      {{"0"}, "year '0' out of range 1..9999"},
      {{"10000"}, "year '10000' out of range 1..9999"},
      {{"6", "10000"}, "year '10000' out of range 1..9999"},
      {{"jun", "0"}, "year '0' out of range 1..9999"},
      {{"99999999999999999999"}, "year '99999999999999999999' out of range 1..9999"},
      // Two numbers either of which could be the month.
      {{"1", "2"},
       "ambiguous month and year '1' '2': write the year with four digits (1 0002, or 0001 2)"},
      {{"12", "6"},
       "ambiguous month and year '12' '6': write the year with four digits (12 0006, or 0012 "
       "6)"},
      {{"10", "6", "24"},
       "ambiguous day, month and year '10' '6' '24': write the year with four digits"},
      {{"31", "6", "2024"}, "invalid day '31'"},
      {{"30", "feb", "2024"}, "invalid day '30'"},
      {{"10", "13", "2024"}, "invalid month '13'"},
      {{"2024", "6", "1", "2"}, "extra operand '2'"},
      {{"2024-06", "2024-06-11"}, "extra operand '2024-06-11'"},
      {{"6", "2024", "2024-06-11"}, "extra operand '2024-06-11'"},
      {{"2024-06-11", "6"}, "extra operand '6'"},
      {{"--lunar", "2024-05-05", "2024"}, "extra operand '2024'"},
      {{"--lunar", "2024-13-01"}, "invalid lunar date '2024-13-01'"},
      {{"--lunar=2024-05-31"}, "invalid lunar date '2024-05-31'"},
      {{"--lunar", "2024-X5-01"}, "invalid lunar date '2024-X5-01'"},
      {{"--lunar"}, "option '--lunar' requires an argument"},
      {{"-A"}, "option requires an argument -- 'A'"},
      {{"-A", "x"}, "invalid number of months 'x'"},
      {{"-B-1"}, "invalid number of months '-1'"},
      {{"--after=1x"}, "invalid number of months '1x'"},
      {{"-n", "0"}, "invalid number of months '0'"},
      {{"-c", "13"}, "invalid argument '13' for '--columns' (1 to 12 months side by side)"},
      {{"-d", "2024-6-1"}, "invalid argument '2024-6-1' for '--date' (YYYY-MM)"},
      {{"-H", "2024-06"}, "invalid argument '2024-06' for '--today' (YYYY-MM-DD)"},
      {{"--color=sometimes"}, "invalid argument 'sometimes' for '--color' (always, never or auto)"},
      {{"--script=hant"}, "invalid argument 'hant' for '--script' (simplified or traditional)"},
      {{"--layout=tall"}, "invalid argument 'tall' for '--layout' (wide, compact or auto)"},
      {{"-x"}, "invalid option -- 'x'"},
      {{"-3q"}, "invalid option -- 'q'"},
      {{"--frobnicate"}, "unrecognized option '--frobnicate'"},
      {{"--json=yes"}, "option '--json' doesn't allow an argument"},
      {{"-y", "-3"}, "a whole year cannot be combined with -Y, -1, -3, -n, -A or -B"},
      {{"-y", "-Y"}, "a whole year cannot be combined with -Y, -1, -3, -n, -A or -B"},
      {{"-A", "2", "2024"}, "a whole year cannot be combined with -Y, -1, -3, -n, -A or -B"},
      {{"-3", "2024-06-10"}, "a date cannot be combined with -y, -Y, -1, -3, -n, -A or -B"},
      {{"-y", "--lunar", "2024-01-01"},
       "--lunar cannot be combined with -y, -Y, -1, -3, -n, -A or -B"},
      {{"--ics", "2024-06-10"},
       "--ics cannot be combined with a date: it writes a year, a month or months"},
      {{"--ics-days", "--lunar", "2024-01-01"},
       "--ics cannot be combined with --lunar: it writes a year, a month or months"},
      {{"--json", "--ics", "2024"},
       "--ics cannot be combined with --json: it writes a year, a month or months"},
      {{"--ics=yes"}, "option '--ics' doesn't allow an argument"},
      {{"--ic"}, "option '--ic' is ambiguous; possibilities: '--ics' '--ics-days'"},
  };
  for (const RejectedCase& c : cases) {
    EXPECT_EQ(ErrorOf(c.args), c.message) << testing::PrintToString(c.args);
  }
}

TEST(CliArgumentsTest, QuotesArgumentsAsCoreutilsDoes) {
  struct QuoteCase {
    std::string text;
    std::string quoted;
  };
  // As coreutils' date quotes an invalid date in a UTF-8 locale (but with
  // ASCII quotes): C escapes, octal for the rest, UTF-8 characters kept.
  for (const QuoteCase& c : std::vector<QuoteCase>{
           {"2024", "'2024'"},
           {"", "''"},
           {"\x1b[2J", "'\\033[2J'"},
           {"20\n24", "'20\\n24'"},
           {"\a\b\t\v\f\r", R"('\a\b\t\v\f\r')"},
           {std::string("\0x", 2), "'\\000x'"},
           {"\x7f", "'\\177'"},
           {"it's", "'it\\'s'"},
           {"a\\b", "'a\\\\b'"},
           {"五月 é 𝄞", "'五月 é 𝄞'"},
           {"\xff", "'\\377'"},
           {"\xe4\xb8", "'\\344\\270'"},                   // 五 cut short
           {"\xe4\xb8x", "'\\344\\270x'"},                 // ... and followed
           {"\xc0\xaf", "'\\300\\257'"},                   // an overlong '/'
           {"\xed\xa0\x80", R"('\355\240\200')"},          // a surrogate
           {"\xf4\x90\x80\x80", R"('\364\220\200\200')"},  // beyond U+10FFFF
           {"\xc2\x9b", "'\\302\\233'"},                   // C1's CSI
           {"a\u2028b", R"('a\342\200\250b')"},            // the line separator
           {"\u202e", R"('\342\200\256')"},                // right-to-left override
       }) {
    EXPECT_EQ(Quote(c.text), c.quoted) << testing::PrintToString(c.text);
  }
  // Whatever the bytes, no control byte comes out.
  const auto clean = [](const std::string& quoted) {
    return std::none_of(quoted.begin(), quoted.end(),
                        [](char b) { return static_cast<unsigned char>(b) < 0x20 || b == 0x7F; });
  };
  for (int first = 0; first < 256; ++first) {
    for (int second = 0; second < 256; ++second) {
      const std::string text = {static_cast<char>(first), static_cast<char>(second)};
      ASSERT_TRUE(clean(Quote(text))) << testing::PrintToString(text);
    }
  }
}

TEST(CliArgumentsTest, LongOptionsByAnyUnambiguousPrefix) {
  EXPECT_EQ(Accepted({"--su"}).first_weekday, std::chrono::Sunday);
  EXPECT_TRUE(Accepted({"--ye"}).whole_year);
  EXPECT_TRUE(Accepted({"--js"}).json);
  EXPECT_TRUE(Accepted({"--ju"}).julian);
  EXPECT_EQ(Accepted({"--he"}).mode, Mode::kHelp);
  // A whole name is never ambiguous, though it begins another.
  EXPECT_EQ(Accepted({"--colo"}).color, When::kAlways);
  EXPECT_EQ(ErrorOf({"--s"}), "option '--s' is ambiguous; possibilities: '--script' '--seasons' '--sunday'");
  EXPECT_EQ(ErrorOf({"--col=never"}),
            "option '--col' is ambiguous; possibilities: '--color' '--columns'");
  EXPECT_EQ(ErrorOf({"--mon"}),
            "option '--mon' is ambiguous; possibilities: '--monday' '--months'");
  EXPECT_EQ(ErrorOf({"--yearly"}), "unrecognized option '--yearly'");
  EXPECT_EQ(ErrorOf({"--json-lines"}), "unrecognized option '--json-lines'");
  EXPECT_EQ(ErrorOf({"--="}), "unrecognized option '--='");
}

TEST(CliArgumentsTest, OperandsInCalsOrderOrYearFirst) {
  using Month = std::chrono::month;
  struct OrderCase {
    std::vector<std::string> args;
    std::optional<std::chrono::year> year;
    std::optional<Month> month;
  };
  const std::chrono::year y2024{2024};
  for (const OrderCase& c : std::vector<OrderCase>{
           {{"2024", "6"}, y2024, Month{6}},
           {{"6", "2024"}, y2024, Month{6}},
           {{"06", "2024"}, y2024, Month{6}},
           {{"jun", "2024"}, y2024, Month{6}},
           {{"2024", "June"}, y2024, Month{6}},
           {{"JUNE", "2024"}, y2024, Month{6}},
           {{"六月", "2024"}, y2024, Month{6}},
           {{"2024", "6月"}, y2024, Month{6}},
           {{"十二月", "2024"}, y2024, Month{12}},
           {{"sept", "2024"}, y2024, Month{9}},
           {{"13", "6"}, std::chrono::year{13}, Month{6}},   // over 12: the year
           {{"6", "0006"}, std::chrono::year{6}, Month{6}},  // four digits: the year
           {{"jun", "6"}, std::chrono::year{6}, Month{6}},   // a name: the other is the year
           {{"0006", "12"}, std::chrono::year{6}, Month{12}},
           {{"jun"}, std::nullopt, Month{6}},  // this year's
           {{"十一月"}, std::nullopt, Month{11}},
       }) {
    const Arguments a = Accepted(c.args);
    EXPECT_EQ(a.year, c.year) << testing::PrintToString(c.args);
    EXPECT_EQ(a.month, c.month) << testing::PrintToString(c.args);
    EXPECT_FALSE(a.whole_year) << testing::PrintToString(c.args);
  }
  // cal's DAY MONTH YEAR, and YEAR MONTH DAY: the month, the day highlighted.
  for (const auto& args : std::vector<std::vector<std::string>>{{"10", "6", "2024"},
                                                                {"10", "jun", "2024"},
                                                                {"2024", "6", "10"},
                                                                {"10", "六月", "2024"}}) {
    const Arguments a = Accepted(args);
    EXPECT_EQ(a.mode, Mode::kCalendar);
    EXPECT_EQ(a.year, y2024) << testing::PrintToString(args);
    EXPECT_EQ(a.month, Month{6}) << testing::PrintToString(args);
    EXPECT_EQ(a.highlight, 2024y / 6 / 10) << testing::PrintToString(args);
  }
  EXPECT_EQ(Accepted({"-H", "2024-06-01", "10", "6", "2024"}).highlight, 2024y / 6 / 1);
}

TEST(CliArgumentsTest, ReadsMonthsYearsAndDays) {
  using std::chrono::June;
  const Arguments none = Accepted({});
  EXPECT_EQ(none.mode, Mode::kCalendar);
  EXPECT_FALSE(none.year);
  EXPECT_FALSE(none.whole_year);
  EXPECT_EQ(none.first_weekday, std::chrono::Monday);

  for (const auto& args : std::vector<std::vector<std::string>>{
           {"2024-06"}, {"2024", "6"}, {"2024", "06"}, {"2024-6"}, {"--", "2024", "6"}}) {
    const Arguments month = Accepted(args);
    EXPECT_EQ(month.mode, Mode::kCalendar);
    EXPECT_EQ(month.year, 2024y) << testing::PrintToString(args);
    EXPECT_EQ(month.month, June) << testing::PrintToString(args);
    EXPECT_FALSE(month.whole_year);
  }

  const Arguments year = Accepted({"2024"});
  EXPECT_TRUE(year.whole_year);
  EXPECT_EQ(year.year, 2024y);
  EXPECT_FALSE(year.month);
  EXPECT_TRUE(Accepted({"-y", "2024-06"}).whole_year);
  EXPECT_EQ(Accepted({"1"}).year, 1y);
  EXPECT_EQ(Accepted({"9999"}).year, 9999y);

  const Arguments day = Accepted({"2024-06-10"});
  EXPECT_EQ(day.mode, Mode::kDay);
  EXPECT_EQ(day.day, 2024y / June / 10);
  EXPECT_EQ(Accepted({"2024-2-29"}).day, 2024y / std::chrono::February / 29);
}

TEST(CliArgumentsTest, OptionsInEveryForm) {
  struct Months {
    std::vector<std::string> args;
    int before;
    int after;
  };
  for (const Months& c : std::vector<Months>{{{"-3"}, 1, 1},
                                             {{"--three"}, 1, 1},
                                             {{"-A", "2"}, 0, 2},
                                             {{"-A2"}, 0, 2},
                                             {{"--after=2"}, 0, 2},
                                             {{"--after", "2"}, 0, 2},
                                             {{"--af", "2"}, 0, 2},
                                             {{"-B", "4", "-A1"}, 4, 1},
                                             {{"-3", "-A", "5"}, 1, 5},
                                             {{"-A", "5", "-3"}, 1, 5},
                                             {{"-3B0"}, 0, 1},
                                             {{"-1"}, 0, 0},
                                             {{"--one"}, 0, 0},
                                             {{"-3", "-1"}, 0, 0},  // the last given counts
                                             {{"-1", "-3"}, 1, 1},
                                             {{"-n", "4"}, 0, 3},
                                             {{"--months=4"}, 0, 3},
                                             {{"-n1"}, 0, 0},
                                             {{"-n", "4", "-B", "2"}, 2, 3},
                                             {{"-Y"}, 0, 11},
                                             {{"--twelve"}, 0, 11}}) {
    const Arguments a = Accepted(c.args);
    EXPECT_EQ(a.months_before, c.before) << testing::PrintToString(c.args);
    EXPECT_EQ(a.months_after, c.after) << testing::PrintToString(c.args);
  }
  EXPECT_EQ(Accepted({"-s"}).first_weekday, std::chrono::Sunday);
  EXPECT_EQ(Accepted({"-s", "--monday"}).first_weekday, std::chrono::Monday);
  EXPECT_EQ(Accepted({"-ms"}).first_weekday, std::chrono::Sunday);
  EXPECT_TRUE(Accepted({"--json", "2024-06"}).json);
  // What the grid shows and how.
  const Arguments grid = Accepted({"-jw", "-c", "4", "-d", "2020-02", "-H", "2020-02-29",
                                   "--layout=compact", "--color=never", "--script=traditional"});
  EXPECT_TRUE(grid.julian);
  EXPECT_TRUE(grid.week_numbers);
  EXPECT_EQ(grid.columns, 4);
  EXPECT_EQ(grid.current_month, 2020y / 2);
  EXPECT_EQ(grid.highlight, 2020y / 2 / 29);
  EXPECT_EQ(grid.layout, LayoutChoice::kCompact);
  EXPECT_EQ(grid.color, When::kNever);
  EXPECT_EQ(grid.script, Script::Traditional);
  const Arguments defaults = Accepted({});
  EXPECT_EQ(defaults.color, When::kAuto);
  EXPECT_EQ(defaults.layout, LayoutChoice::kAuto);
  EXPECT_FALSE(defaults.script);
  EXPECT_EQ(defaults.columns, 0);
  // --color as GNU ls takes it; alone it is always.
  for (const auto& [word, when] :
       std::vector<std::pair<std::string, When>>{{"--color", When::kAlways},
                                                 {"--color=always", When::kAlways},
                                                 {"--color=yes", When::kAlways},
                                                 {"--color=force", When::kAlways},
                                                 {"--color=never", When::kNever},
                                                 {"--color=no", When::kNever},
                                                 {"--color=none", When::kNever},
                                                 {"--color=auto", When::kAuto},
                                                 {"--color=tty", When::kAuto},
                                                 {"--color=if-tty", When::kAuto}}) {
    EXPECT_EQ(Accepted({word}).color, when) << word;
  }
  // An optional argument comes only after '=': the next word is an operand.
  EXPECT_EQ(Accepted({"--color", "2024"}).year, 2024y);
  EXPECT_EQ(Accepted({"-y", "-d", "2020-05"}).current_month, 2020y / 5);
  // Help and version settle the run wherever they stand, before later errors.
  EXPECT_EQ(Accepted({"--help", "--frobnicate"}).mode, Mode::kHelp);
  EXPECT_EQ(Accepted({"2024-13", "-h"}).mode, Mode::kHelp);
  EXPECT_EQ(Accepted({"-V"}).mode, Mode::kVersion);
  EXPECT_EQ(Accepted({"--vers"}).mode, Mode::kVersion);
  EXPECT_EQ(Accepted({"--vers", "--frobnicate"}).mode, Mode::kVersion);
  EXPECT_EQ(ErrorOf({"--frobnicate", "--help"}), "unrecognized option '--frobnicate'");
}

TEST(CliArgumentsTest, LunarDatesWithTheirLeapMark) {
  struct LunarCase {
    const char* text;
    std::optional<LunarDate> date;
  };
  for (const LunarCase& c : std::vector<LunarCase>{
           {"2024-05-05", LunarDate{.year = 2024, .month = 5, .leap = false, .day = 5}},
           {"2024-5-5", LunarDate{.year = 2024, .month = 5, .leap = false, .day = 5}},
           {"2023-L2-01", LunarDate{.year = 2023, .month = 2, .leap = true, .day = 1}},
           {"2023-l2-1", LunarDate{.year = 2023, .month = 2, .leap = true, .day = 1}},
           {"2023-闰2-01", LunarDate{.year = 2023, .month = 2, .leap = true, .day = 1}},
           {"2023-閏2-01", LunarDate{.year = 2023, .month = 2, .leap = true, .day = 1}},
           {"2023-闰02-30", LunarDate{.year = 2023, .month = 2, .leap = true, .day = 30}},
           {"2023-12-30", LunarDate{.year = 2023, .month = 12, .leap = false, .day = 30}},
           {"2023-2L-01", std::nullopt},
           {"2023-LL2-01", std::nullopt},
           {"2023-L-01", std::nullopt},
           {"2023-02-31", std::nullopt},
           {"2023-02-00", std::nullopt},
           {"2023-00-01", std::nullopt},
           {"2023-13-01", std::nullopt},
           {"2023-02", std::nullopt},
           {"0-01-01", std::nullopt},
       }) {
    EXPECT_EQ(ParseLunarDate(c.text), c.date) << c.text;
  }
  const Arguments a = Accepted({"--lunar", "2023-闰2-01"});
  EXPECT_EQ(a.mode, Mode::kLunar);
  EXPECT_EQ(a.lunar_text, "2023-闰2-01");
  EXPECT_EQ(Accepted({"-l2023-L2-01"}).lunar,
            (LunarDate{.year = 2023, .month = 2, .leap = true, .day = 1}));
}

// ---------------------------------------------------------------------------
// Columns and character sets

TEST(CliTextTest, ChineseTakesTwoColumnsAsciiOne) {
  EXPECT_EQ(DisplayWidth(""), 0);
  EXPECT_EQ(DisplayWidth("abc 12"), 6);
  EXPECT_EQ(DisplayWidth("五月初五"), 8);
  EXPECT_EQ(DisplayWidth("2024年6月"), 9);
  EXPECT_EQ(DisplayWidth("ＡＢ"), 4);      // full-width forms
  EXPECT_EQ(DisplayWidth("é"), 1);         // Latin beyond ASCII
  EXPECT_EQ(DisplayWidth("\x1b"), 0);      // a control character
  EXPECT_EQ(DisplayWidth("\xE4\xBA"), 2);  // a cut character: each byte one column
}

TEST(CliTextTest, LocaleCharacterSets) {
  for (const char* codeset : {"UTF-8", "ANSI_X3.4-1968"}) {
    const LocaleText text{codeset};
    EXPECT_TRUE(text.WritesUtf8()) << codeset;
    EXPECT_EQ(text.FromUtf8("闰四月 x"), "闰四月 x") << codeset;
    EXPECT_EQ(text.ToUtf8("闰"), "闰") << codeset;
  }
  for (const char* codeset : {"GBK", "GB18030"}) {
    const LocaleText text{codeset};
    EXPECT_FALSE(text.WritesUtf8());
    EXPECT_EQ(text.FromUtf8("甲辰年 龙\n"), test::Gbk("甲辰年 龙\n")) << codeset;
    EXPECT_EQ(text.ToUtf8(test::Gbk("2023-闰2-01")), "2023-闰2-01") << codeset;
  }
  // A character the set lacks becomes "?" for each of its columns.
  const LocaleText latin{"ISO-8859-1"};
  EXPECT_EQ(latin.FromUtf8("é五月x"), "\xE9????x");
  // Bytes that are not of the set are kept.
  EXPECT_EQ(LocaleText{"GBK"}.ToUtf8("a\xFF"
                                     "b"),
            "a\xFF"
            "b");
  // A set iconv does not know leaves UTF-8.
  EXPECT_EQ(LocaleText{"NO-SUCH-SET"}.FromUtf8("龙"), "龙");
}

TEST(CliTextTest, TraditionalForTaiwanHongKongMacaoAndBig5) {
  struct ScriptCase {
    const char* locale;
    const char* codeset;
    Script script;
  };
  for (const ScriptCase& c : std::vector<ScriptCase>{
           {"zh_TW.BIG5", "BIG5", Script::Traditional},
           {"zh_TW.UTF-8", "UTF-8", Script::Traditional},
           {"zh_TW", "ANSI_X3.4-1968", Script::Traditional},  // not installed
           {"zh_HK.BIG5-HKSCS", "BIG5-HKSCS", Script::Traditional},
           {"zh_HK.UTF-8", "UTF-8", Script::Traditional},
           {"zh_MO.UTF-8", "UTF-8", Script::Traditional},
           {"en_US.UTF-8", "BIG5", Script::Traditional},  // Big5 has no simplified characters
           {"zh_CN.GBK", "GBK", Script::Simplified},
           {"zh_CN.UTF-8", "UTF-8", Script::Simplified},
           {"zh_SG.UTF-8", "UTF-8", Script::Simplified},
           {"C", "ANSI_X3.4-1968", Script::Simplified},
           {"", "", Script::Simplified},
       }) {
    EXPECT_EQ(ScriptOf(c.locale, c.codeset), c.script) << c.locale << " " << c.codeset;
  }
}

TEST(CliTextTest, EveryTraditionalTextIsInBig5) {
  // A year with a leap month, every festival, term and observance; each
  // day's lines and the whole year's grid in both layouts, in Big5 and in
  // Hong Kong's Big5-HKSCS: no character comes out as '?'.
  std::string text;
  for (sys_days day{2023y / 1 / 1}; day <= sys_days{2023y / 12 / 31}; day += std::chrono::days{1}) {
    text += DayLines(FactsOf(day), Script::Traditional);
  }
  for (const Layout layout : {Layout::kWide, Layout::kCompact}) {
    GridOptions options;
    options.script = Script::Traditional;
    options.layout = layout;
    options.week_numbers = true;
    for (unsigned m = 1; m <= 12; m += 3) {
      const std::vector<std::chrono::year_month> row = {2023y / std::chrono::month{m},
                                                        2023y / std::chrono::month{m + 1},
                                                        2023y / std::chrono::month{m + 2}};
      text += Render(MonthRowLines(row, true, options), {});
    }
  }
  for (int month = 1; month <= 12; ++month)
    text += *LunarMonthName(month, true, Script::Traditional);
  text += HelpText(Script::Traditional);
  ASSERT_EQ(text.find('?'), std::string::npos);
  for (const char* codeset : {"BIG5", "BIG5-HKSCS"}) {
    const std::string big5 = LocaleText{codeset}.FromUtf8(text);
    EXPECT_EQ(big5.find('?'), std::string::npos) << codeset;
    EXPECT_EQ(LocaleText{codeset}.ToUtf8(big5), text) << codeset;
  }
  // The simplified texts are not: what the script is for.
  EXPECT_NE(LocaleText{"BIG5"}.FromUtf8(DayLines(FactsOf(2024y / 6 / 10))).find('?'),
            std::string::npos);
}

// ---------------------------------------------------------------------------
// The grid

TEST(CliGridTest, DayLabels) {
  struct LabelCase {
    sys_days day;
    const char* text;
    Style style;
  };
  using std::chrono::April;
  using std::chrono::February;
  using std::chrono::July;
  using std::chrono::June;
  using std::chrono::May;
  for (const LabelCase& c : std::vector<LabelCase>{
           {2024y / June / 11, "初六", Style::kPlain},
           {2024y / June / 6, "五月", Style::kPlain},  // 五月初一
           {2020y / May / 23, "闰四", Style::kPlain},  // 闰四月初一
           {2024y / June / 5, "芒种", Style::kTerm},
           // A term on the first day of a lunar month shows (小暑 on 六月初一,
           // 谷雨 on 三月初一), the month named in the list under the grid.
           {2024y / July / 6, "小暑", Style::kTerm},
           {2023y / April / 20, "谷雨", Style::kTerm},
           {2024y / June / 10, "端午", Style::kFestival},  // 端午节
           {2024y / February / 9, "除夕", Style::kFestival},
           {2024y / February / 10, "春节", Style::kFestival},  // 正月初一
           {2024y / February / 24, "元宵", Style::kFestival},
       }) {
    const std::optional<DayLabel> label = LabelOf(FactsOf(c.day));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text, c.text);
    EXPECT_EQ(label->style, c.style) << c.text;
  }
  EXPECT_FALSE(LabelOf(FactsOf(kFirstDay - std::chrono::days{1})));
  EXPECT_FALSE(LabelOf(FactsOf(kLastDay + std::chrono::days{1})));
  EXPECT_TRUE(LabelOf(FactsOf(kFirstDay)));
  EXPECT_TRUE(LabelOf(FactsOf(kLastDay)));
}

TEST(CliGridTest, WeeksAndMonthsPerRow) {
  using std::chrono::Monday;
  using std::chrono::Sunday;
  EXPECT_EQ(WeeksOf(2021y / 2, Monday), 4);  // 1 February 2021 was a Monday
  EXPECT_EQ(WeeksOf(2021y / 2, Sunday), 5);
  EXPECT_EQ(WeeksOf(2024y / 6, Monday), 5);  // 1 June 2024 was a Saturday
  EXPECT_EQ(WeeksOf(2024y / 6, Sunday), 6);
  EXPECT_EQ(WeeksOf(2024y / 9, Monday), 6);  // 1 September 2024 was a Sunday
  const GridOptions wide;
  EXPECT_EQ(MonthWidth(wide), 34);  // seven cells of four columns, a column apart
  EXPECT_EQ(MonthsPerRow(0, wide), 1);
  EXPECT_EQ(MonthsPerRow(70, wide), 1);
  EXPECT_EQ(MonthsPerRow(71, wide), 2);  // 34 + 3 + 34
  EXPECT_EQ(MonthsPerRow(107, wide), 2);
  EXPECT_EQ(MonthsPerRow(108, wide), 3);
  EXPECT_EQ(MonthsPerRow(1000, wide), 3);
  // Compact: seven cells of three columns (a number and its mark), as cal's.
  GridOptions compact;
  compact.layout = Layout::kCompact;
  EXPECT_EQ(MonthWidth(compact), 21);
  EXPECT_EQ(MonthsPerRow(68, compact), 2);
  EXPECT_EQ(MonthsPerRow(69, compact), 3);  // 21 + 3 + 21 + 3 + 21
  // A week's number takes three columns more; a day's number in its year one.
  GridOptions weeks = compact;
  weeks.week_numbers = true;
  EXPECT_EQ(MonthWidth(weeks), 24);
  EXPECT_EQ(MonthsPerRow(78, weeks), 3);
  GridOptions julian = compact;
  julian.julian = true;
  EXPECT_EQ(MonthWidth(julian), 28);
  weeks.layout = Layout::kWide;
  EXPECT_EQ(MonthWidth(weeks), 37);
}

TEST(CliGridTest, WeekNumbersAsTheCLibraryCountsThem) {
  // From Monday: ISO 8601's, strftime's %V of the week's Monday.  From
  // Sunday: the week of 1 January is the first, so %U of the week's Saturday
  // (which counts from the year's first Sunday), plus one unless the year
  // begins on a Sunday.
  for (sys_days monday{1990y / 1 / 1}; monday < sys_days{2031y / 1 / 1};
       monday += std::chrono::weeks{1}) {
    const auto strftime_of = [](sys_days day, const char* format) {
      const std::chrono::year_month_day date{day};
      std::tm tm{};
      tm.tm_year = static_cast<int>(date.year()) - 1900;
      tm.tm_mon = static_cast<int>(static_cast<unsigned>(date.month())) - 1;
      tm.tm_mday = static_cast<int>(static_cast<unsigned>(date.day()));
      tm.tm_wday = static_cast<int>(std::chrono::weekday{day}.c_encoding());
      tm.tm_yday = static_cast<int>((day - sys_days{date.year() / 1 / 1}).count());
      std::array<char, 8> text{};
      static_cast<void>(std::strftime(text.data(), text.size(), format, &tm));
      return static_cast<unsigned>(std::stoi(text.data()));
    };
    ASSERT_EQ(WeekNumber(monday, std::chrono::Monday), strftime_of(monday, "%V"))
        << IsoDate(std::chrono::year_month_day{monday});
    const sys_days sunday = monday - std::chrono::days{1};
    const sys_days saturday = sunday + std::chrono::days{6};
    const std::chrono::year year = std::chrono::year_month_day{saturday}.year();
    const bool begins_on_sunday =
        std::chrono::weekday{sys_days{year / 1 / 1}} == std::chrono::Sunday;
    ASSERT_EQ(WeekNumber(sunday, std::chrono::Sunday),
              strftime_of(saturday, "%U") + (begins_on_sunday ? 0 : 1))
        << IsoDate(std::chrono::year_month_day{sunday});
  }
}

TEST(CliGridTest, MonthBlockLinesUpByColumns) {
  const Block block = MonthBlock(2024y / 6, true, 0, true, GridOptions{});
  ASSERT_GE(block.lines.size(), 12U);
  EXPECT_EQ(Render({block.lines[0]}, {}), "        2024年6月 甲辰龙年\n");
  EXPECT_EQ(Render({block.lines[1]}, {}), " 一   二   三   四   五   六   日\n");
  // Every line of the grid fills the block's width exactly.
  for (std::size_t i = 0; i < 12; ++i) EXPECT_EQ(Width(block.lines[i]), 34) << i;
  EXPECT_EQ(Render({block.lines[2], block.lines[3]}, {}),
            "                           1    2\n"
            "                         廿五 廿六\n");
}

TEST(CliGridTest, TodayAndColoursOnlyWhenAsked) {
  GridOptions options;
  options.today = sys_days{2024y / 6 / 10};
  const Block block = MonthBlock(2024y / 6, true, 0, true, options);
  // 10 to 16 June; the 10th a day off (端午节), marked 休 in red.
  const std::vector<Line> week = {block.lines[6], block.lines[7]};
  EXPECT_EQ(Render(week, {}),
            "10休  11   12   13   14   15   16\n"
            "端午 初六 初七 初八 初九 初十 十一\n");
  EXPECT_EQ(Render(week, {.reverse_today = true, .colour = false}),
            "\x1b[7m10\x1b[0m\x1b[7m休\x1b[0m  11   12   13   14   15   16\n"
            "\x1b[7m端午\x1b[0m 初六 初七 初八 初九 初十 十一\n");
  EXPECT_EQ(Render(week, {.reverse_today = true, .colour = true}),
            "\x1b[7m10\x1b[0m\x1b[7;31m休\x1b[0m  11   12   13   14   15   16\n"
            "\x1b[7;31m端午\x1b[0m 初六 初七 初八 初九 初十 十一\n");
  const std::vector<Line> terms = {block.lines[4], block.lines[5]};  // 3 to 9 June
  EXPECT_EQ(Render(terms, {.reverse_today = false, .colour = true}),
            "  3    4    5    6    7    8    9\n"
            "廿七 廿八 \x1b[32m芒种\x1b[0m 五月 初二 初三 初四\n");
}

TEST(CliLayoutTest, SideBySideWrapAndTrim) {
  const Block left{6, {{{"一二"}}, {{"ab"}}}};
  const Block right{4, {{{"x"}}, {{"yz"}}, {{"龙"}}}};
  EXPECT_EQ(Render(SideBySide({left, right}, 2), {}), "一二    x\nab      yz\n        龙\n");
  EXPECT_EQ(Render(Wrap({{"5日 芒种"}, {"10日 端午节"}, {"21日 夏至"}}, 22, 2), {}),
            "5日 芒种  10日 端午节\n21日 夏至\n");
  EXPECT_EQ(Render({Centered("龙", 7)}, {}), "  龙\n");
  EXPECT_EQ(Render({{{"a   "}, {"   "}}}, {}), "a\n");
}

// ---------------------------------------------------------------------------
// The facts of a day

TEST(CliFactsTest, NextTermAndFestival) {
  using std::chrono::year_month_day;
  struct NextCase {
    sys_days day;
    const char* term;
    sys_days term_day;
    const char* festival;
    sys_days festival_day;
  };
  for (const NextCase& c : std::vector<NextCase>{
           {2024y / 6 / 10, "夏至", 2024y / 6 / 21, "七夕节", 2024y / 8 / 10},
           // On a term and a festival: the next ones, not the day's own.
           {2024y / 6 / 21, "小暑", 2024y / 7 / 6, "七夕节", 2024y / 8 / 10},
           {2024y / 2 / 9, "雨水", 2024y / 2 / 19, "春节", 2024y / 2 / 10},
           {2023y / 12 / 31, "小寒", 2024y / 1 / 6, "腊八节", 2024y / 1 / 18},
       }) {
    const auto term = NextTerm(c.day);
    const auto festival = NextFestival(c.day);
    ASSERT_TRUE(term && festival);
    EXPECT_EQ(term->name, c.term);
    EXPECT_EQ(term->date, c.term_day) << c.term;
    EXPECT_EQ(festival->name, c.festival);
    EXPECT_EQ(festival->date, c.festival_day) << c.festival;
  }
  // Nothing is known beyond the calendar's range.
  const std::optional<year_month_day> last_term = SolarTermDate(kLastYear, 24);
  ASSERT_TRUE(last_term);
  EXPECT_FALSE(NextTerm(sys_days{*last_term}));
  EXPECT_TRUE(NextTerm(sys_days{*last_term} - std::chrono::days{1}));
  EXPECT_FALSE(NextTerm(kLastDay + std::chrono::days{1}));
  EXPECT_FALSE(NextFestival(kFirstDay - std::chrono::days{1}));
  EXPECT_FALSE(NextFestival(kLastDay));
}

TEST(CliFactsTest, IsoDatesAndWeekdays) {
  EXPECT_EQ(IsoDate(2024y / 6 / 10), "2024-06-10");
  EXPECT_EQ(IsoDate(std::chrono::year{33} / 1 / 2), "0033-01-02");
  EXPECT_EQ(WeekdayName(std::chrono::Monday), "星期一");
  EXPECT_EQ(WeekdayName(std::chrono::Sunday), "星期日");
}

TEST(CliFactsTest, DayLines) {
  EXPECT_EQ(DayLines(FactsOf(2024y / 6 / 10)),
            "2024-06-10 星期一 甲辰年 龙 五月初五 端午节\n"
            "休 端午节（法定节假日）\n"
            "下个节日 七夕节 2024-08-10 (61天后)\n"
            "下个节气 夏至 2024-06-21 (11天后)\n");
  // A festival and an observance on one day: 中秋节 on 国庆节.
  EXPECT_EQ(DayLines(FactsOf(2020y / 10 / 1)),
            "2020-10-01 星期四 庚子年 鼠 八月十五 中秋节 国庆节\n"
            "休 国庆节（法定节假日）\n"
            "下个节日 重阳节 2020-10-25 (24天后)\n"
            "下个节气 寒露 2020-10-08 (7天后)\n");
  // 春节 2025: "1月28日（农历除夕、周二）至2月4日（农历正月初七、周二）放假调休，共8天。
  // 1月26日（周日）、2月8日（周六）上班。"
  EXPECT_EQ(DayLines(FactsOf(2025y / 1 / 26), Script::Traditional),
            "2025-01-26 星期日 甲辰年 龍 臘月廿七\n"
            "班 春節（調休上班）\n"
            "下個節日 除夕 2025-01-28 (2天後)\n"
            "下個節氣 立春 2025-02-03 (8天後)\n");
  EXPECT_NE(DayLines(FactsOf(2025y / 2 / 4)).find("\n休 春节（调休）\n"), std::string::npos);
  // An ordinary day says nothing of it.
  EXPECT_EQ(DayLines(FactsOf(2025y / 3 / 10)).find("休"), std::string::npos);
}

// ---------------------------------------------------------------------------
// JSON

TEST(CliJsonTest, StringsEscaped) {
  EXPECT_EQ(JsonString("端午节"), "\"端午节\"");
  EXPECT_EQ(JsonString("a\"b\\c\n\x01"), "\"a\\\"b\\\\c\\u000a\\u0001\"");
}

TEST(CliJsonTest, DayObject) {
  EXPECT_EQ(DayJson(FactsOf(2024y / 6 / 10)),
            "{\"date\":\"2024-06-10\",\"weekday\":1,"
            "\"lunar\":{\"year\":2024,\"month\":5,\"leap\":false,\"day\":5,"
            "\"month_name\":\"五月\",\"day_name\":\"初五\",\"name\":\"五月初五\"},"
            "\"year_name\":\"甲辰\",\"animal\":\"龙\",\"term\":null,\"festival\":\"端午节\","
            "\"observance\":null,\"star_sign\":\"双子座\","
            "\"next_term\":{\"number\":12,\"name\":\"夏至\",\"date\":\"2024-06-21\"},"
            "\"next_festival\":{\"name\":\"七夕节\",\"date\":\"2024-08-10\"},"
            "\"workday\":false,\"holiday\":{\"name\":\"端午节\",\"off\":true,\"statutory\":true},"
            "\"holiday_notice\":true}");
  // A Sunday worked for 春节 (2025-01-26), a Monday bridged (2025-02-03), an
  // ordinary Monday.
  const auto tail = [](sys_days day) {
    const std::string json = DayJson(FactsOf(day));
    return json.substr(json.find(",\"workday\""));
  };
  EXPECT_EQ(tail(sys_days{2025y / 1 / 26}),
            ",\"workday\":true,\"holiday\":{\"name\":\"春节\",\"off\":false,\"statutory\":false},"
            "\"holiday_notice\":true}");
  EXPECT_EQ(tail(sys_days{2025y / 2 / 3}),
            ",\"workday\":false,\"holiday\":{\"name\":\"春节\",\"off\":true,\"statutory\":false},"
            "\"holiday_notice\":true}");
  EXPECT_EQ(tail(sys_days{2025y / 3 / 10}), ",\"workday\":true,\"holiday\":null,\"holiday_notice\":true}");
  // A year without its notice: the law's day off (国庆 2028), and a day nothing tells.
  EXPECT_EQ(tail(sys_days{2028y / 10 / 1}),
            ",\"workday\":false,\"holiday\":{\"name\":\"国庆节\",\"off\":true,\"statutory\":true,"
            "\"by_law_alone\":true},\"holiday_notice\":false}");
  EXPECT_EQ(tail(sys_days{2028y / 10 / 4}), ",\"workday\":null,\"holiday\":null,\"holiday_notice\":false}");
  // Outside the range (Christmas of the year after it): the Gregorian facts alone.
  const std::chrono::year after =
      std::chrono::year_month_day{kLastDay}.year() + std::chrono::years{1};
  const sys_days christmas{after / 12 / 25};
  EXPECT_EQ(DayJson(FactsOf(christmas)),
            "{\"date\":\"" + std::to_string(static_cast<int>(after)) + "-12-25\",\"weekday\":" +
                std::to_string(std::chrono::weekday{christmas}.iso_encoding()) +
                ",\"lunar\":null,\"year_name\":null,"
                "\"animal\":null,\"term\":null,\"festival\":null,\"observance\":\"圣诞节\","
                "\"star_sign\":\"摩羯座\",\"next_term\":null,\"next_festival\":null,"
                "\"workday\":null,\"holiday\":null,\"holiday_notice\":false}");
}

// ---------------------------------------------------------------------------
// iCalendar

TEST(CliIcsArgumentsTest, TheMonthsAsForTheGrid) {
  struct Case {
    std::vector<std::string> args;
    bool whole_year;
    int before;
    int after;
    bool days;
  };
  for (const Case& c :
       std::vector<Case>{{{"--ics", "2025"}, true, 0, 0, false},
                         {{"--ics", "-3", "2025-06"}, false, 1, 1, false},
                         {{"-B2", "-A", "1", "--ics-days", "jun", "2025"}, false, 2, 1, true},
                         {{"--ics", "--ics-days", "-n", "4"}, false, 0, 3, true}}) {
    const Arguments arguments = Accepted(c.args);
    EXPECT_TRUE(arguments.ics) << testing::PrintToString(c.args);
    EXPECT_EQ(arguments.ics_days, c.days) << testing::PrintToString(c.args);
    EXPECT_EQ(arguments.whole_year, c.whole_year) << testing::PrintToString(c.args);
    EXPECT_EQ(arguments.months_before, c.before) << testing::PrintToString(c.args);
    EXPECT_EQ(arguments.months_after, c.after) << testing::PrintToString(c.args);
  }
}

TEST(CliIcsTest, TextValuesEscaped) {
  // RFC 5545 3.3.11: backslash, semicolon and comma escaped, a line end as
  // \n; a control character other than TAB has no place in TEXT.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"a,b;c\\d", "a\\,b\\;c\\\\d"},
      {"one\ntwo\r\nthree\rfour", "one\\ntwo\\nthree\\nfour"},
      {"tab\tkept, bell\a and escape\x1b dropped", "tab\tkept\\, bell and escape dropped"},
      {"正月，初一；除夕", "正月，初一；除夕"},  // not the ASCII ones
      {"", ""},
  };
  for (const auto& [text, escaped] : cases) EXPECT_EQ(ical::Text(text), escaped) << text;
}

// The UTF-8 characters of a text, each as its bytes; none for a text that
// is not UTF-8.
std::optional<std::vector<std::string>> Characters(std::string_view text) {
  std::vector<std::string> characters;
  while (!text.empty()) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t size = lead < 0x80    ? 1
                             : lead >= 0xF0 ? 4
                             : lead >= 0xE0 ? 3
                             : lead >= 0xC0 ? 2
                                            : 0;
    if (size == 0 || size > text.size()) return std::nullopt;
    for (std::size_t k = 1; k < size; ++k) {
      if ((static_cast<unsigned char>(text[k]) & 0xC0U) != 0x80U) return std::nullopt;
    }
    characters.emplace_back(text.substr(0, size));
    text.remove_prefix(size);
  }
  return characters;
}

TEST(CliIcsTest, LinesFoldedAtSeventyFiveOctetsBetweenCharacters) {
  // Lines of every length to 400 octets from characters of one to four
  // octets in turns, so that a fold meets each kind of character at each
  // place.  RFC 5545 3.1: no line longer than 75 octets without its CR LF;
  // a continuation begins with one space; unfolded, the line is as it was.
  // Never split inside a character: each line is UTF-8 of its own.  And
  // folded only where needed: a line ends early only when the next
  // character would not fit.
  const std::array<std::string, 4> kinds = {"a", "é", "节", "😀"};
  for (std::size_t offset = 0; offset < kinds.size(); ++offset) {
    std::string line = "DESCRIPTION:";
    for (std::size_t n = 0; line.size() < 400; ++n) {
      line += kinds[(n + offset) % kinds.size()];
      const std::string folded = ical::ContentLine(line);
      ASSERT_TRUE(folded.ends_with("\r\n"));
      std::vector<std::string> physical;
      for (std::size_t start = 0; start < folded.size();) {
        const std::size_t end = folded.find("\r\n", start);
        ASSERT_NE(end, std::string::npos);
        physical.push_back(folded.substr(start, end - start));
        start = end + 2;
      }
      std::string unfolded;
      for (std::size_t i = 0; i < physical.size(); ++i) {
        const std::string& piece = physical[i];
        ASSERT_LE(piece.size(), 75U) << line;
        ASSERT_EQ(piece.find('\n'), std::string::npos);
        std::string_view content = piece;
        if (i > 0) {
          ASSERT_TRUE(content.starts_with(' ')) << line;
          content.remove_prefix(1);
        }
        ASSERT_FALSE(content.empty()) << line;
        ASSERT_TRUE(Characters(content)) << "a character split in " << line;
        unfolded += content;
        if (i + 1 < physical.size()) {
          const std::string next = (*Characters(physical[i + 1].substr(1)))[0];
          EXPECT_GT(piece.size() + next.size(), 75U) << "folded early: " << line;
        }
      }
      ASSERT_EQ(unfolded, line);
    }
  }
  // A line of 75 octets stays whole; of 76, the last goes on.
  EXPECT_EQ(ical::ContentLine(std::string(75, 'x')), std::string(75, 'x') + "\r\n");
  EXPECT_EQ(ical::ContentLine(std::string(76, 'x')), std::string(75, 'x') + "\r\n x\r\n");
}

TEST(CliIcsTest, AnEventAsRfc5545WritesIt) {
  // An event of two days: DTEND is the day after the last (RFC 5545
  // 3.6.1, a DATE value's end is not part of the event); DTSTAMP in UTC.
  const ical::Event event{.uid = "holiday-2025-labour@nongli",
                          .first = sys_days{2025y / 5 / 1},
                          .last = sys_days{2025y / 5 / 2},
                          .summary = "a;b,c",
                          .description = "one\ntwo",
                          .categories = {"x,y", "z"}};
  EXPECT_EQ(ical::EventText(event, sys_days{2024y / 6 / 10} + 12h + 3min + 4s),
            "BEGIN:VEVENT\r\n"
            "UID:holiday-2025-labour@nongli\r\n"
            "DTSTAMP:20240610T120304Z\r\n"
            "DTSTART;VALUE=DATE:20250501\r\n"
            "DTEND;VALUE=DATE:20250503\r\n"
            "SUMMARY:a\\;b\\,c\r\n"
            "DESCRIPTION:one\\ntwo\r\n"
            "CATEGORIES:x\\,y,z\r\n"
            "TRANSP:TRANSPARENT\r\n"
            "END:VEVENT\r\n");
  EXPECT_EQ(ical::Date(sys_days{1y / 1 / 1}), "00010101");
  EXPECT_EQ(ical::UtcDateTime(sys_days{9999y / 12 / 31} + 23h + 59min + 59s), "99991231T235959Z");
}

TEST(CliIcsTest, OneEventAPieceStampedBySourceDateEpochOrTheClock) {
  Context context = kJune10;
  context.now = sys_days{2024y / 6 / 10} + 8h;
  Recorder out;
  EXPECT_EQ(cli::Run({"--ics", "2024-06"}, context, out), 0);
  // The head, 芒种, 五月, 端午节, its day off, 夏至, the tail.
  ASSERT_EQ(out.calendar.size(), 7U);
  EXPECT_TRUE(out.calendar[0].starts_with("BEGIN:VCALENDAR\r\n"));
  EXPECT_TRUE(
      out.calendar[1].starts_with("BEGIN:VEVENT\r\nUID:term-2024-11@nongli\r\n"
                                  "DTSTAMP:20240610T080000Z\r\n"))
      << out.calendar[1];
  EXPECT_EQ(out.calendar[6], "END:VCALENDAR\r\n");
  EXPECT_TRUE(out.text.empty() && out.json.empty());
  // SOURCE_DATE_EPOCH in place of the clock: seconds since 1970, digits only.
  context.now.reset();
  context.source_date_epoch = "1735689600";  // 2025-01-01 00:00:00 UTC
  Recorder pinned;
  EXPECT_EQ(cli::Run({"--ics", "2024-06"}, context, pinned), 0);
  ASSERT_EQ(pinned.calendar.size(), 7U);
  EXPECT_NE(pinned.calendar[1].find("DTSTAMP:20250101T000000Z\r\n"), std::string::npos);
  for (const std::string bad : {"", "-1", "1e9", " 1", "253402300800"}) {
    context.source_date_epoch = bad;
    Recorder rejected;
    EXPECT_EQ(cli::Run({"--ics", "2024-06"}, context, rejected), 1) << bad;
    EXPECT_EQ(rejected.err, "nongli-cal: invalid SOURCE_DATE_EPOCH " + Quote(bad) + "\n");
    EXPECT_TRUE(rejected.calendar.empty());
  }
  // Neither: no stamp, no calendar.
  context.source_date_epoch.reset();
  Recorder no_clock;
  EXPECT_EQ(cli::Run({"--ics", "2024-06"}, context, no_clock), 1);
  EXPECT_EQ(no_clock.err, "nongli-cal: cannot read the clock\n");
}

}  // namespace
}  // namespace nongli::cli
