// Solar terms, the four pillars, festivals and the names of months, days and
// years, in the calendar chosen by name (names: simplified or traditional
// characters for China's, Hangul for Korea's, Vietnamese for Vietnam's).

#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "bindings.h"

namespace nongli_python {

namespace {

py::object UtcOf(sys_seconds instant) {
  const py::module_ datetime = py::module_::import("datetime");
  return datetime.attr("datetime")
      .attr("fromtimestamp")(instant.time_since_epoch().count(),
                             datetime.attr("timezone").attr("utc"));
}

// An aware datetime as an instant, to the second (floored).
sys_seconds InstantOf(const py::handle& value, const char* function) {
  const py::module_ datetime = py::module_::import("datetime");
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

std::string FestivalNameIn(CalendarId calendar, int code, nongli::Script script) {
  return nongli::WithCalendar(calendar, [=](auto c) {
    using Festival = typename decltype(c)::Festival;
    return std::string(c.FestivalName(static_cast<Festival>(code - 1), script));
  });
}

// Where the calendar's clock reads the pillars' moments: "at UTC+8" for a
// clock of one whole-hour offset, else "by Korea's clocks".
std::string ClockOf(CalendarId calendar) {
  return nongli::WithCalendar(calendar, [](auto c) -> std::string {
    const auto& zones = decltype(c)::rules_type::kClockZones;
    if (std::size(zones) == 1 && zones[0].offset % 3600 == 0) {
      const int hours = zones[0].offset / 3600;
      return std::string("at UTC") + (hours < 0 ? "-" : "+") +
             std::to_string(hours < 0 ? -hours : hours);
    }
    return "by " + std::string(c.kCountry) + "'s clocks";
  });
}

}  // namespace

void BindTerms(py::module_& m) {
  m.def(
      "solar_term_on",
      [](const py::object& value, const py::object& calendar_name) -> py::object {
        const CalendarId calendar = CalendarOf(calendar_name);
        const sys_days day = DayOf(value, "solar_term_on", " or a column of days");
        CheckDay(day);
        const std::optional<int> term = SolarTermOnIn(calendar, day);
        return term ? py::object(py::int_(*term)) : py::object(py::none());
      },
      py::arg("date"), py::arg("calendar") = "chinese");
  m.def(
      "solar_term_instant",
      [](const py::object& year, const py::object& term) {
        const int y = IntOf(year, "year");
        const int t = IntOf(term, "term");
        const std::optional<sys_seconds> instant = nongli::SolarTermInstant(y, t);
        if (!instant) {
          throw py::value_error(t < 1 || t > nongli::kSolarTerms
                                    ? "term " + std::to_string(t) + " is not 1..24"
                                    : "year " + std::to_string(y) +
                                          " is outside the calendar's years, 1900..2200");
        }
        return UtcOf(*instant);
      },
      py::arg("year"), py::arg("term"),
      "The instant at which term 1..24 of a Gregorian year of 1900..2200 begins, to the second, "
      "as an aware datetime in UTC (the same instant in every calendar; the day it falls on is "
      "the calendar's: solar_term_on).");
  m.def(
      "solar_term_name",
      [](const py::object& term, const std::string& script, const py::object& calendar_name) {
        const CalendarId calendar = CalendarOf(calendar_name);
        const nongli::Script chosen = ScriptOf(script);
        const int t = IntOf(term, "term");
        const std::optional<std::string_view> name =
            nongli::WithCalendar(calendar, [=](auto c) { return c.SolarTermName(t, chosen); });
        if (!name) throw py::value_error("term " + std::to_string(t) + " is not 1..24");
        return std::string(*name);
      },
      py::arg("term"), py::arg("script") = "simplified", py::arg("calendar") = "chinese",
      "The name of term 1..24: 小寒 ... 冬至 (traditional: 驚蟄 for 惊蛰 ...; Korea's 소한 ..., "
      "Vietnam's Tiểu Hàn ...).");
  m.def(
      "festival_on",
      [](const py::object& value, const std::string& script,
         const py::object& calendar_name) -> py::object {
        const CalendarId calendar = CalendarOf(calendar_name);
        const nongli::Script chosen = ScriptOf(script);
        const sys_days day = DayOf(value, "festival_on", " or a column of days");
        CheckDay(day);
        const int code = FestivalCodeIn(calendar, day);
        return code != 0 ? py::object(py::str(FestivalNameIn(calendar, code, chosen)))
                         : py::object(py::none());
      },
      py::arg("date"), py::arg("script") = "simplified", py::arg("calendar") = "chinese");
  m.def(
      "festival_name",
      [](const py::object& code, const std::string& script, const py::object& calendar_name) {
        const CalendarId calendar = CalendarOf(calendar_name);
        const nongli::Script chosen = ScriptOf(script);
        const int c = IntOf(code, "code");
        if (c < 1 || c > FestivalsIn(calendar)) {
          throw py::value_error("festival code " + std::to_string(c) + " is not 1.." +
                                std::to_string(FestivalsIn(calendar)));
        }
        return FestivalNameIn(calendar, c, chosen);
      },
      py::arg("code"), py::arg("script") = "simplified", py::arg("calendar") = "chinese",
      "The name of a festival by the code festival_on(array) gives it.  China's: 1 = 春节, "
      "2 = 元宵节, 3 = 端午节, 4 = 七夕节, 5 = 中秋节, 6 = 重阳节, 7 = 腊八节, 8 = 除夕 "
      "(traditional: 春節, 元宵節 ...); Korea's 1..11 (설날 ... 섣달그믐), Vietnam's in "
      "Vietnamese.");
  m.def(
      "four_pillars",
      [](const py::object& value, const std::string& script, const py::object& calendar_name) {
        const CalendarId calendar = CalendarOf(calendar_name);
        const nongli::Script chosen = ScriptOf(script);
        const sys_seconds instant = InstantOf(value, "four_pillars");
        const std::optional<nongli::Pillars> pillars =
            nongli::WithCalendar(calendar, [instant](auto c) { return c.FourPillars(instant); });
        if (!pillars) {
          throw py::value_error(
              "the moment is outside the calendar: 1900-01-01 00:00 to 2200-12-31 23:59:59 " +
              ClockOf(calendar));
        }
        return py::make_tuple(std::string(nongli::SexagenaryName(pillars->year, chosen)),
                              std::string(nongli::SexagenaryName(pillars->month, chosen)),
                              std::string(nongli::SexagenaryName(pillars->day, chosen)),
                              std::string(nongli::SexagenaryName(pillars->hour, chosen)));
      },
      py::arg("moment"), py::arg("script") = "simplified", py::arg("calendar") = "chinese",
      R"(The four pillars (year, month, day, hour) of a moment, as stem-and-branch names.

The moment is an aware datetime (any zone); a naive one is refused with
ValueError, as it names no instant.  The pillars are read at UTC+8 for
China's calendar, at Korea's and Vietnam's clocks for theirs; the names are
in Chinese characters for every calendar.)");
  m.def(
      "month_name",
      [](const py::object& month, const py::object& leap, const std::string& script,
         const py::object& calendar_name) {
        const CalendarId calendar = CalendarOf(calendar_name);
        const nongli::Script chosen = ScriptOf(script);
        const int mo = IntOf(month, "month");
        const bool is_leap = LeapOf(leap);
        const std::optional<std::string_view> name = nongli::WithCalendar(
            calendar, [=](auto c) { return c.LunarMonthName(mo, is_leap, chosen); });
        if (!name) throw py::value_error("month " + std::to_string(mo) + " is not 1..12");
        return std::string(*name);
      },
      py::arg("month"), py::arg("leap") = false, py::arg("script") = "simplified",
      py::arg("calendar") = "chinese",
      "The name of a lunar month: 正月, 闰四月 (traditional 閏四月), 腊月 (臘月); Korea's 정월, "
      "윤사월; Vietnam's Tháng Giêng.");
  m.def(
      "day_name",
      [](const py::object& day, const std::string& script, const py::object& calendar_name) {
        const CalendarId calendar = CalendarOf(calendar_name);
        const nongli::Script chosen = ScriptOf(script);
        const int d = IntOf(day, "day");
        const std::optional<std::string_view> name =
            nongli::WithCalendar(calendar, [=](auto c) { return c.LunarDayName(d, chosen); });
        if (!name) throw py::value_error("day " + std::to_string(d) + " is not 1..30");
        return std::string(*name);
      },
      py::arg("day"), py::arg("script") = "simplified", py::arg("calendar") = "chinese",
      "The name of a lunar day 1..30: 初一 ... 廿五 ... 三十; Korea's 1일 ... 15일, Vietnam's "
      "mùng 1 ... mùng 10, 11 ... 30.");
  m.def(
      "year_name",
      [](const py::object& year, const std::string& script, const py::object& calendar_name) {
        const CalendarId calendar = CalendarOf(calendar_name);
        const nongli::Script chosen = ScriptOf(script);
        const int y = IntOf(year, "lunar_year");
        return std::string(
            nongli::WithCalendar(calendar, [=](auto c) { return c.YearName(y, chosen); }));
      },
      py::arg("lunar_year"), py::arg("script") = "simplified", py::arg("calendar") = "chinese",
      "The stem-and-branch name of a lunar year: 甲辰 for 2024 (Korea's 갑진, Vietnam's Giáp "
      "Thìn).");
  m.def(
      "zodiac",
      [](const py::object& year, const std::string& script, const py::object& calendar_name) {
        const CalendarId calendar = CalendarOf(calendar_name);
        const nongli::Script chosen = ScriptOf(script);
        const int y = IntOf(year, "lunar_year");
        return std::string(
            nongli::WithCalendar(calendar, [=](auto c) { return c.ZodiacAnimal(y, chosen); }));
      },
      py::arg("lunar_year"), py::arg("script") = "simplified", py::arg("calendar") = "chinese",
      "The zodiac animal of a lunar year: 龙 for 2024 (traditional 龍; Korea's 용; Vietnam's, "
      "whose fourth animal is the cat: Mèo for 2023).");
}

}  // namespace nongli_python
