#include "cli/pillars_view.h"

#include <charconv>
#include <cstdio>

#include "cli/arguments.h"
#include "cli/json.h"
#include "nongli/almanac.h"
#include "nongli/iso_date.h"
#include "nongli/names.h"
#include "nongli/solar_time.h"

namespace nongli::cli {

namespace {

std::optional<int> Digits(std::string_view text, int low, int high) {
  int n = 0;
  if (text.empty()) return std::nullopt;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  if (n < low || n > high) return std::nullopt;
  return n;
}

std::optional<Pillars> PillarsOf(std::chrono::sys_seconds utc, std::optional<double> longitude,
                                 bool zi_hour) {
  const DayBoundary boundary = zi_hour ? DayBoundary::ZiHour : DayBoundary::Midnight;
  return longitude ? FourPillars(utc, *longitude, boundary) : FourPillars(utc, boundary);
}

std::string SoundOf(int place) { return std::string(SoundName(*Sound(place)).value_or("")); }

// "2024-02-04 05:16:40".
std::string LocalText(std::chrono::sys_seconds local) {
  const auto day = std::chrono::floor<std::chrono::days>(local);
  const std::chrono::hh_mm_ss time{local - day};
  std::array<char, 16> clock{};
  static_cast<void>(std::snprintf(
      clock.data(), clock.size(), "%02d:%02d:%02d", static_cast<int>(time.hours().count()),
      static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count())));
  return IsoDate(std::chrono::year_month_day{day}) + " " + clock.data();
}

}  // namespace

std::optional<std::chrono::sys_seconds> ParseBeijingMoment(std::string_view text) {
  const std::size_t t = text.find('T');
  if (t == std::string_view::npos) return std::nullopt;
  const auto date = ParseDate(text.substr(0, t));
  const std::string_view clock = text.substr(t + 1);
  if (!date || (clock.size() != 5 && clock.size() != 8) || clock[2] != ':' ||
      (clock.size() == 8 && clock[5] != ':')) {
    return std::nullopt;
  }
  const auto h = Digits(clock.substr(0, 2), 0, 23);
  const auto m = Digits(clock.substr(3, 2), 0, 59);
  const auto s = clock.size() == 8 ? Digits(clock.substr(6, 2), 0, 59) : std::optional<int>{0};
  if (!h || !m || !s) return std::nullopt;
  return std::chrono::sys_seconds{std::chrono::sys_days{*date}} + std::chrono::hours{*h - 8} +
         std::chrono::minutes{*m} + std::chrono::seconds{*s};
}

std::optional<double> ParseLongitude(std::string_view text) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc{} || ptr != end || !(value >= -180.0 && value <= 180.0)) return std::nullopt;
  return value;
}

std::optional<std::string> PillarsText(std::chrono::sys_seconds utc,
                                       std::optional<double> longitude, bool zi_hour) {
  const auto p = PillarsOf(utc, longitude, zi_hour);
  if (!p) return std::nullopt;
  std::string text;
  if (longitude) {
    text += "真太阳时 " + LocalText(utc + *ApparentSolarOffset(utc, *longitude)) + "\n";
  }
  for (const int place : {p->year, p->month, p->day, p->hour}) {
    text += std::string(SexagenaryName(place)) + (place == p->hour ? "\n" : " ");
  }
  text += "纳音 " + SoundOf(p->year) + " " + SoundOf(p->month) + " " + SoundOf(p->day) + " " +
          SoundOf(p->hour) + "\n";
  return text;
}

std::optional<std::string> PillarsJson(std::chrono::sys_seconds utc,
                                       std::optional<double> longitude, bool zi_hour) {
  const auto p = PillarsOf(utc, longitude, zi_hour);
  if (!p) return std::nullopt;
  const auto pillar = [](int place) {
    return "{\"place\":" + std::to_string(place) +
           ",\"name\":" + JsonString(SexagenaryName(place)) +
           ",\"sound\":" + JsonString(SoundOf(place)) + "}";
  };
  std::string json = "{\"year\":" + pillar(p->year) + ",\"month\":" + pillar(p->month) +
                     ",\"day\":" + pillar(p->day) + ",\"hour\":" + pillar(p->hour) +
                     ",\"near_term\":" + (p->near_term ? "true" : "false");
  json += ",\"apparent_solar_time\":" +
          (longitude ? JsonString(LocalText(utc + *ApparentSolarOffset(utc, *longitude))) : "null");
  return json + "}\n";
}

}  // namespace nongli::cli
