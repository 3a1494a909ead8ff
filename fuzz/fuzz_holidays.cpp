// Arbitrary days and arbitrary text to China's holidays: any two sys_days (to
// the ends of its 64-bit count) through every holiday query, and the rest of
// the input read as a holiday file.  The sanitizers catch undefined behaviour
// (an overflow at the ends, a read past the data or the text); the checks
// below catch wrong answers: the week's answer is always there, a count
// turns its sign with its span, a file read is one the queries can use.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "nongli/holiday_file.h"

namespace {

template <typename T>
T Take(const std::uint8_t*& data, std::size_t& size) {
  T value{};
  const std::size_t n = size < sizeof(T) ? size : sizeof(T);
  std::memcpy(&value, data, n);
  data += n;
  size -= n;
  return value;
}

void Check(bool holds) {
  if (!holds) std::abort();
}

// Mostly near the data, sometimes anywhere.
std::chrono::sys_days DayOf(std::int64_t raw) {
  const std::int64_t n = (raw & 1) != 0 ? raw : 10'000 + raw % 200'000;
  return std::chrono::sys_days{std::chrono::days{n}};
}

void Queries(const nongli::HolidayTable& table, std::chrono::sys_days a, std::chrono::sys_days b) {
  using nongli::BeyondData;
  Check(nongli::IsWorkday(table, a, BeyondData::Weekends).has_value());
  const auto info = nongli::HolidayOn(table, a);
  const auto work = nongli::IsWorkday(table, a);
  if (info) Check(work == false);
  if (info && info->by_law_alone) Check(!nongli::HolidayPeriodOn(table, a).has_value());
  if (const auto next = nongli::NextWorkday(table, a, BeyondData::Weekends)) {
    Check(*next > a && nongli::IsWorkday(table, *next, BeyondData::Weekends) == true);
  }
  for (const BeyondData beyond : {BeyondData::Unknown, BeyondData::Weekends}) {
    const auto forth = nongli::WorkdaysBetween(table, a, b, beyond);
    const auto back = nongli::WorkdaysBetween(table, b, a, beyond);
    Check(forth.has_value() == back.has_value());
    if (forth) Check(*forth == -*back && (a <= b ? *forth >= 0 : *forth <= 0));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::chrono::sys_days a = DayOf(Take<std::int64_t>(data, size));
  const std::chrono::sys_days b = DayOf(Take<std::int64_t>(data, size));
  Queries(nongli::HolidayTable{}, a, b);
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  nongli::HolidayFileError error;
  if (const auto table = nongli::ParseHolidayFile(text, "fuzz.txt", error)) {
    Check(error.fault.empty());
    Queries(*table, a, b);
  } else {
    Check(!error.fault.empty() && error.Message().find('\n') == std::string::npos);
  }
  return 0;
}
