// nongli::CalendarId and nongli::WithCalendar: the library's lunisolar
// calendars chosen at run time, by the name a program's user gives.
//
//   const auto id = nongli::CalendarId::Named("korean");           // a CalendarId
//   auto lunar = nongli::WithCalendar(*id, [day](auto calendar) {
//     return calendar.ToLunar(day);                                // KoreanCalendar's
//   });
//
// A front end holds a CalendarId and asks through WithCalendar, never which
// calendar it is: a calendar added to `Calendars` below is offered by every
// program that lists them.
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
#include <tuple>
#include <type_traits>
#include <utility>

#include "chinese.h"
#include "korea.h"
#include "korea_terms.h"
#include "names.h"
#include "sexagenary.h"
#include "solar_terms.h"
#include "vietnam.h"
#include "vietnam_terms.h"

namespace nongli {

// A list of calendar types, each an instance of LunisolarCalendar.
template <class... Members>
struct CalendarList {
  static constexpr std::size_t kCount = sizeof...(Members);
  // Their names, in order.
  static constexpr std::array<std::string_view, kCount> kNames = {Members::kName...};
  // The calendar at place I.
  template <std::size_t I>
  using At = std::tuple_element_t<I, std::tuple<Members...>>;
};

// The calendars a program offers, in the order it lists them; the first is
// the one it shows when none is named.
using Calendars = CalendarList<ChineseCalendar, KoreanCalendar, VietnameseCalendar>;

// One of Calendars, as a value.
class CalendarId {
 public:
  // China's calendar.
  constexpr CalendarId() noexcept = default;

  // The calendar of that name, exactly so ("chinese", "korean",
  // "vietnamese"); nothing for any other text.
  [[nodiscard]] static constexpr std::optional<CalendarId> Named(std::string_view name) noexcept {
    for (std::size_t i = 0; i < Calendars::kCount; ++i) {
      if (Calendars::kNames[i] == name) return CalendarId{i};
    }
    return std::nullopt;
  }
  // The calendar of type C, one of Calendars.
  template <class C>
  [[nodiscard]] static constexpr CalendarId Of() noexcept {
    return CalendarId{PlaceOf<C>(std::make_index_sequence<Calendars::kCount>{})};
  }

  [[nodiscard]] constexpr std::string_view name() const noexcept {
    return Calendars::kNames[place_];
  }
  // Its place in Calendars.
  [[nodiscard]] constexpr std::size_t index() const noexcept { return place_; }

  friend constexpr bool operator==(CalendarId, CalendarId) noexcept = default;

 private:
  explicit constexpr CalendarId(std::size_t place) noexcept
      : place_{static_cast<std::uint8_t>(place)} {}

  template <class C, std::size_t... I>
  static constexpr std::size_t PlaceOf(std::index_sequence<I...>) noexcept {
    static_assert((std::is_same_v<C, Calendars::At<I>> || ...), "not one of nongli::Calendars");
    std::size_t place = 0;
    ((place = std::is_same_v<C, Calendars::At<I>> ? I : place), ...);
    return place;
  }

  std::uint8_t place_ = 0;
};

namespace detail {
template <std::size_t I, class Answer>
constexpr decltype(auto) WithCalendarFrom(std::size_t place, Answer& answer) {
  if constexpr (I + 1 == Calendars::kCount) {
    return answer(Calendars::At<I>{});
  } else {
    if (place == I) return answer(Calendars::At<I>{});
    return WithCalendarFrom<I + 1>(place, answer);
  }
}

// "chinese, korean or vietnamese", for a message naming the choices.
constexpr std::size_t JoinedNamesSize() noexcept {
  std::size_t size = 0;
  for (std::size_t i = 0; i < Calendars::kCount; ++i) {
    size += Calendars::kNames[i].size();
    if (i + 2 < Calendars::kCount) size += 2;   // ", "
    if (i + 2 == Calendars::kCount) size += 4;  // " or "
  }
  return size;
}
// With a final NUL, for a caller that needs a C string.
inline constexpr auto kJoinedNames = [] {
  std::array<char, JoinedNamesSize() + 1> text{};
  std::size_t at = 0;
  const auto put = [&](std::string_view part) {
    for (const char c : part) text[at++] = c;
  };
  for (std::size_t i = 0; i < Calendars::kCount; ++i) {
    put(Calendars::kNames[i]);
    if (i + 2 < Calendars::kCount) put(", ");
    if (i + 2 == Calendars::kCount) put(" or ");
  }
  return text;
}();
}  // namespace detail

// answer(C{}) for the calendar type C that `id` names.  Every calendar's
// answer has the same type, as with std::visit.
template <class Answer>
constexpr decltype(auto) WithCalendar(CalendarId id, Answer&& answer) {
  return detail::WithCalendarFrom<0>(id.index(), answer);
}

// The calendars' names, "chinese, korean or vietnamese".
// (kCalendarNames.data() is a C string.)
inline constexpr std::string_view kCalendarNames{detail::kJoinedNames.data(),
                                                 detail::kJoinedNames.size() - 1};

}  // namespace nongli

#endif  // C++20
