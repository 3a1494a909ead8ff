// Lunar anniversaries in nongli-cal (--repeat, --repeat-file,
// --repeat-years): each one's Gregorian day in every lunar year of a range,
// with the library's default policies (a leap month's date in a year without
// it kept in the regular month; a 30th in a 29-day month on the 29th), as
// text, JSON or iCalendar.
#pragma once

#include <chrono>
#include <istream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cli/arguments.h"

namespace nongli::cli {

// One anniversary in one year.
struct AnniversaryLine {
  const AnniversaryArgument* anniversary = nullptr;
  int year = 0;  // the lunar year
  std::chrono::sys_days day{};
  LunarDate date{};  // the lunar date it falls on
  bool regular_month = false;
  bool moved_day = false;
};

// Every anniversary in every lunar year of `years` (first, last), year by
// year and in the order given within a year; years outside the calendar are
// left out.
[[nodiscard]] std::vector<AnniversaryLine> AnniversaryLines(
    const std::vector<AnniversaryArgument>& anniversaries, std::pair<int, int> years);

// The anniversaries of a file, one a line as --repeat takes them; blank
// lines and lines beginning with # skipped.  The text of the first line that
// is neither and not an anniversary, with its number, when there is one.
struct AnniversaryFileError {
  int line;
  std::string text;
};
[[nodiscard]] std::optional<AnniversaryFileError> ReadAnniversaries(
    std::istream& in, std::vector<AnniversaryArgument>& into);

// "2028-05-23 外婆生日 四月廿九 (闰四月三十)\n" a line.
[[nodiscard]] std::string AnniversaryText(const std::vector<AnniversaryLine>& lines);
// An array, one object a line.
[[nodiscard]] std::string AnniversaryJson(const std::vector<AnniversaryLine>& lines);
// A whole iCalendar file: one all-day event a line, its UID the same in every
// run (from the lunar date, the title and the year).
[[nodiscard]] std::string AnniversaryCalendar(const std::vector<AnniversaryLine>& lines,
                                              std::chrono::sys_seconds stamp);

}  // namespace nongli::cli
