// The almanac of the seasons (nongli/almanac.h), lunar anniversaries
// (nongli/anniversary.h) and the four pillars of a place (nongli/solar_time.h)
// in Python: scalars of a datetime.date, and per-day codes over a
// datetime64[D] column.
#include "almanac.h"

#include <pybind11/numpy.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "nongli/almanac.h"
#include "nongli/anniversary.h"
#include "nongli/names.h"
#include "nongli/solar_time.h"

namespace nongli::python {

namespace {

namespace py = pybind11;
using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::sys_seconds;

constexpr long long kOrdinalOfEpoch = 719163;  // date(1970, 1, 1).toordinal()

py::module_ Datetime() { return py::module_::import("datetime"); }

sys_days DayArg(const py::handle& value, const char* function) {
  const py::module_ datetime = Datetime();
  if (py::isinstance(value, datetime.attr("datetime")) ||
      !py::isinstance(value, datetime.attr("date"))) {
    throw py::type_error(std::string(function) + "() takes a datetime.date");
  }
  return sys_days{days{value.attr("toordinal")().cast<long long>() - kOrdinalOfEpoch}};
}

py::object DateOf(sys_days day) {
  return Datetime().attr("date").attr("fromordinal")(day.time_since_epoch().count() +
                                                     kOrdinalOfEpoch);
}

sys_days InRange(const py::handle& value, const char* function) {
  const sys_days day = DayArg(value, function);
  if (day < kFirstDay || day > kLastDay) {
    throw py::value_error(std::string(function) +
                          "(): the day is outside the calendar: 1900-01-01 to 2200-12-31");
  }
  return day;
}

sys_seconds InstantArg(const py::handle& value, const char* function) {
  if (!py::isinstance(value, Datetime().attr("datetime")) || value.attr("utcoffset")().is_none()) {
    throw py::type_error(std::string(function) + "() takes an aware datetime.datetime");
  }
  const auto seconds = value.attr("timestamp")().cast<double>();
  return sys_seconds{std::chrono::seconds{static_cast<std::int64_t>(std::floor(seconds))}};
}

std::string Place(std::string_view name, int day) {
  return std::string(name) + "第" + std::to_string(day) + "天";
}

// A datetime64[D] column's days, and a column of codes over it.
template <typename Code>
py::array_t<std::int8_t> Codes(const py::handle& column, Code code) {
  const py::module_ numpy = py::module_::import("numpy");
  const py::array days64 = numpy.attr("ascontiguousarray")(
      py::reinterpret_borrow<py::object>(column).attr("astype")("datetime64[D]"));
  const auto counts = days64.attr("view")("int64").cast<py::array_t<std::int64_t>>();
  py::array_t<std::int8_t> out(counts.size());
  auto in = counts.unchecked<1>();
  auto o = out.mutable_unchecked<1>();
  constexpr std::int64_t kNaT = INT64_MIN;
  for (py::ssize_t i = 0; i < counts.size(); ++i) {
    const std::int64_t n = in(i);
    o(i) = n == kNaT ? std::int8_t{-1} : code(sys_days{days{n}});
  }
  return out;
}

}  // namespace

void AddAlmanac(py::module_& m) {
  m.def(
      "pentad",
      [](const py::object& date) {
        const auto p = PentadOn(InRange(date, "pentad"));
        return py::make_tuple(std::string(*PentadName(p->number)), p->number, p->term, p->place,
                              p->day);
      },
      py::arg("date"),
      "The pentad (七十二候) a day lies in: (name, number 1..72, term 1..24, place 1..3, "
      "day in it).");
  m.def(
      "pentad_instant",
      [](int year, int term, int place) {
        const auto t = PentadInstant(year, term, place);
        if (!t) throw py::value_error("no such pentad");
        return Datetime()
            .attr("datetime")
            .attr("fromtimestamp")(t->time_since_epoch().count(),
                                   Datetime().attr("timezone").attr("utc"));
      },
      py::arg("year"), py::arg("term"), py::arg("place"),
      "The instant (UTC) pentad 1..3 of term 1..24 of a year begins.");
  m.def(
      "pentad_name",
      [](int number) {
        const auto name = PentadName(number);
        if (!name) throw py::value_error("a pentad is numbered 1..72");
        return std::string(*name);
      },
      py::arg("number"), "The name of pentad 1..72: 1 is 雁北乡 (小寒's first).");
  m.def(
      "dog_days",
      [](const py::object& date) -> py::object {
        const auto d = DogDaysOn(InRange(date, "dog_days"));
        if (!d) return py::none();
        return py::str(Place(*DogDaysName(d->period), d->day));
      },
      py::arg("date"), "The dog days' period and day of a day, 初伏第3天, or None.");
  m.def(
      "nine",
      [](const py::object& date) -> py::object {
        const auto n = NineOn(InRange(date, "nine"));
        if (!n) return py::none();
        return py::str(Place(*NineName(n->nine), n->day));
      },
      py::arg("date"), "The nine of winter and day of a day, 二九第5天, or None.");
  m.def(
      "plum_rains",
      [](const py::object& date) -> py::object {
        const auto p = PlumRainOn(InRange(date, "plum_rains"));
        if (!p) return py::none();
        return py::str(p->ends ? std::string("出梅") : Place("入梅", p->day));
      },
      py::arg("date"), "入梅第N天 from 入梅 to the day before 出梅, 出梅 on its day, else None.");
  m.def(
      "day_officer",
      [](const py::object& date) {
        return std::string(*DayOfficerName(*DayOfficer(InRange(date, "day_officer"))));
      },
      py::arg("date"), "The day officer (建除十二值) of a day: 建 ... 闭.");
  m.def(
      "sound",
      [](int place) {
        const auto s = Sound(place);
        if (!s) throw py::value_error("a place in the cycle is 0..59");
        return std::string(*SoundName(*s));
      },
      py::arg("place"), "The sound (纳音) of a place 0..59 of the cycle: 0 (甲子) is 海中金.");
  m.def(
      "empty_branches",
      [](const py::object& date) {
        const auto e = DayEmptyBranches(InRange(date, "empty_branches"));
        return std::string(Name(e->first)) + std::string(Name(e->second));
      },
      py::arg("date"), "The day's two empty branches (旬空), 戌亥 for a day of 甲子's decade.");
  m.def(
      "pentad_code",
      [](const py::object& column) {
        return Codes(column, [](sys_days d) {
          const auto p = PentadOn(d);
          return static_cast<std::int8_t>(p ? p->number : 0);
        });
      },
      py::arg("days"),
      "Each day's pentad number 1..72 over a datetime64 column (0 outside the calendar, -1 NaT).");
  m.def(
      "day_officer_code",
      [](const py::object& column) {
        return Codes(column, [](sys_days d) {
          const auto o = DayOfficer(d);
          return static_cast<std::int8_t>(o ? *o : -1);
        });
      },
      py::arg("days"), "Each day's officer 0 (建) ..11 (闭) over a datetime64 column (-1 none).");

  const auto policy = [](const std::string& leap, const std::string& missing_day) {
    AnniversaryPolicy p;
    if (leap == "regular") {
      p.leap = MissingLeapMonth::Regular;
    } else if (leap == "skip") {
      p.leap = MissingLeapMonth::Skip;
    } else {
      throw py::value_error("leap must be 'regular' or 'skip'");
    }
    if (missing_day == "last") {
      p.day = MissingDay::LastDay;
    } else if (missing_day == "next") {
      p.day = MissingDay::NextDay;
    } else if (missing_day == "skip") {
      p.day = MissingDay::Skip;
    } else {
      throw py::value_error("missing_day must be 'last', 'next' or 'skip'");
    }
    return p;
  };
  m.def(
      "anniversaries",
      [policy](const LunarDate& date, int first_year, int last_year, const std::string& leap,
               const std::string& missing_day) {
        const AnniversaryPolicy p = policy(leap, missing_day);
        py::list out;
        for (int year = first_year; year <= last_year; ++year) {
          if (const auto a = Anniversary(date, year, p)) out.append(DateOf(a->day));
        }
        return out;
      },
      py::arg("lunar_date"), py::arg("first_year"), py::arg("last_year"),
      py::arg("leap") = "regular", py::arg("missing_day") = "last",
      "The Gregorian days of a lunar month and day in each lunar year first_year..last_year.\n\n"
      "leap: a leap month's date in a year without it, 'regular' (the regular month) or "
      "'skip';\nmissing_day: a 30th in a 29-day month, 'last' (the 29th), 'next' (the next "
      "day) or 'skip'.");
  m.def(
      "anniversaries_column",
      [policy](const LunarDate& date, int first_year, int last_year, const std::string& leap,
               const std::string& missing_day) {
        const AnniversaryPolicy p = policy(leap, missing_day);
        const py::module_ numpy = py::module_::import("numpy");
        const int n = last_year >= first_year ? last_year - first_year + 1 : 0;
        py::array_t<std::int64_t> counts(n);
        auto o = counts.mutable_unchecked<1>();
        for (int i = 0; i < n; ++i) {
          const auto a = Anniversary(date, first_year + i, p);
          o(i) = a ? a->day.time_since_epoch().count() : INT64_MIN;
        }
        return counts.attr("view")("datetime64[D]");
      },
      py::arg("lunar_date"), py::arg("first_year"), py::arg("last_year"),
      py::arg("leap") = "regular", py::arg("missing_day") = "last",
      "anniversaries() as a datetime64[D] column, one a year, NaT where a policy skips.");
  m.def(
      "four_pillars",
      [](const py::object& moment, double longitude, const std::string& script, bool zi_hour) {
        if (script != "simplified" && script != "traditional") {
          throw py::value_error("script must be 'simplified' or 'traditional'");
        }
        const Script chosen = script == "traditional" ? Script::Traditional : Script::Simplified;
        const auto p = FourPillars(InstantArg(moment, "four_pillars"), longitude,
                                   zi_hour ? DayBoundary::ZiHour : DayBoundary::Midnight);
        if (!p) throw py::value_error("the moment or the longitude is outside the calendar's");
        return py::make_tuple(std::string(SexagenaryName(p->year, chosen)),
                              std::string(SexagenaryName(p->month, chosen)),
                              std::string(SexagenaryName(p->day, chosen)),
                              std::string(SexagenaryName(p->hour, chosen)));
      },
      py::arg("moment"), py::kw_only(), py::arg("longitude"), py::arg("script") = "simplified",
      py::arg("zi_hour") = false,
      "The four pillars at a place: the day and hour on its apparent solar time (longitude in "
      "degrees, east positive); zi_hour turns the day at 23:00.");
}

}  // namespace nongli::python
