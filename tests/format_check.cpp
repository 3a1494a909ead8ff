// std::format of lunar dates, built by a compiler whose standard library has
// <format> (the test command uses clang with libc++).  A plain program: the
// test framework is built against another standard library.

#include <nongli/format.h>

#include <cstdio>
#include <format>
#include <sstream>
#include <string>
#include <string_view>

#if !NONGLI_HAS_FORMAT
#error "this standard library has <format>: nongli/format.h should have found it"
#endif

namespace {

int failures = 0;

void Expect(std::string_view got, std::string_view want, const char* what) {
  if (got == want) return;
  ++failures;
  std::printf("%s: got \"%.*s\", want \"%.*s\"\n", what, static_cast<int>(got.size()), got.data(),
              static_cast<int>(want.size()), want.data());
}

std::string Streamed(const nongli::LunarDate& date) {
  std::ostringstream out;
  out << date;
  return out.str();
}

}  // namespace

int main() {
  using nongli::LunarDate;
  const LunarDate duanwu{.year = 2024, .month = 5, .day = 5};
  const LunarDate leap{.year = 2023, .month = 2, .leap = true, .day = 1};
  const LunarDate none{.year = 2024, .month = 5, .day = 31};
  Expect(std::format("{}", duanwu), "2024-05-05", "numbers");
  Expect(std::format("{}", leap), Streamed(leap), "numbers as operator<< writes them");
  Expect(std::format("{}", leap), "2023-闰02-01", "a leap month in numbers");
  Expect(std::format("{:C}", duanwu), "甲辰年五月初五", "Chinese");
  Expect(std::format("{:C}", leap), "癸卯年闰二月初一", "a leap month in Chinese");
  Expect(std::format("{:T}", leap), "癸卯年閏二月初一", "traditional");
  Expect(std::format("{:*>12}", duanwu), "**2024-05-05", "fill and width");
  Expect(std::format("{:<11}|", duanwu), "2024-05-05 |", "width");
  Expect(std::format("{:C}", none), "2024-05-31", "no day: numbers");
  Expect(std::format("{:>16C}", duanwu), std::string(16 - 14, ' ') + "甲辰年五月初五",
         "a Chinese character is two columns wide");
  bool refused = false;
  try {
    const std::string_view unknown = "{:X}";
    (void)std::vformat(unknown, std::make_format_args(duanwu));
  } catch (const std::format_error&) {
    refused = true;
  }
  if (!refused) {
    ++failures;
    std::puts("an unknown letter was taken");
  }
  if (failures == 0) std::puts("format: all passed");
  return failures == 0 ? 0 : 1;
}
