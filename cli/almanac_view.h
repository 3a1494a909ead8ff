// The almanac of the seasons in nongli-cal: the lines of the one-day view
// (with --seasons), its JSON object, and the starts a month's list names.
// China's calendar only: the others show none.
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace nongli::cli {

// "候 鹰始鸷（小暑三候）第4天 · 初伏第6天\n建除 满 · 纳音 覆灯火 路旁土 泉中水 ·
// 旬空 午未\n": the pentad and its day, the dog days, nine or plum rains the
// day lies in, its officer, the sounds of the year, month and day pillars (at
// 12:00 at UTC+8) and its empty branches; empty outside the calendar.
[[nodiscard]] std::string AlmanacLines(std::chrono::sys_days day);

// The same as a JSON object, or null outside the calendar.
[[nodiscard]] std::string AlmanacJson(std::chrono::sys_days day);

// A day's JSON object with "almanac" (AlmanacJson) added as its last field.
[[nodiscard]] std::string WithAlmanac(std::string day_json, std::chrono::sys_days day);

// What begins on the day, for a month's list: the pentad's name, 初伏 中伏
// 末伏, 一九 ... 九九, 入梅, 出梅.
[[nodiscard]] std::vector<std::string> AlmanacStarts(std::chrono::sys_days day);

}  // namespace nongli::cli
