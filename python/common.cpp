// What the module's areas share: calendars by name, Python's numbers and
// dates checked, the texts of errors.

#include <chrono>
#include <climits>
#include <cstddef>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "bindings.h"
#include "nongli/iso_date.h"

namespace nongli_python {

namespace {

// Days from 0001-01-01 (date.toordinal() 1) to 1970-01-01.
constexpr long long kOrdinalOfEpoch = 719163;
// date.toordinal() of 9999-12-31.
constexpr long long kLastOrdinal = 3652059;

// datetime.date and datetime.datetime, looked up once: a reference kept for
// the life of the process (the module is never unloaded).
py::handle TypeOf(const char* name) {
  const py::object type = py::module_::import("datetime").attr(name);
  return type.inc_ref();
}
py::handle DateType() {
  static const py::handle type = TypeOf("date");
  return type;
}
py::handle DatetimeType() {
  static const py::handle type = TypeOf("datetime");
  return type;
}

const char* Ordinal(int n) {
  static const char* const kOrdinals[] = {"",    "1st", "2nd", "3rd",  "4th",  "5th", "6th",
                                          "7th", "8th", "9th", "10th", "11th", "12th"};
  return n >= 1 && n <= 12 ? kOrdinals[n] : "";
}

// A Python integer as a long long, or nothing when it is beyond one; throws
// TypeError for a value that is no integer.
std::optional<long long> LongOf(const py::handle& value, const std::string& what) {
  if (PyFloat_Check(value.ptr()) || PyUnicode_Check(value.ptr()) || PyBytes_Check(value.ptr())) {
    throw py::type_error(what + " must be an int, not " + TypeName(value));
  }
  PyObject* index = PyNumber_Index(value.ptr());
  if (index == nullptr) {
    PyErr_Clear();
    throw py::type_error(what + " must be an int, not " + TypeName(value));
  }
  const auto number = py::reinterpret_steal<py::object>(index);
  int overflow = 0;
  const long long n = PyLong_AsLongLongAndOverflow(number.ptr(), &overflow);
  if (overflow != 0) return std::nullopt;
  if (n == -1 && PyErr_Occurred() != nullptr) throw py::error_already_set();
  return n;
}

}  // namespace

std::string TypeName(const py::handle& value) {
  return py::str(py::type::handle_of(value).attr("__name__")).cast<std::string>();
}

CalendarId CalendarOf(const py::handle& name) {
  // "'chinese', 'korean' or 'vietnamese'": the library's list of names, each
  // quoted as Python writes a str.
  static const std::string choices = [] {
    std::string text = "'";
    const std::string_view names = nongli::kCalendarNames;
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (names.substr(i, 2) == ", ") {
        text += "', '";
        ++i;
      } else if (names.substr(i, 4) == " or ") {
        text += "' or '";
        i += 3;
      } else {
        text += names[i];
      }
    }
    return text + "'";
  }();
  if (!py::isinstance<py::str>(name)) {
    throw py::type_error("calendar must be " + choices + " (a str), not " + TypeName(name));
  }
  const std::optional<CalendarId> id = CalendarId::Named(name.cast<std::string>());
  if (!id) {
    throw py::value_error("calendar must be " + choices + ", not " +
                          py::repr(name).cast<std::string>());
  }
  return *id;
}

int IntOf(const py::handle& value, const char* what) {
  const std::optional<long long> n = LongOf(value, what);
  if (!n || *n < INT_MIN || *n > INT_MAX) {
    throw py::value_error(std::string(what) + " " +
                          py::str(py::reinterpret_steal<py::object>(PyNumber_Index(value.ptr())))
                              .cast<std::string>() +
                          " is out of range");
  }
  return static_cast<int>(*n);
}

bool LeapOf(const py::handle& value) {
  if (PyBool_Check(value.ptr())) return value.ptr() == Py_True;
  // NumPy's bool_ is no int, but says what it holds.
  if (py::hasattr(py::type::handle_of(value), "__module__") &&
      py::str(py::type::handle_of(value).attr("__module__")).cast<std::string>() == "numpy" &&
      TypeName(value) == "bool_") {
    return PyObject_IsTrue(value.ptr()) == 1;
  }
  const std::optional<long long> n = LongOf(value, "leap");
  if (!n || (*n != 0 && *n != 1)) {
    throw py::value_error("leap must be True or False (or 0 or 1), not " +
                          py::repr(value).cast<std::string>());
  }
  return *n == 1;
}

sys_days DayOf(const py::handle& value, const char* function, const char* also) {
  if (py::isinstance(value, DatetimeType()) || !py::isinstance(value, DateType())) {
    const std::string type =
        py::isinstance<py::array>(value)
            ? "an array of " +
                  py::str(py::reinterpret_borrow<py::array>(value).dtype()).cast<std::string>()
            : TypeName(value);
    throw py::type_error(
        std::string(function) + "() takes a datetime.date" + also + ", not " + type +
        (py::isinstance(value, DatetimeType()) ? " (for a datetime, pass its civil date: .date())"
                                               : ""));
  }
  // A subclass may answer anything: an int of datetime.date's days alone.
  const py::object ordinal = value.attr("toordinal")();
  if (!PyLong_Check(ordinal.ptr())) {
    throw py::type_error(std::string(function) + "(): the date's toordinal() gave " +
                         TypeName(ordinal) + ", not an int");
  }
  int overflow = 0;
  const long long n = PyLong_AsLongLongAndOverflow(ordinal.ptr(), &overflow);
  if (overflow != 0 || n < 1 || n > kLastOrdinal) {
    throw py::value_error(std::string(function) + "(): the date's toordinal() gave " +
                          py::str(ordinal).cast<std::string>() +
                          ", no day of datetime.date's 1..3652059");
  }
  return sys_days{days{n - kOrdinalOfEpoch}};
}

py::object DateOf(sys_days day) {
  return DateType().attr("fromordinal")(day.time_since_epoch().count() + kOrdinalOfEpoch);
}

std::string IsoDate(sys_days day) { return nongli::IsoDate(std::chrono::year_month_day{day}); }

void CheckDay(sys_days day) {
  if (day < nongli::kFirstDay || day > nongli::kLastDay) {
    throw py::value_error(IsoDate(day) +
                          " is outside the calendar, whose days are 1900-01-01 to 2200-12-31");
  }
}

nongli::Script ScriptOf(const std::string& script) {
  if (script == "simplified") return nongli::Script::Simplified;
  if (script == "traditional") return nongli::Script::Traditional;
  throw py::value_error("script must be 'simplified' or 'traditional', not '" + script + "'");
}

std::string Text(const nongli::LunarDate& date) {
  std::ostringstream out;
  out << date;
  return out.str();
}

std::string WhyNoDay(const nongli::LunarDate& date, CalendarId calendar) {
  const std::string name = "lunar date " + Text(date) + " does not exist: ";
  std::string outside = "lunar date " + Text(date) +
                        " is outside the calendar, whose days are 1900-01-01 to 2200-12-31";
  if (date.month < 1 || date.month > 12) {
    return name + "its month " + std::to_string(date.month) + " is not 1..12";
  }
  if (date.day < 1 || date.day > 30) {
    return name + "its day " + std::to_string(date.day) + " is not 1..30";
  }
  if (date.year < nongli::kFirstLunarYear || date.year > nongli::kLastLunarYear) return outside;
  const bool leap = static_cast<bool>(date.leap);
  if (leap) {
    const std::optional<int> leap_month = LeapMonthIn(calendar, date.year);
    if (leap_month != date.month) {
      return name + std::to_string(date.year) + " has no leap " + Ordinal(date.month) + " month" +
             (leap_month ? std::string(" (its leap month is the ") + Ordinal(*leap_month) + ")"
                         : std::string(" (it has no leap month)"));
    }
  }
  const std::optional<int> length = MonthLengthIn(calendar, date.year, date.month, leap);
  if (length && date.day > *length) {
    return name + "the " + std::string(leap ? "leap " : "") + Ordinal(date.month) + " month of " +
           std::to_string(date.year) + " has " + std::to_string(*length) + " days";
  }
  return outside;
}

std::optional<nongli::LunarDate> ToLunarIn(CalendarId calendar, sys_days day) {
  return nongli::WithCalendar(calendar, [day](auto c) { return c.ToLunar(day); });
}

std::optional<sys_days> ToGregorianIn(CalendarId calendar, const nongli::LunarDate& date) {
  return nongli::WithCalendar(calendar, [&date](auto c) { return c.ToGregorian(date); });
}

std::optional<int> LeapMonthIn(CalendarId calendar, int year) {
  return nongli::WithCalendar(calendar, [year](auto c) { return c.LeapMonth(year); });
}

std::optional<int> MonthLengthIn(CalendarId calendar, int year, int month, bool leap) {
  return nongli::WithCalendar(calendar,
                              [=](auto c) { return c.LunarMonthLength(year, month, leap); });
}

std::optional<int> SolarTermOnIn(CalendarId calendar, sys_days day) {
  return nongli::WithCalendar(
      calendar, [day](auto c) { return c.SolarTermOn(std::chrono::year_month_day{day}); });
}

int FestivalCodeIn(CalendarId calendar, sys_days day) {
  return nongli::WithCalendar(calendar, [day](auto c) {
    const auto festival = c.FestivalOn(day);
    return festival ? 1 + static_cast<int>(*festival) : 0;
  });
}

int FestivalsIn(CalendarId calendar) {
  return nongli::WithCalendar(calendar, [](auto c) {
    return static_cast<int>(std::size(decltype(c)::rules_type::kFestivals));
  });
}

}  // namespace nongli_python
