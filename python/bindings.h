// The pieces the Python module's source files share: Python's types for days
// and numbers, the calendars by name, and one Bind function per area, each
// adding its functions to the module (module.cpp calls them in turn).
#pragma once

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <chrono>
#include <optional>
#include <string>

#include "nongli/calendar.h"
#include "nongli/calendars.h"

namespace nongli_python {

namespace py = pybind11;
using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::sys_seconds;

// The whole module (module.cpp): every area's Bind in turn.  The compiled
// module and the fuzz target, which embeds Python, both call it.
void BindModule(py::module_& m);

// One Bind function per area of the calendar.
void BindLunarDate(py::module_& m);    // lunar_date.cpp: the LunarDate type
void BindConversions(py::module_& m);  // conversions.cpp: days to lunar dates and back, years
void BindColumns(py::module_& m);      // columns.cpp: the column kernels the package's Python uses
void BindTerms(py::module_& m);        // terms.cpp: solar terms, pillars, festivals, names
void BindHolidays(py::module_& m);     // holidays.cpp: China's public holidays, working days

// The calendar a Python caller names (calendar="korean"): ValueError for a
// str that names none, TypeError for another type.  Every function asks it
// through nongli::WithCalendar, never which one it is.
using nongli::CalendarId;
CalendarId CalendarOf(const py::handle& name);

// The name of a value's type, for a TypeError.
std::string TypeName(const py::handle& value);

// A Python integer (an int, a NumPy integer, anything with __index__) as an
// int: TypeError for another type, ValueError naming the value outside int's
// range.  what names the argument.
int IntOf(const py::handle& value, const char* what);
// A leap mark: True/False, a NumPy bool, or an integer 0 or 1.
bool LeapOf(const py::handle& value);

// A datetime.date (not a datetime.datetime) as a day; TypeError for another
// type (also: what else the function takes), ValueError for a toordinal()
// outside datetime.date's days.
sys_days DayOf(const py::handle& value, const char* function, const char* also = "");
py::object DateOf(sys_days day);
std::string IsoDate(sys_days day);
void CheckDay(sys_days day);  // ValueError outside 1900-01-01..2200-12-31

nongli::Script ScriptOf(const std::string& script);

// The lunar date's text, 2023-闰02-01, and why a lunar date names no day of
// a calendar.
std::string Text(const nongli::LunarDate& date);
std::string WhyNoDay(const nongli::LunarDate& date, CalendarId calendar);

// A calendar's conversions.
std::optional<nongli::LunarDate> ToLunarIn(CalendarId calendar, sys_days day);
std::optional<sys_days> ToGregorianIn(CalendarId calendar, const nongli::LunarDate& date);
std::optional<int> LeapMonthIn(CalendarId calendar, int year);
std::optional<int> MonthLengthIn(CalendarId calendar, int year, int month, bool leap);
std::optional<int> SolarTermOnIn(CalendarId calendar, sys_days day);
// A festival's code, 1 + its place in the calendar's list (0: none), and
// the number of festivals.
int FestivalCodeIn(CalendarId calendar, sys_days day);
int FestivalsIn(CalendarId calendar);

// datetime.date names the days 0001-01-01..9999-12-31.
inline constexpr sys_days kFirstDate = sys_days{std::chrono::year{1} / 1 / 1};
inline constexpr sys_days kLastDate = sys_days{std::chrono::year{9999} / 12 / 31};

}  // namespace nongli_python
