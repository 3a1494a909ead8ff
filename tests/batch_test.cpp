// The column forms (nongli/batch.h) against the single calls, element for
// element: every day of 1900..2200 and the days around it, in date order,
// reversed, shuffled, sparse and in clusters, and every lunar date of the
// calendar with dates that name no day; the spans' sizes; a column at
// compile time; and published dates.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <climits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "nongli/batch.h"
#include "nongli/calendar.h"

namespace nongli {
namespace {

using namespace std::chrono;  // NOLINT(google-build-using-namespace): dates as <chrono> writes them

// Every day of the calendar, 40 days either side of it, and the ends of
// sys_days and of int.
std::vector<sys_days> AllDays() {
  std::vector<sys_days> all;
  for (sys_days d = kFirstDay - days{40}; d <= kLastDay + days{40}; d += days{1}) all.push_back(d);
  for (const long long count :
       {static_cast<long long>(INT_MIN), static_cast<long long>(INT_MAX), -1LL, 0LL}) {
    all.push_back(sys_days{days{count}});
  }
  all.push_back(sys_days::min());
  all.push_back(sys_days::max());
  return all;
}

// The orders a column comes in.
struct Order {
  std::string name;
  std::vector<sys_days> days;
};

std::vector<Order> Orders() {
  const std::vector<sys_days> all = AllDays();
  std::mt19937 random(20240210);
  std::vector<Order> orders{{"date order", all}, {"reversed", all}, {"shuffled", all}};
  std::reverse(orders[1].days.begin(), orders[1].days.end());
  std::shuffle(orders[2].days.begin(), orders[2].days.end(), random);
  // Every 3rd and every 40th day, in order: months and terms skipped.
  for (const std::size_t step : {3U, 40U}) {
    Order sparse{"every " + std::to_string(step) + " days", {}};
    for (std::size_t i = 0; i < all.size(); i += step) sparse.days.push_back(all[i]);
    orders.push_back(sparse);
  }
  // Runs of days in order, of random lengths, the runs shuffled: a table
  // clustered by date, and a column that turns from order to disorder and back.
  Order clusters{"clusters", {}};
  std::vector<std::vector<sys_days>> runs;
  for (std::size_t i = 0; i < all.size();) {
    const std::size_t length = std::uniform_int_distribution<std::size_t>(1, 300)(random);
    runs.emplace_back(all.begin() + static_cast<std::ptrdiff_t>(i),
                      all.begin() + static_cast<std::ptrdiff_t>(std::min(all.size(), i + length)));
    i += length;
  }
  std::shuffle(runs.begin(), runs.end(), random);
  for (const auto& run : runs) clusters.days.insert(clusters.days.end(), run.begin(), run.end());
  orders.push_back(clusters);
  Order mixed{"ordered and shuffled in turn", {}};
  for (std::size_t i = 0; i < all.size(); i += 5000) {
    std::vector<sys_days> part(
        all.begin() + static_cast<std::ptrdiff_t>(i),
        all.begin() + static_cast<std::ptrdiff_t>(std::min(all.size(), i + 5000)));
    if ((i / 5000) % 2 == 1) std::shuffle(part.begin(), part.end(), random);
    mixed.days.insert(mixed.days.end(), part.begin(), part.end());
  }
  orders.push_back(mixed);
  return orders;
}

// A term as a number, 0 for none; the single call's, 0 outside the calendar.
int TermNumber(const std::optional<int>& term) { return term.has_value() ? *term : 0; }
int TermNumber(sys_days day) {
  if (day < kFirstDay || day > kLastDay) return 0;
  return TermNumber(SolarTermOn(year_month_day{day}));
}
std::string Show(const std::optional<LunarFestival>& festival) {
  return festival.has_value() ? std::string(Name(*festival)) : std::string("none");
}

std::string Show(sys_days d) {
  return std::to_string(d.time_since_epoch().count()) + " (days since 1970-01-01)";
}

TEST(BatchTest, ToLunarIsTheSingleCallOnEveryDayInEveryOrder) {
  for (const Order& order : Orders()) {
    std::vector<LunarDate> dates(order.days.size(), LunarDate{.year = -1});
    EXPECT_EQ(ToLunar(order.days, dates), order.days.size());
    int wrong = 0;
    for (std::size_t i = 0; i < dates.size() && wrong < 5; ++i) {
      const LunarDate single = ToLunar(order.days[i]).value_or(LunarDate{});
      if (dates[i] != single) {
        ++wrong;
        ADD_FAILURE() << order.name << ", " << Show(order.days[i]) << ": " << dates[i].year << "-"
                      << dates[i].month << "-" << dates[i].day << ", single call " << single.year
                      << "-" << single.month << "-" << single.day;
      }
    }
  }
}

TEST(BatchTest, SolarTermOnIsTheSingleCallOnEveryDayInEveryOrder) {
  for (const Order& order : Orders()) {
    std::vector<std::optional<int>> terms(order.days.size(), -1);
    EXPECT_EQ(SolarTermOn(order.days, terms), order.days.size());
    int wrong = 0;
    for (std::size_t i = 0; i < terms.size() && wrong < 5; ++i) {
      const int single = TermNumber(order.days[i]);
      if (TermNumber(terms[i]) != single) {
        ++wrong;
        ADD_FAILURE() << order.name << ", " << Show(order.days[i]) << ": " << TermNumber(terms[i])
                      << ", single call " << single;
      }
    }
  }
}

TEST(BatchTest, LunarFestivalOnIsTheSingleCallOnEveryDayInEveryOrder) {
  for (const Order& order : Orders()) {
    std::vector<std::optional<LunarFestival>> festivals(order.days.size(),
                                                        LunarFestival::QixiFestival);
    EXPECT_EQ(LunarFestivalOn(order.days, festivals), order.days.size());
    int wrong = 0;
    for (std::size_t i = 0; i < festivals.size() && wrong < 5; ++i) {
      const std::optional<LunarFestival> single =
          order.days[i] >= kFirstDay && order.days[i] <= kLastDay ? LunarFestivalOn(order.days[i])
                                                                  : std::nullopt;
      if (festivals[i] != single) {
        ++wrong;
        ADD_FAILURE() << order.name << ", " << Show(order.days[i]) << ": " << Show(festivals[i])
                      << ", single call " << Show(single);
      }
    }
  }
}

// Every lunar date of the calendar, and around each month's end and the
// calendar's ends the dates that name no day.
std::vector<LunarDate> AllLunarDates() {
  std::vector<LunarDate> all;
  for (sys_days d = kFirstDay; d <= kLastDay; d += days{1}) all.push_back(*ToLunar(d));
  for (const int year :
       {INT_MIN, 1898, 1899, 1900, 1901, 2023, 2024, 2025, 2199, 2200, 2201, INT_MAX}) {
    for (const int month : {INT_MIN, -1, 0, 1, 2, 5, 6, 11, 12, 13, INT_MAX}) {
      for (const bool leap : {false, true}) {
        for (const int day : {INT_MIN, -1, 0, 1, 15, 29, 30, 31, INT_MAX}) {
          all.push_back(LunarDate{.year = year, .month = month, .leap = leap, .day = day});
        }
      }
    }
  }
  return all;
}

TEST(BatchTest, ToGregorianIsTheSingleCallOnEveryDateInEveryOrder) {
  std::vector<LunarDate> all = AllLunarDates();
  std::mt19937 random(20230322);
  for (int order = 0; order < 3; ++order) {
    if (order == 1) std::reverse(all.begin(), all.end());
    if (order == 2) std::shuffle(all.begin(), all.end(), random);
    std::vector<sys_days> back(all.size(), sys_days{days{12345}});
    EXPECT_EQ(ToGregorian(all, back), all.size());
    int wrong = 0;
    for (std::size_t i = 0; i < all.size() && wrong < 5; ++i) {
      const sys_days single = ToGregorian(all[i]).value_or(kNoDay);
      if (back[i] != single) {
        ++wrong;
        ADD_FAILURE() << "order " << order << ", " << all[i].year << "-" << all[i].month
                      << (static_cast<bool>(all[i].leap) ? " leap " : " ") << all[i].day << ": "
                      << Show(back[i]) << ", single call " << Show(single);
      }
    }
  }
}

TEST(BatchTest, ConvertsAsManyAsBothSpansHoldAndLeavesTheRest) {
  const std::vector<sys_days> in{sys_days{2024y / February / 10}, sys_days{2024y / February / 11},
                                 sys_days{2024y / June / 10}};
  const LunarDate untouched{.year = 7, .month = 7, .day = 7};
  std::vector<LunarDate> longer(5, untouched);
  EXPECT_EQ(ToLunar(in, longer), 3U);
  EXPECT_EQ(longer[2], (LunarDate{.year = 2024, .month = 5, .day = 5}));
  EXPECT_EQ(longer[3], untouched);
  std::vector<LunarDate> shorter(2, untouched);
  EXPECT_EQ(ToLunar(in, shorter), 2U);
  EXPECT_EQ(shorter[1], (LunarDate{.year = 2024, .month = 1, .day = 2}));
  EXPECT_EQ(ToLunar(std::span<const sys_days>{}, longer), 0U);

  std::vector<sys_days> back(1, sys_days{});
  EXPECT_EQ(ToGregorian(longer, back), 1U);
  EXPECT_EQ(back[0], in[0]);
  std::vector<std::optional<int>> terms(1, 99);
  EXPECT_EQ(SolarTermOn(std::span<const sys_days>{}, terms), 0U);
  EXPECT_EQ(terms[0], 99);
}

// Published facts, not the library's: China's calendars print 2024-02-10 as
// 春节 (正月初一), 2023-03-22 as 闰二月初一, 2024-06-10 as 端午节 (五月初五) and
// 2024-06-21 as 夏至; 2024-02-09 is 除夕, the eve of 2024's new year.
TEST(BatchTest, PublishedDates) {
  const std::array<sys_days, 5> in{sys_days{2024y / February / 10}, sys_days{2023y / March / 22},
                                   sys_days{2024y / June / 10}, sys_days{2024y / June / 21},
                                   sys_days{2024y / February / 9}};
  std::array<LunarDate, 5> lunar{};
  ToLunar(in, lunar);
  EXPECT_EQ(lunar[0], (LunarDate{.year = 2024, .month = 1, .day = 1}));
  EXPECT_EQ(lunar[1], (LunarDate{.year = 2023, .month = 2, .leap = true, .day = 1}));
  EXPECT_EQ(lunar[2], (LunarDate{.year = 2024, .month = 5, .day = 5}));
  std::array<std::optional<int>, 5> terms{};
  SolarTermOn(in, terms);
  EXPECT_EQ(terms[3], 12);  // 夏至
  EXPECT_EQ(terms[0], std::nullopt);
  std::array<std::optional<LunarFestival>, 5> festivals{};
  LunarFestivalOn(in, festivals);
  EXPECT_EQ(festivals[0], LunarFestival::SpringFestival);
  EXPECT_EQ(festivals[2], LunarFestival::DragonBoatFestival);
  EXPECT_EQ(festivals[4], LunarFestival::NewYearsEve);
  std::array<sys_days, 5> back{};
  ToGregorian(lunar, back);
  EXPECT_EQ(back[1], sys_days{2023y / March / 22});
}

// At compile time: the column forms are constexpr.
constexpr bool ColumnAtCompileTime() {
  const std::array<sys_days, 4> in{sys_days{2024y / February / 10}, sys_days{2024y / February / 11},
                                   sys_days{1899y / December / 31}, sys_days{2024y / June / 21}};
  std::array<LunarDate, 4> lunar{};
  ToLunar(in, lunar);
  std::array<sys_days, 4> back{};
  ToGregorian(lunar, back);
  std::array<std::optional<int>, 4> terms{};
  SolarTermOn(in, terms);
  std::array<std::optional<LunarFestival>, 4> festivals{};
  LunarFestivalOn(in, festivals);
  return lunar[1] == LunarDate{.year = 2024, .month = 1, .day = 2} && lunar[2] == LunarDate{} &&
         back[0] == in[0] && back[2] == kNoDay && terms[3] == 12 &&
         festivals[0] == LunarFestival::SpringFestival;
}
static_assert(ColumnAtCompileTime());

}  // namespace
}  // namespace nongli
