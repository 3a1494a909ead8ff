#include "holidays.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "nongli/iso_date.h"

namespace nongli::generator {

namespace {

constexpr std::int32_t kMaxPeriodDays = 16;  // the statutory days' mask has 16 bits

std::string ShowDate(std::int32_t day) {
  return IsoDate(std::chrono::year_month_day{std::chrono::sys_days{std::chrono::days{day}}});
}

int YearOf(std::int32_t day) {
  return static_cast<int>(
      std::chrono::year_month_day{std::chrono::sys_days{std::chrono::days{day}}}.year());
}

bool IsWeekend(std::int32_t day) {
  const std::chrono::weekday w{std::chrono::sys_days{std::chrono::days{day}}};
  return w == std::chrono::Saturday || w == std::chrono::Sunday;
}

class LineError {
 public:
  LineError(std::string file, int line) : file_(std::move(file)), line_(line) {}
  [[noreturn]] void operator()(const std::string& message) const {
    throw std::runtime_error(file_ + ":" + std::to_string(line_) + ": " + message);
  }

 private:
  std::string file_;
  int line_;
};

// "2025-01-28" as days since 1970-01-01.
std::optional<std::int32_t> ParseDate(const std::string& text) {
  int y = 0;
  unsigned m = 0;
  unsigned d = 0;
  char tail = 0;
  if (text.size() != 10 || std::sscanf(text.c_str(), "%4d-%2u-%2u%c", &y, &m, &d, &tail) != 3) {
    return std::nullopt;
  }
  const std::chrono::year_month_day date{std::chrono::year{y}, std::chrono::month{m},
                                         std::chrono::day{d}};
  if (!date.ok()) return std::nullopt;
  return static_cast<std::int32_t>(std::chrono::sys_days{date}.time_since_epoch().count());
}

// "DATE" or "DATE..DATE", in order.
std::pair<std::int32_t, std::int32_t> ParseRange(const std::string& text, const LineError& fail) {
  const std::size_t dots = text.find("..");
  const auto first = ParseDate(text.substr(0, dots));
  const auto last = dots == std::string::npos ? first : ParseDate(text.substr(dots + 2));
  if (!first || !last) fail("not a date or a range of dates: " + text);
  if (*last < *first) fail("a range that ends before it begins: " + text);
  return {*first, *last};
}

HolidayArrangement ParseArrangement(std::istringstream& words, int holiday, const LineError& fail) {
  HolidayArrangement a;
  a.holiday = holiday;
  std::string word;
  if (!(words >> word)) fail("no days off");
  std::tie(a.first, a.last) = ParseRange(word, fail);
  std::string field;  // the keyword whose days follow
  std::optional<int> stated;
  while (words >> word) {
    if (word.rfind("共", 0) == 0) {
      const std::string count = word.substr(std::string("共").size());
      if (count.empty() || count.find_first_not_of("0123456789") != std::string::npos) {
        fail("not a count of days: " + word);
      }
      stated = std::stoi(count);
      field.clear();
    } else if (word == "法定" || word == "中秋" || word == "班") {
      field = word;
    } else if (field == "法定") {
      const auto [from, to] = ParseRange(word, fail);
      for (std::int32_t d = from; d <= to; ++d) a.statutory.push_back(d);
    } else if (field == "中秋") {
      if (a.mid_autumn) fail("two days of 中秋");
      const auto [from, to] = ParseRange(word, fail);
      if (from != to) fail("中秋 is one day: " + word);
      a.mid_autumn = from;
    } else if (field == "班") {
      const auto [from, to] = ParseRange(word, fail);
      for (std::int32_t d = from; d <= to; ++d) a.working.push_back(d);
    } else {
      fail("unexpected: " + word);
    }
  }
  const std::int32_t length = a.last - a.first + 1;
  if (length > kMaxPeriodDays) fail("more than 16 days off");
  if (stated && *stated != length) {
    fail("共" + std::to_string(*stated) + " but " + std::to_string(length) + " days listed");
  }
  if (a.statutory.empty()) fail("no statutory day (法定)");
  for (const std::int32_t d : a.statutory) {
    if (d < a.first || d > a.last) fail("statutory day outside the days off: " + ShowDate(d));
  }
  std::sort(a.statutory.begin(), a.statutory.end());
  if (std::adjacent_find(a.statutory.begin(), a.statutory.end()) != a.statutory.end()) {
    fail("a statutory day twice");
  }
  if (a.mid_autumn) {
    if (a.holiday != 6) fail("中秋 joined to a holiday other than 国庆");
    if (*a.mid_autumn < a.first || *a.mid_autumn > a.last) fail("中秋 outside the days off");
  }
  for (const std::int32_t d : a.working) {
    if (!IsWeekend(d)) fail("a working day that is not a Saturday or Sunday: " + ShowDate(d));
  }
  return a;
}

// The year a holiday's arrangement is for: that of its first statutory day.
int ArrangementYear(const HolidayArrangement& a) { return YearOf(a.statutory.front()); }

}  // namespace

HolidayData ReadHolidays(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  HolidayData data;
  std::map<std::pair<int, int>, std::size_t> by_holiday_year;  // -> index in arrangements
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    const LineError fail(file.filename().string(), number);
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string head;
    if (!(words >> head)) continue;
    if (head == "notice") {
      HolidayNotice notice;
      words >> notice.date;
      if (notice.date != "?" && !ParseDate(notice.date)) fail("not a date: " + notice.date);
      std::getline(words >> std::ws, notice.title);
      if (notice.title.empty()) fail("a notice without its title");
      data.notices.push_back(notice);
      continue;
    }
    const auto* name = std::find_if(std::begin(kHolidayNames), std::end(kHolidayNames),
                                    [&](const char* n) { return head == n; });
    if (name == std::end(kHolidayNames)) fail("not a holiday's name: " + head);
    if (data.notices.empty()) fail("an arrangement before any notice");
    HolidayArrangement a =
        ParseArrangement(words, static_cast<int>(name - std::begin(kHolidayNames)), fail);
    a.notice = data.notices.size() - 1;
    a.line = number;
    const std::pair<int, int> key{a.holiday, ArrangementYear(a)};
    const auto found = by_holiday_year.find(key);
    if (found == by_holiday_year.end()) {
      by_holiday_year.emplace(key, data.arrangements.size());
      data.arrangements.push_back(std::move(a));
    } else {
      HolidayArrangement& old = data.arrangements[found->second];
      if (old.notice == a.notice) fail("the same holiday of the same year twice in one notice");
      data.replaced.push_back(std::to_string(key.second) + " " + head + ": line " +
                              std::to_string(a.line) + " replaces line " +
                              std::to_string(old.line));
      old = std::move(a);
    }
  }
  if (data.arrangements.empty()) throw std::runtime_error(file.string() + ": no arrangements");
  if (data.notices.size() > 255) throw std::runtime_error(file.string() + ": over 255 notices");
  std::sort(
      data.arrangements.begin(), data.arrangements.end(),
      [](const HolidayArrangement& x, const HolidayArrangement& y) { return x.first < y.first; });
  std::set<std::int32_t> off;
  std::set<int> years;
  for (std::size_t i = 0; i < data.arrangements.size(); ++i) {
    const HolidayArrangement& a = data.arrangements[i];
    const LineError fail(file.filename().string(), a.line);
    if (i > 0 && a.first <= data.arrangements[i - 1].last) {
      fail("days off shared with line " + std::to_string(data.arrangements[i - 1].line));
    }
    for (std::int32_t d = a.first; d <= a.last; ++d) off.insert(d);
    years.insert(ArrangementYear(a));
  }
  std::set<std::int32_t> working;
  for (const HolidayArrangement& a : data.arrangements) {
    const LineError fail(file.filename().string(), a.line);
    for (const std::int32_t d : a.working) {
      if (off.count(d) != 0) fail("a working day that is a day off: " + ShowDate(d));
      if (!working.insert(d).second) fail("a working day listed twice: " + ShowDate(d));
    }
  }
  data.first_year = *years.begin();
  data.last_year = *years.rbegin();
  for (int y = data.first_year; y <= data.last_year; ++y) {
    if (years.count(y) == 0) {
      throw std::runtime_error(file.string() + ": no arrangement for " + std::to_string(y));
    }
  }
  return data;
}

std::string HolidayDataHeader(const HolidayData& data) {
  std::ostringstream out;
  out << R"text(// China's public holidays and the weekend days worked in their place, )text"
      << data.first_year << ".." << data.last_year << R"text(,
// generated by generator/ (nongli_generate --holidays) from data/holidays.txt,
// where each notice is cited.  Do not edit: the test command regenerates it
// and fails on any difference.
#pragma once

#if !defined(__cplusplus) || \
    (__cplusplus < 202002L && (!defined(_MSVC_LANG) || _MSVC_LANG < 202002L))
#error "nongli needs C++20 or later: compile with -std=c++20 (or /std:c++20)"
#else

#include <cstdint>
#include <string_view>

// clang-format off
namespace nongli::data {

// The Gregorian years whose every day the data tells: a day off, a weekend
// day worked, or an ordinary day.
inline constexpr int kHolidayFirstYear = )text"
      << data.first_year << R"text(;
inline constexpr int kHolidayLastYear = )text"
      << data.last_year << R"text(;

// The notices, with the date each carries ("?" where no copy seen gives it).
struct HolidayNoticeRecord {
  std::string_view date;
  std::string_view title;
};
inline constexpr HolidayNoticeRecord kHolidayNotices[] = {
)text";
  for (std::size_t i = 0; i < data.notices.size(); ++i) {
    out << "    {\"" << data.notices[i].date << "\", \"" << data.notices[i].title << "\"},  // "
        << i << '\n';
  }
  out << R"text(};

// Each holiday's days off, in order, none sharing a day: the first day (days
// since 1970-01-01) and the number of days; the holiday (nongli::Holiday:
// 0 元旦, 1 春节, 2 清明, 3 劳动节, 4 端午, 5 中秋, 6 国庆, 7 抗战胜利纪念日);
// which of the days are statutory (bit i for first + i); the day of 中秋 in
// an arrangement of 国庆 that holds it (first + mid_autumn; -1 for none); the
// notice.
struct HolidayPeriodRecord {
  std::int32_t first;
  std::uint8_t length;
  std::uint8_t holiday;
  std::uint16_t statutory;
  std::int8_t mid_autumn;
  std::uint8_t notice;
};
inline constexpr HolidayPeriodRecord kHolidayPeriods[] = {
)text";
  for (const HolidayArrangement& a : data.arrangements) {
    unsigned mask = 0;
    for (const std::int32_t d : a.statutory) mask |= 1U << static_cast<unsigned>(d - a.first);
    std::array<char, 16> hex{};
    static_cast<void>(std::snprintf(hex.data(), hex.size(), "0x%04x", mask));
    out << "    {" << a.first << ", " << (a.last - a.first + 1) << ", " << a.holiday << ", "
        << hex.data() << ", " << (a.mid_autumn ? *a.mid_autumn - a.first : -1) << ", " << a.notice
        << "},  // " << ShowDate(a.first) << ' ' << kHolidayNames[a.holiday] << '\n';
  }
  out << R"text(};

// The weekend days worked (上班) in place of days off, in order: the day, the
// holiday it bridges, the notice.
struct WorkingWeekendRecord {
  std::int32_t day;
  std::uint8_t holiday;
  std::uint8_t notice;
};
inline constexpr WorkingWeekendRecord kWorkingWeekends[] = {
)text";
  std::vector<std::pair<std::int32_t, const HolidayArrangement*>> working;
  for (const HolidayArrangement& a : data.arrangements) {
    for (const std::int32_t d : a.working) working.emplace_back(d, &a);
  }
  std::sort(working.begin(), working.end());
  for (const auto& [day, a] : working) {
    out << "    {" << day << ", " << a->holiday << ", " << a->notice << "},  // " << ShowDate(day)
        << ' ' << kHolidayNames[a->holiday] << '\n';
  }
  out << "};\n";
  if (!data.replaced.empty()) {
    out << "\n// Replaced by a later notice in data/holidays.txt:\n";
    for (const std::string& r : data.replaced) out << "//   " << r << '\n';
  }
  out << R"text(
}  // namespace nongli::data
// clang-format on

#endif  // C++20
)text";
  return out.str();
}

}  // namespace nongli::generator
