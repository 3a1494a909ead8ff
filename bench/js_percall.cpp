// The C++ library's per-call cost of ToLunar, for bench/js_bench.mjs to set
// beside the WebAssembly package's: every day 1900–2200 in a shuffled order,
// converted REPEAT times; prints nanoseconds a call.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

#include "nongli/calendar.h"

int main() {
  using namespace std::chrono;
  std::vector<sys_days> days;
  for (sys_days d = nongli::kFirstDay; d <= nongli::kLastDay; d += std::chrono::days{1})
    days.push_back(d);
  std::shuffle(days.begin(), days.end(), std::mt19937{42});
  long sum = 0;
  const auto start = steady_clock::now();
  constexpr int kRepeat = 20;
  for (int r = 0; r < kRepeat; ++r) {
    for (const sys_days d : days) sum += nongli::ToLunar(d)->day;
  }
  const double ns = duration<double, std::nano>(steady_clock::now() - start).count() /
                    (static_cast<double>(days.size()) * kRepeat);
  std::printf("%.2f %ld\n", ns, sum);
}
