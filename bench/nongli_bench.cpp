// Speed of the calendar core against ICU's astronomical Chinese calendar on
// the same days (and against walking the lunar table, as the table's format
// reads), of the conversion back, of the report's lunar-to-Gregorian search,
// and of a whole report.
//
//   build/bench/nongli_bench
//
// After the benchmarks it prints each figure per day and the ratios to ICU.

#include <benchmark/benchmark.h>
#include <unicode/calendar.h>
#include <unicode/timezone.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "console/report.h"
#include "nongli/calendar.h"
#include "reference_walk.h"
#include "report/lunar_search.h"
#include "report/operations.h"

namespace {

using nongli::TDateValue;

TDateValue Day(int year, int month, int day) {
  return nongli::DateValueOf(std::chrono::year{year} / month / day);
}

const TDateValue kFirstDay = Day(1901, 1, 1);
const TDateValue kLastDay = Day(2050, 12, 31);
const auto kDays = static_cast<std::int64_t>(kLastDay - kFirstDay) + 1;  // 54,787

// Every day of the table, in date order and shuffled.
std::vector<std::chrono::sys_days> DaysInOrder() {
  std::vector<std::chrono::sys_days> days;
  for (auto d = nongli::kFirstDay; d <= nongli::kLastDay; d += std::chrono::days{1}) {
    days.push_back(d);
  }
  return days;
}
std::vector<std::chrono::sys_days> DaysShuffled() {
  std::vector<std::chrono::sys_days> days = DaysInOrder();
  std::shuffle(days.begin(), days.end(), std::mt19937(20130521));
  return days;
}

void ToLunarOver(benchmark::State& state, const std::vector<std::chrono::sys_days>& days) {
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
    for (const std::chrono::sys_days d : days) benchmark::DoNotOptimize(nongli::ToLunar(d));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(days.size()));
}

void BM_ToLunarInOrder(benchmark::State& state) { ToLunarOver(state, DaysInOrder()); }
BENCHMARK(BM_ToLunarInOrder)->Unit(benchmark::kMicrosecond);

void BM_ToLunarRandom(benchmark::State& state) { ToLunarOver(state, DaysShuffled()); }
BENCHMARK(BM_ToLunarRandom)->Unit(benchmark::kMicrosecond);

void BM_ToGregorian(benchmark::State& state) {
  std::vector<nongli::LunarDate> dates;
  for (const std::chrono::sys_days d : DaysShuffled()) dates.push_back(*nongli::ToLunar(d));
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
    for (const nongli::LunarDate& date : dates) {
      benchmark::DoNotOptimize(nongli::ToGregorian(date));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(dates.size()));
}
BENCHMARK(BM_ToGregorian)->Unit(benchmark::kMicrosecond);

void BM_TableWalk(benchmark::State& state) {
  const std::vector<std::chrono::sys_days> days = DaysInOrder();
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
    for (const std::chrono::sys_days d : days) {
      benchmark::DoNotOptimize(nongli::test::WalkLunarDateCode(std::chrono::year_month_day{d}));
    }
  }
  state.SetItemsProcessed(state.iterations() * kDays);
}
BENCHMARK(BM_TableWalk)->Unit(benchmark::kMillisecond);

void BM_Icu(benchmark::State& state) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::Calendar> chinese(
      icu::Calendar::createInstance(icu::TimeZone::createTimeZone("Asia/Shanghai"),
                                    icu::Locale("zh_CN@calendar=chinese"), status));
  if (U_FAILURE(status)) {
    state.SkipWithError("no ICU Chinese calendar");
    return;
  }
  const TDateValue unix_epoch = Day(1970, 1, 1);
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
    for (TDateValue v = kFirstDay; v <= kLastDay; v += 1.0) {
      // Noon in China, 04:00 UTC.
      chinese->setTime(((v - unix_epoch) * 86'400.0 + 4 * 3'600.0) * 1000.0, status);
      const int month = chinese->get(UCAL_MONTH, status) + 1;
      const int leap = chinese->get(UCAL_IS_LEAP_MONTH, status);
      const int day = chinese->get(UCAL_DATE, status);
      benchmark::DoNotOptimize((leap != 0 ? -1 : 1) * (month * 100 + day));
    }
  }
  state.SetItemsProcessed(state.iterations() * kDays);
}
BENCHMARK(BM_Icu)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The report's search from a lunar month and day (line 20).
void BM_LunarToGregorianSearch(benchmark::State& state) {
  struct Target {
    int year;
    std::uint16_t month, day;
  };
  std::vector<Target> targets;
  for (int year = 1901; year <= 2050; year += 7) {
    for (std::uint16_t month = 1; month <= 12; ++month) {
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
BENCHMARK(BM_LunarToGregorianSearch)->Unit(benchmark::kMicrosecond);

void BM_DateReport(benchmark::State& state) {
  const nongli::RegionalSettings regional = nongli::RegionalSettings::Classic();
  const nongli::Clock clock = [] { return Day(2024, 6, 1) + 0.5; };
  const TDateValue date = Day(2013, 5, 21);
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
    nongli::StringSink sink;
    nongli::ConsoleWriter out(sink);
    nongli::PrintDateReport(out, regional, clock, date, 2013, 5, 21);
    benchmark::DoNotOptimize(sink.Bytes().data());
  }
}
BENCHMARK(BM_DateReport)->Unit(benchmark::kMicrosecond);

// Keeps each benchmark's real time per iteration, for the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(isatty(1) != 0 ? OO_Defaults : OO_Tabular) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) times_[run.benchmark_name()] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  [[nodiscard]] double Time(const std::string& name) const {
    const auto found = times_.find(name);
    return found == times_.end() ? 0.0 : found->second;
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
  const auto per_day = [&](const char* name, double unit_ns) {
    return reporter.Time(name) * unit_ns / static_cast<double>(kDays);
  };
  const double in_order = per_day("BM_ToLunarInOrder", 1e3);
  const double random = per_day("BM_ToLunarRandom", 1e3);
  const double back = per_day("BM_ToGregorian", 1e3);
  const double walk = per_day("BM_TableWalk", 1e6);
  const double icu = per_day("BM_Icu/min_time:2.000", 1e6);
  const double report = reporter.Time("BM_DateReport");
  if (in_order > 0 && icu > 0) {
    std::printf("\nOver all %lld days of 1901..2050:\n", static_cast<long long>(kDays));
    std::printf("  Gregorian to lunar, in date order  %8.2f ns a day  (%.0f times ICU's speed)\n",
                in_order, icu / in_order);
    std::printf("  Gregorian to lunar, random order   %8.2f ns a day  (%.0f times ICU's speed)\n",
                random, icu / random);
    std::printf("  lunar to Gregorian, random order   %8.2f ns a date\n", back);
    std::printf("  walking the lunar table            %8.2f ns a day\n", walk);
    std::printf("  ICU's Chinese calendar             %8.0f ns a day\n", icu);
    std::printf("  the whole 24-line report           %8.2f us\n", report);
  }
  benchmark::Shutdown();
  return 0;
}
