/*
 * Writes the almanac of one day as text lines, as a JSON object and as a list of what begins that
 * day. All three ask the library for the day's pentad first and give an empty or null result when
 * there is none; the text and the JSON also need the sounds of the day's pillars. The small
 * helpers at the top turn the library's optional names into plain strings, which the public
 * functions then join.
 */
#include "cli/almanac_view.h"

#include <optional>
#include <string_view>

#include "cli/json.h"
#include "nongli/almanac.h"
#include "nongli/iso_date.h"
#include "nongli/names.h"
#include "nongli/term_names.h"

namespace nongli::cli {

namespace {

using std::chrono::sys_days;

constexpr std::string_view kPlaces[3] = {"初候", "二候", "三候"};

// A missing name becomes an empty string, so the callers can join texts without testing each one.
std::string Str(std::optional<std::string_view> text) { return std::string(text.value_or("")); }

// The pillars' sounds at 12:00 at UTC+8 of the day: year, month, day.
struct DaySounds {
  std::string year, month, day;
};
std::optional<DaySounds> SoundsOf(sys_days day) {
  // The sum is in UTC: 04:00 there is 12:00 at UTC+8, on the same date.
  const auto pillars = FourPillars(std::chrono::sys_seconds{day} + std::chrono::hours{4});
  if (!pillars) return std::nullopt;
  // Sound's result is dereferenced untested, so this relies on FourPillars giving only places that
  // Sound accepts.
  const auto name = [](int place) { return Str(SoundName(*Sound(place))); };
  return DaySounds{name(pillars->year), name(pillars->month), name(pillars->day)};
}

std::string EmptyText(sys_days day) {
  const auto empty = DayEmptyBranches(day);
  if (!empty) return {};
  return std::string(Name(empty->first)) + std::string(Name(empty->second));
}

std::string PentadText(const PentadOfDay& p) {
  // p.place counts from 1 to 3, hence the minus one; p.number counts through the year and picks
  // the name.
  return Str(PentadName(p.number)) + "（" + Str(SolarTermName(p.term)) +
         std::string(kPlaces[p.place - 1]) + "）";
}

// "2024-07-17T03:57:06Z".
std::string IsoInstant(std::chrono::sys_seconds instant) {
  const sys_days day = std::chrono::floor<std::chrono::days>(instant);
  const std::chrono::hh_mm_ss time{instant - day};
  const auto two = [](long long n) { return (n < 10 ? "0" : "") + std::to_string(n); };
  return IsoDate(std::chrono::year_month_day{day}) + "T" + two(time.hours().count()) + ":" +
         two(time.minutes().count()) + ":" + two(time.seconds().count()) + "Z";
}

std::string Place(std::string_view name, int day) {
  return std::string(name) + "第" + std::to_string(day) + "天";
}

}  // namespace

std::string AlmanacLines(sys_days day) {
  const auto pentad = PentadOn(day);
  const auto sounds = SoundsOf(day);
  // This return has to stay ahead of the line that dereferences DayOfficer(day): it is what turns
  // away the days outside the calendar.
  if (!pentad || !sounds) return {};
  std::string text = "候 " + Place(PentadText(*pentad), pentad->day);
  if (const auto dog = DogDaysOn(day))
    text += " · " + Place(Str(DogDaysName(dog->period)), dog->day);
  if (const auto nine = NineOn(day)) text += " · " + Place(Str(NineName(nine->nine)), nine->day);
  if (const auto plum = PlumRainOn(day)) {
    // The last day of the plum rains shows 出梅 without a count; the days before it show 入梅 and
    // their number.
    text += " · " + (plum->ends ? std::string("出梅") : Place("入梅", plum->day));
  }
  text += "\n建除 " + Str(DayOfficerName(*DayOfficer(day))) + " · 纳音 " + sounds->year + " " +
          sounds->month + " " + sounds->day + " · 旬空 " + EmptyText(day) + "\n";
  return text;
}

std::string AlmanacJson(sys_days day) {
  const auto pentad = PentadOn(day);
  const auto sounds = SoundsOf(day);
  if (!pentad || !sounds) return "null";
  // The instant is looked up by the pentad's own year, term and place, not by the day, so every
  // day of a pentad reports the same beginning.
  const auto begins = PentadInstant(pentad->year, pentad->term, pentad->place);
  std::string json =
      R"({"pentad":{"number":)" + std::to_string(pentad->number) +
      ",\"name\":" + JsonString(Str(PentadName(pentad->number))) +
      ",\"term\":" + std::to_string(pentad->term) + ",\"place\":" + std::to_string(pentad->place) +
      ",\"day\":" + std::to_string(pentad->day) +
      ",\"begins\":" + (begins ? JsonString(IsoInstant(*begins)) : std::string("null")) + "}";
  const auto place = [](std::string_view name, int d) {
    return "{\"name\":" + JsonString(name) + ",\"day\":" + std::to_string(d) + "}";
  };
  const auto dog = DogDaysOn(day);
  // A season the day does not lie in is written as null, so dog_days, nine and plum_rains are
  // present in every object.
  json += ",\"dog_days\":" + (dog ? place(Str(DogDaysName(dog->period)), dog->day) : "null");
  const auto nine = NineOn(day);
  json += ",\"nine\":" + (nine ? place(Str(NineName(nine->nine)), nine->day) : "null");
  const auto plum = PlumRainOn(day);
  json += ",\"plum_rains\":" + (plum ? place(plum->ends ? "出梅" : "入梅", plum->day) : "null");
  json += ",\"day_officer\":" + JsonString(Str(DayOfficerName(*DayOfficer(day))));
  json += R"(,"sounds":{"year":)" + JsonString(sounds->year) +
          ",\"month\":" + JsonString(sounds->month) + ",\"day\":" + JsonString(sounds->day) + "}";
  json += ",\"empty_branches\":" + JsonString(EmptyText(day)) + "}";
  return json;
}

std::string WithAlmanac(std::string day_json, sys_days day) {
  // The field is spliced in by taking off the closing brace: {"a":1} becomes
  // {"a":1,"almanac":...}. The comma is always written, so the object must already hold a field.
  // Text that does not end in a brace, even one followed by a newline, is returned unchanged.
  if (day_json.empty() || day_json.back() != '}') return day_json;
  day_json.pop_back();
  return day_json + ",\"almanac\":" + AlmanacJson(day) + "}";
}

std::vector<std::string> AlmanacStarts(sys_days day) {
  std::vector<std::string> starts;
  const auto pentad = PentadOn(day);
  if (!pentad) return starts;
  // A term's first pentad begins on the term's day, which the list names.
  if (pentad->day == 1 && pentad->place > 1) starts.push_back(Str(PentadName(pentad->number)));
  if (const auto dog = DogDaysOn(day); dog && dog->day == 1) {
    starts.push_back(Str(DogDaysName(dog->period)));
  }
  if (const auto nine = NineOn(day); nine && nine->day == 1)
    starts.push_back(Str(NineName(nine->nine)));
  if (const auto plum = PlumRainOn(day)) {
    // The two tests are independent, with no else, so the list can name both a beginning and an
    // end.
    if (plum->day == 1) starts.emplace_back("入梅");
    if (plum->ends) starts.emplace_back("出梅");
  }
  return starts;
}

}  // namespace nongli::cli
