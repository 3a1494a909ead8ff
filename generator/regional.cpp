#include "regional.h"

#include <chrono>
#include <cstddef>
#include <iterator>

#include "data/meridians.h"

namespace nongli::generator {

namespace {

constexpr Seconds kDay = 86400;

// The zone of an instant by a list of changes, each taking effect at 00:00
// of its date in the zone before it.
template <std::size_t N>
int ZoneOf(const meridians::ZoneChange (&changes)[N], Seconds instant) {
  int offset = changes[0].offset_seconds;
  for (std::size_t i = 1; i < N; ++i) {
    const meridians::ZoneChange& c = changes[i];
    const std::chrono::sys_days date{std::chrono::year{c.year} / std::chrono::month{c.month} /
                                     std::chrono::day{c.day}};
    const Seconds since = date.time_since_epoch().count() * kDay - offset;
    if (instant < since) break;
    offset = c.offset_seconds;
  }
  return offset;
}

}  // namespace

int KoreaZone(Seconds instant) { return ZoneOf(meridians::kKorea, instant); }
int VietnamZone(Seconds instant) { return ZoneOf(meridians::kVietnam, instant); }

std::int32_t KoreaOwnMonthsFrom() {
  const meridians::CivilDate& d = meridians::kKoreaOwnMonthsFrom;
  const std::chrono::sys_days date{std::chrono::year{d.year} / std::chrono::month{d.month} /
                                   std::chrono::day{d.day}};
  return static_cast<std::int32_t>(date.time_since_epoch().count());
}

std::string ShowZone(int offset) {
  std::string text = "UTC+" + std::to_string(offset / 3600);
  const int minutes = offset / 60 % 60;
  const int seconds = offset % 60;
  if (minutes != 0 || seconds != 0)
    text += ":" + std::string(minutes < 10 ? "0" : "") + std::to_string(minutes);
  if (seconds != 0) text += ":" + std::string(seconds < 10 ? "0" : "") + std::to_string(seconds);
  return text;
}

}  // namespace nongli::generator
