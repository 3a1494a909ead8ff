// Gregorian date parts and the conversion of a Gregorian date to its lunar
// month and day, by walking the lunar months of the year from 1 January.

#include <cstdlib>

#include "calendar/nongli.h"

namespace nongli {

namespace {

// Each row as one word, byte 0 in the high byte; ten years a line.
// clang-format off
constexpr std::uint32_t kLunarYearWords[kLunarYears] = {
    0x0B52BA00, 0x16A95D00, 0x83A93705, 0x0E749B00, 0x1AB65500, 0x87B55504, 0x1155AA00, 0x1CA6B500, 0x8AA57502, 0x1452BA00,  // 1901
    0x81526E06, 0x0DE93700, 0x18749700, 0x86EA9605, 0x106D5500, 0x1A35AA00, 0x884B6A02, 0x13A56D00, 0x1ED26E07, 0x0BD25E00,  // 1911
    0x17E92E00, 0x84D92D05, 0x0FDA9500, 0x195B5200, 0x8756D404, 0x114ADA00, 0x1CA55D00, 0x89A4BD02, 0x15D25D00, 0x82B25B06,  // 1921
    0x0DB52B00, 0x18BA9500, 0x86B6A505, 0x1056B400, 0x1A4ADA00, 0x8749BA03, 0x13A4BB00, 0x1EB25B07, 0x0B725700, 0x16752B00,  // 1931
    0x846D2A06, 0x0FAD5500, 0x1955AA00, 0x86556C04, 0x12C97600, 0x1C64B700, 0x8AE4AE02, 0x15EA5600, 0x83DA5507, 0x0D5B2A00,  // 1941
    0x18AD5500, 0x85AAD505, 0x10536A00, 0x1BA96D00, 0x88A95D03, 0x13D4AE00, 0x81D4AB08, 0x0CBA5500, 0x165AAA00, 0x8356AA06,  // 1951
    0x0FAAD500, 0x1952DA00, 0x8652BA04, 0x11A95D00, 0x1DD49B00, 0x8A749B03, 0x15B65500, 0x82AD5507, 0x0D55AA00, 0x18A5B500,  // 1961
    0x85A57505, 0x0F52B600, 0x1B693700, 0x89E93704, 0x13749700, 0x81EA9608, 0x0C6D5200, 0x162DAA00, 0x834B6A06, 0x0EA56D00,  // 1971
    0x1AD26E00, 0x87D25E04, 0x12E92E00, 0x1DEC960A, 0x0BDA9500, 0x155B5200, 0x8256D206, 0x0C2ADA00, 0x18A4DD00, 0x85A4BD05,  // 1981
    0x10D25D00, 0x1BD92D00, 0x89B52B03, 0x14BA9500, 0x81B59508, 0x0B56B200, 0x162ADA00, 0x8349B605, 0x0E64BB00, 0x19B25B00,  // 1991
    0x876A5704, 0x12752B00, 0x1DB69500, 0x8AAD5502, 0x1555AA00, 0x82556C07, 0x0DC97600, 0x1764B700, 0x86E4AE05, 0x11EA5600,  // 2001
    0x1B6D2A00, 0x885AAA04, 0x14AD5500, 0x81AAD509, 0x0B52EA00, 0x16A96D00, 0x84A95D06, 0x0FD4AE00, 0x1AEA4D00, 0x87BA5504,  // 2011
    0x125AAA00, 0x1DAB5500, 0x8AA6D502, 0x1452DA00, 0x8252BA06, 0x0DA93B00, 0x18B49B00, 0x85749B05, 0x11B54D00, 0x1CD6A900,  // 2021
    0x8835AA03, 0x13A5B500, 0x81A5750B, 0x0B52B600, 0x16693700, 0x84E92F06, 0x10F49700, 0x1A754B00, 0x876D5205, 0x112D6900,  // 2031
    0x1D95B500, 0x8AA56D02, 0x15D26E00, 0x82D25E07, 0x0EE92E00, 0x19EA9600, 0x86DA9505, 0x105B4A00, 0x1CAB6900, 0x882AD803,  // 2041
};
// clang-format on

constexpr std::array<LunarYearRow, kLunarYears> SplitWords() {
  std::array<LunarYearRow, kLunarYears> rows{};
  for (std::size_t y = 0; y < rows.size(); ++y) {
    for (std::size_t b = 0; b < 4; ++b) {
      rows[y][b] = static_cast<std::uint8_t>(kLunarYearWords[y] >> (24 - 8 * b));
    }
  }
  return rows;
}

constexpr int kWalkMonths = 16;

// Day number within the Gregorian year, 1..366.
std::int32_t DayOfYear(const CivilDate& d) {
  const auto& lengths = MonthDays[IsLeapYear(d.year) ? 1 : 0];
  std::int32_t day_of_year = d.day;
  for (int m = 1; m < d.month; ++m) day_of_year += lengths[static_cast<std::size_t>(m - 1)];
  return day_of_year;
}

// The month of the walk after `number`: a leap month after the month the row
// names (its number negated), else the next number, 12 followed by 1.
int NextMonthNumber(int number, int leap_after) {
  if (number == leap_after) return -leap_after;
  const int next = std::abs(number) + 1;
  return next == 13 ? 1 : next;
}

}  // namespace

constexpr std::array<LunarYearRow, kLunarYears> LunarYearTable = SplitWords();

std::int32_t GetYear(TDateValue date) { return DecodeDate(date).year; }
std::int32_t GetMonth(TDateValue date) { return DecodeDate(date).month; }
std::int32_t GetDay(TDateValue date) { return DecodeDate(date).day; }
std::int32_t GetDayOfYear(TDateValue date) { return DayOfYear(DecodeDate(date)); }

// Walks the lunar months of the date's Gregorian year from the one holding
// 1 January until the date's day is reached.
std::int32_t GetLunarDateCode(TDateValue date) {
  const CivilDate d = DecodeDate(date);
  if (d.year < kFirstLunarYear || d.year > kLastLunarYear) return 0;
  const LunarYearRow& row = LunarYearTable[static_cast<std::size_t>(d.year - kFirstLunarYear)];
  const int first_day = row[0] & 0x7F;  // lunar day of 1 January
  const unsigned lengths = (unsigned{row[1]} << 8) | row[2];
  const int leap_after = row[3];
  // Month i of the walk has 30 days when bit 15 - i is set, else 29.
  const auto length = [lengths](int i) { return ((lengths >> (15 - i)) & 1U) != 0 ? 30 : 29; };

  const int n = DayOfYear(d) - 1;  // days since 1 January
  int number = (row[0] & 0x80) != 0 ? 12 : 11;
  int passed = length(0) - first_day;  // n of the last day of the month holding 1 January
  int day = first_day + n;
  if (n <= passed) {
    // The month holding 1 January may continue a leap month of the year before.
    if (d.year > kFirstLunarYear && GetLunarDateCode(EncodeDate(d.year - 1, 12, 31)) < 0) {
      number = -number;
    }
  } else {
    for (int i = 1; i < kWalkMonths; ++i) {
      number = NextMonthNumber(number, leap_after);
      if (n <= passed + length(i)) break;
      passed += length(i);
    }
    day = n - passed;
  }
  return number > 0 ? number * 100 + day : number * 100 - day;
}

std::int32_t GetLunarMonth(TDateValue date) { return std::abs(GetLunarDateCode(date)) / 100; }
std::int32_t GetLunarDay(TDateValue date) { return std::abs(GetLunarDateCode(date)) % 100; }

}  // namespace nongli
