/*
 * Turns the seasonal facts of a single day into all-day iCalendar events. AppendAlmanacEvents
 * looks up the day's pentad, dog-day period and nine in turn and adds an event only when the day
 * is the first of one, so a caller that walks the days one by one gets each span once. OneDay
 * fills in the fields the events share, and the text helpers write the dates used in UIDs and
 * descriptions.
 */
#include "cli/almanac_events.h"

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "nongli/almanac.h"
#include "nongli/term_names.h"

namespace nongli::cli {
namespace {

using std::chrono::sys_days;
using std::chrono::sys_seconds;

std::string Two(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

std::string Iso(sys_days day) {
  const std::chrono::year_month_day date{day};
  return std::to_string(static_cast<int>(date.year())) + "-" +
         Two(static_cast<int>(static_cast<unsigned>(date.month()))) + "-" +
         Two(static_cast<int>(static_cast<unsigned>(date.day())));
}

// 2024-07-17 01:57:43
std::string DateAndTime(sys_seconds instant) {
  // floor rounds towards the past, so the time of day is not negative even before 1970: one hour
  // before the epoch is 23:00 on 1969-12-31.
  const auto day = std::chrono::floor<std::chrono::days>(instant);
  const std::chrono::hh_mm_ss time{instant - day};
  return Iso(day) + " " + Two(static_cast<int>(time.hours().count())) + ":" +
         Two(static_cast<int>(time.minutes().count())) + ":" +
         Two(static_cast<int>(time.seconds().count()));
}

ical::Event OneDay(std::string uid, sys_days day, std::string summary, std::string category) {
  return ical::Event{.uid = std::move(uid),
                     .first = day,
                     .last = day,
                     .summary = std::move(summary),
                     .description = {},
                     .categories = {std::move(category)}};
}

constexpr std::string_view kPlaces[] = {"初候", "二候", "三候"};
constexpr std::string_view kDogDayKeys[] = {"chufu", "zhongfu", "mofu"};

}  // namespace

void AppendAlmanacEvents(sys_days day, std::vector<ical::Event>& events) {
  if (const std::optional<PentadOfDay> pentad = PentadOn(day); pentad && pentad->day == 1) {
    ical::Event event =
        OneDay("pentad-" + std::to_string(pentad->year) + "-" + Two(pentad->number) + "@nongli",
               day, std::string(PentadName(pentad->number).value_or("")), "七十二候");
    const std::string term(SolarTermName(pentad->term).value_or(""));
    event.description = term + std::string(kPlaces[pentad->place - 1]);
    // The description keeps its first line, the term and the place, even when no instant is known.
    if (const std::optional<sys_seconds> instant =
            PentadInstant(pentad->year, pentad->term, pentad->place)) {
      // Pentads of 1929 and later are given at UTC+8, earlier ones at 7:45:40 ahead of UTC. At
      // UTC+8, 01:57:43 UTC reads 09:57:43.
      const bool utc8 = pentad->year >= 1929;
      const std::chrono::seconds offset =
          utc8 ? std::chrono::seconds{8 * 3600} : std::chrono::seconds{7 * 3600 + 45 * 60 + 40};
      event.description += "\n" + DateAndTime(*instant) + " UTC\n" +
                           std::string(utc8 ? "北京时间 " : "北京地方平时 ") +
                           DateAndTime(*instant + offset) + (utc8 ? " (UTC+8)" : " (UTC+7:45:40)");
    }
    events.push_back(std::move(event));
  }
  if (const std::optional<DogDayOf> fu = DogDaysOn(day); fu && fu->day == 1) {
    // The period's numeric value, less one, indexes kDogDayKeys, so the enum has to number the
    // three periods from 1 in that order.
    const auto i = static_cast<std::size_t>(fu->period) - 1;
    events.push_back(
        OneDay("dog-days-" + Iso(day).substr(0, 4) + "-" + std::string(kDogDayKeys[i]) + "@nongli",
               day, std::string(DogDaysName(fu->period).value_or("")), "三伏"));
  }
  if (const std::optional<NineOf> nine = NineOn(day); nine && nine->day == 1) {
    // A winter is named by the year it starts in: the comparison counts as 1 for January to June,
    // so a nine beginning in January 2025 gets 2024, like those of the December before. All nines
    // of one winter thus share a year in their UIDs.
    const int winter = static_cast<int>(std::chrono::year_month_day{day}.year()) -
                       (static_cast<unsigned>(std::chrono::year_month_day{day}.month()) < 7U);
    events.push_back(
        OneDay("nine-" + std::to_string(winter) + "-" + std::to_string(nine->nine) + "@nongli", day,
               std::string(NineName(nine->nine).value_or("")), "数九"));
  }
}

}  // namespace nongli::cli
