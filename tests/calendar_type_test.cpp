// The calendar as a type: the three instances of the engine answer the same
// questions under the same names, the free functions of version 4 are the
// Chinese instance's, names of values out of range are empty in every
// calendar, and a lunar date reads back from every text it is written as.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "nongli/calendar.h"
#include "nongli/calendars.h"
#include "nongli/korea_terms.h"
#include "nongli/vietnam_terms.h"

namespace nongli {
namespace {

using namespace std::chrono;  // NOLINT(google-build-using-namespace): dates as <chrono> writes them

// Every day of the calendar written by operator<< reads back as itself, for
// each calendar's dates (Korea's and Vietnam's leap months fall elsewhere).
template <class Calendar>
void EveryDayReadsBack(Calendar calendar) {
  for (sys_days d = kFirstDay; d <= kLastDay; d += days{1}) {
    const LunarDate date = *calendar.ToLunar(d);
    std::ostringstream text;
    text << date;
    ASSERT_EQ(ParseLunarDate(text.str()), date) << text.str();
    std::istringstream in{text.str()};
    LunarDate read;
    in >> read;
    ASSERT_TRUE(in) << text.str();
    ASSERT_EQ(read, date);
    ASSERT_EQ(calendar.ToGregorian(read), d);
  }
}

TEST(LunarDateTextTest, EveryDayOfEveryCalendarReadsBack) {
  EveryDayReadsBack(ChineseCalendar{});
  EveryDayReadsBack(KoreanCalendar{});
  EveryDayReadsBack(VietnameseCalendar{});
}

TEST(LunarDateTextTest, TheFormsTypedAndWhatIsNoDate) {
  const LunarDate leap_second{.year = 2023, .month = 2, .leap = true, .day = 1};
  struct Case {
    std::string_view text;
    std::optional<LunarDate> read;
  };
  const Case cases[] = {
      {"2023-闰02-01", leap_second},
      {"2023-閏02-01", leap_second},
      {"2023-L2-01", leap_second},
      {"2023-l02-1", leap_second},
      {"2024-05-05", LunarDate{.year = 2024, .month = 5, .day = 5}},
      {"24-5-5", LunarDate{.year = 24, .month = 5, .day = 5}},
      // Fields that name no day are read; ok() says they do not exist.
      {"2024-闰08-30", LunarDate{.year = 2024, .month = 8, .leap = true, .day = 30}},
      {"9999-12-30", LunarDate{.year = 9999, .month = 12, .day = 30}},
      {"2024-13-01", std::nullopt},
      {"2024-00-01", std::nullopt},
      {"2024-01-00", std::nullopt},
      {"2024-01-31", std::nullopt},
      {"0000-01-01", std::nullopt},
      {"12024-01-01", std::nullopt},
      {"2024-001-01", std::nullopt},
      {"2024-01-01 ", std::nullopt},
      {" 2024-01-01", std::nullopt},
      {"-2024-01-01", std::nullopt},
      {"2024-+1-01", std::nullopt},
      {"2024-01", std::nullopt},
      {"2024-01-01-01", std::nullopt},
      {"2024-LL1-01", std::nullopt},
      {"2024-闰-01", std::nullopt},
      {"2024/01/01", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseLunarDate(c.text), c.read) << c.text;
  EXPECT_FALSE(ParseLunarDate("2024-闰08-30")->ok());
  static_assert(ParseLunarDate("2033-闰11-01") == LunarDate{2033, 11, true, 1});
}

TEST(LunarDateTextTest, StreamsReadWordByWordAndFailOnOther) {
  std::istringstream in{"  2024-05-05\t2033-L11-01\n2024-13-01 2024-01-01"};
  LunarDate a;
  LunarDate b;
  in >> a >> b;
  EXPECT_TRUE(in);
  EXPECT_EQ(a, (LunarDate{.year = 2024, .month = 5, .day = 5}));
  EXPECT_EQ(b, (LunarDate{.year = 2033, .month = 11, .leap = true, .day = 1}));
  LunarDate c = a;
  in >> c;
  EXPECT_TRUE(in.fail());
  EXPECT_EQ(c, a);  // left as it was
  std::istringstream end{"2024-01-01"};
  end >> c;
  EXPECT_FALSE(end.fail());
  EXPECT_TRUE(end.eof());
  EXPECT_EQ(c, (LunarDate{.year = 2024, .month = 1, .day = 1}));
  std::istringstream empty{"   "};
  empty >> c;
  EXPECT_TRUE(empty.fail());
  std::istringstream long_word{"2024-01-01xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"};
  long_word >> c;
  EXPECT_TRUE(long_word.fail());
}

// One function, written once over any calendar, asks each the same
// questions: they compile for all three and answer for each.
template <class Calendar>
std::string Describe(Calendar calendar, sys_days day) {
  const LunarDate lunar = *calendar.ToLunar(day);
  std::string text{*calendar.LunarMonthName(lunar.month, lunar.leap)};
  text += " " + std::string{*calendar.LunarDayName(lunar.day)};
  text += " " + std::string{calendar.YearName(lunar.year)};
  text += " " + std::string{calendar.ZodiacAnimal(lunar.year)};
  if (const auto festival = calendar.FestivalOn(day)) {
    text += " " + std::string{calendar.FestivalName(*festival)};
  }
  if (const auto term = calendar.SolarTermOn(day)) {
    text += " " + std::string{*calendar.SolarTermName(*term)};
  }
  text += " " + std::to_string(*calendar.LunarMonthLength(lunar.year, lunar.month, lunar.leap));
  text += " " + std::to_string(calendar.LeapMonth(lunar.year).value_or(0));
  return text;
}

TEST(CalendarTypeTest, OneFunctionForEveryCalendar) {
  const sys_days chuseok{2024y / September / 17};
  EXPECT_EQ(Describe(ChineseCalendar{}, chuseok), "八月 十五 甲辰 龙 中秋节 30 0");
  EXPECT_EQ(Describe(KoreanCalendar{}, chuseok), "팔월 15일 갑진 용 추석 30 0");
  EXPECT_EQ(Describe(VietnameseCalendar{}, chuseok),
            "Tháng Tám 15 Giáp Thìn Rồng Tết Trung Thu 30 0");
  // 2012: the leap month is the 3rd in Korea, the 4th in China.
  EXPECT_EQ(KoreanCalendar::LeapMonth(2012), 3);
  EXPECT_EQ(ChineseCalendar::LeapMonth(2012), 4);
  // 1985: Tết a month before China's new year.
  EXPECT_EQ(VietnameseCalendar::LunarNewYear(1985), sys_days{1985y / January / 21});
  EXPECT_EQ(ChineseCalendar::LunarNewYear(1985), sys_days{1985y / February / 20});
  EXPECT_EQ(ChineseCalendar::kName, "chinese");
  EXPECT_EQ(KoreanCalendar::kName, "korean");
  EXPECT_EQ(VietnameseCalendar::kName, "vietnamese");
  EXPECT_EQ(*VietnameseCalendar::LunarDayName(5), "mùng 5");
}

// A calendar chosen by name at run time answers as its type does: on the
// days where the three calendars' lunar dates differ, each name finds its own.
TEST(CalendarTypeTest, ACalendarChosenByNameIsItsType) {
  EXPECT_EQ(kCalendarNames, "chinese, korean or vietnamese");
  EXPECT_EQ(kCalendarNames.data()[kCalendarNames.size()], '\0');  // a C string too
  EXPECT_EQ(CalendarId{}.name(), "chinese");
  EXPECT_EQ(CalendarId::Of<KoreanCalendar>().name(), "korean");
  EXPECT_EQ(CalendarId::Of<VietnameseCalendar>().index(), 2U);
  for (const std::string_view other : {"", "Korean", "korean ", "china", "kor", "japanese"}) {
    EXPECT_EQ(CalendarId::Named(other), std::nullopt) << other;
  }
  const sys_days days_apart[] = {sys_days{2012y / May / 21}, sys_days{1985y / January / 25},
                                 sys_days{2024y / February / 10}};
  for (const std::string_view name : Calendars::kNames) {
    const std::optional<CalendarId> id = CalendarId::Named(name);
    ASSERT_TRUE(id) << name;
    EXPECT_EQ(id->name(), name);
    EXPECT_EQ(WithCalendar(*id, [](auto calendar) { return decltype(calendar)::kName; }), name);
    for (const sys_days d : days_apart) {
      const std::optional<LunarDate> lunar =
          WithCalendar(*id, [d](auto calendar) { return calendar.ToLunar(d); });
      const std::optional<LunarDate> expected = name == "korean" ? KoreanCalendar::ToLunar(d)
                                                : name == "vietnamese"
                                                    ? VietnameseCalendar::ToLunar(d)
                                                    : ChineseCalendar::ToLunar(d);
      EXPECT_EQ(lunar, expected) << name;
    }
  }
  // The days above do tell the calendars apart.
  EXPECT_NE(KoreanCalendar::ToLunar(days_apart[0]), ChineseCalendar::ToLunar(days_apart[0]));
  EXPECT_NE(VietnameseCalendar::ToLunar(days_apart[1]), ChineseCalendar::ToLunar(days_apart[1]));
  static_assert(WithCalendar(*CalendarId::Named("vietnamese"), [](auto calendar) {
                  return calendar.LunarNewYear(1985);
                }) == sys_days{1985y / January / 21});
}

// The free functions of China's calendar (version 4) are the instance's, on
// every day and every year.
TEST(CalendarTypeTest, TheFreeFunctionsAreChinasInstance) {
  for (sys_days d = kFirstDay; d <= kLastDay; d += days{1}) {
    ASSERT_EQ(ToLunar(d), ChineseCalendar::ToLunar(d));
    ASSERT_EQ(LunarFestivalOn(d), ChineseCalendar::FestivalOn(d));
    ASSERT_EQ(SolarTermOn(year_month_day{d}), ChineseCalendar::SolarTermOn(d));
    const sys_seconds noon = sys_seconds{d} + hours{4};
    ASSERT_EQ(FourPillars(noon), ChineseCalendar::FourPillars(noon));
  }
  for (int y = kFirstLunarYear; y <= kLastLunarYear; ++y) {
    ASSERT_EQ(LeapMonth(y), ChineseCalendar::LeapMonth(y));
    ASSERT_EQ(LunarNewYear(y), ChineseCalendar::LunarNewYear(y));
    ASSERT_EQ(YearName(y), ChineseCalendar::YearName(y));
    ASSERT_EQ(ZodiacAnimal(YearBranch(y), Script::Traditional),
              ChineseCalendar::ZodiacAnimal(y, Script::Traditional));
  }
  // The published term days that depart from their instants are China's
  // alone: 1979's 大寒, at 23:59:56 on 01-20 at UTC+8, is 01-20 in Hanoi.
  EXPECT_EQ(ChineseCalendar::SolarTermDay(1979, 2), sys_days{1979y / January / 21});
  EXPECT_EQ(VietnameseCalendar::SolarTermDay(1979, 2), sys_days{1979y / January / 20});
}

// A value outside an enumeration's list, or a number outside its range, has
// no name in any calendar: an empty one, or nothing (never a read past a
// list).
TEST(CalendarTypeTest, NamesOutOfRangeAreEmptyEverywhere) {
  for (const int value : {8, 11, 13, 200, 255}) {
    EXPECT_EQ(ChineseCalendar::FestivalName(static_cast<LunarFestival>(value)), "") << value;
    EXPECT_EQ(Name(static_cast<LunarFestival>(value)), "") << value;
    if (value >= 11) {
      EXPECT_EQ(KoreanCalendar::FestivalName(static_cast<korea::Festival>(value)), "") << value;
      EXPECT_EQ(korea::FestivalName(static_cast<korea::Festival>(value)), "") << value;
      EXPECT_EQ(korea::FestivalHanja(static_cast<korea::Festival>(value)), std::nullopt) << value;
    }
    if (value >= 13) {
      EXPECT_EQ(vietnam::FestivalName(static_cast<vietnam::Festival>(value)), "") << value;
    }
  }
  EXPECT_NE(korea::FestivalName(korea::Festival::kSeotdalGeumeum), "");
  EXPECT_NE(vietnam::FestivalName(vietnam::Festival::kTatNien), "");
  for (const int n : {0, 13, -1, 200}) {
    EXPECT_EQ(KoreanCalendar::LunarMonthName(n), std::nullopt);
    EXPECT_EQ(VietnameseCalendar::LunarMonthName(n, true), std::nullopt);
    EXPECT_EQ(ChineseCalendar::LunarMonthName(n), std::nullopt);
    EXPECT_EQ(KoreanCalendar::SolarTermName(n == 13 ? 25 : n), std::nullopt);
    EXPECT_EQ(VietnameseCalendar::LunarDayName(n == 13 ? 31 : n), std::nullopt);
  }
  const auto unknown = static_cast<Script>(7);
  EXPECT_EQ(ChineseCalendar::LunarMonthName(1, false, unknown), std::nullopt);
  EXPECT_EQ(KoreanCalendar::YearName(2024, unknown), "");
}

}  // namespace
}  // namespace nongli
