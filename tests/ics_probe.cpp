// nongli-cal's iCalendar writer on texts of the test's choosing, for
// ics_test.py to read back with python3-icalendar: the texts come on
// standard input, each ended by a NUL byte; each becomes an event on
// 2025-01-01 whose summary is the text, whose description is the text twice
// on two lines, and whose categories are the text and "b,c".

#include <chrono>
#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>

#include "cli/icalendar.h"

int main() {
  using namespace std::chrono;  // NOLINT(google-build-using-namespace)
  const std::string input{std::istreambuf_iterator<char>(std::cin), {}};
  std::string out = nongli::cli::ical::CalendarBegin("-//nongli//probe//EN", "probe");
  const sys_days day{2025y / 1 / 1};
  int n = 0;
  for (std::size_t start = 0; start < input.size();) {
    const std::size_t end = input.find('\0', start);
    if (end == std::string::npos) break;
    const std::string text = input.substr(start, end - start);
    start = end + 1;
    out += nongli::cli::ical::EventText({.uid = "probe-" + std::to_string(++n),
                                         .first = day,
                                         .last = day,
                                         .summary = text,
                                         .description = text + "\n" + text,
                                         .categories = {text, "b,c"}},
                                        sys_seconds{sys_days{2025y / 1 / 1}});
  }
  out += nongli::cli::ical::CalendarEnd();
  return std::fwrite(out.data(), 1, out.size(), stdout) == out.size() && std::fflush(stdout) == 0
             ? 0
             : 1;
}
