#include "cli/app.h"

#include <algorithm>
#include <exception>
#include <fstream>
#include <new>
#include <variant>

#include "cli/almanac_view.h"
#include "cli/anniversary_view.h"
#include "cli/arguments.h"
#include "cli/calendar_view.h"
#include "cli/day_facts.h"
#include "cli/day_text.h"
#include "cli/holiday_table.h"
#include "cli/icalendar.h"
#include "cli/ics_events.h"
#include "cli/json.h"
#include "cli/month_grid.h"
#include "cli/pillars_view.h"
#include "nongli/calendar.h"
#include "nongli/version.h"

namespace nongli::cli {

namespace {

using std::chrono::sys_days;
using std::chrono::year_month;
using std::chrono::year_month_day;

constexpr std::string_view kProgram = "nongli-cal";

int Usage(Output& out, const std::string& message) {
  out.Error(std::string(kProgram) + ": " + message + "\nTry '" + std::string(kProgram) +
            " --help' for more information.\n");
  return 2;
}

int NoAnswer(Output& out, const std::string& message) {
  out.Error(std::string(kProgram) + ": " + message + "\n");
  return 1;
}

std::string RangeText() {
  return IsoDate(year_month_day{kFirstDay}) + " to " + IsoDate(year_month_day{kLastDay});
}

// What the answer is written with: the script of its names (JSON's only
// when asked: scripts reading it get the same names in any locale).
struct Writing {
  Script text = Script::Simplified;
  Script json = Script::Simplified;
  const CalendarView* calendar = &ChineseView();
};

int Day(sys_days day, const Arguments& arguments, Writing writing, Output& out) {
  const DayFacts facts = FactsOf(day, *writing.calendar);
  const bool almanac = arguments.almanac && writing.calendar->almanac;
  if (arguments.json) {
    const std::string json = DayJson(facts, writing.json);
    out.Json((almanac ? WithAlmanac(json, day) : json) + "\n");
  } else {
    out.Text(DayLines(facts, writing.text));
    if (almanac) out.Text(AlmanacLines(day));
  }
  return 0;
}

int GregorianDay(const Arguments& arguments, Writing writing, Output& out) {
  const sys_days day{arguments.day};
  if (day < kFirstDay || day > kLastDay) {
    return NoAnswer(
        out, IsoDate(arguments.day) + " is outside the calendar's range (" + RangeText() + ")");
  }
  return Day(day, arguments, writing, out);
}

// 1st, 2nd, 3rd, 4th ... 12th.
std::string Ordinal(int n) {
  const char* suffix = n == 1 ? "st" : n == 2 ? "nd" : n == 3 ? "rd" : "th";
  return std::to_string(n) + suffix;
}

int LunarDay(const Arguments& arguments, Writing writing, Output& out) {
  const LunarDate& lunar = arguments.lunar;
  const CalendarView& calendar = *writing.calendar;
  if (const std::optional<sys_days> day = calendar.to_gregorian(lunar)) {
    return Day(*day, arguments, writing, out);
  }
  const std::string date = "lunar date " + Quote(arguments.lunar_text);
  if (const std::optional<int> length = calendar.month_length(lunar.year, lunar.month, lunar.leap);
      length && lunar.day > *length) {
    return NoAnswer(out,
                    date + " does not exist: its month has " + std::to_string(*length) + " days");
  }
  if (lunar.leap && calendar.month_length(lunar.year, lunar.month, false)) {
    const std::string year = std::to_string(lunar.year);
    if (const std::optional<int> leap = calendar.leap_month(lunar.year)) {
      return NoAnswer(out, date + " does not exist: " + year + " has no leap " +
                               Ordinal(lunar.month) + " month (its leap month is the " +
                               Ordinal(*leap) + ")");
    }
    return NoAnswer(out, date + " does not exist: " + year + " has no leap month");
  }
  return NoAnswer(out, date + " is outside the calendar's range (" + RangeText() + ")");
}

// Months counted from January of year 0.
year_month MonthAt(long index) {
  return std::chrono::year{static_cast<int>(index / 12)} /
         std::chrono::month{static_cast<unsigned>(index % 12 + 1)};
}

// The days of the months, one JSON object a line, a day at a time.
void WriteJson(long first, long last, Script script, const CalendarView& calendar, bool almanac,
               Output& out) {
  out.Json("[");
  bool any = false;
  for (long m = first; m <= last; ++m) {
    const year_month month = MonthAt(m);
    for (sys_days day{month / 1}; day <= sys_days{month / std::chrono::last};
         day += std::chrono::days{1}) {
      const std::string json = DayJson(FactsOf(day, calendar), script);
      out.Json((any ? ",\n" : "\n") + (almanac ? WithAlmanac(json, day) : json));
      any = true;
    }
  }
  out.Json("\n]\n");
}

// The days of the months as an iCalendar file, an event at a time.
void WriteIcs(long first, long last, std::chrono::sys_seconds stamp, const IcsOptions& options,
              Output& out) {
  out.Calendar(ical::CalendarBegin("-//nongli//nongli-cal " NONGLI_VERSION "//ZH",
                                   IcsCalendarName(options)));
  // Only the calendar's range has events.
  const sys_days from = std::max(sys_days{MonthAt(first) / 1}, kFirstDay);
  const sys_days to = std::min(sys_days{MonthAt(last) / std::chrono::last}, kLastDay);
  for (sys_days day = from; day <= to; day += std::chrono::days{1}) {
    for (const ical::Event& event : EventsOn(day, options, from)) {
      out.Calendar(ical::EventText(event, stamp));
    }
  }
  out.Calendar(ical::CalendarEnd());
}

// The stamp of iCalendar's events: SOURCE_DATE_EPOCH's, else now.
std::variant<std::chrono::sys_seconds, std::string> Stamp(const Context& context) {
  if (context.source_date_epoch) {
    const std::string& text = *context.source_date_epoch;
    // Up to the end of 9999, the last year an iCalendar date can name.
    constexpr long long kLast = 253402300799;
    long long seconds = 0;
    bool valid = !text.empty() && text.size() <= 12;
    for (const char c : text) {
      valid = valid && c >= '0' && c <= '9';
      if (valid) seconds = seconds * 10 + (c - '0');
    }
    if (!valid || seconds > kLast) return "invalid SOURCE_DATE_EPOCH " + Quote(text);
    return std::chrono::sys_seconds{std::chrono::seconds{seconds}};
  }
  if (!context.now) return std::string("cannot read the clock");
  return *context.now;
}

// The months as grids, a row of months at a time.  The layout is wide
// unless asked otherwise or the months wanted side by side (three, or -c's)
// do not fit the width that way.
void WriteGrid(long first, long last, const Arguments& arguments, const Context& context,
               GridOptions options, Output& out) {
  const long count = last - first + 1;
  const long wanted = arguments.columns > 0 ? arguments.columns : std::min(3L, count);
  options.layout = Layout::kWide;
  if (arguments.layout == LayoutChoice::kCompact ||
      (arguments.layout == LayoutChoice::kAuto &&
       wanted * (MonthWidth(options) + kMonthGap) - kMonthGap > context.columns)) {
    options.layout = Layout::kCompact;
  }
  const long per_row =
      arguments.columns > 0 ? arguments.columns : MonthsPerRow(context.columns, options);
  // A whole year in the compact layout keeps its grid to one screen: the
  // marked days are listed below it, a month a line.
  options.lists_below = arguments.whole_year && options.layout == Layout::kCompact;
  options.almanac = arguments.almanac && options.calendar->almanac;
  const Appearance appearance = AppearanceFor(arguments.color, context);
  if (arguments.whole_year) {
    const auto shown = static_cast<int>(std::min(per_row, count));
    out.Text(Render(YearTitleLines(MonthAt(first).year(), shown, options), appearance));
  }
  std::vector<year_month> months;
  for (long row = first; row <= last; row += per_row) {
    months.clear();
    for (long m = row; m <= std::min(last, row + per_row - 1); ++m) months.push_back(MonthAt(m));
    std::vector<Line> lines = MonthRowLines(months, arguments.whole_year, options);
    if (row > first) lines.insert(lines.begin(), Line{});
    out.Text(Render(lines, appearance));
  }
  if (options.lists_below) {
    const auto shown = static_cast<int>(std::min(per_row, count));
    const int width = shown * (MonthWidth(options) + kMonthGap) - kMonthGap;
    std::vector<Line> lines{Line{}};
    for (long m = first; m <= last; ++m) {
      for (Line& line : MonthListLines(MonthAt(m), width, options))
        lines.push_back(std::move(line));
    }
    out.Text(Render(lines, appearance));
  }
}

int Calendar(const Arguments& arguments, const Context& context, Writing writing, Output& out) {
  // What the arguments leave open comes from -d's month, else today's.
  std::optional<year_month> current = arguments.current_month;
  if (!current && context.today) {
    const year_month_day today{*context.today};
    current = today.year() / today.month();
  }
  const bool open = !arguments.year || (!arguments.whole_year && !arguments.month);
  if (open && !current) return NoAnswer(out, "cannot read the clock");
  const std::chrono::year year = arguments.year ? *arguments.year : current->year();
  long first = static_cast<long>(static_cast<int>(year)) * 12;
  long last = first + 11;
  if (!arguments.whole_year) {
    const std::chrono::month month = arguments.month ? *arguments.month : current->month();
    const long base = first + static_cast<long>(static_cast<unsigned>(month)) - 1;
    first = base - arguments.months_before;
    last = base + arguments.months_after;
    if (first < 12 || last >= 10000L * 12)
      return Usage(out, "the months asked for go beyond the years 1 to 9999");
  }
  if (arguments.json) {
    WriteJson(first, last, writing.json, *writing.calendar,
              arguments.almanac && writing.calendar->almanac, out);
    return 0;
  }
  if (arguments.ics) {
    const auto stamp = Stamp(context);
    if (const auto* error = std::get_if<std::string>(&stamp)) return NoAnswer(out, *error);
    WriteIcs(first, last, std::get<std::chrono::sys_seconds>(stamp),
             IcsOptions{.script = writing.text,
                        .daily_notes = arguments.ics_days,
                        .calendar = writing.calendar,
                        .almanac = arguments.almanac && writing.calendar->almanac},
             out);
    return 0;
  }
  const GridOptions options{
      .first_weekday = arguments.first_weekday,
      .today = arguments.highlight ? std::optional<sys_days>(sys_days{*arguments.highlight})
                                   : context.today,
      .script = writing.text,
      .calendar = writing.calendar,
      .julian = arguments.julian,
      .week_numbers = arguments.week_numbers,
  };
  WriteGrid(first, last, arguments, context, options, out);
  return 0;
}

// The anniversaries of --repeat and --repeat-file over --repeat-years.
int Anniversaries(const Arguments& arguments, const Context& context, Output& out) {
  if (!arguments.anniversary_years) return Usage(out, "--repeat needs --repeat-years=FIRST-LAST");
  std::vector<AnniversaryArgument> list = arguments.anniversaries;
  if (arguments.anniversary_file) {
    std::ifstream in(*arguments.anniversary_file);
    if (!in) return NoAnswer(out, "cannot read " + Quote(*arguments.anniversary_file));
    if (const auto error = ReadAnniversaries(in, list)) {
      return NoAnswer(out, Quote(*arguments.anniversary_file) + ":" + std::to_string(error->line) +
                               ": not an anniversary: " + Quote(error->text));
    }
  }
  const std::vector<AnniversaryLine> lines = AnniversaryLines(list, *arguments.anniversary_years);
  if (arguments.json) {
    out.Json(AnniversaryJson(lines));
  } else if (arguments.ics) {
    const auto stamp = Stamp(context);
    if (const auto* error = std::get_if<std::string>(&stamp)) return NoAnswer(out, *error);
    out.Calendar(AnniversaryCalendar(lines, std::get<std::chrono::sys_seconds>(stamp)));
  } else {
    out.Text(AnniversaryText(lines));
  }
  return 0;
}

int Answer(const std::vector<std::string>& args, const Context& context, Output& out) {
  const std::variant<Arguments, UsageError> parsed = ParseArguments(args);
  if (const auto* error = std::get_if<UsageError>(&parsed)) return Usage(out, error->message);
  const auto& arguments = std::get<Arguments>(parsed);
  const Writing writing{
      .text = arguments.script.value_or(context.script),
      .json = arguments.script.value_or(Script::Simplified),
      .calendar = arguments.calendar ? &ViewOf(*arguments.calendar) : context.calendar};
  if (!arguments.anniversaries.empty() || arguments.anniversary_file) {
    return Anniversaries(arguments, context, out);
  }
  if (arguments.pillars) {
    const auto answer =
        arguments.json ? PillarsJson(*arguments.pillars, arguments.longitude, arguments.zi_hour)
                       : PillarsText(*arguments.pillars, arguments.longitude, arguments.zi_hour);
    if (!answer)
      return NoAnswer(out, "the moment is outside the calendar's range (" + RangeText() + ")");
    if (arguments.json) {
      out.Json(*answer);
    } else {
      out.Text(*answer);
    }
    return 0;
  }
  switch (arguments.mode) {
    case Mode::kHelp:
      out.Text(HelpText(writing.text));
      return 0;
    case Mode::kVersion:
      out.Text(std::string(kProgram) + " (nongli) " NONGLI_VERSION "\n");
      return 0;
    case Mode::kDay:
    case Mode::kLunar:
    case Mode::kCalendar:
      break;
  }
  // The holidays' file, read before anything is written: a bad one answers
  // nothing.
  if (const std::optional<std::string> file =
          arguments.holidays_file ? arguments.holidays_file : context.holidays_file) {
    if (const std::optional<std::string> fault = ReadHolidayFile(*file)) {
      // The file's name and its words as they are, but for what would act on
      // the terminal (an escape sequence in the file, a newline in its name).
      out.Error(std::string(kProgram) + ": " + Printable(*fault) + "\n");
      return 2;
    }
  }
  switch (arguments.mode) {
    case Mode::kHelp:
    case Mode::kVersion:
      break;
    case Mode::kDay:
      return GregorianDay(arguments, writing, out);
    case Mode::kLunar:
      return LunarDay(arguments, writing, out);
    case Mode::kCalendar:
      break;
  }
  return Calendar(arguments, context, writing, out);
}

}  // namespace

Script ScriptOf(std::string_view locale, std::string_view codeset) {
  for (const std::string_view region : {"zh_TW", "zh_HK", "zh_MO"}) {
    if (locale.starts_with(region)) return Script::Traditional;
  }
  std::string upper(codeset);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  if (upper.starts_with("BIG5") || upper.starts_with("BIG-5")) return Script::Traditional;
  return Script::Simplified;
}

CalendarId CalendarOf(std::string_view locale) {
  for (const CalendarView& view : Views()) {
    if (!view.locale.empty() && locale.starts_with(view.locale)) return view.id;
  }
  return CalendarId{};
}

Appearance AppearanceFor(When color, const Context& context) {
  switch (color) {
    case When::kAlways:
      return {.reverse_today = true, .colour = true};
    case When::kNever:
      return {};
    case When::kAuto:
      break;
  }
  const bool styled = context.terminal && !context.dumb_terminal;
  return {.reverse_today = styled, .colour = styled && !context.no_color};
}

std::string HelpText(Script script) {
  const std::string leap = script == Script::Traditional ? "閏4" : "闰4";
  return "Usage: nongli-cal [OPTION]... [[DAY] MONTH YEAR | YEAR [MONTH] | MONTH]\n"
         "  or:  nongli-cal [OPTION]... YEAR-MM | YEAR-MM-DD\n"
         "  or:  nongli-cal [OPTION]... --lunar YEAR-MONTH-DAY\n"
         "Show the Gregorian calendar with the traditional Chinese calendar's days,\n"
         "solar terms and festivals; or one day in full; or the day of a lunar date.\n"
         "\n"
         "With no operand, the current month.  A YEAR alone is that whole year; a\n"
         "MONTH alone that month of this year; MONTH YEAR, YEAR MONTH or YEAR-MM a\n"
         "month; DAY MONTH YEAR that month with the day highlighted.  YEAR-MM-DD is\n"
         "one day in a few lines: its lunar date, the year's name and animal, its\n"
         "festival, solar term and observance, and the next lunar festival and term.\n"
         "A YEAR is 1 to 9999; a MONTH 1 to 12 or a name (jun, June, 六月).  A number\n"
         "of four digits or over 12 is the year: 6 2024 and 2024 6 are June 2024;\n"
         "write the year 6 beside a month as 0006.\n"
         "\n"
         "  -1, --one              show one month (the default)\n"
         "  -3, --three            show the months before and after too\n"
         "  -n, --months=N         show N months from the month\n"
         "  -A, --after=N          show N months after the month\n"
         "  -B, --before=N         show N months before the month\n"
         "  -y, --year             show the whole year of the month\n"
         "  -Y, --twelve           show twelve months from the month\n"
         "  -d, --date=YYYY-MM     take that month as the current one\n"
         "  -H, --today=YYYY-MM-DD  highlight that day in place of today\n"
         "  -m, --monday           weeks begin on Monday (the default)\n"
         "  -s, --sunday           weeks begin on Sunday\n"
         "  -j, --julian           number the days in their year, 1 to 366\n"
         "  -w, --week             show the weeks' numbers (ISO 8601's from Monday;\n"
         "                           from Sunday, week 1 holds 1 January)\n"
         "  -c, --columns=N        put N months side by side (1 to 12)\n"
         "      --layout=WHICH     wide, compact, or auto (the default): wide when\n"
         "                           the months side by side fit the width\n"
         "      --color[=WHEN]     styles: always, never, or auto (the default): on\n"
         "                           a terminal other than TERM=dumb, colours unless\n"
         "                           NO_COLOR is set; --color alone is always\n"
         "      --script=WHICH     simplified or traditional characters; by default\n"
         "                           the locale's (traditional for zh_TW, zh_HK,\n"
         "                           zh_MO and Big5), for JSON simplified\n"
         "      --calendar=WHICH   chinese, korean or vietnamese: whose lunar calendar\n"
         "                           (the days reckoned at Seoul's or Hanoi's time,\n"
         "                           names in Korean or Vietnamese); by default the\n"
         "                           locale's (korean for ko_KR, vietnamese for vi_VN)\n"
         "  -l, --lunar=DATE       the Gregorian day of a lunar date YEAR-MONTH-DAY; a\n"
         "                           leap month is written L4 or " +
         leap +
         " (2023-L2-01)\n"
         "      --json             answer in JSON (UTF-8): one object for a day, an\n"
         "                           array of the days of the months shown, one\n"
         "                           object a line\n"
         "      --ics              write the months as an iCalendar file (RFC 5545,\n"
         "                           UTF-8) for calendar applications: lunar months,\n"
         "                           solar terms, festivals, public holidays and the\n"
         "                           weekend days worked, as all-day events; with\n"
         "                           --calendar=korean|vietnamese that calendar's\n"
         "                           months, terms and festivals, without China's\n"
         "                           holidays\n"
         "      --ics-days         --ics with the lunar date of every day\n"
         "      --holidays=FILE    read China's holidays of some years from FILE, in\n"
         "                           the format of data/holidays.txt, over those\n"
         "                           compiled in (default: NONGLI_HOLIDAYS, if set)\n"
         "      --repeat='DATE TITLE'  a lunar anniversary (2020-L4-30 外婆生日), any\n"
         "                           number of times; --repeat-file=FILE one a line\n"
         "                           (# begins a comment); --repeat-years=FIRST-LAST\n"
         "                           the lunar years: their Gregorian days as text,\n"
         "                           --json or --ics (a leap month's date in a year\n"
         "                           without it in the regular month, a 30th in a\n"
         "                           29-day month on the 29th)\n"
         "      --pillars=YYYY-MM-DDTHH:MM  the four pillars of a moment (Beijing\n"
         "                           time) and their sounds; --longitude=DEG (east\n"
         "                           positive) the day and hour at that place's\n"
         "                           apparent solar time; --zi-hour the day turning\n"
         "                           at 23:00\n"
         "      --seasons          the almanac of the seasons (China's calendar): with\n"
         "                           a day its pentad (七十二候), dog days, nines, plum\n"
         "                           rains, day officer, sounds and empty branches,\n"
         "                           in the text and the JSON; under a month the\n"
         "                           pentads', dog days' and nines' first days;\n"
         "                           with --ics their first days as events\n"
         "  -h, --help             display this help and exit\n"
         "  -V, --version          output version information and exit\n"
         "\n"
         "Wide layout: under each day's number its lunar day; in its place a\n"
         "festival (its first two characters), else a solar term, else on the first\n"
         "day of a lunar month the month's name; a term on that day names the month\n"
         "in the list under the grid (6日 小暑 六月初一).  Compact layout: one line a\n"
         "week; a day marked * is listed under the month (under the grid with -y)\n"
         "with its festival, term and the lunar month it begins.  China's days off are\n"
         "marked 休 and the weekend days worked in their place 班 (wide layout: after\n"
         "the day's number; compact: listed), by the State Council's notices of " +
         std::to_string(HolidayYears().first) + "\nto " + std::to_string(HolidayYears().last) +
         "; in a later year only the law's statutory days are marked, and the month\n"
         "says that the year's arrangement is not published.  Today is shown in\n"
         "reverse video, festivals and terms in colour.\n"
         "Today is the date of the local time zone, TZ (TZ=Asia/Shanghai for China's\n"
         "date).  The grid is Gregorian throughout, before 1752 and 1582 too\n"
         "(proleptic).  Text is written in the locale's character set (UTF-8, GBK,\n"
         "GB18030, Big5); under the C locale, in UTF-8.\n"
         "The lunar calendar covers " +
         IsoDate(year_month_day{kFirstDay}) + " to " + IsoDate(year_month_day{kLastDay}) +
         ".\n"
         "\n"
         "iCalendar: each event's UID names what it is (term-2025-03@nongli), so that\n"
         "importing again updates the events; DTSTAMP is the time of writing in UTC,\n"
         "or SOURCE_DATE_EPOCH (seconds since 1970) when set.\n"
         "\n"
         "Exit status: 0 when answered, 1 for a day or lunar date outside the calendar,\n"
         "a lunar date that does not exist, or a failure (a write error, memory\n"
         "exhausted), 2 for invalid arguments or a holiday file that cannot be read\n"
         "or is refused.\n";
}

int Run(const std::vector<std::string>& args, const Context& context, Output& out) {
  try {
    const int status = Answer(args, context, out);
    out.Flush();
    return status;
  } catch (const std::bad_alloc&) {
    out.Error(kMemoryExhausted);
  } catch (const std::exception& e) {
    try {
      out.Error(std::string(kProgram) + ": " + e.what() + "\n");
    } catch (const std::bad_alloc&) {
      out.Error(kMemoryExhausted);
    }
  }
  return 1;
}

}  // namespace nongli::cli
