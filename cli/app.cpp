#include "cli/app.h"

#include <utility>
#include <variant>

#include "cli/arguments.h"
#include "cli/day_facts.h"
#include "cli/day_text.h"
#include "cli/json.h"
#include "cli/month_grid.h"
#include "nongli/calendar.h"
#include "nongli/version.h"

namespace nongli::cli {

namespace {

using std::chrono::sys_days;
using std::chrono::year_month;
using std::chrono::year_month_day;

constexpr std::string_view kProgram = "nongli-cal";

Result Answer(std::string out, bool json = false) {
  Result result;
  result.out = std::move(out);
  result.json = json;
  return result;
}

Result Failure(int status, std::string err) {
  Result result;
  result.status = status;
  result.err = std::move(err);
  return result;
}

Result Usage(const std::string& message) {
  return Failure(2, std::string(kProgram) + ": " + message + "\nTry '" + std::string(kProgram) +
                        " --help' for more information.\n");
}

Result NoAnswer(const std::string& message) {
  return Failure(1, std::string(kProgram) + ": " + message + "\n");
}

std::string RangeText() {
  return IsoDate(year_month_day{kFirstDay}) + " to " + IsoDate(year_month_day{kLastDay});
}

Result Day(sys_days day, const Arguments& arguments) {
  const DayFacts facts = FactsOf(day);
  if (arguments.json) return Answer(DayJson(facts) + "\n", true);
  return Answer(DayLines(facts));
}

Result GregorianDay(const Arguments& arguments) {
  const sys_days day{arguments.day};
  if (day < kFirstDay || day > kLastDay) {
    return NoAnswer(IsoDate(arguments.day) + " is outside the calendar's range (" + RangeText() +
                    ")");
  }
  return Day(day, arguments);
}

Result LunarDay(const Arguments& arguments) {
  const LunarDate& lunar = arguments.lunar;
  if (const std::optional<sys_days> day = ToGregorian(lunar)) return Day(*day, arguments);
  const std::string date = "lunar date '" + arguments.lunar_text + "'";
  if (const std::optional<int> length = LunarMonthLength(lunar.year, lunar.month, lunar.leap);
      length && lunar.day > *length) {
    return NoAnswer(date + " does not exist: its month has " + std::to_string(*length) + " days");
  }
  if (lunar.leap && LunarMonthLength(lunar.year, lunar.month, false)) {
    return NoAnswer(date + " does not exist: the lunar year " + std::to_string(lunar.year) +
                    " has no leap month " + std::to_string(lunar.month));
  }
  return NoAnswer(date + " is outside the calendar's range (" + RangeText() + ")");
}

Result Calendar(const Arguments& arguments, const Context& context) {
  if (!arguments.year && !context.today) return NoAnswer("cannot read the clock");
  const year_month_day today = context.today ? year_month_day{*context.today} : year_month_day{};
  const std::chrono::year year = arguments.year.value_or(today.year());
  std::vector<year_month> months;
  if (arguments.whole_year) {
    for (unsigned m = 1; m <= 12; ++m) months.push_back(year / std::chrono::month{m});
  } else {
    // Months counted from January of year 0.
    const long base =
        static_cast<long>(static_cast<int>(year)) * 12 +
        static_cast<long>(static_cast<unsigned>(arguments.month.value_or(today.month()))) - 1;
    const long first = base - arguments.months_before;
    const long last = base + arguments.months_after;
    if (first < 12 || last >= 10000L * 12)
      return Usage("the months asked for go beyond the years 1 to 9999");
    for (long m = first; m <= last; ++m) {
      months.push_back(std::chrono::year{static_cast<int>(m / 12)} /
                       std::chrono::month{static_cast<unsigned>(m % 12 + 1)});
    }
  }
  if (arguments.json) {
    std::vector<sys_days> days;
    for (const year_month month : months) {
      for (sys_days day{month / 1}; day <= sys_days{month / std::chrono::last};
           day += std::chrono::days{1}) {
        days.push_back(day);
      }
    }
    return Answer(DaysJson(days), true);
  }
  const GridOptions options{.first_weekday = arguments.first_weekday, .today = context.today};
  return Answer(Render(CalendarLines(months, arguments.whole_year, context.columns, options),
                       context.appearance));
}

}  // namespace

std::string HelpText() {
  return "Usage: nongli-cal [OPTION]... [YEAR [MONTH] | YEAR-MM | YEAR-MM-DD]\n"
         "  or:  nongli-cal [OPTION]... --lunar YEAR-MONTH-DAY\n"
         "Show the Gregorian calendar with the traditional Chinese calendar's days,\n"
         "solar terms and festivals; or one day in full; or the day of a lunar date.\n"
         "\n"
         "With no operand, the current month.  YEAR alone is that whole year;\n"
         "YEAR MONTH or YEAR-MM a month; YEAR-MM-DD one day in a few lines: its lunar\n"
         "date, the year's name and animal, its festival, solar term and observance,\n"
         "and the next lunar festival and solar term.\n"
         "\n"
         "  -y, --year          show the whole year of the month\n"
         "  -3, --three         show the months before and after too\n"
         "  -A, --after=N       show N months after the month\n"
         "  -B, --before=N      show N months before the month\n"
         "  -m, --monday        weeks begin on Monday (the default)\n"
         "  -s, --sunday        weeks begin on Sunday\n"
         "  -l, --lunar=DATE    the Gregorian day of a lunar date YEAR-MONTH-DAY; a leap\n"
         "                        month is written L4 or 闰4 (2023-L2-01)\n"
         "      --json          answer in JSON (UTF-8): one object for a day, an array\n"
         "                        of the days of the months shown, one object a line\n"
         "  -h, --help          display this help and exit\n"
         "  -V, --version       output version information and exit\n"
         "\n"
         "Under each day's number stands its lunar day; on the first day of a lunar\n"
         "month, the month's name (闰四 for a leap month); on a festival or solar term,\n"
         "its name, listed in full under the month.  Today is shown in reverse video on\n"
         "a terminal, festivals and terms in colour unless NO_COLOR is set.  Today is\n"
         "the date of the local time zone, TZ (TZ=Asia/Shanghai for China's date).\n"
         "Text is written in the locale's character set (UTF-8, GBK, GB18030); under\n"
         "the C locale, in UTF-8.  The lunar calendar covers " +
         IsoDate(year_month_day{kFirstDay}) + " to " + IsoDate(year_month_day{kLastDay}) +
         ".\n"
         "\n"
         "Exit status: 0 when answered, 1 for a day or lunar date outside the calendar\n"
         "or a lunar date that does not exist, 2 for invalid arguments.\n";
}

Result Run(const std::vector<std::string>& args, const Context& context) {
  const std::variant<Arguments, UsageError> parsed = ParseArguments(args);
  if (const auto* error = std::get_if<UsageError>(&parsed)) return Usage(error->message);
  const auto& arguments = std::get<Arguments>(parsed);
  switch (arguments.mode) {
    case Mode::kHelp:
      return Answer(HelpText());
    case Mode::kVersion:
      return Answer(std::string(kProgram) + " (nongli) " NONGLI_VERSION "\n");
    case Mode::kDay:
      return GregorianDay(arguments);
    case Mode::kLunar:
      return LunarDay(arguments);
    case Mode::kCalendar:
      break;
  }
  return Calendar(arguments, context);
}

}  // namespace nongli::cli
