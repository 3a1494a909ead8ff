// The four pillars of a moment in nongli-cal (--pillars, --longitude,
// --zi-hour): text and JSON, with each pillar's sound.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace nongli::cli {

// "2024-02-04T16:27" or "2024-02-04T16:27:08", Beijing time (UTC+8): the
// moment in UTC.
[[nodiscard]] std::optional<std::chrono::sys_seconds> ParseBeijingMoment(std::string_view text);

// A longitude in degrees, east positive, -180..180: "87.6", "-74".
[[nodiscard]] std::optional<double> ParseLongitude(std::string_view text);

// "甲辰 丙寅 戊戌 丙辰\n纳音 覆灯火 炉中火 平地木 沙中土\n" (year, month, day,
// hour), with the place's apparent solar time first when a longitude is
// given; none outside the pillars' range.
[[nodiscard]] std::optional<std::string> PillarsText(std::chrono::sys_seconds utc,
                                                     std::optional<double> longitude, bool zi_hour);
[[nodiscard]] std::optional<std::string> PillarsJson(std::chrono::sys_seconds utc,
                                                     std::optional<double> longitude, bool zi_hour);

}  // namespace nongli::cli
