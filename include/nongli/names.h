// The calendar's names, in UTF-8.  Part of nongli/calendar.h.
#pragma once

#if !defined(__cplusplus) || \
    (__cplusplus < 202002L && (!defined(_MSVC_LANG) || _MSVC_LANG < 202002L))
#error "nongli needs C++20 or later: compile with -std=c++20 (or /std:c++20)"
#else

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "cycles.h"
#include "festivals.h"
#include "lunar.h"
#include "solar_terms.h"
#include "term_names.h"

namespace nongli {

// ---------------------------------------------------------------------------
// Names, in UTF-8

namespace detail {

// Each list twice: [0] in simplified characters, [1] in traditional ones.
inline constexpr std::string_view kMonthNames[2][2][12] = {
    {
        {"正月", "二月", "三月", "四月", "五月", "六月", "七月", "八月", "九月", "十月", "冬月",
         "腊月"},
        {"闰正月", "闰二月", "闰三月", "闰四月", "闰五月", "闰六月", "闰七月", "闰八月", "闰九月",
         "闰十月", "闰冬月", "闰腊月"},
    },
    {
        {"正月", "二月", "三月", "四月", "五月", "六月", "七月", "八月", "九月", "十月", "冬月",
         "臘月"},
        {"閏正月", "閏二月", "閏三月", "閏四月", "閏五月", "閏六月", "閏七月", "閏八月", "閏九月",
         "閏十月", "閏冬月", "閏臘月"},
    },
};
inline constexpr std::string_view kDayNames[30] = {
    "初一", "初二", "初三", "初四", "初五", "初六", "初七", "初八", "初九", "初十",
    "十一", "十二", "十三", "十四", "十五", "十六", "十七", "十八", "十九", "二十",
    "廿一", "廿二", "廿三", "廿四", "廿五", "廿六", "廿七", "廿八", "廿九", "三十",
};
inline constexpr std::string_view kStemNames[10] = {"甲", "乙", "丙", "丁", "戊",
                                                    "己", "庚", "辛", "壬", "癸"};
inline constexpr std::string_view kBranchNames[12] = {"子", "丑", "寅", "卯", "辰", "巳",
                                                      "午", "未", "申", "酉", "戌", "亥"};
inline constexpr std::string_view kAnimalNames[2][12] = {
    {"鼠", "牛", "虎", "兔", "龙", "蛇", "马", "羊", "猴", "鸡", "狗", "猪"},
    {"鼠", "牛", "虎", "兔", "龍", "蛇", "馬", "羊", "猴", "雞", "狗", "豬"},
};
inline constexpr std::string_view kLunarFestivalNames[2][kLunarFestivals] = {
    {"春节", "元宵节", "端午节", "七夕节", "中秋节", "重阳节", "腊八节", "除夕"},
    {"春節", "元宵節", "端午節", "七夕節", "中秋節", "重陽節", "臘八節", "除夕"},
};
// clang-format off
inline constexpr std::string_view kObservanceNames[2][kObservances] = {
    {
        "元旦节",
        "湿地日", "气象节", "情人节",
        "爱耳日", "妇女节", "植树节", "警察日", "消费节", "森林日", "水日", "气象日",
        "愚人节", "卫生日", "地球日",
        "劳动节", "青年节", "红十字", "护士节", "家庭日", "电信日", "博物馆", "助残日", "牛奶日", "无烟日",
        "儿童节", "环境日", "爱眼日", "体育日", "土地日", "反毒品",
        "建党节", "人口日",
        "建军节",
        "扫盲日", "教师节", "和平日", "爱牙日", "聋人节", "旅游日",
        "国庆节", "动物日", "老人节", "住房日", "邮政日", "盲人节", "粮食日", "万圣节",
        "记者日", "消防日", "大学生",
        "足球日", "平安夜", "圣诞节",
        "母亲节", "父亲节", "感恩节",
    },
    {
        "元旦節",
        "濕地日", "氣象節", "情人節",
        "愛耳日", "婦女節", "植樹節", "警察日", "消費節", "森林日", "水日", "氣象日",
        "愚人節", "衛生日", "地球日",
        "勞動節", "青年節", "紅十字", "護士節", "家庭日", "電信日", "博物館", "助殘日", "牛奶日", "無煙日",
        "兒童節", "環境日", "愛眼日", "體育日", "土地日", "反毒品",
        "建黨節", "人口日",
        "建軍節",
        "掃盲日", "教師節", "和平日", "愛牙日", "聾人節", "旅遊日",
        "國慶節", "動物日", "老人節", "住房日", "郵政日", "盲人節", "糧食日", "萬聖節",
        "記者日", "消防日", "大學生",
        "足球日", "平安夜", "聖誕節",
        "母親節", "父親節", "感恩節",
    },
};
// clang-format on
inline constexpr std::string_view kStarSignNames[2][kStarSigns] = {
    {"白羊座", "金牛座", "双子座", "巨蟹座", "狮子座", "处女座", "天秤座", "天蝎座", "射手座",
     "摩羯座", "水瓶座", "双鱼座"},
    {"白羊座", "金牛座", "雙子座", "巨蟹座", "獅子座", "處女座", "天秤座", "天蠍座", "射手座",
     "摩羯座", "水瓶座", "雙魚座"},
};

// Every entry of every list is filled: a list shorter than its enumeration
// would leave empty names at its end.
template <std::size_t N>
constexpr bool Filled(const std::string_view (&names)[N]) {
  for (const std::string_view name : names) {
    if (name.empty()) return false;
  }
  return true;
}
static_assert(Filled(kLunarFestivalNames[0]) && Filled(kLunarFestivalNames[1]));
static_assert(Filled(kObservanceNames[0]) && Filled(kObservanceNames[1]));
static_assert(Filled(kStarSignNames[0]) && Filled(kStarSignNames[1]));

// The sixty names, stem and branch joined, in the order of the cycle.
struct SexagenaryText {
  std::array<char, 8> bytes{};
  std::size_t size = 0;
};
constexpr std::array<SexagenaryText, kSexagenaryCycle> JoinSexagenaryNames() {
  std::array<SexagenaryText, kSexagenaryCycle> names{};
  for (std::size_t i = 0; i < names.size(); ++i) {
    for (const std::string_view part : {kStemNames[i % 10], kBranchNames[i % 12]}) {
      for (const char c : part) names[i].bytes[names[i].size++] = c;
    }
  }
  return names;
}
inline constexpr std::array<SexagenaryText, kSexagenaryCycle> kSexagenaryNames =
    JoinSexagenaryNames();

constexpr std::string_view SexagenaryNameOf(int sexagenary) noexcept {
  const auto& name = kSexagenaryNames[static_cast<std::size_t>(
      ((sexagenary % kSexagenaryCycle) + kSexagenaryCycle) % kSexagenaryCycle)];
  return {name.bytes.data(), name.size};
}

// China's names, as ChineseCalendar asks for them (its numbers already in
// range and its script known).
struct ChineseNames {
  static constexpr std::string_view MonthName(int month, bool leap, Script script) noexcept {
    return kMonthNames[ScriptIndex(script)][leap ? 1 : 0][month - 1];
  }
  static constexpr std::string_view DayName(int day, Script /*script*/) noexcept {
    return kDayNames[day - 1];
  }
  static constexpr std::string_view Animal(int branch, Script script) noexcept {
    return kAnimalNames[ScriptIndex(script)][branch];
  }
  static constexpr std::string_view YearName(int place, Script /*script*/) noexcept {
    return SexagenaryNameOf(place);
  }
  static constexpr std::string_view TermName(int term, Script script) noexcept {
    return kSolarTermNames[ScriptIndex(script)][term - 1];
  }
  static constexpr std::string_view FestivalName(LunarFestival festival, Script script) noexcept {
    return NameOf(kLunarFestivalNames[ScriptIndex(script)], festival, script);
  }
};

}  // namespace detail

// Every name below is written in simplified characters unless it is asked for
// in Script::Traditional.  A value outside its enumeration's list (a cast from
// a number the list lacks), the script's too, has an empty name.

// "四月"; a leap month "闰四月"; the 1st month "正月", the 11th "冬月", the 12th
// "腊月".  In traditional characters "閏四月", "臘月".
[[nodiscard]] constexpr std::optional<std::string_view> LunarMonthName(
    int month, bool leap = false, Script script = Script::Simplified) noexcept {
  if (month < 1 || month > 12 || !detail::KnownScript(script)) return std::nullopt;
  return detail::kMonthNames[detail::ScriptIndex(script)][leap ? 1 : 0][month - 1];
}

// "初一" ... "初十", "十一" ... "二十", "廿一" ... "廿九", "三十", alike in
// both scripts.
[[nodiscard]] constexpr std::optional<std::string_view> LunarDayName(
    int day, Script script = Script::Simplified) noexcept {
  if (day < 1 || day > 30 || !detail::KnownScript(script)) return std::nullopt;
  return detail::kDayNames[day - 1];
}

// SolarTermName: nongli/term_names.h.

// "甲" ... "癸", alike in both scripts.
[[nodiscard]] constexpr std::string_view Name(Stem stem,
                                              Script script = Script::Simplified) noexcept {
  return detail::NameOf(detail::kStemNames, stem, script);
}
// "子" ... "亥", alike in both scripts.
[[nodiscard]] constexpr std::string_view Name(Branch branch,
                                              Script script = Script::Simplified) noexcept {
  return detail::NameOf(detail::kBranchNames, branch, script);
}
// The animal of a branch: "鼠" for 子 ... "猪" for 亥 (traditional "豬").
[[nodiscard]] constexpr std::string_view ZodiacAnimal(Branch branch,
                                                      Script script = Script::Simplified) noexcept {
  return detail::NameOf(detail::kAnimalNames[detail::ScriptIndex(script)], branch, script);
}
// The name of a place in the cycle of sixty: "甲子" for 0, "乙丑" for 1 ...
// "癸亥" for 59; any other int by its remainder modulo 60 (60 is "甲子",
// -1 "癸亥").  Alike in both scripts.
[[nodiscard]] constexpr std::string_view SexagenaryName(
    int sexagenary, Script script = Script::Simplified) noexcept {
  if (!detail::KnownScript(script)) return {};
  return detail::SexagenaryNameOf(sexagenary);
}
// The year's stem and branch: "癸巳" for 2013.
[[nodiscard]] constexpr std::string_view YearName(int lunar_year,
                                                  Script script = Script::Simplified) noexcept {
  return SexagenaryName(YearSexagenary(lunar_year), script);
}
// "春节", "端午节", "除夕" ...; traditional "春節", "端午節" ...
[[nodiscard]] constexpr std::string_view Name(LunarFestival festival,
                                              Script script = Script::Simplified) noexcept {
  return detail::NameOf(detail::kLunarFestivalNames[detail::ScriptIndex(script)], festival, script);
}
// "元旦节", "母亲节" ...; traditional "元旦節", "母親節" ...
[[nodiscard]] constexpr std::string_view Name(Observance observance,
                                              Script script = Script::Simplified) noexcept {
  return detail::NameOf(detail::kObservanceNames[detail::ScriptIndex(script)], observance, script);
}
// "白羊座" ... "双鱼座"; traditional ... "雙魚座".
[[nodiscard]] constexpr std::string_view Name(StarSign sign,
                                              Script script = Script::Simplified) noexcept {
  return detail::NameOf(detail::kStarSignNames[detail::ScriptIndex(script)], sign, script);
}

// ---------------------------------------------------------------------------
// A lunar date written out in full

// The text of a lunar date, held in the object (no allocation): at most a
// year's two characters, 年, a leap month's three and a day's two.
struct LunarText {
  std::array<char, 24> bytes{};
  std::size_t size = 0;

  [[nodiscard]] constexpr std::string_view view() const noexcept { return {bytes.data(), size}; }
  friend constexpr bool operator==(const LunarText& a, const LunarText& b) noexcept {
    return a.view() == b.view();
  }
};

// "甲辰年五月初五" for 2024-05-05; a leap month "癸卯年闰二月初一", in
// traditional characters "癸卯年閏二月初一".  The year is named by its place in
// the cycle of sixty.  Nothing for a date that names no day of the calendar.
[[nodiscard]] constexpr std::optional<LunarText> LunarDateText(
    const LunarDate& date, Script script = Script::Simplified) noexcept {
  if (!detail::KnownScript(script) || !date.ok()) return std::nullopt;
  LunarText text;
  for (const std::string_view part :
       {YearName(date.year, script), std::string_view{"年"},
        *LunarMonthName(date.month, date.leap, script), *LunarDayName(date.day, script)}) {
    for (const char c : part) text.bytes[text.size++] = c;
  }
  return text;
}

}  // namespace nongli

#endif  // C++20
