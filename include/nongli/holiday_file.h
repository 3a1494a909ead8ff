// A holiday file read at run time: the notices of years the compiled data
// lacks, or replacing some of its years, in the format of data/holidays.txt
// (README, "The holiday file"), without a rebuild.
//
//   nongli::HolidayFileError error;
//   std::optional<nongli::HolidayTable> table =
//       nongli::ParseHolidayFile(text, "holidays.txt", error);  // text read by the caller
//   if (!table) std::cerr << error.Message() << '\n';   // "holidays.txt:12: not a holiday's name: 元宵"
//   nongli::IsWorkday(*table, day);
//
// The core does no I/O: the caller reads the file and passes its text.  A
// table holds the compiled data with the file's years in place of (or beside)
// the compiled ones; HolidayTable{} is the compiled data alone.  The queries
// taking a table answer as those of nongli/holidays.h do over it.  Reading is
// strict: on any fault nothing of the file is used, and the error names the
// file, the line (0 for the file as a whole) and the fault.
#pragma once

#if !defined(__cplusplus) || \
    (__cplusplus < 202002L && (!defined(_MSVC_LANG) || _MSVC_LANG < 202002L))
#error "nongli needs C++20 or later: compile with -std=c++20 (or /std:c++20)"
#else

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "holidays.h"

namespace nongli {

class HolidayTable;

struct HolidayFileError {
  std::string file;
  int line = 0;  // 1 for the first; 0: the file as a whole
  std::string fault;
  // "FILE:LINE: FAULT" (or "FILE: FAULT"), on one line.
  [[nodiscard]] std::string Message() const {
    return file + (line > 0 ? ":" + std::to_string(line) : std::string{}) + ": " + fault;
  }
};

// The holidays a set of notices gives: the compiled data (HolidayTable{}), or
// the compiled data with a holiday file's years (ParseHolidayFile).  Cheap to
// copy (the days are shared, never changed).
class HolidayTable {
 public:
  HolidayTable() noexcept = default;

  // The first and last years with their notice (a year between them may lack
  // its own: Published).
  [[nodiscard]] HolidayYearRange Years() const noexcept {
    return {source().first_year, source().last_year};
  }
  [[nodiscard]] bool Published(int year) const noexcept {
    return detail::Published(source(), year);
  }
  [[nodiscard]] const detail::HolidaySource& source() const noexcept {
    return storage_ ? storage_->source : detail::kCompiledSource;
  }

 private:
  struct Storage {
    std::vector<data::HolidayPeriodRecord> periods;
    std::vector<data::WorkingWeekendRecord> weekends;
    std::vector<std::string> notice_text;  // date, title, date, title ...
    std::vector<data::HolidayNoticeRecord> notices;
    std::vector<std::uint8_t> published;
    std::vector<std::uint64_t> work_bits;
    std::vector<std::uint32_t> work_before;
    detail::HolidaySource source;
  };
  std::shared_ptr<const Storage> storage_;

  friend std::optional<HolidayTable> ParseHolidayFile(std::string_view, std::string_view,
                                                      HolidayFileError&, const HolidayTable&);
};

// Reads a holiday file's text (named `file` in the error) over a table (the
// compiled data by default): each year the file gives replaces that year of
// `base` whole; the other years of `base` stay.  Nothing, with `error` set,
// for a malformed line, an unknown holiday's name, days out of order or
// shared by two holidays, a worked day that is not a weekend day or is a day
// off, a stated count (共N) that is not the days', or a year whose statutory
// days (法定) are not those of the law in force (StatutoryHolidayByLaw; years
// 2001 to 2200).
[[nodiscard]] std::optional<HolidayTable> ParseHolidayFile(std::string_view text,
                                                           std::string_view file,
                                                           HolidayFileError& error,
                                                           const HolidayTable& base = {});

// The queries of nongli/holidays.h over a table.
[[nodiscard]] inline bool HolidayYearPublished(const HolidayTable& t, int year) noexcept {
  return t.Published(year);
}
[[nodiscard]] inline std::optional<HolidayInfo> HolidayOn(const HolidayTable& t,
                                                          std::chrono::sys_days day) noexcept {
  return detail::HolidayOnIn(t.source(), day);
}
[[nodiscard]] inline std::optional<HolidayPeriod> HolidayPeriodOn(
    const HolidayTable& t, std::chrono::sys_days day) noexcept {
  return detail::HolidayPeriodOnIn(t.source(), day);
}
[[nodiscard]] inline std::optional<Holiday> WorkingWeekendOn(const HolidayTable& t,
                                                             std::chrono::sys_days day) noexcept {
  return detail::WorkingWeekendOnIn(t.source(), day);
}
[[nodiscard]] inline std::optional<HolidayNotice> HolidayNoticeOn(
    const HolidayTable& t, std::chrono::sys_days day) noexcept {
  return detail::HolidayNoticeOnIn(t.source(), day);
}
[[nodiscard]] inline std::optional<bool> IsWorkday(
    const HolidayTable& t, std::chrono::sys_days day,
    BeyondData beyond = BeyondData::Unknown) noexcept {
  return detail::IsWorkdayIn(t.source(), day, beyond);
}
[[nodiscard]] inline std::optional<std::chrono::sys_days> NextWorkday(
    const HolidayTable& t, std::chrono::sys_days day,
    BeyondData beyond = BeyondData::Unknown) noexcept {
  return detail::NextWorkdayIn(t.source(), day, beyond);
}
[[nodiscard]] inline std::optional<int> WorkdaysBetween(
    const HolidayTable& t, std::chrono::sys_days first, std::chrono::sys_days last,
    BeyondData beyond = BeyondData::Unknown) noexcept {
  return detail::WorkdaysBetweenIn(t.source(), first, last, beyond);
}

namespace detail {

// One holiday's days off in a notice, and the weekend days worked for it.
struct FileArrangement {
  int holiday = 0;
  std::int64_t first = 0;
  std::int64_t last = 0;
  std::vector<std::int64_t> statutory;
  std::optional<std::int64_t> mid_autumn;
  std::vector<std::int64_t> working;
  std::size_t notice = 0;
  int line = 0;
  int year = 0;  // that of its first statutory day
};

// The names a file gives the holidays, in the order of Holiday.
inline constexpr std::string_view kFileHolidayNames[kHolidays] = {
    "元旦", "春节", "清明", "劳动节", "端午", "中秋", "国庆", "抗战胜利纪念日"};

// "2025-01-28", exactly so.
inline std::optional<std::int64_t> ParseFileDate(std::string_view t) {
  if (t.size() != 10 || t[4] != '-' || t[7] != '-') return std::nullopt;
  int v[3] = {0, 0, 0};
  const std::size_t starts[3] = {0, 5, 8};
  const std::size_t lengths[3] = {4, 2, 2};
  for (int k = 0; k < 3; ++k) {
    for (std::size_t i = starts[k]; i < starts[k] + lengths[k]; ++i) {
      if (t[i] < '0' || t[i] > '9') return std::nullopt;
      v[k] = v[k] * 10 + (t[i] - '0');
    }
  }
  const std::chrono::year_month_day date{std::chrono::year{v[0]},
                                         std::chrono::month{static_cast<unsigned>(v[1])},
                                         std::chrono::day{static_cast<unsigned>(v[2])}};
  if (!date.ok()) return std::nullopt;
  return DayCount(std::chrono::sys_days{date});
}

inline std::string ShowFileDate(std::int64_t n) {
  const std::chrono::year_month_day d{DayOfCount(n)};
  char text[16];
  const int y = static_cast<int>(d.year());
  const auto m = static_cast<unsigned>(d.month());
  const auto dd = static_cast<unsigned>(d.day());
  text[0] = static_cast<char>('0' + y / 1000 % 10);
  text[1] = static_cast<char>('0' + y / 100 % 10);
  text[2] = static_cast<char>('0' + y / 10 % 10);
  text[3] = static_cast<char>('0' + y % 10);
  text[4] = '-';
  text[5] = static_cast<char>('0' + m / 10);
  text[6] = static_cast<char>('0' + m % 10);
  text[7] = '-';
  text[8] = static_cast<char>('0' + dd / 10);
  text[9] = static_cast<char>('0' + dd % 10);
  return std::string(text, 10);
}

inline std::vector<std::string_view> FileWords(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

}  // namespace detail

inline std::optional<HolidayTable> ParseHolidayFile(std::string_view text, std::string_view file,
                                                    HolidayFileError& error,
                                                    const HolidayTable& base) {
  using detail::FileArrangement;
  error = HolidayFileError{std::string(file), 0, {}};
  const auto fail = [&](int line, std::string fault) {
    error.line = line;
    error.fault = std::move(fault);
    return std::nullopt;
  };
  std::vector<std::pair<std::string, std::string>> notices;  // date, title
  std::vector<FileArrangement> arrangements;
  std::map<std::pair<int, int>, std::size_t> by_holiday_year;
  int number = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    ++number;
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(at, end - at);
    at = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line[0] == '#') continue;
    const std::vector<std::string_view> words = detail::FileWords(line);
    if (words.empty()) continue;
    if (words[0] == "notice") {
      if (words.size() < 3) return fail(number, "a notice without its date and title");
      if (words[1] != "?" && !detail::ParseFileDate(words[1])) {
        return fail(number, "not a date: " + std::string(words[1]));
      }
      const std::size_t title_at = static_cast<std::size_t>(words[2].data() - line.data());
      notices.emplace_back(std::string(words[1]), std::string(line.substr(title_at)));
      continue;
    }
    const auto* name = std::find(std::begin(detail::kFileHolidayNames),
                                 std::end(detail::kFileHolidayNames), words[0]);
    if (name == std::end(detail::kFileHolidayNames)) {
      return fail(number, "not a holiday's name: " + std::string(words[0]));
    }
    if (notices.empty()) return fail(number, "an arrangement before any notice");
    FileArrangement a;
    a.holiday = static_cast<int>(name - std::begin(detail::kFileHolidayNames));
    a.line = number;
    a.notice = notices.size() - 1;
    std::string fault;
    const auto range = [&](std::string_view w) -> std::optional<std::pair<std::int64_t, std::int64_t>> {
      const std::size_t dots = w.find("..");
      const auto from = detail::ParseFileDate(w.substr(0, dots));
      const auto to = dots == std::string_view::npos ? from : detail::ParseFileDate(w.substr(dots + 2));
      if (!from || !to) {
        fault = "not a date or a range of dates: " + std::string(w);
        return std::nullopt;
      }
      if (*to < *from) {
        fault = "a range that ends before it begins: " + std::string(w);
        return std::nullopt;
      }
      return std::pair{*from, *to};
    };
    if (words.size() < 2) return fail(number, "no days off");
    const auto off = range(words[1]);
    if (!off) return fail(number, fault);
    a.first = off->first;
    a.last = off->second;
    std::string_view field;
    std::optional<long> stated;
    for (std::size_t k = 2; k < words.size(); ++k) {
      const std::string_view w = words[k];
      if (w.substr(0, std::string_view("共").size()) == "共") {
        const std::string_view digits = w.substr(std::string_view("共").size());
        if (digits.empty() || digits.size() > 3 ||
            digits.find_first_not_of("0123456789") != std::string_view::npos) {
          return fail(number, "not a count of days: " + std::string(w));
        }
        stated = std::stol(std::string(digits));
        field = {};
      } else if (w == "法定" || w == "中秋" || w == "班") {
        field = w;
      } else if (field.empty()) {
        return fail(number, "unexpected: " + std::string(w));
      } else {
        const auto days = range(w);
        if (!days) return fail(number, fault);
        if (days->second - days->first > 366) return fail(number, "a range over a year: " + std::string(w));
        if (field == "中秋") {
          if (a.mid_autumn || days->first != days->second) return fail(number, "中秋 is one day");
          a.mid_autumn = days->first;
        } else {
          auto& list = field == "法定" ? a.statutory : a.working;
          for (std::int64_t d = days->first; d <= days->second; ++d) list.push_back(d);
        }
      }
    }
    const std::int64_t length = a.last - a.first + 1;
    if (length > 16) return fail(number, "more than 16 days off");
    if (stated && *stated != length) {
      return fail(number, "共" + std::to_string(*stated) + " but " + std::to_string(length) +
                              " days listed");
    }
    if (a.statutory.empty()) return fail(number, "no statutory day (法定)");
    std::sort(a.statutory.begin(), a.statutory.end());
    if (std::adjacent_find(a.statutory.begin(), a.statutory.end()) != a.statutory.end()) {
      return fail(number, "a statutory day twice");
    }
    for (const std::int64_t d : a.statutory) {
      if (d < a.first || d > a.last) {
        return fail(number, "statutory day outside the days off: " + detail::ShowFileDate(d));
      }
    }
    if (a.mid_autumn && (a.holiday != 6 || *a.mid_autumn < a.first || *a.mid_autumn > a.last)) {
      return fail(number, "中秋 outside an arrangement of 国庆");
    }
    for (const std::int64_t d : a.working) {
      if (!detail::IsWeekendCount(d)) {
        return fail(number, "a working day that is not a Saturday or Sunday: " +
                                detail::ShowFileDate(d));
      }
    }
    a.year = detail::YearOfCount(a.statutory.front());
    if (a.year < kLawFirstYear || a.year > kLawLastYear) {
      return fail(number, "a year outside 2001..2200: " + std::to_string(a.year));
    }
    // Within a notice, its holidays in order of their days.
    if (!arrangements.empty() && arrangements.back().notice == a.notice &&
        a.first <= arrangements.back().last) {
      return fail(number, a.first >= arrangements.back().first
                              ? "days off shared with line " + std::to_string(arrangements.back().line)
                              : "days off before those of line " +
                                    std::to_string(arrangements.back().line) + " (out of order)");
    }
    const std::pair<int, int> key{a.holiday, a.year};
    const auto found = by_holiday_year.find(key);
    if (found == by_holiday_year.end()) {
      by_holiday_year.emplace(key, arrangements.size());
      arrangements.push_back(std::move(a));
    } else {
      if (arrangements[found->second].notice == a.notice) {
        return fail(number, "the same holiday of the same year twice in one notice");
      }
      arrangements[found->second] = std::move(a);  // a later notice replaces it
    }
  }
  if (arrangements.empty()) return fail(0, "no arrangements");
  if (notices.size() > 255) return fail(0, "over 255 notices");
  std::set<int> file_years;
  for (const FileArrangement& a : arrangements) file_years.insert(a.year);

  // Each year's statutory days, the law's.
  for (const int y : file_years) {
    std::set<std::pair<std::int64_t, int>> given;
    int line = 0;
    for (const FileArrangement& a : arrangements) {
      if (a.year != y) continue;
      line = line == 0 ? a.line : line;
      for (const std::int64_t d : a.statutory) given.emplace(d, a.holiday);
      if (a.mid_autumn) given.emplace(*a.mid_autumn, 5);
    }
    const detail::LawDays law = detail::LawDaysOf(y);
    std::set<std::pair<std::int64_t, int>> want;
    for (std::size_t i = 0; i < law.size; ++i) {
      want.emplace(law.entries[i].day, static_cast<int>(law.entries[i].holiday));
    }
    for (const auto& [d, h] : given) {
      if (h != 7 && want.count({d, h}) == 0) {
        return fail(line, std::to_string(y) + ": " + detail::ShowFileDate(d) + " is not a statutory day of " +
                              std::string(detail::kFileHolidayNames[h]) + " by the law");
      }
    }
    for (const auto& [d, h] : want) {
      if (given.count({d, h}) == 0) {
        return fail(line, std::to_string(y) + ": the law's statutory day " + detail::ShowFileDate(d) + " (" +
                              std::string(detail::kFileHolidayNames[h]) + ") is missing");
      }
    }
  }

  // The base's days, but for the file's years.
  const detail::HolidaySource& b = base.source();
  std::vector<std::string> notice_text;
  std::vector<FileArrangement> all;
  const auto base_year = [](const data::HolidayPeriodRecord& p) {
    unsigned i = 0;
    while (i < 16 && ((p.statutory >> i) & 1U) == 0) ++i;
    return detail::YearOfCount(std::int64_t{p.first} + i);
  };
  for (std::size_t i = 0; i < b.notices.size(); ++i) {
    notice_text.emplace_back(b.notices[i].date);
    notice_text.emplace_back(b.notices[i].title);
  }
  for (const data::HolidayPeriodRecord& p : b.periods) {
    const int y = base_year(p);
    if (file_years.count(y) != 0) continue;
    FileArrangement a;
    a.holiday = p.holiday;
    a.first = p.first;
    a.last = std::int64_t{p.first} + p.length - 1;
    for (unsigned i = 0; i < p.length; ++i) {
      if (((p.statutory >> i) & 1U) != 0) a.statutory.push_back(a.first + i);
    }
    if (p.mid_autumn >= 0) a.mid_autumn = a.first + p.mid_autumn;
    a.notice = p.notice;
    a.year = y;
    all.push_back(std::move(a));
  }
  // A worked weekend day belongs to the year of its notice's stretch of the
  // same holiday nearest to it.
  for (const data::WorkingWeekendRecord& w : b.weekends) {
    const data::HolidayPeriodRecord* near = nullptr;
    for (const data::HolidayPeriodRecord& p : b.periods) {
      if (p.notice != w.notice || p.holiday != w.holiday) continue;
      const auto gap = [&](const data::HolidayPeriodRecord& q) {
        const std::int64_t x = w.day - q.first;
        return x < 0 ? -x : x;
      };
      if (near == nullptr || gap(p) < gap(*near)) near = &p;
    }
    if (near != nullptr && file_years.count(base_year(*near)) != 0) continue;
    for (FileArrangement& a : all) {
      if (near != nullptr && a.first == near->first) a.working.push_back(w.day);
    }
  }
  const std::size_t base_notices = b.notices.size();
  if (base_notices + notices.size() > 255) return fail(0, "over 255 notices with the compiled ones");
  for (const auto& [date, title] : notices) {
    notice_text.push_back(date);
    notice_text.push_back(title);
  }
  for (FileArrangement& a : arrangements) {
    a.notice += base_notices;
    all.push_back(a);
  }
  std::sort(all.begin(), all.end(),
            [](const FileArrangement& x, const FileArrangement& y) { return x.first < y.first; });
  std::set<std::int64_t> off;
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (i > 0 && all[i].first <= all[i - 1].last) {
      const int line = all[i].line != 0 ? all[i].line : all[i - 1].line;
      return fail(line, "days off shared with another holiday's: " + detail::ShowFileDate(all[i].first));
    }
    for (std::int64_t d = all[i].first; d <= all[i].last; ++d) off.insert(d);
  }
  std::set<std::int64_t> worked;
  for (const FileArrangement& a : all) {
    for (const std::int64_t d : a.working) {
      if (off.count(d) != 0) return fail(a.line, "a working day that is a day off: " + detail::ShowFileDate(d));
      if (!worked.insert(d).second) return fail(a.line, "a working day listed twice: " + detail::ShowFileDate(d));
    }
  }

  auto s = std::make_shared<HolidayTable::Storage>();
  std::set<int> years(file_years);
  for (int y = b.first_year; y <= b.last_year; ++y) {
    if (detail::Published(b, y)) years.insert(y);
  }
  s->notice_text = std::move(notice_text);
  for (std::size_t i = 0; i + 1 < s->notice_text.size(); i += 2) {
    s->notices.push_back({s->notice_text[i], s->notice_text[i + 1]});
  }
  std::vector<std::pair<std::int64_t, std::pair<int, std::size_t>>> weekend_days;
  for (const FileArrangement& a : all) {
    std::uint16_t mask = 0;
    for (const std::int64_t d : a.statutory) mask = static_cast<std::uint16_t>(mask | (1U << (d - a.first)));
    s->periods.push_back({static_cast<std::int32_t>(a.first), static_cast<std::uint8_t>(a.last - a.first + 1),
                          static_cast<std::uint8_t>(a.holiday), mask,
                          static_cast<std::int8_t>(a.mid_autumn ? *a.mid_autumn - a.first : -1),
                          static_cast<std::uint8_t>(a.notice)});
    for (const std::int64_t d : a.working) weekend_days.push_back({d, {a.holiday, a.notice}});
  }
  std::sort(weekend_days.begin(), weekend_days.end());
  for (const auto& [d, hn] : weekend_days) {
    s->weekends.push_back({static_cast<std::int32_t>(d), static_cast<std::uint8_t>(hn.first),
                           static_cast<std::uint8_t>(hn.second)});
  }
  const int first_year = *years.begin();
  const int last_year = *years.rbegin();
  for (int y = first_year; y <= last_year; ++y) s->published.push_back(years.count(y) != 0 ? 1 : 0);
  const std::int64_t first_day = detail::FirstDayOfYear(first_year);
  const std::int64_t end_day = detail::FirstDayOfYear(last_year + 1);
  const auto words = static_cast<std::size_t>((end_day - first_day + 63) / 64);
  s->work_bits.assign(words, 0);
  s->work_before.assign(words + 1, 0);
  for (std::int64_t n = first_day; n < end_day; ++n) {
    const auto i = static_cast<std::size_t>(n - first_day);
    const bool work = (!detail::IsWeekendCount(n) && off.count(n) == 0) || worked.count(n) != 0;
    if (work) s->work_bits[i / 64] |= std::uint64_t{1} << (i % 64);
  }
  for (std::size_t w = 0; w < words; ++w) {
    s->work_before[w + 1] = s->work_before[w] + static_cast<std::uint32_t>(std::popcount(s->work_bits[w]));
  }
  s->source = detail::HolidaySource{s->periods, s->weekends, s->notices, first_year, last_year,
                                    s->published, first_day, end_day, s->work_bits, s->work_before};
  HolidayTable table;
  table.storage_ = std::move(s);
  error = HolidayFileError{};
  return table;
}

}  // namespace nongli

#endif  // C++20
