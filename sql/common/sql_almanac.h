// The almanac of the seasons as the SQL functions give it, for both hosts:
// a day's pentad (nongli_pentad), dog days (nongli_dog_days, '初伏第3天'),
// nine (nongli_nine, '二九第5天'), plum rains (nongli_plum_rains, '入梅第5天',
// '出梅'), day officer (nongli_day_officer) and empty branches
// (nongli_empty_branches, '戌亥'); nothing (NULL) outside them or the
// calendar.  China's calendar only.
#pragma once

#include <chrono>
#include <optional>
#include <string_view>

#include "nongli/almanac.h"
#include "nongli/names.h"
#include "sql/common/sql_text.h"

namespace nongli::sql {

using AlmanacText = ShortText<32>;

namespace detail {
// "初伏第3天".
constexpr AlmanacText PlaceText(std::string_view name, int day) noexcept {
  AlmanacText text;
  text.Append(name);
  text.Append("第");
  text.AppendNumber(day, day >= 10 ? 2 : 1);
  text.Append("天");
  return text;
}
}  // namespace detail

[[nodiscard]] constexpr std::optional<std::string_view> PentadOf(
    std::chrono::sys_days day) noexcept {
  const auto p = PentadOn(day);
  if (!p) return std::nullopt;
  return PentadName(p->number);
}

[[nodiscard]] constexpr std::optional<AlmanacText> DogDaysOf(std::chrono::sys_days day) noexcept {
  const auto d = DogDaysOn(day);
  if (!d) return std::nullopt;
  return detail::PlaceText(*DogDaysName(d->period), d->day);
}

[[nodiscard]] constexpr std::optional<AlmanacText> NineOfDay(std::chrono::sys_days day) noexcept {
  const auto n = NineOn(day);
  if (!n) return std::nullopt;
  return detail::PlaceText(*NineName(n->nine), n->day);
}

[[nodiscard]] constexpr std::optional<AlmanacText> PlumRainsOfDay(
    std::chrono::sys_days day) noexcept {
  const auto p = PlumRainOn(day);
  if (!p) return std::nullopt;
  if (p->ends) {
    AlmanacText text;
    text.Append("出梅");
    return text;
  }
  return detail::PlaceText("入梅", p->day);
}

[[nodiscard]] constexpr std::optional<std::string_view> DayOfficerOf(
    std::chrono::sys_days day) noexcept {
  const auto o = DayOfficer(day);
  if (!o) return std::nullopt;
  return DayOfficerName(*o);
}

[[nodiscard]] constexpr std::optional<AlmanacText> EmptyBranchesOfDay(
    std::chrono::sys_days day) noexcept {
  const auto e = DayEmptyBranches(day);
  if (!e) return std::nullopt;
  AlmanacText text;
  text.Append(Name(e->first));
  text.Append(Name(e->second));
  return text;
}

}  // namespace nongli::sql
