// Expected output of the program, written in UTF-8 and encoded to GBK by iconv.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "text.h"

namespace nongli::test {

inline constexpr std::string_view kYearPrompt = "Input the Year: YYYY(E.x 2013) ---> ";
inline constexpr std::string_view kMonthPrompt = "Input the Month: MM (E.x 1) ---> ";
inline constexpr std::string_view kDayPrompt = "Input the Day: DD (E.x 21) ---> ";

inline std::string Prompts() {
  return std::string(kYearPrompt) + std::string(kMonthPrompt) + std::string(kDayPrompt);
}

// The 24 report lines: CR LF after each but the last.
inline std::string Report(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    text += Gbk(lines[i]);
    if (i + 1 < lines.size()) text += "\r\n";
  }
  return text;
}

// Listing rows, each ending in CR LF.
inline std::string Listing(const std::vector<std::string>& rows) {
  std::string text;
  for (const std::string& row : rows) text += Gbk(row) + "\r\n";
  return text;
}

// The listing with the clock at noon on 1 June 2024.
inline std::vector<std::string> ListingRows1June2024() {
  return {"6/1/24    四月廿五", "6/2/24    四月廿六", "6/3/24    四月廿七", "6/4/24    四月廿八",
          "6/5/24    四月廿九", "6/6/24    五月初一", "6/7/24    五月初二", "6/8/24    五月初三"};
}

// The report of 21 May 2013 with the clock in 2024.
// clang-format off
inline std::vector<std::string> ReportLines21May2013() {
  return {"141", "四月", "四月", "4", "12", "十二", "十二", "", "", "十二", "四月十二",
          "四月十二", "十二", "巳蛇", "5", "癸巳", "小满", "10", "5/19/24", "6/29/13", "",
          "-3.87600000000000E+0003", "双子座", "双子座"};
}
// clang-format on

// A whole run: prompts, report and listing.
inline std::string WholeRun(const std::vector<std::string>& report_lines,
                            const std::vector<std::string>& listing_rows) {
  return Prompts() + Report(report_lines) + Listing(listing_rows);
}

}  // namespace nongli::test
