// Every public function of the calendar at the edges of each parameter's
// range: INT_MIN, INT_MIN + 1, -1, 0, 1, INT_MAX - 1 and INT_MAX for every int
// (the year, month and day of a LunarDate too), the same edges of the count of
// a std::chrono duration, every value of an enumeration's underlying type
// (those outside its list give an empty answer), and the edges of
// year_month_day's fields.  Each row of a table states what the answer must
// be by the calendar's rules, not by its code.
//
// The constexpr functions are evaluated at compile time too (static_assert):
// there undefined behaviour, an overflow or a read past a table, is a
// compile error on every compiler.  At run time the test command runs the
// same tables under UndefinedBehaviorSanitizer.

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <limits>
#include <optional>
#include <sstream>
#include <string>

#include "nongli/calendar.h"
#include "nongli/iso_date.h"

namespace nongli {
namespace {

using namespace std::chrono;  // NOLINT(google-build-using-namespace): dates as <chrono> writes them

constexpr int kIntEdges[] = {INT_MIN, INT_MIN + 1, -1, 0, 1, INT_MAX - 1, INT_MAX};
constexpr std::int64_t kInt64Edges[] = {
    INT64_MIN, INT64_MIN + 1, INT_MIN, -1, 0, 1, INT_MAX, INT64_MAX - 1, INT64_MAX,
};

// n modulo m, from 0 to m - 1, for every n: the rule of the cycles.
constexpr int Mod(std::int64_t n, int m) { return static_cast<int>(((n % m) + m) % m); }

// ---------------------------------------------------------------------------
// Functions of one int.  None of the edges is a year of the calendar, and of
// the numbers of months, days and terms only 1 is one.

struct OneInt {
  const char* call;
  bool (*holds)(int);
};
constexpr OneInt kOneInt[] = {
    {"StemOf", [](int a) { return StemOf(a) == static_cast<Stem>(Mod(a, kStems)); }},
    {"BranchOf", [](int a) { return BranchOf(a) == static_cast<Branch>(Mod(a, kBranches)); }},
    // 1984 (and so 4) is 甲子, the place 0.
    {"YearSexagenary", [](int a) { return YearSexagenary(a) == Mod(std::int64_t{a} - 4, 60); }},
    {"YearStem YearBranch",
     [](int a) {
       return YearStem(a) == StemOf(YearSexagenary(a)) &&
              YearBranch(a) == BranchOf(YearSexagenary(a));
     }},
    {"SexagenaryName", [](int a) { return SexagenaryName(a) == SexagenaryName(Mod(a, 60)); }},
    {"YearName", [](int a) { return YearName(a) == SexagenaryName(YearSexagenary(a)); }},
    {"LeapMonth", [](int a) { return !LeapMonth(a); }},
    {"LunarNewYear", [](int a) { return !LunarNewYear(a); }},
    {"MonthsInLunarYear", [](int a) { return !MonthsInLunarYear(a); }},
    {"DaysInLunarYear", [](int a) { return !DaysInLunarYear(a); }},
    {"SolarTermDates SolarTermDays", [](int a) { return !SolarTermDates(a) && !SolarTermDays(a); }},
    {"LunarMonthName", [](int a) { return LunarMonthName(a).has_value() == (a == 1); }},
    {"LunarDayName", [](int a) { return LunarDayName(a).has_value() == (a == 1); }},
    {"SolarTermName", [](int a) { return SolarTermName(a).has_value() == (a == 1); }},
};

// ---------------------------------------------------------------------------
// Functions of two ints (a year and a month or term), the leap mark both
// ways: no edge is a year of the calendar.

struct TwoInts {
  const char* call;
  bool (*holds)(int, int, bool);
};
constexpr TwoInts kTwoInts[] = {
    {"LunarMonthLength", [](int a, int b, bool leap) { return !LunarMonthLength(a, b, leap); }},
    {"NewMoonInstant", [](int a, int b, bool leap) { return !NewMoonInstant(a, b, leap); }},
    {"NextLunarMonth",
     [](int a, int b, bool leap) {
       return !NextLunarMonth({.year = a, .month = b, .leap = leap});
     }},
    {"PreviousLunarMonth",
     [](int a, int b, bool leap) {
       return !PreviousLunarMonth({.year = a, .month = b, .leap = leap});
     }},
    {"SolarTermInstant SolarTermDate",
     [](int a, int b, bool) {
       return !SolarTermInstant(a, b) && !SolarTermDate(a, b) && !SolarTermDay(a, b);
     }},
};

// ---------------------------------------------------------------------------
// Functions of a LunarDate (three ints and the leap mark) and one int more.

// A year counted in 64 bits held to int's range, as AddLunarYears promises.
constexpr int Clamp(std::int64_t n) {
  return static_cast<int>(n < INT_MIN ? INT_MIN : (n > INT_MAX ? INT_MAX : n));
}

struct DateAndInt {
  const char* call;
  bool (*holds)(const LunarDate&, int);
};
constexpr DateAndInt kDateAndInt[] = {
    {"ok ToGregorian", [](const LunarDate& d, int) { return !d.ok() && !ToGregorian(d); }},
    {"LunarDateText", [](const LunarDate& d, int) { return !LunarDateText(d); }},
    {"Normalize", [](const LunarDate& d, int) { return !Normalize(d); }},
    {"StepLunarMonths", [](const LunarDate& d, int n) { return !StepLunarMonths(d, n); }},
    {"AddDays", [](const LunarDate& d, int n) { return !AddDays(d, days{n}); }},
    {"DaysBetween", [](const LunarDate& d, int) { return !DaysBetween(d, d); }},
    {"AddLunarYears",
     [](const LunarDate& d, int n) {
       const LunarDate moved = AddLunarYears(d, n);
       return moved.year == Clamp(std::int64_t{d.year} + n) && moved.month == d.month &&
              moved.leap == d.leap && moved.day == d.day;
     }},
    // Months counted from year 0's 1st month; the new month 1..12 and year
    // by floor division.
    {"AddLunarMonths",
     [](const LunarDate& d, int n) {
       const std::int64_t total = std::int64_t{d.year} * 12 + (std::int64_t{d.month} - 1) + n;
       const std::int64_t year = (total - Mod(total, 12)) / 12;
       const LunarDate moved = AddLunarMonths(d, n);
       return moved.year == Clamp(year) && moved.month == Mod(total, 12) + 1 &&
              moved.leap == d.leap && moved.day == d.day;
     }},
    // Of the festivals' days only the 1st of the 1st month is made of edges.
    {"LunarFestivalOf",
     [](const LunarDate& d, int) {
       const bool spring = !d.leap && d.month == 1 && d.day == 1;
       return LunarFestivalOf(d, d) ==
              (spring ? std::optional(LunarFestival::SpringFestival) : std::nullopt);
     }},
};

// ---------------------------------------------------------------------------
// Functions of a day or an instant, at the edges of the count of days or
// seconds.

// floor(n / d) in 128 bits, which hold every sum below.
__extension__ typedef __int128 Int128;  // NOLINT(modernize-use-using): __extension__ needs typedef
constexpr std::int64_t FloorDiv(Int128 n, std::int64_t d) {
  Int128 q = n / d;
  if (q * d > n) --q;
  return static_cast<std::int64_t>(q);
}

struct Count {
  const char* call;
  bool (*holds)(std::int64_t);
};
constexpr Count kCounts[] = {
    // Of the edges only -1, 0 and 1 (1969-12-31 to 1970-01-02) are days of the
    // calendar.
    {"ToLunar(sys_days)",
     [](std::int64_t n) { return ToLunar(sys_days{days{n}}).has_value() == (n >= -1 && n <= 1); }},
    {"ToLunar(local_days)",
     [](std::int64_t n) { return ToLunar(local_days{days{n}}) == ToLunar(sys_days{days{n}}); }},
    {"LunarFestivalOn(sys_days)",
     [](std::int64_t n) {
       const sys_days d{days{n}};
       if (n < -1 || n > 1) return !LunarFestivalOn(d);
       return LunarFestivalOn(d) == LunarFestivalOf(*ToLunar(d), ToLunar(d + days{1}));
     }},
    // The days run through the cycle of sixty without a break.
    {"DaySexagenary",
     [](std::int64_t n) {
       const int place = DaySexagenary(sys_days{days{n}});
       return place >= 0 && place < 60 &&
              (n == INT64_MIN || Mod(place - DaySexagenary(sys_days{days{n - 1}}), 60) == 1);
     }},
    // Moments from 1900-01-01 00:00 to 2200-12-31 23:59:59 at UTC+8 have
    // pillars: of the edges INT_MIN seconds (1901-12-13), -1, 0, 1 and INT_MAX
    // (2038-01-19).
    {"FourPillars PillarTermDistance",
     [](std::int64_t n) {
       const sys_seconds t{seconds{n}};
       const bool in = t >= sys_days{1899y / 12 / 31} + 16h && t < sys_days{2200y / 12 / 31} + 16h;
       return FourPillars(t).has_value() == in &&
              FourPillars(t, DayBoundary::ZiHour).has_value() == in &&
              PillarTermDistance(t).has_value() == in;
     }},
    // The civil date at UTC+8 of an instant, in 128 bits.
    {"ChinaCivilDay(sys_seconds)",
     [](std::int64_t n) {
       return ChinaCivilDay(sys_seconds{seconds{n}}).time_since_epoch().count() ==
              FloorDiv(Int128{n} + Int128{8} * 3600, 86400);
     }},
    {"ChinaCivilDay(sys_time<nanoseconds>)",
     [](std::int64_t n) {
       return ChinaCivilDay(sys_time<nanoseconds>{nanoseconds{n}}).time_since_epoch().count() ==
              FloorDiv(Int128{n} + Int128{8} * 3600 * 1'000'000'000, 86'400'000'000'000);
     }},
    {"ChinaCivilDay(sys_days)",
     [](std::int64_t n) {
       return ChinaCivilDay(sys_days{days{n}}).time_since_epoch().count() == n;
     }},
};

// AddDays from a day of the calendar, by the edges of std::chrono::days.
constexpr bool AddDaysHolds(std::int64_t n) {
  const LunarDate from = *ToLunar(2024y / 6 / 10);
  const std::optional<LunarDate> to = AddDays(from, days{n});
  if (n == 0) return to == from;
  if (n == 1 || n == -1) return to == ToLunar(sys_days{2024y / 6 / 10} + days{n});
  return !to;
}

// ---------------------------------------------------------------------------
// The fields of a year_month_day: its year at the edges of its 16 bits, its
// month and day at theirs (0 and 255) and on both sides of the month's end.

constexpr int kYearEdges[] = {-32768, -32767, -1, 0, 1, 32766, 32767};
constexpr unsigned kMonthEdges[] = {0, 1, 12, 13, 255};
constexpr unsigned kDayEdges[] = {0, 1, 28, 31, 32, 255};

struct Civil {
  const char* call;
  bool (*holds)(year_month_day);
};
constexpr Civil kCivil[] = {
    {"ToLunar(year_month_day)", [](year_month_day d) { return !ToLunar(d); }},
    {"SolarTermOn(year_month_day)", [](year_month_day d) { return !SolarTermOn(d); }},
    {"LunarFestivalOn(year_month_day)", [](year_month_day d) { return !LunarFestivalOn(d); }},
    // Observances fall on days of the year, whatever the year (by their rule).
    {"ObservanceRuleOn",
     [](year_month_day d) {
       return ObservanceRuleOn(d).has_value() == (d.ok() && d.month() == January && d.day() == 1d);
     }},
    // None was kept in any of these years but 32766 and 32767.
    {"ObservanceOn",
     [](year_month_day d) {
       const bool kept = d.ok() && static_cast<int>(d.year()) > 2000;
       return ObservanceOn(d) == (kept ? ObservanceRuleOn(d) : std::nullopt);
     }},
    {"StarSignOf(year_month_day)",
     [](year_month_day d) { return StarSignOf(d).has_value() == d.ok(); }},
    {"StarSignOf(month_day)",
     [](year_month_day d) {
       return StarSignOf(d.month() / d.day()).has_value() == (d.month() / d.day()).ok();
     }},
    {"ToLunar SolarTermOn LunarFestivalOn (year_month_weekday)",
     [](year_month_day d) {
       const year_month_weekday w{d.year(), d.month(), Monday[static_cast<unsigned>(d.day()) % 8]};
       return !ToLunar(w) && !SolarTermOn(w) && !LunarFestivalOn(w);
     }},
};

// ---------------------------------------------------------------------------
// Enumerations: every value of the underlying type; those outside the list
// have an empty name and no answer.

constexpr bool EnumerationsHold(unsigned v) {
  const auto u = static_cast<std::uint8_t>(v);
  const bool stem = v < 10;
  const bool branch = v < 12;
  const auto s = static_cast<Stem>(u);
  const auto b = static_cast<Branch>(u);
  const auto script = static_cast<Script>(u);
  const bool known_script = v < 2;
  const sys_seconds moment = sys_days{2024y / 6 / 10} + 4h;
  return Name(s).empty() != stem && Name(b).empty() != branch &&
         ZodiacAnimal(b).empty() != branch &&
         Name(static_cast<LunarFestival>(u)).empty() != (v < kLunarFestivals) &&
         Name(static_cast<Observance>(u)).empty() != (v < kObservances) &&
         ObservanceFirstYear(static_cast<Observance>(u)).has_value() == (v < kObservances) &&
         Name(static_cast<StarSign>(u)).empty() != (v < kStarSigns) &&
         // 甲子 and a stem with the branch of its own place, 庚午 ...
         SexagenaryOf(s, Branch::Zi).has_value() == (stem && v % 2 == 0) &&
         SexagenaryOf(Stem::Jia, b).has_value() == (branch && v % 2 == 0) &&
         SexagenaryOf(s, b).has_value() == stem &&
         FourPillars(moment, static_cast<DayBoundary>(u)).has_value() == (v < 2) &&
         HasMovableObservance(month{v}) == (v == 5 || v == 6 || v == 11) &&
         // A script outside the list: every name empty.
         LunarMonthName(1, false, script).has_value() == known_script &&
         LunarMonthName(1, true, script).has_value() == known_script &&
         LunarDayName(1, script).has_value() == known_script &&
         SolarTermName(1, script).has_value() == known_script &&
         Name(Stem::Jia, script).empty() != known_script &&
         Name(Branch::Zi, script).empty() != known_script &&
         ZodiacAnimal(Branch::Zi, script).empty() != known_script &&
         SexagenaryName(0, script).empty() != known_script &&
         YearName(2024, script).empty() != known_script &&
         Name(LunarFestival::SpringFestival, script).empty() != known_script &&
         Name(Observance::NationalDay, script).empty() != known_script &&
         Name(StarSign::Aries, script).empty() != known_script;
}

// ---------------------------------------------------------------------------
// Every table at every edge, at compile time: a table, or a row of the
// largest, to each static_assert, within the steps a compiler allows one
// constant evaluation.

constexpr bool OneIntHolds() {
  for (const OneInt& f : kOneInt) {
    for (const int a : kIntEdges) {
      if (!f.holds(a)) return false;
    }
  }
  return true;
}
constexpr bool TwoIntsHold() {
  for (const TwoInts& f : kTwoInts) {
    for (const int a : kIntEdges) {
      for (const int b : kIntEdges) {
        if (!f.holds(a, b, false) || !f.holds(a, b, true)) return false;
      }
    }
  }
  return true;
}
constexpr bool DateAndIntHolds(std::size_t row) {
  const DateAndInt& f = kDateAndInt[row];
  for (const int y : kIntEdges) {
    for (const int m : kIntEdges) {
      for (const int d : kIntEdges) {
        for (const bool leap : {false, true}) {
          for (const int n : kIntEdges) {
            if (!f.holds({.year = y, .month = m, .leap = leap, .day = d}, n)) return false;
          }
        }
      }
    }
  }
  return true;
}
constexpr bool CountsHold() {
  for (const Count& f : kCounts) {
    for (const std::int64_t n : kInt64Edges) {
      if (!f.holds(n)) return false;
    }
  }
  for (const std::int64_t n : kInt64Edges) {
    if (!AddDaysHolds(n)) return false;
  }
  return true;
}
constexpr bool CivilHolds() {
  for (const Civil& f : kCivil) {
    for (const int y : kYearEdges) {
      for (const unsigned m : kMonthEdges) {
        for (const unsigned d : kDayEdges) {
          if (!f.holds(year{y} / month{m} / day{d})) return false;
        }
      }
    }
  }
  return true;
}
constexpr bool EnumerationsHold(unsigned from, unsigned to) {
  for (unsigned v = from; v < to; ++v) {
    if (!EnumerationsHold(v)) return false;
  }
  return true;
}
static_assert(OneIntHolds());
static_assert(TwoIntsHold());
static_assert(std::size(kDateAndInt) == 9);
static_assert(DateAndIntHolds(0));
static_assert(DateAndIntHolds(1));
static_assert(DateAndIntHolds(2));
static_assert(DateAndIntHolds(3));
static_assert(DateAndIntHolds(4));
static_assert(DateAndIntHolds(5));
static_assert(DateAndIntHolds(6));
static_assert(DateAndIntHolds(7));
static_assert(DateAndIntHolds(8));
static_assert(CountsHold());
static_assert(CivilHolds());
static_assert(EnumerationsHold(0, 128));
static_assert(EnumerationsHold(128, 256));

// ---------------------------------------------------------------------------
// The same at run time, naming each failure.

TEST(EdgeValuesTest, EveryIntParameter) {
  for (const OneInt& f : kOneInt) {
    for (const int a : kIntEdges) EXPECT_TRUE(f.holds(a)) << f.call << "(" << a << ")";
  }
  for (const TwoInts& f : kTwoInts) {
    for (const int a : kIntEdges) {
      for (const int b : kIntEdges) {
        for (const bool leap : {false, true}) {
          EXPECT_TRUE(f.holds(a, b, leap))
              << f.call << "(" << a << ", " << b << ", " << leap << ")";
        }
      }
    }
  }
  for (const DateAndInt& f : kDateAndInt) {
    for (const int y : kIntEdges) {
      for (const int m : kIntEdges) {
        for (const int d : kIntEdges) {
          for (const bool leap : {false, true}) {
            for (const int n : kIntEdges) {
              EXPECT_TRUE(f.holds({.year = y, .month = m, .leap = leap, .day = d}, n))
                  << f.call << "({" << y << ", " << m << ", " << leap << ", " << d << "}, " << n
                  << ")";
            }
          }
        }
      }
    }
  }
}

TEST(EdgeValuesTest, EveryCountOfDaysAndSeconds) {
  for (const Count& f : kCounts) {
    for (const std::int64_t n : kInt64Edges) EXPECT_TRUE(f.holds(n)) << f.call << "(" << n << ")";
  }
  for (const std::int64_t n : kInt64Edges) EXPECT_TRUE(AddDaysHolds(n)) << "AddDays(" << n << ")";
}

TEST(EdgeValuesTest, EveryFieldOfACivilDate) {
  for (const Civil& f : kCivil) {
    for (const int y : kYearEdges) {
      for (const unsigned m : kMonthEdges) {
        for (const unsigned d : kDayEdges) {
          EXPECT_TRUE(f.holds(year{y} / month{m} / day{d}))
              << f.call << "(" << y << "-" << m << "-" << d << ")";
        }
      }
    }
  }
}

TEST(EdgeValuesTest, EveryValueOfAnEnumeration) {
  for (unsigned v = 0; v <= 255; ++v) EXPECT_TRUE(EnumerationsHold(v)) << v;
}

// What is not constexpr: writing a date, its hash, the ISO date.
TEST(EdgeValuesTest, WritingAndHashing) {
  // A field as written: a minus sign, then at least `width` digits.
  const auto field = [](int value, std::size_t width) {
    const std::int64_t magnitude = value < 0 ? -std::int64_t{value} : value;
    std::string digits = std::to_string(magnitude);
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return (value < 0 ? "-" : "") + digits;
  };
  for (const int y : kIntEdges) {
    for (const int m : kIntEdges) {
      for (const int d : kIntEdges) {
        for (const bool leap : {false, true}) {
          const LunarDate date{.year = y, .month = m, .leap = leap, .day = d};
          std::ostringstream out;
          out << date;
          EXPECT_EQ(out.str(),
                    field(y, 4) + (leap ? "-闰" : "-") + field(m, 2) + "-" + field(d, 2));
          EXPECT_EQ(std::hash<LunarDate>{}(date), std::hash<LunarDate>{}(LunarDate{date}));
        }
      }
    }
  }
  for (const int y : kYearEdges) {
    for (const unsigned m : kMonthEdges) {
      for (const unsigned d : kDayEdges) {
        EXPECT_EQ(IsoDate(year{y} / month{m} / day{d}), field(y, 4) + "-" +
                                                            field(static_cast<int>(m), 2) + "-" +
                                                            field(static_cast<int>(d), 2));
      }
    }
  }
}

}  // namespace
}  // namespace nongli
