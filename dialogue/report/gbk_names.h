// The calendar's names as the report writes them, in GBK, encoded while
// compiling from the core's UTF-8 names by the table of their characters.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include "dialogue/library.h"

#include "dialogue/report/gbk_characters.h"
#include "dialogue/runtime/gbk.h"
#include "nongli/calendar.h"

namespace dialogue::gbk_names {

// A name of the calendar in GBK.
constexpr gbk::Name Encode(std::string_view utf8) { return gbk::Encode(kCharacters, utf8); }

// Encode() of names(0) ... names(N - 1).
template <std::size_t N, typename Names>
constexpr std::array<gbk::Name, N> EncodeEach(Names names) {
  return gbk::EncodeEach<N>(kCharacters, names);
}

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
    EncodeEach<12>([](std::size_t i) { return *LunarMonthName(static_cast<int>(i) + 1); });
inline constexpr auto kLeapMonths = EncodeEach<12>([](std::size_t i) {
  return WithoutMonthSuffix(*LunarMonthName(static_cast<int>(i) + 1, true));
});
inline constexpr auto kMonthStems = EncodeEach<12>(
    [](std::size_t i) { return WithoutMonthSuffix(*LunarMonthName(static_cast<int>(i) + 1)); });
inline constexpr auto kDays =
    EncodeEach<30>([](std::size_t i) { return *LunarDayName(static_cast<int>(i) + 1); });
inline constexpr auto kSolarTermNames =
    EncodeEach<kSolarTerms>([](std::size_t i) { return *SolarTermName(static_cast<int>(i) + 1); });
inline constexpr auto kStemNames =
    EncodeEach<kStems>([](std::size_t i) { return Name(static_cast<Stem>(i)); });
inline constexpr auto kBranchNames =
    EncodeEach<kBranches>([](std::size_t i) { return Name(static_cast<Branch>(i)); });
// Branch and animal: "子鼠" ... "亥猪".
constexpr std::array<gbk::Name, 12> JoinBranchesAndAnimals() {
  std::array<gbk::Name, 12> names{};
  for (std::size_t i = 0; i < names.size(); ++i) {
    names[i] = gbk::Join(kBranchNames[i], Encode(ZodiacAnimal(static_cast<Branch>(i))));
  }
  return names;
}
inline constexpr auto kBranchAnimals = JoinBranchesAndAnimals();
inline constexpr auto kLunarFestivalNames =
    EncodeEach<kLunarFestivals>([](std::size_t i) { return Name(static_cast<LunarFestival>(i)); });
inline constexpr auto kObservanceNames =
    EncodeEach<kObservances>([](std::size_t i) { return Name(static_cast<Observance>(i)); });
inline constexpr auto kStarSignNames =
    EncodeEach<kStarSigns>([](std::size_t i) { return Name(static_cast<StarSign>(i)); });

}  // namespace dialogue::gbk_names
