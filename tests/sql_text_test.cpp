// The text of the SQL functions (sql/common): dates read strictly, written as
// the core's own writers write them, error values quoted safely.
#include "sql/common/sql_text.h"

#include "sql/common/sql_functions.h"
#include "sql/common/sql_holidays.h"

#include <gtest/gtest.h>
#include <nongli/iso_date.h>
#include <nongli/version.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace {

using namespace std::chrono_literals;
using nongli::LunarDate;
using std::chrono::sys_days;
using std::chrono::year_month_day;

TEST(SqlText, ReadsOnlyWellFormedGregorianDates) {
  struct Case {
    std::string_view text;
    std::optional<year_month_day> date;
  };
  const Case cases[] = {
      {"2024-02-29", 2024y / 2 / 29},
      {"1900-01-01", 1900y / 1 / 1},
      {"0000-01-01", 0y / 1 / 1},
      {"9999-12-31", 9999y / 12 / 31},
      {"2023-02-29", std::nullopt},  // not a leap year
      {"1900-02-29", std::nullopt},  // a century, not a leap year
      {"2024-04-31", std::nullopt},
      {"2024-13-01", std::nullopt},
      {"2024-00-10", std::nullopt},
      {"2024-01-00", std::nullopt},
      {"2024-1-01", std::nullopt},
      {"2024-01-1", std::nullopt},
      {"24-01-01", std::nullopt},
      {"02024-01-01", std::nullopt},
      {" 2024-01-01", std::nullopt},
      {"2024-01-01 ", std::nullopt},
      {"2024-01-01 00:00:00", std::nullopt},
      {"2024/01/01", std::nullopt},
      {"+024-01-01", std::nullopt},
      {"2024-+1-01", std::nullopt},
      {"2024-01-01\n", std::nullopt},
      {"", std::nullopt},
      {"20240101", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(nongli::sql::ParseDate(c.text), c.date) << c.text;
  }
  // A NUL inside the text is part of it.
  EXPECT_EQ(nongli::sql::ParseDate(std::string_view("2024-01-0\0", 10)), std::nullopt);
}

TEST(SqlText, ReadsOnlyWellFormedLunarDates) {
  struct Case {
    std::string_view text;
    std::optional<LunarDate> date;
    bool names_a_day;
  };
  const Case cases[] = {
      {"2024-01-01", LunarDate{.year = 2024, .month = 1, .day = 1}, true},
      {"2023-闰02-01", LunarDate{.year = 2023, .month = 2, .leap = true, .day = 1}, true},
      {"2023-L02-01", LunarDate{.year = 2023, .month = 2, .leap = true, .day = 1}, true},
      {"2023-L闰02-01", std::nullopt, false},
      {"2023-闰L02-01", std::nullopt, false},
      {"2023-l02-01", LunarDate{.year = 2023, .month = 2, .leap = true, .day = 1}, true},
      {"2023-02-30", LunarDate{.year = 2023, .month = 2, .day = 30}, true},
      // Well formed, but naming no day: 2025's leap month is the 6th, 2024's
      // 1st month has 29 days, 1898 and 2201 are outside the calendar.
      {"2025-闰05-01", LunarDate{.year = 2025, .month = 5, .leap = true, .day = 1}, false},
      {"2024-01-30", LunarDate{.year = 2024, .month = 1, .day = 30}, false},
      {"1898-01-01", LunarDate{.year = 1898, .month = 1, .day = 1}, false},
      {"2201-01-01", LunarDate{.year = 2201, .month = 1, .day = 1}, false},
      // The forms people type, one grammar with nongli-cal's --lunar (the
      // library's reader): 閏, L or l for the leap mark, fewer digits.
      {"2023-闰2-01", LunarDate{.year = 2023, .month = 2, .leap = true, .day = 1}, true},
      {"2023-閏02-01", LunarDate{.year = 2023, .month = 2, .leap = true, .day = 1}, true},
      {"2023-L2-1", LunarDate{.year = 2023, .month = 2, .leap = true, .day = 1}, true},
      {"2023-2-01", LunarDate{.year = 2023, .month = 2, .day = 1}, true},
      {"23-02-01", LunarDate{.year = 23, .month = 2, .day = 1}, false},
      // Not lunar dates at all.
      {"0000-01-01", std::nullopt, false},
      {"12024-01-01", std::nullopt, false},
      {"2023-002-01", std::nullopt, false},
      {"2023-02-031", std::nullopt, false},
      {"2023-闰02-31", std::nullopt, false},
      {"2023--02-01", std::nullopt, false},
      {" 2023-02-01", std::nullopt, false},
      {"2023-02-01 ", std::nullopt, false},
      {"+2023-02-01", std::nullopt, false},
      {"2023-02-31", std::nullopt, false},
      {"2023-13-01", std::nullopt, false},
      {"2023-00-01", std::nullopt, false},
      {"2023-02-00", std::nullopt, false},
      {"2023-闰-02-01", std::nullopt, false},
      {"2023闰-02-01", std::nullopt, false},
      {"2023-02-01x", std::nullopt, false},
      {"2023-\xE9\x97"
       "02-01",
       std::nullopt, false},
      {"", std::nullopt, false},
      {"2023-", std::nullopt, false},
  };
  for (const auto& c : cases) {
    const auto date = nongli::sql::ParseLunarDate(c.text);
    EXPECT_EQ(date, c.date) << c.text;
    if (date) {
      EXPECT_EQ(date->ok(), c.names_a_day) << c.text;
    }
  }
}

// Every day of the calendar: the Gregorian text as the core's IsoDate writes
// it, the lunar text as LunarDate's operator<< writes it, and each read back.
TEST(SqlText, WritesAndReadsBackEveryDay) {
  int days = 0;
  for (sys_days day = nongli::kFirstDay; day <= nongli::kLastDay; day += std::chrono::days{1}) {
    const year_month_day date{day};
    const auto text = nongli::sql::WrittenDate(date);
    ASSERT_EQ(text.view(), nongli::IsoDate(date));
    ASSERT_EQ(nongli::sql::ParseDate(text.view()), date);

    const LunarDate lunar = *nongli::ToLunar(day);
    std::ostringstream written;
    written << lunar;
    const auto lunar_text = nongli::sql::LunarOf(day);
    ASSERT_TRUE(lunar_text.has_value());
    ASSERT_EQ(lunar_text->view(), written.str());
    ASSERT_EQ(nongli::sql::ParseLunarDate(lunar_text->view()), lunar);
    ASSERT_EQ(nongli::sql::GregorianOf(lunar), day);
    ++days;
  }
  EXPECT_EQ(days, 109938);
  EXPECT_FALSE(nongli::sql::LunarOf(nongli::kFirstDay - std::chrono::days{1}));
  EXPECT_FALSE(nongli::sql::LunarOf(nongli::kLastDay + std::chrono::days{1}));
}

// Days whose answers are well known: the Spring Festival of 2024 and its eve,
// 立春 of 2024, the Dragon Boat Festival of 2024, the leap 2nd month of 2023.
TEST(SqlText, AnswersKnownDays) {
  EXPECT_EQ(nongli::sql::LunarOf(sys_days{2024y / 2 / 10})->view(), "2024-01-01");
  EXPECT_EQ(nongli::sql::LunarOf(sys_days{2023y / 3 / 22})->view(), "2023-闰02-01");
  EXPECT_EQ(nongli::sql::FestivalOf(sys_days{2024y / 2 / 10}), "春节");
  EXPECT_EQ(nongli::sql::FestivalOf(sys_days{2024y / 2 / 9}), "除夕");
  EXPECT_EQ(nongli::sql::FestivalOf(sys_days{2024y / 6 / 10}), "端午节");
  EXPECT_EQ(nongli::sql::FestivalOf(sys_days{2024y / 6 / 11}), std::nullopt);
  EXPECT_EQ(nongli::sql::TermOf(sys_days{2024y / 2 / 4}), "立春");
  EXPECT_EQ(nongli::sql::TermOf(sys_days{2024y / 2 / 5}), std::nullopt);
  EXPECT_EQ(nongli::sql::TermOf(sys_days{1899y / 12 / 22}), std::nullopt);
  EXPECT_EQ(nongli::sql::LunarNameOf(sys_days{2024y / 2 / 10})->view(), "甲辰年正月初一");
  EXPECT_EQ(nongli::sql::LunarNameOf(sys_days{2023y / 3 / 22})->view(), "癸卯年闰二月初一");
  EXPECT_EQ(nongli::sql::LunarNameOf(sys_days{1899y / 12 / 31}), std::nullopt);
}

// The holiday functions' days are the days a date's text names, from
// PostgreSQL's date as from SQLite's text: the same answers in both.
TEST(SqlText, HolidayDaysAreTheTextsDays) {
  using nongli::sql::AnyDate;
  EXPECT_EQ(nongli::sql::ParseDate("0000-01-01"), year_month_day{nongli::sql::kFirstTextDay});
  EXPECT_EQ(nongli::sql::ParseDate("9999-12-31"), year_month_day{nongli::sql::kLastTextDay});
  // Beyond the data at either end: nothing, and a span holding no day counts none.
  EXPECT_EQ(nongli::sql::IsWorkdayOf(nongli::sql::kFirstTextDay), std::nullopt);
  EXPECT_EQ(nongli::sql::NextWorkdayOf(nongli::sql::kLastTextDay), std::nullopt);
  EXPECT_EQ(nongli::sql::WorkdaysBetweenOf(AnyDate{nongli::sql::kLastTextDay},
                                           AnyDate{nongli::sql::kLastTextDay}),
            0);
  EXPECT_EQ(nongli::sql::WorkdaysBetweenOf(AnyDate{nongli::sql::kFirstTextDay},
                                           AnyDate{nongli::sql::kLastTextDay}),
            std::nullopt);
  // PostgreSQL's dates beyond the years 0000..9999 (20000-01-01, 4713 BC):
  // no day of the text's, but an empty span of them still counts none.
  const AnyDate far{sys_days{20000y / 1 / 1}};
  const AnyDate before{std::int64_t{-2440588}};  // 4714-11-24 BC, Julian day 0
  EXPECT_EQ(nongli::sql::TextDay(far), std::nullopt);
  EXPECT_EQ(nongli::sql::TextDay(before), std::nullopt);
  EXPECT_EQ(nongli::sql::TextDay(AnyDate{nongli::sql::kLastTextDay}), nongli::sql::kLastTextDay);
  EXPECT_EQ(nongli::sql::TextDay(AnyDate{nongli::sql::kLastTextDay + std::chrono::days{1}}),
            std::nullopt);
  EXPECT_EQ(nongli::sql::TextDay(AnyDate{nongli::sql::kFirstTextDay - std::chrono::days{1}}),
            std::nullopt);
  EXPECT_EQ(nongli::sql::WorkdaysBetweenOf(far, far), 0);
  EXPECT_EQ(nongli::sql::WorkdaysBetweenOf(before, before), 0);
  EXPECT_EQ(nongli::sql::WorkdaysBetweenOf(AnyDate{sys_days{2024y / 1 / 1}}, far), std::nullopt);
  EXPECT_EQ(nongli::sql::WorkdaysBetweenOf(before, AnyDate{sys_days{2024y / 1 / 1}}), std::nullopt);
  EXPECT_EQ(nongli::sql::WorkdaysBetweenOf(AnyDate{sys_days{2024y / 1 / 1}},
                                           AnyDate{sys_days{2025y / 1 / 1}}),
            251);
}

TEST(SqlText, QuotesAnyValueOnOneLineOfUtf8) {
  struct Case {
    std::string_view value;
    std::string_view quoted;
  };
  const Case cases[] = {
      {"2024-13-01", "'2024-13-01'"},
      {"", "''"},
      {"2023-闰02-01", "'2023-闰02-01'"},
      {"a'b\\c", "'a\\x27b\\x5Cc'"},
      {"a\nb\tc\x7F", "'a\\x0Ab\\x09c\\x7F'"},
      {std::string_view("a\0b", 3), "'a\\x00b'"},
      {"\xFF\xFE", "'\\xFF\\xFE'"},
      {"\xE9\x97", "'\\xE9\\x97'"},                    // a character cut short
      {"\xC0\xAF", "'\\xC0\\xAF'"},                    // an overlong '/'
      {"\xE0\x80\xAF", "'\\xE0\\x80\\xAF'"},           // another
      {"\xED\xA0\x80", "'\\xED\\xA0\\x80'"},           // a surrogate
      {"\xF4\x90\x80\x80", "'\\xF4\\x90\\x80\\x80'"},  // past U+10FFFF
      {"\xF0\x9F\x98\x80", "'\xF0\x9F\x98\x80'"},      // U+1F600 stays
      {"0123456789012345678901234567890123456789", "'0123456789012345678901234567890123456789'"},
      {"0123456789012345678901234567890123456789x",
       "'0123456789012345678901234567890123456789'..."},
      // A character that would cross the 40th byte is left out whole.
      {"012345678901234567890123456789012345678闰", "'012345678901234567890123456789012345678'..."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(nongli::sql::QuotedValue(c.value).view(), c.quoted) << c.value;
  }
}

// ---------------------------------------------------------------------------
// The calendars, the lunar key, the civil day of an instant

// The names the calendar's argument takes are the library's, exactly so, and
// the error for any other lists them.
TEST(SqlText, ReadsOnlyTheThreeCalendarNames) {
  using nongli::sql::CalendarId;
  // The calendar type each name chooses, China's without one.
  const auto is = []<class Calendar>(std::optional<CalendarId> id, Calendar /*type*/) {
    return id &&
           nongli::WithCalendar(*id, [](auto c) { return std::is_same_v<decltype(c), Calendar>; });
  };
  EXPECT_TRUE(is(CalendarId::Named("chinese"), nongli::ChineseCalendar{}));
  EXPECT_TRUE(is(CalendarId::Named("korean"), nongli::KoreanCalendar{}));
  EXPECT_TRUE(is(CalendarId::Named("vietnamese"), nongli::VietnameseCalendar{}));
  EXPECT_TRUE(is(CalendarId{}, nongli::ChineseCalendar{}));
  EXPECT_FALSE(is(CalendarId::Named("korean"), nongli::VietnameseCalendar{}));
  for (const std::string_view other : {"", "Korean", "korean ", "japanese", "china", "kor"}) {
    EXPECT_EQ(CalendarId::Named(other), std::nullopt) << other;
  }
  EXPECT_EQ(nongli::sql::kNotACalendar, "is not a calendar: chinese, korean or vietnamese");
}

// Each of the library's calendars, by its name.
std::vector<nongli::sql::CalendarId> EveryCalendar() {
  std::vector<nongli::sql::CalendarId> calendars;
  for (const std::string_view name : nongli::Calendars::kNames) {
    calendars.push_back(*nongli::sql::CalendarId::Named(name));
  }
  return calendars;
}

// The key's order is the days' order, on every day of each calendar, and the
// key of a day's lunar text is the key of the day.
TEST(SqlText, LunarKeySortsEveryDayInTime) {
  for (const nongli::sql::CalendarId calendar : EveryCalendar()) {
    int previous = 0;
    for (sys_days day = nongli::kFirstDay; day <= nongli::kLastDay; day += std::chrono::days{1}) {
      const auto key = nongli::sql::LunarKeyOf(day, calendar);
      ASSERT_TRUE(key) << nongli::IsoDate(year_month_day{day});
      ASSERT_GT(*key, previous) << nongli::IsoDate(year_month_day{day});
      previous = *key;
      const auto text = nongli::sql::LunarOf(day, calendar);
      ASSERT_EQ(nongli::sql::LunarKey(*nongli::sql::ParseLunarDate(text->view())), *key);
    }
  }
  // 2023: the 30th of the 2nd month, the leap 2nd month's 1st, the 3rd's.
  EXPECT_EQ(nongli::sql::LunarKey(LunarDate{.year = 2023, .month = 2, .day = 30}), 202302030);
  EXPECT_EQ(nongli::sql::LunarKey(LunarDate{.year = 2023, .month = 2, .leap = true, .day = 1}),
            202302101);
  EXPECT_EQ(nongli::sql::LunarKey(LunarDate{.year = 9999, .month = 12, .leap = true, .day = 30}),
            999912130);
}

// China's day at UTC+8, Korea's at UTC+9 (UTC+8:30 from 1954-03-21 to
// 1961-08-09), Vietnam's at UTC+7; the instant's seconds floored.
TEST(SqlText, CivilDayOfAnInstant) {
  using std::chrono::sys_seconds;
  const auto chinese = *nongli::sql::CalendarId::Named("chinese");
  const auto korean = *nongli::sql::CalendarId::Named("korean");
  const auto vietnamese = *nongli::sql::CalendarId::Named("vietnamese");
  const auto at = [](sys_days day, std::chrono::seconds time) { return sys_seconds{day} + time; };
  struct Case {
    sys_seconds instant;
    nongli::sql::CalendarId calendar;
    year_month_day day{};
  };
  const Case cases[] = {
      {at(sys_days{2024y / 2 / 9}, 16h - 1s), chinese, 2024y / 2 / 9},
      {at(sys_days{2024y / 2 / 9}, 16h), chinese, 2024y / 2 / 10},
      {at(sys_days{2024y / 2 / 9}, 15h), korean, 2024y / 2 / 10},
      {at(sys_days{2024y / 2 / 9}, 15h - 1s), korean, 2024y / 2 / 9},
      {at(sys_days{1960y / 1 / 1}, 15h + 30min), korean, 1960y / 1 / 2},
      {at(sys_days{1960y / 1 / 1}, 15h), korean, 1960y / 1 / 1},
      {at(sys_days{2024y / 2 / 9}, 17h), vietnamese, 2024y / 2 / 10},
      {at(sys_days{2024y / 2 / 9}, 17h - 1s), vietnamese, 2024y / 2 / 9},
      {at(sys_days{1960y / 1 / 1}, -1s), chinese, 1960y / 1 / 1},
      // Before 1929 too China's civil day turns at 16:00 UTC, though its
      // calendar reckoned new moons and terms at Beijing's mean time then.
      {at(sys_days{1928y / 6 / 1}, 16h + 5min), chinese, 1928y / 6 / 2},
      {at(sys_days{1928y / 6 / 1}, 16h - 1s), chinese, 1928y / 6 / 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(year_month_day{nongli::sql::CivilDayOf(c.instant, c.calendar)}, c.day)
        << c.instant.time_since_epoch().count() << " " << c.calendar.name();
  }
  EXPECT_EQ(nongli::sql::CivilDayOf(at(sys_days{2024y / 2 / 9}, 16h)), sys_days{2024y / 2 / 10});
}

// The civil day is each calendar's as the library gives it, over every
// instant PostgreSQL's timestamp with time zone holds (4713 BC to 294276):
// China's ChinaCivilDay (UTC+8 at every date), Korea's and Vietnam's the day
// their calendars reckon (CalendarDay).  China's CalendarDay is not it: before
// 1929 it turns at Beijing's mean time, 14 minutes 20 seconds later.
TEST(SqlText, CivilDayIsEachCalendarsCivilDate) {
  using std::chrono::seconds;
  using std::chrono::sys_seconds;
  const auto chinese = *nongli::sql::CalendarId::Named("chinese");
  const auto korean = *nongli::sql::CalendarId::Named("korean");
  const auto vietnamese = *nongli::sql::CalendarId::Named("vietnamese");
  const auto check = [&](sys_seconds instant) {
    const auto local = [](std::chrono::local_days day) { return sys_days{day.time_since_epoch()}; };
    ASSERT_EQ(nongli::sql::CivilDayOf(instant, chinese), local(nongli::ChinaCivilDay(instant)))
        << instant.time_since_epoch().count();
    ASSERT_EQ(nongli::sql::CivilDayOf(instant, korean), local(nongli::korea::CalendarDay(instant)))
        << instant.time_since_epoch().count();
    ASSERT_EQ(nongli::sql::CivilDayOf(instant, vietnamese),
              local(nongli::vietnam::CalendarDay(instant)))
        << instant.time_since_epoch().count();
  };
  // PostgreSQL's range, in steps of a prime count of seconds (every time of
  // day in turn), and every second around each midnight of the calendars'
  // zones on days of 1900..2200, their changes of zone among them.
  const std::int64_t first = -210866803200;  // 4714-11-24 BC 00:00 UTC
  const std::int64_t last = 9224318016000;   // 294277-01-01 00:00 UTC
  int instants = 0;
  for (std::int64_t s = first; s < last; s += 9'999'991) {
    check(sys_seconds{seconds{s}});
    ++instants;
  }
  for (sys_days day = nongli::kFirstDay; day <= nongli::kLastDay; day += std::chrono::days{97}) {
    for (const seconds midnight :
         {seconds{16h}, seconds{15h}, seconds{17h}, 16h + 14min + 20s, 15h + 30min + 0s}) {
      for (seconds d = -2s; d <= 2s; d += 1s) check(sys_seconds{day} + midnight + d);
      instants += 5;
    }
  }
  for (const auto& zone : nongli::korea::Rules::kDayZones) {
    if (zone.from == nongli::kAlways) continue;
    for (seconds d = -3s; d <= 3s; d += 1s) check(sys_seconds{seconds{zone.from}} + d);
  }
  for (const auto& zone : nongli::vietnam::Rules::kDayZones) {
    if (zone.from == nongli::kAlways) continue;
    for (seconds d = -3s; d <= 3s; d += 1s) check(sys_seconds{seconds{zone.from}} + d);
  }
  EXPECT_GT(instants, 900000);
  const sys_seconds before_1929 = sys_seconds{sys_days{1928y / 6 / 1}} + 16h + 5min;
  EXPECT_NE(nongli::ChineseCalendar::CalendarDay(before_1929), nongli::ChinaCivilDay(before_1929));
}

// A lunar date's name in each calendar's words: Korea's day as a number
// before 일, Vietnam's mùng before the days 1 to 10 alone, a leap month's
// mark in each.
TEST(SqlText, LunarNameInEachCalendarsWords) {
  const auto korean = *nongli::sql::CalendarId::Named("korean");
  const auto vietnamese = *nongli::sql::CalendarId::Named("vietnamese");
  struct Case {
    sys_days day;
    nongli::sql::CalendarId calendar;
    std::string_view name;
  };
  const Case cases[] = {
      {sys_days{2024y / 2 / 10}, {}, "甲辰年正月初一"},
      {sys_days{2023y / 3 / 22}, {}, "癸卯年闰二月初一"},
      {sys_days{2024y / 2 / 10}, korean, "갑진년 정월 1일"},
      {sys_days{2024y / 2 / 19}, korean, "갑진년 정월 10일"},
      {sys_days{2023y / 3 / 22}, korean, "계묘년 윤이월 1일"},
      {sys_days{2024y / 2 / 10}, vietnamese, "mùng 1 Tháng Giêng năm Giáp Thìn"},
      {sys_days{2024y / 2 / 19}, vietnamese, "mùng 10 Tháng Giêng năm Giáp Thìn"},
      {sys_days{2024y / 2 / 20}, vietnamese, "11 Tháng Giêng năm Giáp Thìn"},
  };
  for (const auto& c : cases) {
    const auto name = nongli::sql::LunarNameOf(c.day, c.calendar);
    ASSERT_TRUE(name) << c.name;
    EXPECT_EQ(name->view(), c.name);
  }
  EXPECT_EQ(nongli::sql::LunarNameOf(nongli::kLastDay + std::chrono::days{1}, vietnamese),
            std::nullopt);
}

// ---------------------------------------------------------------------------
// The table of functions against the PostgreSQL scripts

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << path;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// "name(arguments) RETURNS result -> symbol", each CREATE FUNCTION of a script.
std::multiset<std::string> CreatedFunctions(const std::string& script) {
  static const std::regex kCreate(
      R"(CREATE FUNCTION (\w+)\(([^)]*)\) RETURNS (\w+)\s+AS 'MODULE_PATHNAME', '(\w+)')");
  std::multiset<std::string> functions;
  for (auto match = std::sregex_iterator(script.begin(), script.end(), kCreate);
       match != std::sregex_iterator(); ++match) {
    functions.insert((*match)[1].str() + "(" + (*match)[2].str() + ") RETURNS " +
                     (*match)[3].str() + " -> " + (*match)[4].str());
  }
  return functions;
}

std::multiset<std::string> TableFunctions() {
  std::multiset<std::string> functions;
  for (const nongli::sql::SqlFunction& f : nongli::sql::kFunctions) {
    const std::string name(f.name);
    const std::string arguments(f.arguments);
    const std::string tail = ") RETURNS " + std::string(f.result) + " -> " + name;
    functions.insert(name + "(" + arguments + tail);
    if (f.calendar_argument) functions.insert(name + "(" + arguments + ", text" + tail);
  }
  return functions;
}

const std::string kExtension = NONGLI_SOURCE_DIR "/sql/postgresql/";

TEST(SqlFunctions, TheScriptCreatesWhatTheTableLists) {
  const std::string script = FileText(kExtension + "nongli--" NONGLI_VERSION ".sql");
  EXPECT_EQ(CreatedFunctions(script), TableFunctions());
  // Updated from 1.0, the same functions.
  auto updated = CreatedFunctions(FileText(kExtension + "nongli--1.0.sql"));
  updated.merge(CreatedFunctions(FileText(kExtension + "nongli--1.0--" NONGLI_VERSION ".sql")));
  EXPECT_EQ(updated, TableFunctions());
  // ASCII alone: PostgreSQL converts the script whole to the database's encoding.
  for (const std::string_view name :
       {"nongli--" NONGLI_VERSION ".sql", "nongli--1.0--" NONGLI_VERSION ".sql"}) {
    const std::string text = FileText(kExtension + std::string(name));
    EXPECT_EQ(std::count_if(text.begin(), text.end(),
                            [](char c) { return static_cast<unsigned char>(c) >= 0x80; }),
              0)
        << name;
  }
}

TEST(SqlFunctions, TheExtensionsVersionIsTheLibrarys) {
  const std::string control = FileText(kExtension + "nongli.control");
  EXPECT_NE(control.find("\ndefault_version = '" NONGLI_VERSION "'\n"), std::string::npos);
  // Only 1.0's script is read as UTF-8 (its comments hold Chinese).
  EXPECT_EQ(control.find("\nencoding"), std::string::npos);
}

}  // namespace
