// The calendar's names, in UTF-8.  Part of nongli/calendar.h: include that.
#pragma once

#include <array>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string_view>

#include "cycles.h"
#include "festivals.h"
#include "lunar.h"

namespace nongli {

// ---------------------------------------------------------------------------
// Names, in UTF-8

namespace detail {

inline constexpr std::string_view kMonthNames[2][12] = {
    {"正月", "二月", "三月", "四月", "五月", "六月", "七月", "八月", "九月", "十月", "冬月",
     "腊月"},
    {"闰正月", "闰二月", "闰三月", "闰四月", "闰五月", "闰六月", "闰七月", "闰八月", "闰九月",
     "闰十月", "闰冬月", "闰腊月"},
};
inline constexpr std::string_view kDayNames[30] = {
    "初一", "初二", "初三", "初四", "初五", "初六", "初七", "初八", "初九", "初十",
    "十一", "十二", "十三", "十四", "十五", "十六", "十七", "十八", "十九", "二十",
    "廿一", "廿二", "廿三", "廿四", "廿五", "廿六", "廿七", "廿八", "廿九", "三十",
};
inline constexpr std::string_view kSolarTermNames[kSolarTerms] = {
    "小寒", "大寒", "立春", "雨水", "惊蛰", "春分", "清明", "谷雨", "立夏", "小满", "芒种", "夏至",
    "小暑", "大暑", "立秋", "处暑", "白露", "秋分", "寒露", "霜降", "立冬", "小雪", "大雪", "冬至",
};
inline constexpr std::string_view kStemNames[10] = {"甲", "乙", "丙", "丁", "戊",
                                                    "己", "庚", "辛", "壬", "癸"};
inline constexpr std::string_view kBranchNames[12] = {"子", "丑", "寅", "卯", "辰", "巳",
                                                      "午", "未", "申", "酉", "戌", "亥"};
inline constexpr std::string_view kAnimalNames[12] = {"鼠", "牛", "虎", "兔", "龙", "蛇",
                                                      "马", "羊", "猴", "鸡", "狗", "猪"};
inline constexpr std::string_view kLunarFestivalNames[] = {
    "春节", "元宵节", "端午节", "七夕节", "中秋节", "重阳节", "腊八节", "除夕",
};
// clang-format off
inline constexpr std::string_view kObservanceNames[] = {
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
};
// clang-format on
inline constexpr std::string_view kStarSignNames[12] = {
    "白羊座", "金牛座", "双子座", "巨蟹座", "狮子座", "处女座",
    "天秤座", "天蝎座", "射手座", "摩羯座", "水瓶座", "双鱼座",
};

static_assert(std::size(kLunarFestivalNames) == kLunarFestivals);
static_assert(std::size(kObservanceNames) == kObservances);
static_assert(std::size(kStarSignNames) == kStarSigns);

// The sixty year names, stem and branch joined, in the order of the cycle.
struct YearNameText {
  std::array<char, 8> bytes{};
  std::size_t size = 0;
};
constexpr std::array<YearNameText, 60> JoinYearNames() {
  std::array<YearNameText, 60> names{};
  for (std::size_t i = 0; i < 60; ++i) {
    for (const std::string_view part : {kStemNames[i % 10], kBranchNames[i % 12]}) {
      for (const char c : part) names[i].bytes[names[i].size++] = c;
    }
  }
  return names;
}
inline constexpr std::array<YearNameText, 60> kYearNames = JoinYearNames();

}  // namespace detail

// "四月"; a leap month "闰四月"; the 1st month "正月", the 11th "冬月", the 12th "腊月".
[[nodiscard]] constexpr std::optional<std::string_view> LunarMonthName(int month,
                                                                       bool leap = false) noexcept {
  if (month < 1 || month > 12) return std::nullopt;
  return detail::kMonthNames[leap ? 1 : 0][month - 1];
}

// "初一" ... "初十", "十一" ... "二十", "廿一" ... "廿九", "三十".
[[nodiscard]] constexpr std::optional<std::string_view> LunarDayName(int day) noexcept {
  if (day < 1 || day > 30) return std::nullopt;
  return detail::kDayNames[day - 1];
}

// "小寒" for 1 ... "冬至" for 24.
[[nodiscard]] constexpr std::optional<std::string_view> SolarTermName(int term) noexcept {
  if (term < 1 || term > kSolarTerms) return std::nullopt;
  return detail::kSolarTermNames[term - 1];
}

// "甲" ... "癸".
[[nodiscard]] constexpr std::string_view Name(Stem stem) noexcept {
  return detail::kStemNames[static_cast<std::size_t>(stem)];
}
// "子" ... "亥".
[[nodiscard]] constexpr std::string_view Name(Branch branch) noexcept {
  return detail::kBranchNames[static_cast<std::size_t>(branch)];
}
// The animal of a branch: "鼠" for 子 ... "猪" for 亥.
[[nodiscard]] constexpr std::string_view ZodiacAnimal(Branch branch) noexcept {
  return detail::kAnimalNames[static_cast<std::size_t>(branch)];
}
// The year's stem and branch: "癸巳" for 2013.
[[nodiscard]] constexpr std::string_view YearName(int lunar_year) noexcept {
  const auto& name = detail::kYearNames[static_cast<std::size_t>(YearSexagenary(lunar_year))];
  return {name.bytes.data(), name.size};
}
// "春节", "端午节", "除夕" ...
[[nodiscard]] constexpr std::string_view Name(LunarFestival festival) noexcept {
  return detail::kLunarFestivalNames[static_cast<std::size_t>(festival)];
}
// "元旦节", "母亲节" ...
[[nodiscard]] constexpr std::string_view Name(Observance observance) noexcept {
  return detail::kObservanceNames[static_cast<std::size_t>(observance)];
}
// "白羊座" ... "双鱼座".
[[nodiscard]] constexpr std::string_view Name(StarSign sign) noexcept {
  return detail::kStarSignNames[static_cast<std::size_t>(sign)];
}

}  // namespace nongli
