// China's public holidays and working days: the day off's holiday, working
// days one at a time, counted and listed, and the column of working days.

#include <cstdint>
#include <string>

#include "bindings.h"
#include "nongli/holiday_file.h"

namespace nongli_python {

namespace {

// The holidays the module answers from: the compiled data, or a holiday file
// read over it (load_holidays, NONGLI_HOLIDAYS).  Replaced whole under the
// GIL; a column copies it (a shared pointer) before letting the GIL go.
nongli::HolidayTable& Table() {
  // Built at the first call and kept for the life of the process. Callers get a reference to this
  // one table, so an assignment through it, as in _load_holidays and _reset_holidays, changes what
  // later calls answer.
  static nongli::HolidayTable table;
  return table;
}

// A holiday's key, as Python names it.
const char* HolidayKey(nongli::Holiday holiday) {
  // Indexed by the enumerator's value, so the order must be that of nongli::Holiday. One key too
  // many fails to compile, but one too few leaves a null pointer at the end without an error.
  static const char* const kKeys[nongli::kHolidays] = {
      "new_years_day",        "spring_festival",     "qingming_festival", "labour_day",
      "dragon_boat_festival", "mid_autumn_festival", "national_day",      "victory_day"};
  return kKeys[static_cast<std::size_t>(holiday)];
}

// The match is exact, so 'Weekends' is refused. The functions that take beyond_data call this
// before they read a date, so a bad value raises whatever the dates are.
nongli::BeyondData BeyondOf(const std::string& beyond) {
  if (beyond == "unknown") return nongli::BeyondData::Unknown;
  if (beyond == "weekends") return nongli::BeyondData::Weekends;
  throw py::value_error("beyond_data must be 'unknown' or 'weekends', not '" + beyond + "'");
}

// Whether a day is a working day, nothing for one datetime.date cannot name.
std::optional<bool> WorkdayOf(sys_days day, nongli::BeyondData beyond) {
  // An empty answer thus has two meanings, a day outside datetime.date's range and a day the table
  // cannot tell. A caller that must keep them apart compares the day with the bounds itself, as
  // workday_after does.
  if (day < kFirstDate || day > kLastDate) return std::nullopt;
  return nongli::IsWorkday(Table(), day, beyond);
}

// The date a notice carries, or None where no copy seen gives it.
py::object NoticeDate(std::string_view date) {
  if (date == "?") return py::none();
  // Python does the parsing, so the text has to be in a form date.fromisoformat reads; otherwise
  // its ValueError reaches the caller.
  return py::module_::import("datetime").attr("date").attr("fromisoformat")(std::string(date));
}

// Serves both holiday_on and holidays, so a listed day carries the same record as a single
// question about it. The values are passed by position and must keep the order of the fields named
// in BindHolidays.
py::object InfoOf(const py::object& holiday_info, sys_days day, nongli::Script script) {
  const std::optional<nongli::HolidayInfo> info = nongli::HolidayOn(Table(), day);
  if (!info) return py::none();
  const std::string name(nongli::Name(info->holiday, script));
  // A statutory day of a year whose notice is not out: the law's alone, with
  // no stretch and no notice.
  if (info->by_law_alone) {
    return holiday_info(HolidayKey(info->holiday), name, true, py::none(), py::none(), py::none(),
                        "", true);
  }
  // The holiday and its stretch are separate lookups. A day that has the first but not the second
  // is answered None, so a record without by_law_alone has both ends of its stretch.
  const std::optional<nongli::HolidayPeriod> period = nongli::HolidayPeriodOn(Table(), day);
  if (!period) return py::none();
  return holiday_info(HolidayKey(info->holiday), name, info->statutory, DateOf(period->first),
                      DateOf(period->last), NoticeDate(period->notice.date),
                      std::string(period->notice.title), false);
}

// The days of a year (an int) or of a range first..last (last not counted).
std::pair<sys_days, sys_days> SpanOf(const py::object& first, const py::object& last,
                                     const char* function) {
  // Whether last is given decides how first is read: alone it is a year, with last it is a day.
  // The year 2025 becomes 2025-01-01 up to 2026-01-01, the end not counted.
  if (last.is_none()) {
    const int year = IntOf(first, "year");
    // These are the years datetime.date can name. For 9999 the end is 10000-01-01, which no date
    // can hold; that does no harm because the loops over the span stop before it.
    if (year < 1 || year > 9999) {
      throw py::value_error("year " + std::to_string(year) + " is not 1..9999");
    }
    const std::chrono::year y{year};
    return {sys_days{y / 1 / 1}, sys_days{y / 12 / 31} + days{1}};
  }
  // The braces fix the order, so a bad first is reported before a bad last. A last before first is
  // not refused: the loops then run zero times and the list is empty.
  return {DayOf(first, function, " (or a year alone)"), DayOf(last, function)};
}

// Takes days counted from 1970-01-01. The array type converts other layouts and number types to
// contiguous int64, so the elements can be read through a bare pointer. The result is
// one-dimensional, with one answer for each element.
py::array WorkdayColumn(
    const py::array_t<std::int64_t, py::array::c_style | py::array::forcecast>& counts,
    const std::string& beyond_data) {
  const nongli::BeyondData beyond = BeyondOf(beyond_data);
  const auto n = static_cast<std::size_t>(counts.size());
  py::array_t<std::int8_t> out(static_cast<py::ssize_t>(n));
  const std::int64_t* in = counts.data();
  std::int8_t* answers = out.mutable_data();
  // Taken while the GIL is still held. A load or reset in another thread during the loop leaves
  // this column on the table it began with, so its answers do not mix two tables.
  const nongli::HolidayTable table = Table();
  // The loop must not touch Python objects or Table(), which is why the pointers and the copy are
  // taken above. Being declared last, this guard is destroyed first, so the GIL is held again when
  // the other locals go.
  const py::gil_scoped_release unlocked;
  for (std::size_t i = 0; i < n; ++i) {
    // The same bounds as in WorkdayOf, which cannot be used here because it reads Table(). They
    // are tested on the bare number, before a day is made of it; a NaT seen as int64 is the least
    // int64, so it falls below the range and gives -1.
    const bool named = in[i] >= kFirstDate.time_since_epoch().count() &&
                       in[i] <= kLastDate.time_since_epoch().count();
    const std::optional<bool> work =
        named ? nongli::IsWorkday(table, sys_days{days{in[i]}}, beyond) : std::nullopt;
    answers[i] = static_cast<std::int8_t>(work ? (*work ? 1 : 0) : -1);
  }
  return out;
}

}  // namespace

void BindHolidays(py::module_& m) {
  // Made once for the module and captured by the functions that return it, so their records share
  // one class. The single default belongs to the last field, by_law_alone.
  const py::object holiday_info =
      py::module_::import("collections")
          .attr("namedtuple")("HolidayInfo",
                              py::make_tuple("holiday", "name", "statutory", "first", "last",
                                             "notice_date", "notice_title", "by_law_alone"),
                              py::arg("defaults") = py::make_tuple(false));
  // Pickle finds a class by its module and name. Without this line the module would be whatever
  // namedtuple takes from the calling frame.
  holiday_info.attr("__module__") = "nongli";
  holiday_info.attr("__doc__") =
      R"(A day off in China, as holiday_on gives it.

holiday: which holiday, 'new_years_day' (元旦), 'spring_festival' (春节),
  'qingming_festival' (清明节), 'labour_day' (劳动节), 'dragon_boat_festival'
  (端午节), 'mid_autumn_festival' (中秋节), 'national_day' (国庆节) or
  'victory_day' (抗战胜利纪念日, 2015);
name: its Chinese name;
statutory: True for one of the holiday's statutory days (法定节假日), False
  for a day bridged to it by the notice (a weekend day in its stretch, or a
  weekday given off for a weekend day worked);
first, last: the stretch of days off that holds the day (datetime.date, last
  included), as the notice gives it;
notice_date, notice_title: the State Council's notice that sets it (the
  date it carries, None where no copy seen gives it);
by_law_alone: True for a statutory day of a year whose notice is not known
  (beyond HOLIDAY_YEARS, or a year a holiday file leaves out): a day off by
  the law on public holidays alone, with no stretch (first and last None)
  and no notice (notice_date None, notice_title '').)";
  m.attr("HolidayInfo") = holiday_info;
  // Set once, when the module is bound; loading a holiday file does not change it. _holiday_years
  // asks the table in use instead.
  m.attr("HOLIDAY_YEARS") =
      py::make_tuple(nongli::HolidayYears().first, nongli::HolidayYears().last);
  m.def(
      "_holiday_years", [] { return py::make_tuple(Table().Years().first, Table().Years().last); },
      "The first and last years with a notice in the holidays answered from.");
  m.def(
      "_reset_holidays", [] { Table() = nongli::HolidayTable{}; },
      "Answers from the compiled data again.");
  m.def(
      "_load_holidays",
      [](const py::bytes& text, const std::string& file) {
        nongli::HolidayFileError error;
        std::optional<nongli::HolidayTable> table =
            nongli::ParseHolidayFile(std::string(text), file, error);
        if (!table) throw py::value_error(error.Message());
        // Reached only with a fully parsed table. After a bad file the table used before stays,
        // which may be an earlier file's and not the compiled data.
        Table() = *std::move(table);
      },
      py::arg("text"), py::arg("file"),
      "Reads a holiday file's text (named file in an error) over the compiled data; ValueError "
      "with the file, the line and the fault, and nothing used, for a bad one.");

  m.def(
      "holiday_on",
      [holiday_info](const py::object& value, const std::string& script) -> py::object {
        return InfoOf(holiday_info, DayOf(value, "holiday_on"), ScriptOf(script));
      },
      py::arg("date"), py::arg("script") = "simplified",
      R"(The public holiday in China that a day off belongs to, or None.

holiday_on(datetime.date(2025, 1, 28)) is a HolidayInfo: holiday
'spring_festival', name '春节', statutory True (除夕, a statutory day from
2025), the stretch 2025-01-28..2025-02-04, and the notice that set it.
None for any other day.  Beyond HOLIDAY_YEARS (no notice known), a
statutory day by the law on public holidays is answered with by_law_alone
True (no stretch, no notice); other days there are None.)");
  m.def(
      "is_workday",
      [](const py::object& value, const std::string& beyond_data) -> py::object {
        const nongli::BeyondData beyond = BeyondOf(beyond_data);
        const std::optional<bool> work =
            WorkdayOf(DayOf(value, "is_workday", " or a column of days"), beyond);
        // None is false in Python too, so a caller has to test for it to tell an unknown day from
        // a day off.
        return work ? py::object(py::bool_(*work)) : py::object(py::none());
      },
      py::arg("date"), py::arg("beyond_data") = "unknown");
  m.def("_workday_column", &WorkdayColumn, py::arg("days"), py::arg("beyond_data"),
        "The kernel of is_workday(array): int8 1 working, 0 off, -1 unknown.");
  m.def(
      "next_workday",
      [](const py::object& value, const std::string& beyond_data) -> py::object {
        const nongli::BeyondData beyond = BeyondOf(beyond_data);
        const sys_days day = DayOf(value, "next_workday");
        const std::optional<sys_days> next = nongli::NextWorkday(Table(), day, beyond);
        // sys_days runs on past the year 9999, so this must come before DateOf. 9999-12-31 is a
        // Friday: counting Monday to Friday, the next working day is 10000-01-03, which
        // datetime.date cannot name.
        if (next && *next > kLastDate) {
          throw py::value_error("the working day after " + IsoDate(day) +
                                " falls after 9999-12-31, the last day a datetime.date names");
        }
        return next ? DateOf(*next) : py::object(py::none());
      },
      py::arg("date"), py::arg("beyond_data") = "unknown",
      R"(The first working day in China after a day, as a datetime.date.

None when the days searched leave HOLIDAY_YEARS first (unless
beyond_data='weekends', as for is_workday).)");
  m.def(
      "previous_workday",
      [](const py::object& value, const std::string& beyond_data) -> py::object {
        const nongli::BeyondData beyond = BeyondOf(beyond_data);
        const sys_days day = DayOf(value, "previous_workday");
        // Starts a day early, so the day given is never the answer. The loop's own bound keeps
        // days before 0001-01-01 from WorkdayOf, whose empty answer for them would be returned as
        // None and not raised as the error below.
        for (sys_days d = day - days{1}; d >= kFirstDate; d -= days{1}) {
          const std::optional<bool> work = WorkdayOf(d, beyond);
          if (!work) return py::none();
          if (*work) return DateOf(d);
        }
        throw py::value_error("no working day before " + IsoDate(day) +
                              " falls on or after 0001-01-01, the first day a datetime.date "
                              "names");
      },
      py::arg("date"), py::arg("beyond_data") = "unknown",
      R"(The last working day in China before a day, as a datetime.date.

None when the days searched leave HOLIDAY_YEARS first (unless
beyond_data='weekends', as for is_workday).)");
  m.def(
      "workday_after",
      [](const py::object& value, const py::object& count,
         const std::string& beyond_data) -> py::object {
        const nongli::BeyondData beyond = BeyondOf(beyond_data);
        const sys_days day = DayOf(value, "workday_after");
        const int n = IntOf(count, "n");
        if (n == 0) throw py::value_error("n must not be 0: the 1st working day after is n=1");
        // The sign of n gives only the direction; its size becomes left, the number of working
        // days still to find.
        const days step{n > 0 ? 1 : -1};
        // As a long long: -n of int's least value is no int.
        long long left = n > 0 ? n : -static_cast<long long>(n);
        sys_days d = day;
        // Each turn moves first and tests after, so the start is not counted. From 2024-09-30 with
        // n=1, the days off from October 1 to 7 leave left at 1, and October 8 brings it to 0.
        while (left > 0) {
          d += step;
          const std::optional<bool> work = WorkdayOf(d, beyond);
          if (!work) {
            // Separates WorkdayOf's two empty answers: leaving datetime.date's range is an error,
            // an unknown day within it is None.
            if (d < kFirstDate || d > kLastDate) {
              throw py::value_error("the working day " + std::to_string(n) + " from " +
                                    IsoDate(day) + " falls outside datetime.date's days");
            }
            return py::none();
          }
          if (*work) --left;
        }
        // The loop ends only on a turn that found a working day, so d is one and lies within
        // datetime.date's range.
        return DateOf(d);
      },
      py::arg("date"), py::arg("n"), py::arg("beyond_data") = "unknown",
      R"(The n-th working day in China after a day (before it for a negative n).

workday_after(date(2024, 9, 30), 1) is 2024-10-08 (国庆节 in between);
n=-1 is previous_workday.  None when the days counted leave HOLIDAY_YEARS
(unless beyond_data='weekends'); ValueError for n=0.)");
  m.def(
      "workdays_between",
      [](const py::object& first, const py::object& last,
         const std::string& beyond_data) -> py::object {
        const nongli::BeyondData beyond = BeyondOf(beyond_data);
        // The order in which a call's arguments are evaluated is not fixed, so when both dates are
        // bad either may be reported. The result is a count, so no day has to be turned back into
        // a date.
        const std::optional<int> count = nongli::WorkdaysBetween(
            Table(), DayOf(first, "workdays_between"), DayOf(last, "workdays_between"), beyond);
        return count ? py::object(py::int_(*count)) : py::object(py::none());
      },
      py::arg("first"), py::arg("last"), py::arg("beyond_data") = "unknown",
      R"(The number of working days in China from first up to last.

first is counted and last is not, as range() counts: the working days of
October 2024 are workdays_between(date(2024, 10, 1), date(2024, 11, 1)).
Negative when last is before first.  None when a day counted lies outside
HOLIDAY_YEARS (unless beyond_data='weekends', as for is_workday).)");
  m.def(
      "holidays",
      [holiday_info](const py::object& first, const py::object& last, const std::string& script) {
        // Read once, before the walk, so a bad script raises even when the range is empty.
        const nongli::Script chosen = ScriptOf(script);
        const auto [from, to] = SpanOf(first, last, "holidays");
        py::list found;
        for (sys_days d = from; d < to; d += days{1}) {
          py::object info = InfoOf(holiday_info, d, chosen);
          // Days for which InfoOf gives None are dropped without an error, so the list alone does
          // not tell a working day from a day nothing is known about.
          if (!info.is_none()) found.append(py::make_tuple(DateOf(d), info));
        }
        return found;
      },
      py::arg("first"), py::arg("last") = py::none(), py::arg("script") = "simplified",
      R"(The days off of China's public holidays in a year or a range, as a list.

holidays(2025), or holidays(first, last) from first up to last (not
counted): (datetime.date, HolidayInfo) pairs in date order, as holiday_on
answers each day.  A day outside HOLIDAY_YEARS is never listed (no notice
is known for it).)");
  m.def(
      "workdays",
      [](const py::object& first, const py::object& last, const std::string& beyond_data) {
        const nongli::BeyondData beyond = BeyondOf(beyond_data);
        const auto [from, to] = SpanOf(first, last, "workdays");
        py::list found;
        for (sys_days d = from; d < to; d += days{1}) {
          const std::optional<bool> work = WorkdayOf(d, beyond);
          // Unlike holidays, this stops at the first day it cannot tell, since a list that merely
          // left the day out would look complete. A range that runs from a known year into an
          // unknown one fails as a whole, and the days already found are discarded.
          if (!work) {
            throw py::value_error("whether " + IsoDate(d) +
                                  " is a working day is unknown: no notice sets its year's "
                                  "holidays (beyond_data='weekends' counts Monday to Friday "
                                  "there)");
          }
          if (*work) found.append(DateOf(d));
        }
        return found;
      },
      py::arg("first"), py::arg("last") = py::none(), py::arg("beyond_data") = "unknown",
      R"(The working days in China of a year or a range, as a list of datetime.date.

workdays(2025), or workdays(first, last) from first up to last (not
counted).  ValueError when a day of it is unknown (outside HOLIDAY_YEARS),
unless beyond_data='weekends'.)");
  m.def(
      "working_weekend_holiday",
      [](const py::object& value) -> py::object {
        const std::optional<nongli::Holiday> holiday =
            nongli::WorkingWeekendOn(Table(), DayOf(value, "working_weekend_holiday"));
        // The key comes from HolidayKey, as HolidayInfo's holiday field does, so the two can be
        // compared directly.
        return holiday ? py::object(py::str(HolidayKey(*holiday))) : py::object(py::none());
      },
      py::arg("date"),
      R"(The holiday a weekend day worked (调休) belongs to, by its key, or None.

working_weekend_holiday(datetime.date(2025, 1, 26)), a Sunday worked for
the Spring Festival, is 'spring_festival'; None for any other day.)");
}

}  // namespace nongli_python
