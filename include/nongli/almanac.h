// The almanac of the seasons: the 72 pentads (七十二候), the dog days (三伏),
// the nines of winter (数九), the plum rains (入梅, 出梅), the twelve day
// officers (建除十二值), the sounds of the pillars (纳音) and the two empty
// branches of a day (旬空).  Not part of nongli/calendar.h: the pentads' data
// (pentad_data.h) is larger than the rest of the calendar's together.  The
// rules and their sources are in docs/almanac.md.
//
//   using namespace std::chrono;
//   auto pentad = nongli::PentadOn(2024y / July / 20);  // 小暑's third, day 5
//   auto name = nongli::PentadName(pentad->number);     // "鹰始鸷"
//   auto fu = nongli::DogDaysOn(2024y / July / 20);     // {初伏, day 6}
#pragma once

#if !defined(__cplusplus) || \
    (__cplusplus < 202002L && (!defined(_MSVC_LANG) || _MSVC_LANG < 202002L))
#error "nongli needs C++20 or later: compile with -std=c++20 (or /std:c++20)"
#else

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "cycles.h"
#include "instant_data.h"
#include "lunar.h"
#include "pentad_data.h"
#include "sexagenary.h"
#include "solar_terms.h"

namespace nongli {

// ---------------------------------------------------------------------------
// The 72 pentads: each term's three, the first beginning at the term's
// instant, the second and third when the Sun's apparent longitude is 5° and
// 10° past the term's.  Number 1..72: 1 = 小寒's first (雁北乡), 3·(t − 1) + p
// for the p-th (1..3) of term t; 70 = 冬至's first (蚯蚓结).

inline constexpr int kPentads = 72;
inline constexpr int kPentadsPerTerm = 3;

namespace detail {
inline constexpr std::array<std::string_view, kPentads> kPentadNames = {
    "雁北乡",   "鹊始巢",       "雉始雊",       "鸡始乳",   "征鸟厉疾",         "水泽腹坚",
    "东风解冻", "蛰虫始振",     "鱼陟负冰",     "獭祭鱼",   "候雁北",           "草木萌动",
    "桃始华",   "仓庚鸣",       "鹰化为鸠",     "玄鸟至",   "雷乃发声",         "始电",
    "桐始华",   "田鼠化为鴽",   "虹始见",       "萍始生",   "鸣鸠拂其羽",       "戴胜降于桑",
    "蝼蝈鸣",   "蚯蚓出",       "王瓜生",       "苦菜秀",   "靡草死",           "麦秋至",
    "螳螂生",   "鵙始鸣",       "反舌无声",     "鹿角解",   "蜩始鸣",           "半夏生",
    "温风至",   "蟋蟀居宇",     "鹰始鸷",       "腐草为萤", "土润溽暑",         "大雨时行",
    "凉风至",   "白露降",       "寒蝉鸣",       "鹰乃祭鸟", "天地始肃",         "禾乃登",
    "鸿雁来",   "玄鸟归",       "群鸟养羞",     "雷始收声", "蛰虫坯户",         "水始涸",
    "鸿雁来宾", "雀入大水为蛤", "菊有黄华",     "豺乃祭兽", "草木黄落",         "蛰虫咸俯",
    "水始冰",   "地始冻",       "雉入大水为蜃", "虹藏不见", "天气上升地气下降", "闭塞而成冬",
    "鹖鴠不鸣", "虎始交",       "荔挺出",       "蚯蚓结",   "麋角解",           "水泉动",
};

// The day of term 1..24 of a Gregorian year of the data, 1899..2200 (the
// almanac's first days of 1900 lie in 1899's last term): the civil day of
// its instant at the meridian of its time, or the published one.
constexpr std::chrono::seconds MeridianOf(int year) noexcept {
  return year < kFirstYearAtUtc8 ? kBeijingMeanTime : kUtc8;
}

// Every term's day of the data, worked out once, at compile time, from the
// instants and the published days: a query reads its day instead of
// decoding the instant again.  Days since 1970-01-01.
inline constexpr int kTermYears = kLastYear - kYearBase + 1;
inline constexpr std::size_t kTermDayCount =
    static_cast<std::size_t>(kTermYears) * static_cast<std::size_t>(kSolarTerms);
struct TermDays {
  std::array<std::int32_t, kTermDayCount> day{};
};
// (In plain integers, every instant as seconds after its year's first day at
// 0h UTC, which are never negative: the tables stay within the compilers'
// limits on the work of a constant expression.)
constexpr std::int64_t AlmanacYearStart(int year) noexcept {  // days since 1970-01-01
  const std::int64_t y = year - 1;  // (1 January: the year counted from March)
  const std::int64_t era = y / 400;
  const std::int64_t yoe = y - era * 400;
  return era * 146097 + yoe * 365 + yoe / 4 - yoe / 100 + 306 - 719468;
}
constexpr std::int64_t TermSecondsInYear(int year, int term) noexcept {
  const auto i = static_cast<std::size_t>((year - kYearBase) * kSolarTerms + term - 1);
  return data::kTermStep * (term - 1) + Bytes24(&data::kTerms[i * data::kInstantBytes]);
}
inline constexpr std::int64_t kSecondsPerDay = 86400;
constexpr TermDays MakeTermDays() noexcept {
  TermDays table;
  for (int y = 0; y < kTermYears; ++y) {
    const int year = kYearBase + y;
    const std::int64_t first = AlmanacYearStart(year);
    const std::int64_t offset = MeridianOf(year).count();
    for (int term = 1; term <= kSolarTerms; ++term) {
      table.day[static_cast<std::size_t>(y * kSolarTerms + term - 1)] = static_cast<std::int32_t>(
          first + (TermSecondsInYear(year, term) + offset) / kSecondsPerDay);
    }
  }
  for (const data::PublishedTermDay& p : data::kPublishedTermDays) {
    table.day[static_cast<std::size_t>((p.year - kYearBase) * kSolarTerms + p.term - 1)] = p.day;
  }
  return table;
}
inline constexpr TermDays kTermDays = MakeTermDays();

constexpr std::chrono::sys_days AlmanacTermDay(int year, int term) noexcept {
  return std::chrono::sys_days{std::chrono::days{
      kTermDays.day[static_cast<std::size_t>((year - kYearBase) * kSolarTerms + term - 1)]}};
}

// The instant of pentad 1..3 of term 1..24 of a Gregorian year 1899..2200.
constexpr std::chrono::sys_seconds PentadInstantAt(int year, int term, int place) noexcept {
  const std::chrono::sys_seconds start = TermInstantAt(year, term);
  if (place == 1) return start;
  const auto i =
      static_cast<std::size_t>(((year - kYearBase) * kSolarTerms + term - 1) * 2 + place - 2);
  return start + std::chrono::seconds{Bytes24(&data::kPentads[i * data::kInstantBytes])};
}

// Its day: the first is the term's day (published days included), the others
// the civil day of their instant at the meridian of the term's year.
constexpr std::chrono::sys_days PentadDayAt(int year, int term, int place) noexcept {
  if (place == 1) return AlmanacTermDay(year, term);
  return std::chrono::floor<std::chrono::days>(PentadInstantAt(year, term, place) +
                                               MeridianOf(year));
}

// Every pentad's first day of the data in order, worked out once at compile
// time (days since 1970-01-01): pentad k is number k % 72 + 1 of year
// 1899 + k / 72.  A day's pentad is found from an estimate of k, which the
// pentads' 4 to 6 days keep within one or two of it.
inline constexpr std::size_t kPentadDayCount =
    static_cast<std::size_t>(kTermYears) * static_cast<std::size_t>(kPentads);
struct PentadDays {
  std::array<std::int32_t, kPentadDayCount> day{};
};
constexpr PentadDays MakePentadDays() noexcept {
  PentadDays table;
  std::size_t k = 0;
  for (int y = 0; y < kTermYears; ++y) {
    const int year = kYearBase + y;
    const std::int64_t first = AlmanacYearStart(year);
    const std::int64_t offset = MeridianOf(year).count();
    for (int term = 1; term <= kSolarTerms; ++term) {
      const auto t = static_cast<std::size_t>(y * kSolarTerms + term - 1);
      const std::int64_t start = TermSecondsInYear(year, term) + offset;
      table.day[k] = kTermDays.day[t];
      table.day[k + 1] = static_cast<std::int32_t>(
          first + (start + Bytes24(&data::kPentads[t * 2 * data::kInstantBytes])) / kSecondsPerDay);
      table.day[k + 2] = static_cast<std::int32_t>(
          first +
          (start + Bytes24(&data::kPentads[(t * 2 + 1) * data::kInstantBytes])) / kSecondsPerDay);
      k += kPentadsPerTerm;
    }
  }
  return table;
}
inline constexpr PentadDays kPentadDays = MakePentadDays();

// The term in force on a day of the calendar: the last whose day is not
// after it, as (Gregorian year, term).
struct TermOfDay {
  int year;
  int term;
};
constexpr TermOfDay TermInForce(std::chrono::sys_days day) noexcept {
  const std::chrono::year_month_day date{day};
  const int year = static_cast<int>(date.year());
  const auto month = static_cast<int>(static_cast<unsigned>(date.month()));
  if (day >= AlmanacTermDay(year, 2 * month)) return {year, 2 * month};
  if (day >= AlmanacTermDay(year, 2 * month - 1)) return {year, 2 * month - 1};
  if (month == 1) return {year - 1, kSolarTerms};
  return {year, 2 * month - 2};
}
}  // namespace detail

// The name of pentad 1..72.
[[nodiscard]] constexpr std::optional<std::string_view> PentadName(int number) noexcept {
  if (number < 1 || number > kPentads) return std::nullopt;
  return detail::kPentadNames[static_cast<std::size_t>(number - 1)];
}

// The instant (UTC) at which pentad 1..3 of term 1..24 of a Gregorian year of
// 1900..2200 begins, to the second; the first is the term's own instant
// (SolarTermInstant), with the same uncertainty.
[[nodiscard]] constexpr std::optional<std::chrono::sys_seconds> PentadInstant(int year, int term,
                                                                              int place) noexcept {
  if (year < kFirstYear || year > kLastYear || term < 1 || term > kSolarTerms || place < 1 ||
      place > kPentadsPerTerm) {
    return std::nullopt;
  }
  return detail::PentadInstantAt(year, term, place);
}

// The day on which that pentad begins: its instant's civil day in China
// (UTC+8, before 1929 Beijing's mean time), the first the term's day.
[[nodiscard]] constexpr std::optional<std::chrono::sys_days> PentadDay(int year, int term,
                                                                       int place) noexcept {
  if (!PentadInstant(year, term, place)) return std::nullopt;
  return detail::PentadDayAt(year, term, place);
}

// The pentad a day lies in, and the day's place in it (1 on the day it begins).
struct PentadOfDay {
  int year = 0;    // the Gregorian year of its term (1899 for 1900's first days)
  int term = 0;    // 1..24
  int place = 0;   // 1..3 within the term
  int number = 0;  // 1..72 (PentadName)
  int day = 0;     // 1.. (a pentad lasts 4 to 6 days)

  friend constexpr bool operator==(const PentadOfDay&, const PentadOfDay&) = default;
};

[[nodiscard]] constexpr std::optional<PentadOfDay> PentadOn(std::chrono::sys_days day) noexcept {
  if (!detail::InRange(day)) return std::nullopt;
  const std::int32_t d = static_cast<std::int32_t>(day.time_since_epoch().count());
  const auto& table = detail::kPentadDays.day;
  // 72 pentads in a mean tropical year of 365.2422 days.
  auto k = static_cast<std::size_t>(static_cast<std::int64_t>(d - table[0]) * 720000 / 3652422);
  if (k >= detail::kPentadDayCount) k = detail::kPentadDayCount - 1;
  while (k + 1 < detail::kPentadDayCount && table[k + 1] <= d) ++k;
  while (table[k] > d) --k;
  const auto n = static_cast<int>(k % kPentads);
  return PentadOfDay{.year = detail::kYearBase + static_cast<int>(k / kPentads),
                     .term = n / kPentadsPerTerm + 1,
                     .place = n % kPentadsPerTerm + 1,
                     .number = n + 1,
                     .day = d - table[k] + 1};
}

template <detail::OtherCivilDate Date>
[[nodiscard]] constexpr std::optional<PentadOfDay> PentadOn(const Date& date) noexcept {
  const auto day = detail::SysDayOf(date);
  if (!day) return std::nullopt;
  return PentadOn(*day);
}

// ---------------------------------------------------------------------------
// The dog days (三伏): 初伏 begins on the third 庚 day from 夏至's day (that day
// counted when it is a 庚 day), 中伏 ten days later, 末伏 on the first 庚 day
// from 立秋's day, lasting ten days; 中伏 lasts ten or twenty days.
// The nines of winter (数九): nine periods of nine days from 冬至's day.

enum class DogDays : std::uint8_t { Chufu = 1, Zhongfu, Mofu };

struct DogDayOf {
  DogDays period = DogDays::Chufu;
  int day = 0;  // 1..10 (中伏 up to 20)
  friend constexpr bool operator==(const DogDayOf&, const DogDayOf&) = default;
};

struct NineOf {
  int nine = 0;  // 1..9: 一九 ... 九九
  int day = 0;   // 1..9
  friend constexpr bool operator==(const NineOf&, const NineOf&) = default;
};

namespace detail {
inline constexpr int kGeng = 6;  // the stem 庚
inline constexpr int kBing = 2;  // the stem 丙
inline constexpr int kWei = 7;   // the branch 未

// The first day from `day` on (itself included) whose stem is `stem`.
constexpr std::chrono::sys_days FirstStemFrom(std::chrono::sys_days day, int stem) noexcept {
  const int now = DaySexagenary(day) % kStems;
  return day + std::chrono::days{(stem - now + kStems) % kStems};
}
// The first day after `day` whose branch is `branch`.
constexpr std::chrono::sys_days FirstBranchAfter(std::chrono::sys_days day, int branch) noexcept {
  const int now = DaySexagenary(day) % kBranches;
  const int ahead = (branch - now + kBranches) % kBranches;
  return day + std::chrono::days{ahead == 0 ? kBranches : ahead};
}
// The first day after `day` whose stem is `stem`.
constexpr std::chrono::sys_days FirstStemAfter(std::chrono::sys_days day, int stem) noexcept {
  return FirstStemFrom(day + std::chrono::days{1}, stem);
}

inline constexpr int kGrainInEar = 11;      // 芒种
inline constexpr int kSummerSolstice = 12;  // 夏至
inline constexpr int kMinorHeat = 13;       // 小暑
inline constexpr int kAutumnBegins = 15;    // 立秋
}  // namespace detail

// The first days of 初伏, 中伏 and 末伏 of a Gregorian year of 1900..2200.
[[nodiscard]] constexpr std::optional<std::chrono::sys_days> DogDaysStart(int year,
                                                                          DogDays period) noexcept {
  if (year < kFirstYear || year > kLastYear) return std::nullopt;
  using std::chrono::days;
  const std::chrono::sys_days chufu =
      detail::FirstStemFrom(detail::AlmanacTermDay(year, detail::kSummerSolstice), detail::kGeng) +
      days{20};
  switch (period) {
    case DogDays::Chufu:
      return chufu;
    case DogDays::Zhongfu:
      return chufu + days{10};
    case DogDays::Mofu:
      return detail::FirstStemFrom(detail::AlmanacTermDay(year, detail::kAutumnBegins),
                                   detail::kGeng);
  }
  return std::nullopt;
}

// The dog days' period a day lies in, and its place in it; nothing outside.
[[nodiscard]] constexpr std::optional<DogDayOf> DogDaysOn(std::chrono::sys_days day) noexcept {
  if (!detail::InRange(day)) return std::nullopt;
  const std::chrono::year_month_day date{day};
  // 初伏 begins on 07-11 at the earliest (夏至 on 06-21, a 庚 day) and 末伏
  // ends by 08-26 (立秋 on 08-08, the day after a 庚 day, plus 9 + 9 days).
  if (date.month() < std::chrono::July || date.month() > std::chrono::August) return std::nullopt;
  const int year = static_cast<int>(date.year());
  const std::chrono::sys_days chufu = *DogDaysStart(year, DogDays::Chufu);
  const std::chrono::sys_days mofu = *DogDaysStart(year, DogDays::Mofu);
  if (day < chufu || day >= mofu + std::chrono::days{10}) return std::nullopt;
  if (day >= mofu) return DogDayOf{DogDays::Mofu, static_cast<int>((day - mofu).count()) + 1};
  const auto since = static_cast<int>((day - chufu).count());
  if (since < 10) return DogDayOf{DogDays::Chufu, since + 1};
  return DogDayOf{DogDays::Zhongfu, since - 9};
}

// "初伏", "中伏", "末伏".
[[nodiscard]] constexpr std::optional<std::string_view> DogDaysName(DogDays period) noexcept {
  switch (period) {
    case DogDays::Chufu:
      return "初伏";
    case DogDays::Zhongfu:
      return "中伏";
    case DogDays::Mofu:
      return "末伏";
  }
  return std::nullopt;
}

// The nine a day lies in, counted from the 冬至 day before it; nothing outside
// the 81 days.
[[nodiscard]] constexpr std::optional<NineOf> NineOn(std::chrono::sys_days day) noexcept {
  if (!detail::InRange(day)) return std::nullopt;
  const std::chrono::year_month_day date{day};
  // From 冬至 (12-21 to 12-23) 81 days reach 03-13 at the latest.
  if (date.month() > std::chrono::March && date.month() < std::chrono::December) {
    return std::nullopt;
  }
  int year = static_cast<int>(date.year());
  if (day < detail::AlmanacTermDay(year, kSolarTerms)) --year;
  const auto since = static_cast<int>((day - detail::AlmanacTermDay(year, kSolarTerms)).count());
  if (since >= 81) return std::nullopt;
  return NineOf{since / 9 + 1, since % 9 + 1};
}

// "一九" ... "九九".
[[nodiscard]] constexpr std::optional<std::string_view> NineName(int nine) noexcept {
  constexpr std::array<std::string_view, 9> kNames = {"一九", "二九", "三九", "四九", "五九",
                                                      "六九", "七九", "八九", "九九"};
  if (nine < 1 || nine > 9) return std::nullopt;
  return kNames[static_cast<std::size_t>(nine - 1)];
}

// 入梅, the first 丙 day after 芒种's day, and 出梅, the first 未 day after
// 小暑's day, of a Gregorian year of 1900..2200.
struct PlumRains {
  std::chrono::sys_days begins;  // 入梅
  std::chrono::sys_days ends;    // 出梅
};
[[nodiscard]] constexpr std::optional<PlumRains> PlumRainsOf(int year) noexcept {
  if (year < kFirstYear || year > kLastYear) return std::nullopt;
  return PlumRains{.begins = detail::FirstStemAfter(
                       detail::AlmanacTermDay(year, detail::kGrainInEar), detail::kBing),
                   .ends = detail::FirstBranchAfter(
                       detail::AlmanacTermDay(year, detail::kMinorHeat), detail::kWei)};
}

// A day from 入梅 to 出梅: its place counted from 入梅 (1 on 入梅's day), and
// whether it is 出梅's day; nothing outside.
struct PlumRainDay {
  int day = 0;
  bool ends = false;
  friend constexpr bool operator==(const PlumRainDay&, const PlumRainDay&) = default;
};
[[nodiscard]] constexpr std::optional<PlumRainDay> PlumRainOn(std::chrono::sys_days day) noexcept {
  if (!detail::InRange(day)) return std::nullopt;
  const std::chrono::year_month_day date{day};
  // 入梅 after 芒种 (06-05 at the earliest), 出梅 by 07-20 (小暑 on 07-08).
  if (date.month() < std::chrono::June || date.month() > std::chrono::July) return std::nullopt;
  const PlumRains p = *PlumRainsOf(static_cast<int>(date.year()));
  if (day < p.begins || day > p.ends) return std::nullopt;
  return PlumRainDay{static_cast<int>((day - p.begins).count()) + 1, day == p.ends};
}

// ---------------------------------------------------------------------------
// The twelve day officers (建除十二值): 建 on the day whose branch is the
// month's, then 除 满 平 定 执 破 危 成 收 开 闭 in the order of the branches.
// The months are those of the pillars, each beginning on the day of its 节
// (the odd terms); so the 节 day repeats the officer of the day before it, as
// the classical rule has it.  0 = 建 ... 11 = 闭.

inline constexpr int kDayOfficers = 12;

// The branch of the month a day lies in, its months beginning on the 节
// days: 0 = 子 (大雪 to 小寒) ... 2 = 寅 (立春 to 惊蛰).
[[nodiscard]] constexpr std::optional<Branch> MonthBranchOn(std::chrono::sys_days day) noexcept {
  if (!detail::InRange(day)) return std::nullopt;
  const std::chrono::year_month_day date{day};
  const auto month = static_cast<int>(static_cast<unsigned>(date.month()));
  const bool before = day < detail::AlmanacTermDay(static_cast<int>(date.year()), 2 * month - 1);
  return static_cast<Branch>((month - (before ? 1 : 0)) % kBranches);
}

[[nodiscard]] constexpr std::optional<int> DayOfficer(std::chrono::sys_days day) noexcept {
  const auto month = MonthBranchOn(day);
  if (!month) return std::nullopt;
  const int branch = DaySexagenary(day) % kBranches;
  return (branch - static_cast<int>(*month) + kBranches) % kBranches;
}

[[nodiscard]] constexpr std::optional<std::string_view> DayOfficerName(int officer) noexcept {
  constexpr std::array<std::string_view, kDayOfficers> kNames = {
      "建", "除", "满", "平", "定", "执", "破", "危", "成", "收", "开", "闭"};
  if (officer < 0 || officer >= kDayOfficers) return std::nullopt;
  return kNames[static_cast<std::size_t>(officer)];
}

// ---------------------------------------------------------------------------
// The sounds (纳音): the sixty pairs two by two, 甲子 乙丑 海中金 ... 壬戌 癸亥
// 大海水; 0..29.

inline constexpr int kSounds = 30;

[[nodiscard]] constexpr std::optional<int> Sound(int sexagenary) noexcept {
  if (sexagenary < 0 || sexagenary >= kSexagenaryCycle) return std::nullopt;
  return sexagenary / 2;
}

[[nodiscard]] constexpr std::optional<std::string_view> SoundName(int sound) noexcept {
  constexpr std::array<std::string_view, kSounds> kNames = {
      "海中金", "炉中火", "大林木", "路旁土", "剑锋金", "山头火", "涧下水", "城头土",
      "白蜡金", "杨柳木", "泉中水", "屋上土", "霹雳火", "松柏木", "长流水", "沙中金",
      "山下火", "平地木", "壁上土", "金箔金", "覆灯火", "天河水", "大驿土", "钗钏金",
      "桑柘木", "大溪水", "沙中土", "天上火", "石榴木", "大海水"};
  if (sound < 0 || sound >= kSounds) return std::nullopt;
  return kNames[static_cast<std::size_t>(sound)];
}

// ---------------------------------------------------------------------------
// The two empty branches (旬空) of a place in the cycle: the two its decade
// (旬, ten places from a 甲 stem) leaves without a stem; 甲子's decade leaves
// 戌 and 亥.

struct EmptyBranches {
  Branch first = Branch::Xu;
  Branch second = Branch::Hai;
  friend constexpr bool operator==(const EmptyBranches&, const EmptyBranches&) = default;
};

[[nodiscard]] constexpr std::optional<EmptyBranches> EmptyBranchesOf(int sexagenary) noexcept {
  if (sexagenary < 0 || sexagenary >= kSexagenaryCycle) return std::nullopt;
  const int decade_start = (sexagenary - sexagenary % kStems) % kBranches;
  return EmptyBranches{static_cast<Branch>((decade_start + 10) % kBranches),
                       static_cast<Branch>((decade_start + 11) % kBranches)};
}

// The day's.
[[nodiscard]] constexpr std::optional<EmptyBranches> DayEmptyBranches(
    std::chrono::sys_days day) noexcept {
  if (!detail::InRange(day)) return std::nullopt;
  return EmptyBranchesOf(DaySexagenary(day));
}

}  // namespace nongli

#endif  // C++20
