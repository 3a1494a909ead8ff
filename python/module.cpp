// The Python module `nongli`: the calendar core with Python's types.  Dates
// are datetime.date, instants aware datetime.datetime in UTC, columns NumPy
// datetime64 arrays converted by the column forms of nongli/batch.h with the
// GIL released.  Errors: ValueError for a day or date the calendar does not
// have (saying which and why), TypeError for an argument of the wrong type.

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "nongli/batch.h"
#include "nongli/calendar.h"
#include "nongli/holidays.h"
#include "nongli/iso_date.h"
#include "python/almanac.h"

namespace py = pybind11;

namespace {

using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::sys_seconds;

// Days from 0001-01-01 (date.toordinal() 1) to 1970-01-01.
constexpr long long kOrdinalOfEpoch = 719163;

py::module_ Datetime() { return py::module_::import("datetime"); }

std::string TypeName(const py::handle& value) {
  return py::str(py::type::handle_of(value).attr("__name__")).cast<std::string>();
}

std::string IsoDate(sys_days day) { return nongli::IsoDate(std::chrono::year_month_day{day}); }

std::string Text(const nongli::LunarDate& date) {
  std::ostringstream out;
  out << date;
  return out.str();
}

nongli::Script ScriptOf(const std::string& script) {
  if (script == "simplified") return nongli::Script::Simplified;
  if (script == "traditional") return nongli::Script::Traditional;
  throw py::value_error("script must be 'simplified' or 'traditional', not '" + script + "'");
}

// A datetime.date (not a datetime.datetime, whose civil date depends on its
// zone) as a day.
sys_days DayOf(const py::handle& value, const char* function, const char* also = "") {
  const py::module_ datetime = Datetime();
  if (py::isinstance(value, datetime.attr("datetime")) ||
      !py::isinstance(value, datetime.attr("date"))) {
    const std::string type =
        py::isinstance<py::array>(value)
            ? "an array of " +
                  py::str(py::reinterpret_borrow<py::array>(value).dtype()).cast<std::string>()
            : TypeName(value);
    throw py::type_error(std::string(function) + "() takes a datetime.date" + also + ", not " +
                         type +
                         (py::isinstance(value, datetime.attr("datetime"))
                              ? " (for a datetime, pass its civil date: .date())"
                              : ""));
  }
  return sys_days{days{value.attr("toordinal")().cast<long long>() - kOrdinalOfEpoch}};
}

py::object DateOf(sys_days day) {
  return Datetime().attr("date").attr("fromordinal")(day.time_since_epoch().count() +
                                                     kOrdinalOfEpoch);
}

py::object UtcOf(sys_seconds instant) {
  const py::module_ datetime = Datetime();
  return datetime.attr("datetime")
      .attr("fromtimestamp")(instant.time_since_epoch().count(),
                             datetime.attr("timezone").attr("utc"));
}

// An aware datetime as an instant, to the second (floored).
sys_seconds InstantOf(const py::handle& value, const char* function) {
  const py::module_ datetime = Datetime();
  if (!py::isinstance(value, datetime.attr("datetime"))) {
    throw py::type_error(std::string(function) + "() takes a datetime.datetime, not " +
                         TypeName(value));
  }
  if (value.attr("utcoffset")().is_none()) {
    throw py::value_error(std::string(function) +
                          "() needs an aware datetime, with its zone: a naive one names no "
                          "instant (give tzinfo, e.g. datetime.timezone.utc or "
                          "zoneinfo.ZoneInfo('Asia/Shanghai'))");
  }
  const py::object utc = datetime.attr("timezone").attr("utc");
  const py::object epoch = datetime.attr("datetime")(1970, 1, 1, py::arg("tzinfo") = utc);
  const py::object second = datetime.attr("timedelta")(py::arg("seconds") = 1);
  const py::object since = value.attr("__sub__")(epoch).attr("__floordiv__")(second);
  return sys_seconds{std::chrono::seconds{since.cast<long long>()}};
}

void CheckDay(sys_days day) {
  if (day < nongli::kFirstDay || day > nongli::kLastDay) {
    throw py::value_error(IsoDate(day) +
                          " is outside the calendar, whose days are 1900-01-01 to 2200-12-31");
  }
}

const char* Ordinal(int n) {
  static const char* const kOrdinals[] = {"",    "1st", "2nd", "3rd",  "4th",  "5th", "6th",
                                          "7th", "8th", "9th", "10th", "11th", "12th"};
  return n >= 1 && n <= 12 ? kOrdinals[n] : "";
}

// Why a lunar date names no day of the calendar (it is known not to).
std::string WhyNoDay(const nongli::LunarDate& date) {
  const std::string name = "lunar date " + Text(date) + " does not exist: ";
  if (date.month < 1 || date.month > 12) {
    return name + "its month " + std::to_string(date.month) + " is not 1..12";
  }
  if (date.day < 1 || date.day > 30) {
    return name + "its day " + std::to_string(date.day) + " is not 1..30";
  }
  if (date.year < nongli::kFirstLunarYear || date.year > nongli::kLastLunarYear) {
    return "lunar date " + Text(date) +
           " is outside the calendar, whose days are 1900-01-01 to 2200-12-31";
  }
  const bool leap = static_cast<bool>(date.leap);
  if (leap) {
    const std::optional<int> leap_month = nongli::LeapMonth(date.year);
    if (leap_month != date.month) {
      return name + std::to_string(date.year) + " has no leap " + Ordinal(date.month) + " month" +
             (leap_month ? std::string(" (its leap month is the ") + Ordinal(*leap_month) + ")"
                         : std::string(" (it has no leap month)"));
    }
  }
  const std::optional<int> length = nongli::LunarMonthLength(date.year, date.month, leap);
  if (length && date.day > *length) {
    return name + "the " + std::string(leap ? "leap " : "") + Ordinal(date.month) + " month of " +
           std::to_string(date.year) + " has " + std::to_string(*length) + " days";
  }
  return "lunar date " + Text(date) +
         " is outside the calendar, whose days are 1900-01-01 to 2200-12-31";
}

// ---------------------------------------------------------------------------
// Columns.  The structured dtype of a lunar date column is LunarDate's own
// layout where it is four fields at 0, 4, 8 and 12 in 16 bytes, so that the
// column form writes straight into the array.

constexpr bool kNumpyLayout = nongli::detail::kLunarDateWords;

py::module_ Numpy() { return py::module_::import("numpy"); }

py::dtype LunarDtype() {
  py::dict fields;
  fields["names"] = py::make_tuple("year", "month", "leap", "day");
  fields["formats"] = py::make_tuple("<i4", "<i4", "?", "<i4");
  fields["offsets"] = py::make_tuple(0, 4, 8, 12);
  fields["itemsize"] = 16;
  return py::dtype::from_args(fields);
}

// A datetime64 array of any unit as a C-ordered array of int64 day counts
// (the unit's conversion to days is NumPy's own).
py::array DayCounts(const py::array& values) {
  const py::module_ numpy = Numpy();
  const py::object d = numpy.attr("dtype")("datetime64[D]");
  py::object in_days = values.attr("astype")(d, py::arg("copy") = false);
  in_days = numpy.attr("ascontiguousarray")(in_days);
  return in_days.attr("view")("int64");
}

static_assert(sizeof(sys_days) == sizeof(std::int64_t),
              "a datetime64[D] element must be a sys_days: days of 64 bits");

py::array ToLunarColumn(const py::array& values) {
  const py::array counts = DayCounts(values);
  const auto n = static_cast<std::size_t>(counts.size());
  py::array out(LunarDtype(),
                std::vector<py::ssize_t>(counts.shape(), counts.shape() + counts.ndim()));
  const auto* in = static_cast<const sys_days*>(counts.data());
  auto* bytes = static_cast<unsigned char*>(out.mutable_data());
  {
    const py::gil_scoped_release unlocked;
    if constexpr (kNumpyLayout) {
      nongli::ToLunar(std::span<const sys_days>{in, n},
                      std::span<nongli::LunarDate>{reinterpret_cast<nongli::LunarDate*>(bytes), n});
    } else {
      // Through a LunarDate at a time, written field by field.
      for (std::size_t i = 0; i < n; ++i) {
        nongli::LunarDate date{};
        nongli::ToLunar(std::span<const sys_days>{in + i, 1},
                        std::span<nongli::LunarDate>{&date, 1});
        const std::int32_t fields[4] = {date.year, date.month, static_cast<bool>(date.leap) ? 1 : 0,
                                        date.day};
        std::memcpy(bytes + 16 * i, &fields[0], 8);
        bytes[16 * i + 8] = static_cast<unsigned char>(fields[2]);
        std::memcpy(bytes + 16 * i + 12, &fields[3], 4);
      }
    }
  }
  return out;
}

py::array ToGregorianColumn(const py::array& values) {
  const py::module_ numpy = Numpy();
  // Fields by name: NumPy would fill every field of a structured array from
  // one number.
  const py::object names = values.dtype().attr("names");
  if (names.is_none() || !names.equal(py::make_tuple("year", "month", "leap", "day"))) {
    throw py::type_error(
        "to_gregorian() takes a structured array with fields year, month, leap, day "
        "(nongli.LUNAR_DTYPE, as to_lunar gives), not an array of " +
        py::str(values.dtype()).cast<std::string>());
  }
  py::array dates = numpy.attr("ascontiguousarray")(values.attr("astype")(LunarDtype()));
  const auto n = static_cast<std::size_t>(dates.size());
  py::array out(numpy.attr("dtype")("datetime64[D]"),
                std::vector<py::ssize_t>(dates.shape(), dates.shape() + dates.ndim()));
  const auto* bytes = static_cast<const unsigned char*>(dates.data());
  auto* days_out = static_cast<sys_days*>(out.mutable_data());
  {
    const py::gil_scoped_release unlocked;
    if constexpr (kNumpyLayout) {
      nongli::ToGregorian(
          std::span<const nongli::LunarDate>{reinterpret_cast<const nongli::LunarDate*>(bytes), n},
          std::span<sys_days>{days_out, n});
    } else {
      for (std::size_t i = 0; i < n; ++i) {
        std::int32_t year = 0;
        std::int32_t month = 0;
        std::int32_t day = 0;
        std::memcpy(&year, bytes + 16 * i, 4);
        std::memcpy(&month, bytes + 16 * i + 4, 4);
        std::memcpy(&day, bytes + 16 * i + 12, 4);
        const nongli::LunarDate date{
            .year = year, .month = month, .leap = bytes[16 * i + 8] != 0, .day = day};
        days_out[i] = nongli::ToGregorian(date).value_or(nongli::kNoDay);
      }
    }
  }
  return out;
}

// The answers of a column form for a datetime64 array (any unit, any shape)
// as an int8 array of its shape, code(answer) for each day.  The column form
// writes a chunk of answers at a time into a buffer of its own type, so that
// no array of them as long as the column is made.
template <class Answer, class Column, class Code>
py::array Int8Column(const py::array& values, Column column, Code code) {
  const py::array counts = DayCounts(values);
  const auto n = static_cast<std::size_t>(counts.size());
  py::array_t<std::int8_t> out(
      std::vector<py::ssize_t>(counts.shape(), counts.shape() + counts.ndim()));
  const auto* in = static_cast<const sys_days*>(counts.data());
  std::int8_t* codes = out.mutable_data();
  {
    const py::gil_scoped_release unlocked;
    std::array<Answer, 2048> chunk{};
    for (std::size_t i = 0; i < n; i += chunk.size()) {
      const std::size_t m = std::min(chunk.size(), n - i);
      column(std::span<const sys_days>{in + i, m}, std::span<Answer>{chunk.data(), m});
      for (std::size_t j = 0; j < m; ++j) codes[i + j] = code(chunk[j]);
    }
  }
  return out;
}

// The solar term of each day, 1..24, or 0.
py::array SolarTermColumn(const py::array& values) {
  return Int8Column<std::optional<int>>(
      values,
      [](std::span<const sys_days> days, std::span<std::optional<int>> terms) {
        nongli::SolarTermOn(days, terms);
      },
      [](const std::optional<int>& term) { return static_cast<std::int8_t>(term.value_or(0)); });
}

// The code of a lunar festival: 1 + its place in LunarFestival (0: none).
int FestivalCode(nongli::LunarFestival festival) { return 1 + static_cast<int>(festival); }

// The lunar festival of each day by its code, or 0.
py::array FestivalColumn(const py::array& values) {
  return Int8Column<std::optional<nongli::LunarFestival>>(
      values,
      [](std::span<const sys_days> days, std::span<std::optional<nongli::LunarFestival>> out) {
        nongli::LunarFestivalOn(days, out);
      },
      [](const std::optional<nongli::LunarFestival>& festival) {
        return static_cast<std::int8_t>(festival ? FestivalCode(*festival) : 0);
      });
}

bool IsDatetime64Array(const py::handle& value) {
  return py::isinstance<py::array>(value) &&
         py::reinterpret_borrow<py::array>(value).dtype().kind() == 'M';
}

// The Chinese text of a lunar date: 甲辰年正月初一, 癸卯年闰二月初一.
std::string ChineseText(const nongli::LunarDate& date, nongli::Script script) {
  const std::optional<nongli::LunarText> text = nongli::LunarDateText(date, script);
  if (!text) throw py::value_error(WhyNoDay(date));
  return std::string(text->view());
}

// ---------------------------------------------------------------------------
// China's public holidays and working days.

// A holiday's key, as Python names it.
const char* HolidayKey(nongli::Holiday holiday) {
  static const char* const kKeys[nongli::kHolidays] = {
      "new_years_day",        "spring_festival",     "qingming_festival", "labour_day",
      "dragon_boat_festival", "mid_autumn_festival", "national_day",      "victory_day"};
  return kKeys[static_cast<std::size_t>(holiday)];
}

nongli::BeyondData BeyondOf(const std::string& beyond) {
  if (beyond == "unknown") return nongli::BeyondData::Unknown;
  if (beyond == "weekends") return nongli::BeyondData::Weekends;
  throw py::value_error("beyond_data must be 'unknown' or 'weekends', not '" + beyond + "'");
}

// datetime.date can name the days 0001-01-01..9999-12-31: a column's day
// outside them has no answer (nor NaT).
constexpr sys_days kFirstDate = sys_days{std::chrono::year{1} / 1 / 1};
constexpr sys_days kLastDate = sys_days{std::chrono::year{9999} / 12 / 31};

// Whether each day is a working day: 1, 0, or -1 for a day beyond the data
// (with BeyondData::Unknown), NaT, or a day no datetime.date names.
py::array WorkdayColumn(const py::array& values, nongli::BeyondData beyond) {
  const py::array counts = DayCounts(values);
  const auto n = static_cast<std::size_t>(counts.size());
  py::array_t<std::int8_t> out(
      std::vector<py::ssize_t>(counts.shape(), counts.shape() + counts.ndim()));
  const auto* in = static_cast<const sys_days*>(counts.data());
  std::int8_t* answers = out.mutable_data();
  {
    const py::gil_scoped_release unlocked;
    for (std::size_t i = 0; i < n; ++i) {
      const std::optional<bool> work =
          in[i] < kFirstDate || in[i] > kLastDate ? std::nullopt : nongli::IsWorkday(in[i], beyond);
      answers[i] = static_cast<std::int8_t>(work ? (*work ? 1 : 0) : -1);
    }
  }
  return out;
}

// The date a notice carries, or None where no copy seen gives it.
py::object NoticeDate(std::string_view date) {
  if (date == "?") return py::none();
  return Datetime().attr("date").attr("fromisoformat")(std::string(date));
}

}  // namespace

// The C++ column form alone on a column, for bench/python_bench.py: the
// fewest seconds of `repeats` conversions of the whole column into a
// LunarDate array, and a sum of the answers (so that none is left unmade).
py::tuple ColumnSeconds(const py::array& values, int repeats) {
  const py::array counts = DayCounts(values);
  const auto n = static_cast<std::size_t>(counts.size());
  const std::span<const sys_days> in{static_cast<const sys_days*>(counts.data()), n};
  std::vector<nongli::LunarDate> out(n);
  double fewest = 0;
  long long sum = 0;
  for (int r = 0; r < repeats; ++r) {
    const auto start = std::chrono::steady_clock::now();
    nongli::ToLunar(in, out);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    if (r == 0 || took.count() < fewest) fewest = took.count();
    for (const nongli::LunarDate& date : out) sum += date.day;
  }
  return py::make_tuple(fewest, sum);
}

PYBIND11_MODULE(nongli, m) {
  m.doc() =
      "The traditional Chinese calendar, 1900-01-01 to 2200-12-31, computed from the sky by\n"
      "China's rules for the calendar (the C++ library nongli, in Python).\n\n"
      "Days are datetime.date (the civil date as a calendar in China writes it), instants\n"
      "aware datetime.datetime (answers in UTC).  Columns of days are NumPy datetime64\n"
      "arrays.  A day or lunar date the calendar does not have raises ValueError saying\n"
      "which and why; an argument of the wrong type raises TypeError.  Names are in\n"
      "simplified characters, or traditional ones with script='traditional'.  China's public\n"
      "holidays and working days, by the State Council's notices, for the years HOLIDAY_YEARS.";

  py::class_<nongli::LunarDate>(m, "LunarDate", R"(A day of the lunar calendar.

year is the Gregorian year in which its lunar year's first month begins;
month is 1..12, a leap month carrying the number of the month it follows
with leap True; day is 1..30.  Lunar dates compare in the order of time and
hash; str() writes them as 2024-01-01, a leap month as 2023-闰02-01.
LunarDate(year, month, day, leap=False) builds one, which may name no day
(ok() tells).)")
      .def(py::init([](int year, int month, int day, bool leap) {
             return nongli::LunarDate{.year = year, .month = month, .leap = leap, .day = day};
           }),
           py::arg("year"), py::arg("month"), py::arg("day"), py::arg("leap") = false)
      .def_property_readonly(
          "year", [](const nongli::LunarDate& d) { return d.year; },
          "The Gregorian year in which the lunar year's first month begins.")
      .def_property_readonly(
          "month", [](const nongli::LunarDate& d) { return d.month; },
          "The month's number, 1..12 (a leap month: the month it follows).")
      .def_property_readonly(
          "leap", [](const nongli::LunarDate& d) { return static_cast<bool>(d.leap); },
          "Whether the month is a leap month.")
      .def_property_readonly(
          "day", [](const nongli::LunarDate& d) { return d.day; }, "The day of the month, 1..30.")
      .def("ok", &nongli::LunarDate::ok,
           "Whether the date names a day of the calendar, 1900-01-01 to 2200-12-31.")
      .def(
          "text",
          [](const nongli::LunarDate& d, const std::string& script) {
            return ChineseText(d, ScriptOf(script));
          },
          py::arg("script") = "simplified",
          "The date in Chinese: 甲辰年正月初一, 癸卯年闰二月初一 (script='traditional': "
          "癸卯年閏二月初一).  ValueError for a date that names no day.")
      .def("__str__", &Text)
      .def("__repr__",
           [](const nongli::LunarDate& d) {
             return "nongli.LunarDate(year=" + std::to_string(d.year) +
                    ", month=" + std::to_string(d.month) + ", day=" + std::to_string(d.day) +
                    ", leap=" + (static_cast<bool>(d.leap) ? "True" : "False") + ")";
           })
      .def("__hash__", [](const nongli::LunarDate& d) { return std::hash<nongli::LunarDate>{}(d); })
      .def(
          "__eq__",
          [](const nongli::LunarDate& a, const py::object& b) -> py::object {
            if (!py::isinstance<nongli::LunarDate>(b))
              return py::reinterpret_borrow<py::object>(Py_NotImplemented);
            return py::bool_(a == b.cast<nongli::LunarDate>());
          },
          py::is_operator())
      .def(
          "__ne__",
          [](const nongli::LunarDate& a, const py::object& b) -> py::object {
            if (!py::isinstance<nongli::LunarDate>(b))
              return py::reinterpret_borrow<py::object>(Py_NotImplemented);
            return py::bool_(a != b.cast<nongli::LunarDate>());
          },
          py::is_operator())
      .def(
          "__lt__", [](const nongli::LunarDate& a, const nongli::LunarDate& b) { return a < b; },
          py::is_operator())
      .def(
          "__le__", [](const nongli::LunarDate& a, const nongli::LunarDate& b) { return a <= b; },
          py::is_operator())
      .def(
          "__gt__", [](const nongli::LunarDate& a, const nongli::LunarDate& b) { return a > b; },
          py::is_operator())
      .def(
          "__ge__", [](const nongli::LunarDate& a, const nongli::LunarDate& b) { return a >= b; },
          py::is_operator());

  m.def("_column_seconds", &ColumnSeconds, py::arg("days"), py::arg("repeats"),
        "For the benchmark: the fewest seconds the C++ column form takes on a column.");

  m.attr("FIRST_DAY") = DateOf(nongli::kFirstDay);
  m.attr("LAST_DAY") = DateOf(nongli::kLastDay);
  m.attr("LUNAR_DTYPE") = LunarDtype();

  m.def(
      "to_lunar",
      [](const py::object& value) -> py::object {
        if (IsDatetime64Array(value))
          return ToLunarColumn(py::reinterpret_borrow<py::array>(value));
        const sys_days day = DayOf(value, "to_lunar", " or a NumPy datetime64 array");
        CheckDay(day);
        return py::cast(*nongli::ToLunar(day));
      },
      py::arg("date"), R"(The lunar date of a day.

to_lunar(datetime.date(2024, 2, 10)) is LunarDate(year=2024, month=1, day=1):
正月初一 of 2024.  The day is a civil date (a date, not a datetime: for an
instant, take its date in China first).  ValueError for a day outside
1900-01-01..2200-12-31.

Given a NumPy datetime64 array (any unit; a pandas column's .to_numpy()),
converts the whole column at once and returns a structured array of the same
shape with fields year, month, leap and day (dtype nongli.LUNAR_DTYPE);
a day outside the calendar, or NaT, gets all four 0 (month 0).)");

  m.def(
      "to_gregorian",
      [](const py::object& year, int month, int day, bool leap) -> py::object {
        if (IsDatetime64Array(year) || !py::isinstance<py::int_>(year)) {
          throw py::type_error("to_gregorian() takes the lunar year as an int, not " +
                               TypeName(year));
        }
        const nongli::LunarDate date{
            .year = year.cast<int>(), .month = month, .leap = leap, .day = day};
        const std::optional<sys_days> found = nongli::ToGregorian(date);
        if (!found) throw py::value_error(WhyNoDay(date));
        return DateOf(*found);
      },
      py::arg("year"), py::arg("month"), py::arg("day"), py::arg("leap") = false,
      R"(The Gregorian day of a lunar date, as a datetime.date.

to_gregorian(2023, 2, 1, leap=True) is datetime.date(2023, 3, 22): 闰二月初一
of 2023.  ValueError, saying why, for a date that does not exist (a leap
month the year lacks, day 30 of a 29-day month) or lies outside the calendar.
Also to_gregorian(lunar_date), and to_gregorian(array) for a structured array
of lunar dates (nongli.LUNAR_DTYPE, as to_lunar gives), which returns a
datetime64[D] array with NaT where a date names no day.)");
  m.def(
      "to_gregorian",
      [](const py::object& value) -> py::object {
        if (py::isinstance<py::array>(value))
          return ToGregorianColumn(py::reinterpret_borrow<py::array>(value));
        if (!py::isinstance<nongli::LunarDate>(value)) {
          throw py::type_error(
              "to_gregorian() takes a nongli.LunarDate, a structured array of them, "
              "or year, month, day; not " +
              TypeName(value));
        }
        const auto date = value.cast<nongli::LunarDate>();
        const std::optional<sys_days> found = nongli::ToGregorian(date);
        if (!found) throw py::value_error(WhyNoDay(date));
        return DateOf(*found);
      },
      py::arg("date"));

  m.def(
      "solar_term_on",
      [](const py::object& value) -> py::object {
        if (IsDatetime64Array(value))
          return SolarTermColumn(py::reinterpret_borrow<py::array>(value));
        const sys_days day = DayOf(value, "solar_term_on", " or a NumPy datetime64 array");
        CheckDay(day);
        const std::optional<int> term = nongli::SolarTermOn(std::chrono::year_month_day{day});
        return term ? py::object(py::int_(*term)) : py::object(py::none());
      },
      py::arg("date"),
      R"(The solar term (1 = 小寒 ... 24 = 冬至) that falls on a day, or None.

ValueError for a day outside 1900-01-01..2200-12-31.  Given a NumPy
datetime64 array (any unit and shape), returns an int8 array of the same
shape with the term of each day, 0 where none falls, on NaT and on a day
outside the calendar.)");
  m.def(
      "solar_term_instant",
      [](int year, int term) {
        const std::optional<sys_seconds> instant = nongli::SolarTermInstant(year, term);
        if (!instant) {
          throw py::value_error(term < 1 || term > nongli::kSolarTerms
                                    ? "term " + std::to_string(term) + " is not 1..24"
                                    : "year " + std::to_string(year) +
                                          " is outside the calendar's years, 1900..2200");
        }
        return UtcOf(*instant);
      },
      py::arg("year"), py::arg("term"),
      "The instant at which term 1..24 of a Gregorian year of 1900..2200 begins, to the second, "
      "as an aware datetime in UTC.");
  m.def(
      "solar_term_name",
      [](int term, const std::string& script) {
        const std::optional<std::string_view> name = nongli::SolarTermName(term, ScriptOf(script));
        if (!name) throw py::value_error("term " + std::to_string(term) + " is not 1..24");
        return std::string(*name);
      },
      py::arg("term"), py::arg("script") = "simplified",
      "The name of term 1..24: 小寒 ... 冬至 (traditional: 驚蟄 for 惊蛰 ...).");
  m.def(
      "festival_on",
      [](const py::object& value, const std::string& script) -> py::object {
        const nongli::Script chosen = ScriptOf(script);
        if (IsDatetime64Array(value))
          return FestivalColumn(py::reinterpret_borrow<py::array>(value));
        const sys_days day = DayOf(value, "festival_on", " or a NumPy datetime64 array");
        CheckDay(day);
        const std::optional<nongli::LunarFestival> festival = nongli::LunarFestivalOn(day);
        return festival ? py::object(py::str(std::string(nongli::Name(*festival, chosen))))
                        : py::object(py::none());
      },
      py::arg("date"), py::arg("script") = "simplified",
      R"(The traditional lunar festival of a day, or None.

The festivals: 春节, 元宵节, 端午节, 七夕节, 中秋节, 重阳节, 腊八节, 除夕.
ValueError for a day outside 1900-01-01..2200-12-31.  Given a NumPy
datetime64 array (any unit and shape), returns an int8 array of the same
shape with each day's festival by its code, 1..8 in the order above
(festival_name(code) names it), 0 where there is none, on NaT and on a day
outside the calendar.)");
  m.def(
      "festival_name",
      [](int code, const std::string& script) {
        if (code < 1 || code > static_cast<int>(nongli::kLunarFestivals)) {
          throw py::value_error("festival code " + std::to_string(code) + " is not 1.." +
                                std::to_string(nongli::kLunarFestivals));
        }
        return std::string(
            nongli::Name(static_cast<nongli::LunarFestival>(code - 1), ScriptOf(script)));
      },
      py::arg("code"), py::arg("script") = "simplified",
      "The name of a festival by the code festival_on(array) gives it: 1 = 春节, 2 = 元宵节, "
      "3 = 端午节, 4 = 七夕节, 5 = 中秋节, 6 = 重阳节, 7 = 腊八节, 8 = 除夕 (traditional: "
      "春節, 元宵節 ...).");
  // China's public holidays and working days.
  const py::object holiday_info =
      py::module_::import("collections")
          .attr("namedtuple")("HolidayInfo", py::make_tuple("holiday", "name", "statutory", "first",
                                                            "last", "notice_date", "notice_title"));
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
  date it carries, None where no copy seen gives it).)";
  m.attr("HolidayInfo") = holiday_info;
  m.attr("HOLIDAY_YEARS") =
      py::make_tuple(nongli::HolidayYears().first, nongli::HolidayYears().last);

  m.def(
      "holiday_on",
      [holiday_info](const py::object& value, const std::string& script) -> py::object {
        const nongli::Script chosen = ScriptOf(script);
        const sys_days day = DayOf(value, "holiday_on");
        const std::optional<nongli::HolidayInfo> info = nongli::HolidayOn(day);
        const std::optional<nongli::HolidayPeriod> period = nongli::HolidayPeriodOn(day);
        if (!info || !period) return py::none();
        return holiday_info(HolidayKey(info->holiday),
                            std::string(nongli::Name(info->holiday, chosen)), info->statutory,
                            DateOf(period->first), DateOf(period->last),
                            NoticeDate(period->notice.date), std::string(period->notice.title));
      },
      py::arg("date"), py::arg("script") = "simplified",
      R"(The public holiday in China that a day off belongs to, or None.

holiday_on(datetime.date(2025, 1, 28)) is a HolidayInfo: holiday
'spring_festival', name '春节', statutory True (除夕, a statutory day from
2025), the stretch 2025-01-28..2025-02-04, and the notice that set it.
None for any other day, and for every day outside HOLIDAY_YEARS (whose
holidays no notice here sets: is_workday says None there).)");
  m.def(
      "is_workday",
      [](const py::object& value, const std::string& beyond_data) -> py::object {
        const nongli::BeyondData beyond = BeyondOf(beyond_data);
        if (IsDatetime64Array(value))
          return WorkdayColumn(py::reinterpret_borrow<py::array>(value), beyond);
        const sys_days day = DayOf(value, "is_workday", " or a NumPy datetime64 array");
        const std::optional<bool> work = nongli::IsWorkday(day, beyond);
        return work ? py::object(py::bool_(*work)) : py::object(py::none());
      },
      py::arg("date"), py::arg("beyond_data") = "unknown",
      R"(Whether a day is a working day in China: True, False, or None.

Monday to Friday unless a day off, Saturday and Sunday only when worked in
place of a holiday's day by the State Council's notice (调休):
is_workday(datetime.date(2025, 1, 26)), a Sunday, is True.  For a day of a
year outside HOLIDAY_YEARS the answer is None (no notice known: never a
guess), unless beyond_data='weekends' asks for Monday to Friday there.

Given a NumPy datetime64 array (any unit and shape), returns an int8 array
of the same shape: 1 a working day, 0 a day off, -1 unknown (a day beyond
the data, NaT).)");
  m.def(
      "next_workday",
      [](const py::object& value, const std::string& beyond_data) -> py::object {
        const nongli::BeyondData beyond = BeyondOf(beyond_data);
        const sys_days day = DayOf(value, "next_workday");
        const std::optional<sys_days> next = nongli::NextWorkday(day, beyond);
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
      "workdays_between",
      [](const py::object& first, const py::object& last,
         const std::string& beyond_data) -> py::object {
        const nongli::BeyondData beyond = BeyondOf(beyond_data);
        const std::optional<int> count = nongli::WorkdaysBetween(
            DayOf(first, "workdays_between"), DayOf(last, "workdays_between"), beyond);
        return count ? py::object(py::int_(*count)) : py::object(py::none());
      },
      py::arg("first"), py::arg("last"), py::arg("beyond_data") = "unknown",
      R"(The number of working days in China from first up to last.

first is counted and last is not, as range() counts: the working days of
October 2024 are workdays_between(date(2024, 10, 1), date(2024, 11, 1)).
Negative when last is before first.  None when a day counted lies outside
HOLIDAY_YEARS (unless beyond_data='weekends', as for is_workday).)");

  m.def(
      "four_pillars",
      [](const py::object& value, const std::string& script) {
        const nongli::Script chosen = ScriptOf(script);
        const sys_seconds instant = InstantOf(value, "four_pillars");
        const std::optional<nongli::Pillars> pillars = nongli::FourPillars(instant);
        if (!pillars) {
          throw py::value_error(
              "the moment is outside the calendar: 1900-01-01 00:00 to 2200-12-31 23:59:59 at "
              "UTC+8");
        }
        return py::make_tuple(std::string(nongli::SexagenaryName(pillars->year, chosen)),
                              std::string(nongli::SexagenaryName(pillars->month, chosen)),
                              std::string(nongli::SexagenaryName(pillars->day, chosen)),
                              std::string(nongli::SexagenaryName(pillars->hour, chosen)));
      },
      py::arg("moment"), py::arg("script") = "simplified",
      R"(The four pillars (year, month, day, hour) of a moment, as stem-and-branch names.

The moment is an aware datetime (any zone); a naive one is refused with
ValueError, as it names no instant.  The pillars are read at UTC+8.)");
  m.def(
      "month_name",
      [](int month, bool leap, const std::string& script) {
        const std::optional<std::string_view> name =
            nongli::LunarMonthName(month, leap, ScriptOf(script));
        if (!name) throw py::value_error("month " + std::to_string(month) + " is not 1..12");
        return std::string(*name);
      },
      py::arg("month"), py::arg("leap") = false, py::arg("script") = "simplified",
      "The name of a lunar month: 正月, 闰四月 (traditional 閏四月), 腊月 (臘月).");
  m.def(
      "day_name",
      [](int day, const std::string& script) {
        const std::optional<std::string_view> name = nongli::LunarDayName(day, ScriptOf(script));
        if (!name) throw py::value_error("day " + std::to_string(day) + " is not 1..30");
        return std::string(*name);
      },
      py::arg("day"), py::arg("script") = "simplified", "The name of a lunar day: 初一 ... 三十.");
  m.def(
      "year_name",
      [](int lunar_year, const std::string& script) {
        return std::string(nongli::YearName(lunar_year, ScriptOf(script)));
      },
      py::arg("lunar_year"), py::arg("script") = "simplified",
      "The stem-and-branch name of a lunar year: 甲辰 for 2024.");
  m.def(
      "zodiac",
      [](int lunar_year, const std::string& script) {
        return std::string(nongli::ZodiacAnimal(nongli::YearBranch(lunar_year), ScriptOf(script)));
      },
      py::arg("lunar_year"), py::arg("script") = "simplified",
      "The zodiac animal of a lunar year: 龙 for 2024 (traditional 龍).");
  // The almanac of the seasons, anniversaries and the pillars of a place.
  nongli::python::AddAlmanac(m);
}
