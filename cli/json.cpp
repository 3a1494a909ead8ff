#include "cli/json.h"
#include "cli/calendar_view.h"

#include <array>
#include <cstdio>

namespace nongli::cli {

namespace {

std::string Bool(bool value) { return value ? "true" : "false"; }

template <typename T, typename Write>
std::string OrNull(const std::optional<T>& value, Write write) {
  return value ? write(*value) : std::string("null");
}

}  // namespace

std::string JsonString(std::string_view utf8) {
  std::string out = "\"";
  for (const char c : utf8) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      std::array<char, 8> escape{};
      const int size = std::snprintf(escape.data(), escape.size(), "\\u%04x", byte);
      out.append(escape.data(), static_cast<std::size_t>(size));
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string DayJson(const DayFacts& facts, Script script) {
  const std::optional<LunarDate>& lunar = facts.lunar;
  const CalendarView& calendar = *facts.calendar;
  const std::chrono::sys_days day{facts.date};
  std::string json = "{\"date\":" + JsonString(IsoDate(facts.date));
  json += ",\"weekday\":" + std::to_string(facts.weekday.iso_encoding());
  json += ",\"lunar\":" + OrNull(lunar, [script, calendar](const LunarDate& l) {
            return "{\"year\":" + std::to_string(l.year) + ",\"month\":" + std::to_string(l.month) +
                   ",\"leap\":" + Bool(l.leap) + ",\"day\":" + std::to_string(l.day) +
                   ",\"month_name\":" + JsonString(MonthName(l, script, calendar)) +
                   ",\"day_name\":" + JsonString(DayName(l, calendar)) +
                   ",\"name\":" + JsonString(FullName(l, script, calendar)) + "}";
          });
  json += ",\"year_name\":" + OrNull(lunar, [calendar](const LunarDate& l) {
            return JsonString(YearNameOf(l.year, calendar));
          });
  json += ",\"animal\":" + OrNull(lunar, [script, calendar](const LunarDate& l) {
            return JsonString(AnimalOf(l.year, script, calendar));
          });
  json += ",\"term\":" + OrNull(facts.term, [&facts, script](int term) {
            return "{\"number\":" + std::to_string(term) +
                   ",\"name\":" + JsonString(*TermName(facts, script)) + "}";
          });
  json += ",\"festival\":" + OrNull(FestivalName(facts, script),
                                    [](std::string_view name) { return JsonString(name); });
  json += ",\"observance\":" +
          OrNull(facts.observance, [script](Observance o) { return JsonString(Name(o, script)); });
  json += ",\"star_sign\":" + JsonString(Name(facts.star_sign, script));
  json += ",\"next_term\":" + OrNull(NextTerm(day, script, calendar), [](const TermDay& t) {
            return "{\"number\":" + std::to_string(t.number) + ",\"name\":" + JsonString(t.name) +
                   ",\"date\":" + JsonString(IsoDate(std::chrono::year_month_day{t.date})) + "}";
          });
  json +=
      ",\"next_festival\":" + OrNull(NextFestival(day, script, calendar), [](const FestivalDay& f) {
        return "{\"name\":" + JsonString(f.name) +
               ",\"date\":" + JsonString(IsoDate(std::chrono::year_month_day{f.date})) + "}";
      });
  // China's days off and working days: "workday" true or false (null where
  // nothing tells: a day of a year without its notice but the law's days);
  // "holiday" a day off or a weekend day worked, with its holiday, else null
  // ("by_law_alone":true on a statutory day of a year without its notice);
  // "holiday_notice" whether the day's year has its notice (null for Korea's
  // and Vietnam's calendars, which show no holidays).
  json += ",\"workday\":" + OrNull(facts.workday, Bool);
  std::string holiday = "null";
  if (facts.holiday) {
    holiday = "{\"name\":" + JsonString(Name(facts.holiday->holiday, script)) +
              R"(,"off":true,"statutory":)" + Bool(facts.holiday->statutory) +
              (facts.holiday->by_law_alone ? R"(,"by_law_alone":true)" : "") + "}";
  } else if (facts.working_weekend) {
    holiday = "{\"name\":" + JsonString(Name(*facts.working_weekend, script)) +
              R"(,"off":false,"statutory":false})";
  }
  json += ",\"holiday\":" + holiday;
  json +=
      ",\"holiday_notice\":" + (facts.calendar->holidays ? Bool(facts.notice_published) : "null");
  return json + "}";
}

}  // namespace nongli::cli
