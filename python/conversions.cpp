// Days to lunar dates and back, one at a time, and the months of a lunar
// year, in the calendar chosen by name.  (The columns: columns.cpp.)

#include <string>

#include "bindings.h"

namespace nongli_python {

namespace {

// Builds the date from Python's arguments without asking whether such a day exists; GregorianOf
// finds that out in the lookup. The braces are evaluated from left to right, so leap is converted
// before day, and when several arguments are bad the first in that order is the one reported.
nongli::LunarDate CheckedGregorianArgs(const py::handle& year, const py::handle& month,
                                       const py::handle& day, const py::handle& leap) {
  return nongli::LunarDate{.year = IntOf(year, "year"),
                           .month = IntOf(month, "month"),
                           .leap = LeapOf(leap),
                           .day = IntOf(day, "day")};
}

// Dates given as numbers and dates given as a LunarDate both end here, so the two forms share
// their answers and errors. The calendar goes to WhyNoDay as well, because a date can exist in one
// calendar only: the leap 3rd month of 2012 is in Korea's, while China's leap month that year is
// the 4th.
py::object GregorianOf(const nongli::LunarDate& date, CalendarId calendar) {
  const std::optional<sys_days> found = ToGregorianIn(calendar, date);
  if (!found) throw py::value_error(WhyNoDay(date, calendar));
  return DateOf(*found);
}

// Both end years pass. A year outside must raise before LeapMonthIn is asked, since leap_month's
// None means a year without a leap month and not an unknown year.
void CheckYear(int year) {
  if (year < nongli::kFirstLunarYear || year > nongli::kLastLunarYear) {
    throw py::value_error(
        "lunar year " + std::to_string(year) + " is outside the calendar, whose lunar years are " +
        std::to_string(nongli::kFirstLunarYear) + ".." + std::to_string(nongli::kLastLunarYear) +
        " (1899's last months hold the first days of 1900)");
  }
}

}  // namespace

void BindConversions(py::module_& m) {
  m.def(
      "to_lunar",
      [](const py::object& value, const py::object& calendar_name) {
        const CalendarId calendar = CalendarOf(calendar_name);
        const sys_days day = DayOf(value, "to_lunar", " or a column of days");
        CheckDay(day);
        const std::optional<nongli::LunarDate> date = ToLunarIn(calendar, day);
        if (!date) throw py::value_error(IsoDate(day) + " has no lunar date in this calendar");
        return *date;
      },
      py::arg("date"), py::arg("calendar") = "chinese");
  m.def(
      "to_gregorian",
      [](const py::object& year, const py::object& month, const py::object& day,
         const py::object& leap, const py::object& calendar_name) {
        const CalendarId calendar = CalendarOf(calendar_name);
        return GregorianOf(CheckedGregorianArgs(year, month, day, leap), calendar);
      },
      py::arg("year"), py::arg("month"), py::arg("day"), py::arg("leap") = false,
      py::arg("calendar") = "chinese");
  m.def(
      "_to_gregorian_date",
      [](const py::object& value, const py::object& calendar_name) {
        const CalendarId calendar = CalendarOf(calendar_name);
        // The parameter is a plain object so that a wrong type gets as far as this test and its
        // message, which names the public to_gregorian. The cast below relies on the test.
        if (!py::isinstance<nongli::LunarDate>(value)) {
          throw py::type_error(
              "to_gregorian() takes a nongli.LunarDate, a column of them, or year, month, day; "
              "not " +
              TypeName(value));
        }
        return GregorianOf(value.cast<nongli::LunarDate>(), calendar);
      },
      py::arg("date"), py::arg("calendar") = "chinese");
  m.def(
      "leap_month",
      [](const py::object& year, const py::object& calendar_name) -> py::object {
        const CalendarId calendar = CalendarOf(calendar_name);
        const int y = IntOf(year, "lunar_year");
        CheckYear(y);
        const std::optional<int> month = LeapMonthIn(calendar, y);
        // Both arms are made py::object because ?: needs one type for the two.
        return month ? py::object(py::int_(*month)) : py::object(py::none());
      },
      py::arg("lunar_year"), py::arg("calendar") = "chinese",
      R"(The leap month of a lunar year, by the number of the month it follows, or None.

leap_month(2023) is 2 (闰二月); leap_month(2024) is None.  In Korea's
calendar 2012's is the 3rd (leap_month(2012, calendar='korean')), China's
the 4th.  ValueError for a lunar year outside 1899..2200.)");
  m.def(
      "month_lengths",
      [](const py::object& year, const py::object& calendar_name) {
        const CalendarId calendar = CalendarOf(calendar_name);
        const int y = IntOf(year, "lunar_year");
        CheckYear(y);
        const std::optional<int> leap = LeapMonthIn(calendar, y);
        py::list months;
        for (int month = 1; month <= 12; ++month) {
          // The ordinary month comes before the leap one, so a leap month follows the month whose
          // number it carries: with leap 2, as in 2023, the order is 1, 2, leap 2, 3.
          for (const bool is_leap : {false, true}) {
            // An empty optional differs from every number, so a year without a leap month skips
            // each leap pass.
            if (is_leap && leap != month) continue;
            // A month without a length is left out and is no error, which is how 1899 comes back
            // with only some of its months.
            const std::optional<int> length = MonthLengthIn(calendar, y, month, is_leap);
            if (length) months.append(py::make_tuple(month, is_leap, *length));
          }
        }
        return months;
      },
      py::arg("lunar_year"), py::arg("calendar") = "chinese",
      R"(The months of a lunar year in order, as (month, leap, days) tuples.

month_lengths(2023) has 13: ..., (2, False, 29), (2, True, 29), (3, False,
29), ...; each month has 29 or 30 days.  ValueError for a lunar year outside
1899..2200 (of 1899, the year whose last months hold 1900's first days,
only the months the calendar holds).)");
}

}  // namespace nongli_python
