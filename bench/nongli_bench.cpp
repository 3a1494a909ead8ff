// Speed of the calendar core over every day of 1900..2200, against the limit
// (a plain array of every day's lunar date, built at start-up: one load a
// day) and against ICU's astronomical Chinese calendar on the same days; the
// conversion back; the dialogue's compiled table walked as its format reads;
// the report's lunar-to-Gregorian search; and a whole report.
//
//   build-release/bench/nongli_bench
//
// After the benchmarks it prints each figure and the ratios, all measured in
// this one run: absolute figures belong to the machine, ratios travel.

#include <benchmark/benchmark.h>
#include <unicode/calendar.h>
#include <unicode/timezone.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "console/report.h"
#include "nongli/almanac.h"
#include "nongli/anniversary.h"
#include "nongli/batch.h"
#include "nongli/calendar.h"
#include "nongli/holidays.h"
#include "report/dialogue_calendar.h"
#include "report/lunar_search.h"
#include "report/operations.h"

namespace {

using nongli::TDateValue;

TDateValue Day(int year, int month, int day) {
  return nongli::DateValueOf(std::chrono::year{year} / month / day);
}

// The days of the dialogue's compiled table, 1901..2050.
const TDateValue kTableFirst = Day(1901, 1, 1);
const TDateValue kTableLast = Day(2050, 12, 31);
// Both ends count, hence the + 1. BM_DialogueCalendar and main divide by this number, while the
// benchmark itself walks nongli::dialogue::kFirstDay..kLastDay, so the two ranges must cover the
// same days or the time per day comes out wrong.
const auto kTableDays = static_cast<std::int64_t>(kTableLast - kTableFirst) + 1;  // 54,787
// The days of the calendar core, 1900..2200.
const auto kDays = static_cast<std::int64_t>((nongli::kLastDay - nongli::kFirstDay).count()) + 1;
// ICU is slow: it is timed on every 16th of those days.
constexpr std::int64_t kIcuStride = 16;

// Every day of the calendar, in date order and shuffled.
std::vector<std::chrono::sys_days> DaysInOrder() {
  std::vector<std::chrono::sys_days> days;
  // The last day is included, so the list holds kDays entries, the number main divides by.
  for (auto d = nongli::kFirstDay; d <= nongli::kLastDay; d += std::chrono::days{1}) {
    days.push_back(d);
  }
  return days;
}
std::vector<std::chrono::sys_days> DaysShuffled() {
  std::vector<std::chrono::sys_days> days = DaysInOrder();
  // The seed is fixed, so each call gives the same order. The random-order benchmarks therefore
  // visit the same sequence, and their ratios do not depend on a lucky shuffle.
  std::shuffle(days.begin(), days.end(), std::mt19937(20130521));
  return days;
}

// Each answer used field by field, as a caller would: the optional object
// itself, kept whole in memory, would cost a store and a reload that no
// caller pays.
void Use(const std::optional<nongli::LunarDate>& lunar) {
  // DoNotOptimize makes the compiler produce the value, so the conversion cannot be dropped as
  // unused. The fields are read without a branch on has_value(), so callers must pass days that
  // have an answer.
  benchmark::DoNotOptimize(lunar.has_value());
  benchmark::DoNotOptimize(lunar->year);
  benchmark::DoNotOptimize(lunar->month);
  benchmark::DoNotOptimize(lunar->leap);
  benchmark::DoNotOptimize(lunar->day);
}
void Use(const std::optional<std::chrono::sys_days>& day) {
  benchmark::DoNotOptimize(day.has_value());
  benchmark::DoNotOptimize(day->time_since_epoch().count());
}

// One iteration is a pass over the whole list, so the reported time is that of a pass; main
// divides it by the list's length. The list is built by the caller before the timed loop begins,
// which keeps its cost out of the figure.
void ToLunarOver(benchmark::State& state, const std::vector<std::chrono::sys_days>& days) {
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
    for (const std::chrono::sys_days d : days) Use(nongli::ToLunar(d));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(days.size()));
}

void BM_ToLunarInOrder(benchmark::State& state) { ToLunarOver(state, DaysInOrder()); }
// The unit is part of what main relies on: it multiplies this benchmark's time by 1e3 to get
// nanoseconds. A change of unit here needs the same change there.
BENCHMARK(BM_ToLunarInOrder)->Unit(benchmark::kMicrosecond);

void BM_ToLunarRandom(benchmark::State& state) { ToLunarOver(state, DaysShuffled()); }
BENCHMARK(BM_ToLunarRandom)->Unit(benchmark::kMicrosecond);

// The almanac's queries, each over every day in random order, against
// ToLunar's random order in the same run.
template <typename Query>
void AlmanacOver(benchmark::State& state, Query query) {
  // Query is a template parameter, so each lambda is its own type and can be inlined into the
  // loop, with no call through a pointer added to the figure. The result goes to DoNotOptimize
  // whole, since its type differs with the query.
  const std::vector<std::chrono::sys_days> days = DaysShuffled();
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
    for (const std::chrono::sys_days d : days) benchmark::DoNotOptimize(query(d));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(days.size()));
}
void BM_AlmanacPentad(benchmark::State& state) {
  AlmanacOver(state, [](std::chrono::sys_days d) { return nongli::PentadOn(d); });
}
BENCHMARK(BM_AlmanacPentad)->Unit(benchmark::kMicrosecond);
void BM_AlmanacDogDays(benchmark::State& state) {
  AlmanacOver(state, [](std::chrono::sys_days d) { return nongli::DogDaysOn(d); });
}
BENCHMARK(BM_AlmanacDogDays)->Unit(benchmark::kMicrosecond);
void BM_AlmanacNine(benchmark::State& state) {
  AlmanacOver(state, [](std::chrono::sys_days d) { return nongli::NineOn(d); });
}
BENCHMARK(BM_AlmanacNine)->Unit(benchmark::kMicrosecond);
void BM_AlmanacPlumRain(benchmark::State& state) {
  AlmanacOver(state, [](std::chrono::sys_days d) { return nongli::PlumRainOn(d); });
}
BENCHMARK(BM_AlmanacPlumRain)->Unit(benchmark::kMicrosecond);
void BM_AlmanacDayOfficer(benchmark::State& state) {
  AlmanacOver(state, [](std::chrono::sys_days d) { return nongli::DayOfficer(d); });
}
BENCHMARK(BM_AlmanacDayOfficer)->Unit(benchmark::kMicrosecond);
void BM_AlmanacEmptyBranches(benchmark::State& state) {
  AlmanacOver(state, [](std::chrono::sys_days d) { return nongli::DayEmptyBranches(d); });
}
BENCHMARK(BM_AlmanacEmptyBranches)->Unit(benchmark::kMicrosecond);
void BM_AlmanacAnniversary(benchmark::State& state) {
  AlmanacOver(state, [](std::chrono::sys_days d) {
    // Splitting the day into its civil date happens inside the timed query, so the anniversary's
    // figure includes that work.
    const auto year = static_cast<int>(std::chrono::year_month_day{d}.year());
    // The lunar date stays the same and only the Gregorian year varies, so days of one year ask
    // the same question again, scattered through the pass by the shuffle.
    return nongli::Anniversary({2020, 4, true, 30}, year);
  });
}
BENCHMARK(BM_AlmanacAnniversary)->Unit(benchmark::kMicrosecond);

// The limit: every day's lunar date in a plain array made at start-up, four
// bytes a day (lunar year since 1899 in bits 10-18, leap in bit 9, month in
// bits 5-8, day in bits 0-4), answered with one load, the same range check
// and the same result type.
class PerDayArray {
 public:
  // Words are appended in date order with no gaps, which is what lets ToLunar below use the
  // distance from kFirstDay as the index.
  PerDayArray() {
    for (auto d = nongli::kFirstDay; d <= nongli::kLastDay; d += std::chrono::days{1}) {
      const nongli::LunarDate l = *nongli::ToLunar(d);
      // The first days of 1900 still belong to lunar year 1899, so that year is the base and the
      // difference is never negative before the cast. Lunar 2013, month 4, day 12, not leap, packs
      // as 114 << 10 | 4 << 5 | 12 = 116876. The largest year offset, 301, fits nine bits; month
      // 12 fits four and day 30 fits five.
      words_.push_back(static_cast<std::uint32_t>(l.year - 1899) << 10U | (l.leap ? 1U : 0U) << 9U |
                       static_cast<std::uint32_t>(l.month) << 5U |
                       static_cast<std::uint32_t>(l.day));
    }
  }
  [[nodiscard]] std::optional<nongli::LunarDate> ToLunar(std::chrono::sys_days day) const {
    // This must come before the index is formed: a day before kFirstDay gives a negative distance,
    // which the cast to size_t would turn into a huge index.
    if (day < nongli::kFirstDay || day > nongli::kLastDay) return std::nullopt;
    const std::uint32_t w = words_[static_cast<std::size_t>((day - nongli::kFirstDay).count())];
    // Undoes the packing: 116876 >> 10 is 114, giving 2013; bits 5-8 give 4 and the low five bits
    // 12. The year is the top field, so it needs no mask.
    return nongli::LunarDate{.year = 1899 + static_cast<int>(w >> 10U),
                             .month = static_cast<int>((w >> 5U) & 0xFU),
                             .leap = ((w >> 9U) & 1U) != 0,
                             .day = static_cast<int>(w & 0x1FU)};
  }
  [[nodiscard]] std::size_t Bytes() const { return words_.size() * sizeof(std::uint32_t); }

 private:
  std::vector<std::uint32_t> words_;
};

// The array is built on the first call and shared from then on by both benchmarks and by main,
// which asks for its size.
const PerDayArray& Limit() {
  static const PerDayArray limit;
  return limit;
}

void PerDayArrayOver(benchmark::State& state, const std::vector<std::chrono::sys_days>& days) {
  // Fetched before the timed loop, so that building the array is not counted. The loop below has
  // the same shape and the same Use as ToLunarOver, which leaves the lookup as the difference
  // between the two figures.
  const PerDayArray& limit = Limit();
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
    for (const std::chrono::sys_days d : days) Use(limit.ToLunar(d));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(days.size()));
}

void BM_PerDayArrayInOrder(benchmark::State& state) { PerDayArrayOver(state, DaysInOrder()); }
BENCHMARK(BM_PerDayArrayInOrder)->Unit(benchmark::kMicrosecond);

void BM_PerDayArrayRandom(benchmark::State& state) { PerDayArrayOver(state, DaysShuffled()); }
BENCHMARK(BM_PerDayArrayRandom)->Unit(benchmark::kMicrosecond);

void BM_ToGregorian(benchmark::State& state) {
  std::vector<nongli::LunarDate> dates;
  // The inputs are the lunar dates of the shuffled days, made outside the timed loop. There are
  // kDays of them, so main can divide by the same number as for ToLunar.
  for (const std::chrono::sys_days d : DaysShuffled()) dates.push_back(*nongli::ToLunar(d));
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
    for (const nongli::LunarDate& date : dates) Use(nongli::ToGregorian(date));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(dates.size()));
}
BENCHMARK(BM_ToGregorian)->Unit(benchmark::kMicrosecond);

// A column converted at once (nongli/batch.h) against a loop of single calls
// writing the same array, and against copying the answer's bytes (the most
// any conversion into memory could do), over the same days.
void ColumnLoop(benchmark::State& state, const std::vector<std::chrono::sys_days>& days) {
  std::vector<nongli::LunarDate> dates(days.size());
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
    for (std::size_t i = 0; i < days.size(); ++i) {
      // A day outside the calendar would become a default LunarDate, so each slot is written
      // whatever the input. That fallback is part of the cost of the loop being compared.
      dates[i] = nongli::ToLunar(days[i]).value_or(nongli::LunarDate{});
    }
    // Handing over the pointer and then clobbering memory makes the compiler assume that the array
    // is read after each pass. Without the pair it could drop the stores, or keep just those of
    // the last pass.
    benchmark::DoNotOptimize(dates.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(days.size()));
}
void ColumnBatch(benchmark::State& state, const std::vector<std::chrono::sys_days>& days) {
  // The output is sized before the call because a span cannot grow; it needs one slot for each
  // day. Allocation also stays out of the timing, as in ColumnLoop.
  std::vector<nongli::LunarDate> dates(days.size());
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
    nongli::ToLunar(days, dates);
    benchmark::DoNotOptimize(dates.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(days.size()));
}

void BM_ColumnLoopInOrder(benchmark::State& state) { ColumnLoop(state, DaysInOrder()); }
BENCHMARK(BM_ColumnLoopInOrder)->Unit(benchmark::kMicrosecond);
void BM_ColumnBatchInOrder(benchmark::State& state) { ColumnBatch(state, DaysInOrder()); }
BENCHMARK(BM_ColumnBatchInOrder)->Unit(benchmark::kMicrosecond);
void BM_ColumnLoopRandom(benchmark::State& state) { ColumnLoop(state, DaysShuffled()); }
BENCHMARK(BM_ColumnLoopRandom)->Unit(benchmark::kMicrosecond);
void BM_ColumnBatchRandom(benchmark::State& state) { ColumnBatch(state, DaysShuffled()); }
BENCHMARK(BM_ColumnBatchRandom)->Unit(benchmark::kMicrosecond);

constexpr std::size_t kColumnBytes = sizeof(nongli::LunarDate);
void BM_ColumnCopy(benchmark::State& state) {
  std::vector<nongli::LunarDate> answer(static_cast<std::size_t>(kDays));
  // The answer is converted once, untimed, and the loop then measures the copy alone. Its kDays
  // slots match the length of DaysInOrder().
  nongli::ToLunar(DaysInOrder(), answer);
  std::vector<nongli::LunarDate> dates(answer.size());
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
    // A byte copy is valid only while LunarDate is trivially copyable; a member that owns memory
    // would break this. The cast to void* tells the compiler that writing over the objects' bytes
    // is intended.
    std::memcpy(static_cast<void*>(dates.data()), answer.data(), answer.size() * kColumnBytes);
    benchmark::DoNotOptimize(dates.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kDays);
}
BENCHMARK(BM_ColumnCopy)->Unit(benchmark::kMicrosecond);

void BM_DialogueCalendar(benchmark::State& state) {
  std::vector<std::chrono::sys_days> days;
  for (auto d = nongli::dialogue::kFirstDay; d <= nongli::dialogue::kLastDay;
       d += std::chrono::days{1}) {
    days.push_back(d);
  }
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
    for (const std::chrono::sys_days d : days) Use(nongli::dialogue::ToLunar(d));
  }
  state.SetItemsProcessed(state.iterations() * kTableDays);
}
// Milliseconds here, unlike the other calendar benchmarks, so main scales this time by 1e6 and not
// 1e3.
BENCHMARK(BM_DialogueCalendar)->Unit(benchmark::kMillisecond);

void BM_Icu(benchmark::State& state) {
  // ICU functions return at once when handed a status that already holds a failure, so it has to
  // start at U_ZERO_ERROR. The same variable then passes through each call below.
  UErrorCode status = U_ZERO_ERROR;
  // createInstance takes ownership of the time zone, so it is not deleted here; the calendar
  // itself belongs to the unique_ptr.
  std::unique_ptr<icu::Calendar> chinese(
      icu::Calendar::createInstance(icu::TimeZone::createTimeZone("Asia/Shanghai"),
                                    icu::Locale("zh_CN@calendar=chinese"), status));
  if (U_FAILURE(status)) {
    state.SkipWithError("no ICU Chinese calendar");
    return;
  }
  std::int64_t days = 0;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
    for (std::int64_t d = 0; d < kDays; d += kIcuStride) {
      const auto unix_day = (nongli::kFirstDay + std::chrono::days{d}).time_since_epoch().count();
      // Noon in China, 04:00 UTC.
      chinese->setTime((static_cast<double>(unix_day) * 86'400.0 + 4 * 3'600.0) * 1000.0, status);
      // ICU counts months from 0. It also works out the fields when they are asked for, not in
      // setTime, so these reads are what make the conversion happen and belong in the timed loop.
      const int month = chinese->get(UCAL_MONTH, status) + 1;
      const int leap = chinese->get(UCAL_IS_LEAP_MONTH, status);
      const int day = chinese->get(UCAL_DATE, status);
      // Folds the three fields into one number so that none of the reads can be dropped: leap
      // month 4, day 12 becomes -412, the same form as GetLunarDateCode returns.
      benchmark::DoNotOptimize((leap != 0 ? -1 : 1) * (month * 100 + day));
      ++days;
    }
  }
  // days was counted across all the iterations, so it is not multiplied by state.iterations() as
  // in the other benchmarks.
  state.SetItemsProcessed(days);
}
// MinTime adds "/min_time:1.000" to the benchmark's name, and main looks the time up under that
// full name. If the value changes and the lookup does not, the time reads as 0 and the first table
// is not printed.
BENCHMARK(BM_Icu)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The report's search from a lunar month and day (line 20).
void BM_LunarToGregorianSearch(benchmark::State& state) {
  struct Target {
    int year;
    std::uint16_t month, day;
  };
  std::vector<Target> targets;
  // Steps through 1901, 1908 and so on to 2048, 22 years, which with 12 months and 3 days makes
  // 792 targets.
  for (int year = 1901; year <= 2050; year += 7) {
    for (std::uint16_t month = 1; month <= 12; ++month) {
      // A lunar month has 29 or 30 days, so day 28 exists in each of them and no target fails for
      // want of the day.
      for (const std::uint16_t day : {1, 15, 28}) targets.push_back({year, month, day});
    }
  }
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
    for (const Target& t : targets) {
      benchmark::DoNotOptimize(nongli::LunarToGregorian(t.year, t.month, t.day));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(targets.size()));
}
// This time appears in the benchmark's own listing; the tables in main do not use it.
BENCHMARK(BM_LunarToGregorianSearch)->Unit(benchmark::kMicrosecond);

void BM_DateReport(benchmark::State& state) {
  const nongli::RegionalSettings regional = nongli::RegionalSettings::Classic();
  // A fixed clock, half a day past the start of 1 June 2024, gives each iteration and each run the
  // same "now", so the report's work does not vary with the real date.
  const nongli::Clock clock = [] { return Day(2024, 6, 1) + 0.5; };
  // The report takes the date both as a value and as year, month and day, so this line and the
  // numbers in the call below must name the same day.
  const TDateValue date = Day(2013, 5, 21);
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
    // The sink and writer are made afresh for each report, so their set-up and the growth of the
    // output are timed too, and output does not pile up from one iteration to the next.
    nongli::StringSink sink;
    nongli::ConsoleWriter out(sink);
    nongli::PrintDateReport(out, regional, clock, date, 2013, 5, 21);
    benchmark::DoNotOptimize(sink.Bytes().data());
  }
}
// main prints this time as it stands, labelled µs, so the unit here must stay microseconds.
BENCHMARK(BM_DateReport)->Unit(benchmark::kMicrosecond);

// China's working days beside ToLunar, over the same days: those of the
// holidays' data (2001 to the last notice), in date order and shuffled.
std::vector<std::chrono::sys_days> HolidayDays(bool shuffled) {
  std::vector<std::chrono::sys_days> days;
  const nongli::HolidayYearRange years = nongli::HolidayYears();
  for (auto d = std::chrono::sys_days{std::chrono::year{years.first} / 1 / 1};
       d <= std::chrono::sys_days{std::chrono::year{years.last} / 12 / 31};
       d += std::chrono::days{1}) {
    days.push_back(d);
  }
  if (shuffled) std::shuffle(days.begin(), days.end(), std::mt19937(20270102));
  return days;
}
// Builds the same list as the benchmarks and counts it, so the divisor in main follows the holiday
// data when years are added to it.
std::int64_t HolidayDayCount() { return static_cast<std::int64_t>(HolidayDays(false).size()); }

void IsWorkdayOver(benchmark::State& state, const std::vector<std::chrono::sys_days>& days) {
  for (auto _ : state) {
    for (const std::chrono::sys_days d : days) {
      // The days come from HolidayYears(), the years the data covers, so the optional is read
      // below without a branch on whether it holds a value.
      const std::optional<bool> work = nongli::IsWorkday(d);
      benchmark::DoNotOptimize(work.has_value());
      benchmark::DoNotOptimize(*work);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(days.size()));
}
void BM_IsWorkdayInOrder(benchmark::State& state) { IsWorkdayOver(state, HolidayDays(false)); }
BENCHMARK(BM_IsWorkdayInOrder)->Unit(benchmark::kMicrosecond);
void BM_IsWorkdayRandom(benchmark::State& state) { IsWorkdayOver(state, HolidayDays(true)); }
BENCHMARK(BM_IsWorkdayRandom)->Unit(benchmark::kMicrosecond);
// ToLunar is timed again over these days because a ratio needs both sides to walk the same list.
// The times over 1900..2200 come from a longer list with different cache behaviour.
void BM_ToLunarHolidayDaysInOrder(benchmark::State& state) {
  ToLunarOver(state, HolidayDays(false));
}
BENCHMARK(BM_ToLunarHolidayDaysInOrder)->Unit(benchmark::kMicrosecond);
void BM_ToLunarHolidayDaysRandom(benchmark::State& state) { ToLunarOver(state, HolidayDays(true)); }
BENCHMARK(BM_ToLunarHolidayDaysRandom)->Unit(benchmark::kMicrosecond);

// A count of working days over a month and over every year of the data: the
// same cost, whatever the span.
void WorkdaysOver(benchmark::State& state, std::chrono::days span) {
  const nongli::HolidayYearRange years = nongli::HolidayYears();
  const std::chrono::sys_days first{std::chrono::year{years.first} / 1 / 1};
  // One past the last day of the data: 1 January of the year after. A span may reach this day but
  // not go beyond it.
  const std::chrono::sys_days end{std::chrono::year{years.last + 1} / 1 / 1};
  std::vector<std::chrono::sys_days> starts;
  // One start a week, as long as the whole span fits. With a span of the entire data only `first`
  // qualifies, and the padding below then repeats it 255 times.
  for (auto d = first; d + span <= end; d += std::chrono::days{7}) starts.push_back(d);
  // Shuffled before the cut to 256, so that the starts kept are spread over all the years. Cut
  // first, they would be the earliest 256 weeks, about five years.
  std::shuffle(starts.begin(), starts.end(), std::mt19937(29));
  starts.resize(std::min<std::size_t>(starts.size(), 256));
  while (starts.size() < 256) starts.push_back(first);
  for (auto _ : state) {
    for (const std::chrono::sys_days d : starts) {
      const std::optional<int> count = nongli::WorkdaysBetween(d, d + span);
      benchmark::DoNotOptimize(count.has_value());
      benchmark::DoNotOptimize(*count);
    }
  }
  // The number of starts is held at 256 for both spans, and main divides by the same 256; the
  // three places must change together.
  state.SetItemsProcessed(state.iterations() * 256);
}
void BM_WorkdaysMonth(benchmark::State& state) { WorkdaysOver(state, std::chrono::days{31}); }
BENCHMARK(BM_WorkdaysMonth)->Unit(benchmark::kMicrosecond);
void BM_WorkdaysWholeData(benchmark::State& state) {
  const nongli::HolidayYearRange years = nongli::HolidayYears();
  // This span is exactly the distance from `first` to `end` in WorkdaysOver; one day longer and no
  // start would qualify, leaving the padding to pass a range beyond the data.
  WorkdaysOver(state, std::chrono::sys_days{std::chrono::year{years.last + 1} / 1 / 1} -
                          std::chrono::sys_days{std::chrono::year{years.first} / 1 / 1});
}
BENCHMARK(BM_WorkdaysWholeData)->Unit(benchmark::kMicrosecond);

// Keeps each benchmark's real time per iteration, for the ratio: the median
// of its repetitions when it was repeated (bench/measure.sh repeats each one
// and interleaves the repetitions at random, so that a machine whose speed
// drifts slows both sides of a ratio alike).
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // When standard output is a terminal the listing may use colour. Otherwise it is tabular alone,
  // so no colour codes end up in a file or pipe.
  RatioReporter() : ConsoleReporter(isatty(1) != 0 ? OO_Defaults : OO_Tabular) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    // Repetitions of a benchmark share one name, so the last overwrites those before it, while the
    // aggregates carry a suffix such as "_median" and get keys of their own. The times are per
    // iteration, in the benchmark's own unit.
    for (const Run& run : runs) times_[run.benchmark_name()] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  [[nodiscard]] double Time(const std::string& name) const {
    // The median is tried first, so a single repetition is used only when there is no median. A
    // name that was not run, for example one left out by a filter, gives 0, which main takes as
    // absent.
    for (const std::string& key : {name + "_median", name}) {
      const auto found = times_.find(key);
      if (found != times_.end()) return found->second;
    }
    return 0.0;
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // Nanoseconds an item: the benchmarks' times are in their own units.
  const auto per = [&](const char* name, double unit_ns, std::int64_t items) {
    // A pass of 200 µs over 100,000 days is 200 * 1e3 / 100,000 = 2 ns a day. An absent benchmark
    // stays 0 through this.
    return reporter.Time(name) * unit_ns / static_cast<double>(items);
  };
  const double in_order = per("BM_ToLunarInOrder", 1e3, kDays);
  const double random = per("BM_ToLunarRandom", 1e3, kDays);
  const double limit_in_order = per("BM_PerDayArrayInOrder", 1e3, kDays);
  const double limit_random = per("BM_PerDayArrayRandom", 1e3, kDays);
  const double back = per("BM_ToGregorian", 1e3, kDays);
  const double dialogue = per("BM_DialogueCalendar", 1e6, kTableDays);
  // Rounds up, because the loop in BM_Icu starts at day 0: 33 days with a stride of 16 would visit
  // days 0, 16 and 32, and (33 + 15) / 16 = 3.
  const double icu = per("BM_Icu/min_time:1.000", 1e6, (kDays + kIcuStride - 1) / kIcuStride);
  const double report = reporter.Time("BM_DateReport");
  if (in_order > 0 && limit_in_order > 0 && icu > 0 && dialogue > 0 && report > 0) {
    // A Markdown table, as the README quotes it (bench/measure.sh).
    std::printf("\n| over all %lld days of 1900..2200 | this machine | ratio, same run |\n",
                static_cast<long long>(kDays));
    std::printf("|---|---|---|\n");
    // The two ratios run in opposite directions. Against the limit it is our time over the
    // limit's, so 1 is the best to hope for; against ICU it is ICU's time over ours, so larger is
    // better.
    std::printf(
        "| Gregorian to lunar, date order | %.2f ns a day | %.2f× the limit; %.0f× ICU's speed |\n",
        in_order, in_order / limit_in_order, icu / in_order);
    std::printf(
        "| Gregorian to lunar, random order | %.2f ns a day | %.2f× the limit; %.0f× ICU's speed "
        "|\n",
        random, random / limit_random, icu / random);
    std::printf(
        "| lunar to Gregorian, random order | %.2f ns a date | %.2f× the limit (random) |\n", back,
        back / limit_random);
    std::printf("| the limit: a per-day array (%zu bytes), date order | %.2f ns a day | 1 |\n",
                Limit().Bytes(), limit_in_order);
    std::printf("| the limit, random order | %.2f ns a day | 1 |\n", limit_random);
    std::printf("| ICU's Chinese calendar (every %lldth day) | %.0f ns a day | |\n",
                static_cast<long long>(kIcuStride), icu);
    std::printf(
        "| the dialogue's calendar: the library and the compiled tables' departures (1901..2050) "
        "| %.2f ns a day | %.2f× the limit |\n",
        dialogue, dialogue / limit_in_order);
    std::printf("| the dialogue's whole 24-line report, in memory | %.2f µs | |\n", report);
    std::printf("| the calendar's data | %zu bytes | |\n", nongli::kCalendarDataBytes);
  }
  if (random > 0) {
    std::printf("\n| the almanac, every day in random order | this machine | ratio to ToLunar |\n");
    std::printf("|---|---|---|\n");
    for (const char* name :
         {"BM_AlmanacPentad", "BM_AlmanacDogDays", "BM_AlmanacNine", "BM_AlmanacPlumRain",
          "BM_AlmanacDayOfficer", "BM_AlmanacEmptyBranches", "BM_AlmanacAnniversary"}) {
      const double t = per(name, 1e3, kDays);
      // Rows are tested one by one, so a filtered run still prints the queries that were timed, as
      // long as BM_ToLunarRandom ran to divide by.
      if (t > 0) std::printf("| %s | %.2f ns a day | %.2f× |\n", name, t, t / random);
    }
  }
  const double loop_in_order = per("BM_ColumnLoopInOrder", 1e3, kDays);
  const double batch_in_order = per("BM_ColumnBatchInOrder", 1e3, kDays);
  const double loop_random = per("BM_ColumnLoopRandom", 1e3, kDays);
  const double batch_random = per("BM_ColumnBatchRandom", 1e3, kDays);
  const double copy = per("BM_ColumnCopy", 1e3, kDays);
  if (loop_in_order > 0 && batch_in_order > 0 && loop_random > 0 && batch_random > 0 && copy > 0) {
    std::printf(
        "\n| a column of the %lld days into a LunarDate array | this machine | ratio, same run |\n",
        static_cast<long long>(kDays));
    std::printf("|---|---|---|\n");
    // A ratio of speeds, so the loop's time is on top: 3 ns for the loop and 1.5 ns for the column
    // print as 2.00×.
    std::printf(
        "| the column at once (`ToLunar(span, span)`), date order | %.2f ns a day | %.2f× the "
        "loop's speed |\n",
        batch_in_order, loop_in_order / batch_in_order);
    std::printf("| a loop of single `ToLunar` calls, date order | %.2f ns a day | 1 |\n",
                loop_in_order);
    std::printf("| the column at once, random order | %.2f ns a day | %.2f× the loop's speed |\n",
                batch_random, loop_random / batch_random);
    std::printf("| a loop of single calls, random order | %.2f ns a day | 1 |\n", loop_random);
    std::printf(
        "| copying the answer's %lld bytes (`memcpy`) | %.2f ns a day | %.2f× the column's speed "
        "in date order |\n",
        static_cast<long long>(kDays) * static_cast<long long>(kColumnBytes), copy,
        batch_in_order / copy);
  }
  const std::int64_t holiday_days = HolidayDayCount();
  const double work_in_order = per("BM_IsWorkdayInOrder", 1e3, holiday_days);
  const double work_random = per("BM_IsWorkdayRandom", 1e3, holiday_days);
  const double lunar_in_order = per("BM_ToLunarHolidayDaysInOrder", 1e3, holiday_days);
  const double lunar_random = per("BM_ToLunarHolidayDaysRandom", 1e3, holiday_days);
  const double month = per("BM_WorkdaysMonth", 1e3, 256);
  const double whole = per("BM_WorkdaysWholeData", 1e3, 256);
  // All six times are needed, since each is either printed or used as a divisor; with one missing
  // the whole table is left out.
  if (work_in_order > 0 && work_random > 0 && lunar_in_order > 0 && lunar_random > 0 && month > 0 &&
      whole > 0) {
    const nongli::HolidayYearRange years = nongli::HolidayYears();
    std::printf("\n| China's working days, %d..%d (%lld days) | this machine | ratio, same run |\n",
                years.first, years.last, static_cast<long long>(holiday_days));
    std::printf("|---|---|---|\n");
    std::printf("| `IsWorkday`, date order | %.2f ns a day | %.2f× `ToLunar`'s time |\n",
                work_in_order, work_in_order / lunar_in_order);
    std::printf("| `IsWorkday`, random order | %.2f ns a day | %.2f× `ToLunar`'s time |\n",
                work_random, work_random / lunar_random);
    std::printf("| `ToLunar` over the same days, date order | %.2f ns a day | 1 |\n",
                lunar_in_order);
    std::printf("| `ToLunar` over the same days, random order | %.2f ns a day | 1 |\n",
                lunar_random);
    // This row is the base of the next one: the ratio there compares a call over the whole data
    // with a call over 31 days, and stays near 1 if the cost does not grow with the span.
    std::printf("| `WorkdaysBetween` over 31 days | %.2f ns a call | 1 |\n", month);
    std::printf(
        "| `WorkdaysBetween` over every day of the data | %.2f ns a call | %.2f× a month's |\n",
        whole, whole / month);
    std::printf("| the working-day bit table | %zu bytes | |\n",
                sizeof(nongli::detail::kCompiledWorkBits));
  }
  benchmark::Shutdown();
  return 0;
}
