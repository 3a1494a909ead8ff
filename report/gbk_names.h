// The calendar's names as the report writes them, in GBK, encoded while
// compiling from the core's UTF-8 names.
#pragma once

#include <array>
#include <string_view>

#include "nongli/calendar.h"
#include "platform/gbk.h"

namespace nongli::gbk_names {

inline constexpr std::string_view kMonthSuffix = "月";

// A month name without its final 月: the stem "四" of "四月", and the leap
// form "闰四" of "闰四月", in which the report writes a leap month.
constexpr std::string_view WithoutMonthSuffix(std::string_view name) {
  if (!name.ends_with(kMonthSuffix)) throw "a month name without 月";
  name.remove_suffix(kMonthSuffix.size());
  return name;
}

// Month 1..12 at position month - 1: "四月", and for a leap month "闰四".
inline constexpr auto kMonths =
    gbk::EncodeEach<12>([](std::size_t i) { return *LunarMonthName(static_cast<int>(i) + 1); });
inline constexpr auto kLeapMonths = gbk::EncodeEach<12>([](std::size_t i) {
  return WithoutMonthSuffix(*LunarMonthName(static_cast<int>(i) + 1, true));
});
inline constexpr auto kMonthStems = gbk::EncodeEach<12>(
    [](std::size_t i) { return WithoutMonthSuffix(*LunarMonthName(static_cast<int>(i) + 1)); });
inline constexpr auto kDays =
    gbk::EncodeEach<30>([](std::size_t i) { return *LunarDayName(static_cast<int>(i) + 1); });
inline constexpr auto kSolarTermNames = gbk::EncodeEach<kSolarTerms>(
    [](std::size_t i) { return *SolarTermName(static_cast<int>(i) + 1); });
inline constexpr auto kStemNames =
    gbk::EncodeEach<kStems>([](std::size_t i) { return Name(static_cast<Stem>(i)); });
inline constexpr auto kBranchNames =
    gbk::EncodeEach<kBranches>([](std::size_t i) { return Name(static_cast<Branch>(i)); });
// Branch and animal: "子鼠" ... "亥猪".
constexpr std::array<gbk::Name, 12> JoinBranchesAndAnimals() {
  std::array<gbk::Name, 12> names{};
  for (std::size_t i = 0; i < names.size(); ++i) {
    names[i] = gbk::Join(kBranchNames[i], gbk::Encode(ZodiacAnimal(static_cast<Branch>(i))));
  }
  return names;
}
inline constexpr auto kBranchAnimals = JoinBranchesAndAnimals();
inline constexpr auto kLunarFestivalNames = gbk::EncodeEach<kLunarFestivals>(
    [](std::size_t i) { return Name(static_cast<LunarFestival>(i)); });
inline constexpr auto kObservanceNames =
    gbk::EncodeEach<kObservances>([](std::size_t i) { return Name(static_cast<Observance>(i)); });
inline constexpr auto kStarSignNames =
    gbk::EncodeEach<kStarSigns>([](std::size_t i) { return Name(static_cast<StarSign>(i)); });

}  // namespace nongli::gbk_names
