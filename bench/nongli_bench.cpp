// Speed of the table walk against ICU's astronomical Chinese calendar on the
// same days, of the lunar-to-Gregorian search, and of a whole report.
//
//   build/bench/nongli_bench
//
// After the benchmarks it prints how many times faster the table walk is.

#include <benchmark/benchmark.h>
#include <unicode/calendar.h>
#include <unicode/timezone.h>

#include <unistd.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "report/operations.h"
#include "console/report.h"

namespace {

using nongli::TDateValue;

TDateValue Day(int year, int month, int day) {
  return nongli::DateValueOf(std::chrono::year{year} / month / day);
}

const TDateValue kFirstDay = Day(1901, 1, 1);
const TDateValue kLastDay = Day(2050, 12, 31);
const auto kDays = static_cast<std::int64_t>(kLastDay - kFirstDay) + 1;  // 54,787

void BM_TableWalk(benchmark::State& state) {
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
    for (TDateValue v = kFirstDay; v <= kLastDay; v += 1.0) {
      benchmark::DoNotOptimize(nongli::GetLunarDateCode(v));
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

void BM_LunarToGregorian(benchmark::State& state) {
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
BENCHMARK(BM_LunarToGregorian)->Unit(benchmark::kMicrosecond);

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
  const double walk = reporter.Time("BM_TableWalk");
  const double icu = reporter.Time("BM_Icu/min_time:2.000");
  if (walk > 0 && icu > 0) {
    std::printf(
        "\n%lld days: table walk %.1f ns a day, ICU %.1f ns a day: the walk is %.0f times faster\n",
        static_cast<long long>(kDays), walk * 1e6 / static_cast<double>(kDays),
        icu * 1e6 / static_cast<double>(kDays), icu / walk);
  }
  benchmark::Shutdown();
  return 0;
}
