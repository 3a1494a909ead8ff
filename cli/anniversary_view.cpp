/*
 * Works out on which Gregorian days lunar anniversaries fall and writes them as text, JSON or
 * iCalendar. ReadAnniversaries adds a file's entries to a list, AnniversaryLines pairs that list
 * with each year of a range, and the three writers format the resulting lines. The lines point
 * back into the list, so it must be complete before they are made and must outlive them.
 */
#include "cli/anniversary_view.h"

#include <array>
#include <cstdint>
#include <cstdio>

#include "cli/day_facts.h"
#include "cli/icalendar.h"
#include "cli/json.h"
#include "nongli/anniversary.h"
#include "nongli/iso_date.h"

namespace nongli::cli {

namespace {

// "闰四月三十".
std::string LunarName(const LunarDate& date) { return FullName(date); }

// "2020-L4-30", as the option takes it.
std::string LunarText(const LunarDate& date) {
  return std::to_string(date.year) + "-" + (date.leap ? "L" : "") + std::to_string(date.month) +
         "-" + std::to_string(date.day);
}

// FNV-1a of the text, 64 bits, in hex: a UID that stays with the
// anniversary's date and title.
std::string Hash(std::string_view text) {
  // The product wraps modulo 2^64, as the hash intends. Changing either constant would change
  // every UID and make calendars see new events.
  std::uint64_t h = 14695981039346656037ULL;
  for (const char c : text) {
    // The cast keeps bytes from 0x80 up, as in Chinese titles, from being sign-extended where char
    // is signed, so the hash is the same on every platform.
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ULL;
  }
  // Sixteen hex digits and the terminating zero.
  std::array<char, 17> hex{};
  static_cast<void>(
      std::snprintf(hex.data(), hex.size(), "%016llx", static_cast<unsigned long long>(h)));
  return {hex.data()};
}

// The lunar date the anniversary falls on, followed in brackets by the date asked for when a
// policy changed it. The bracketed date takes the line's year, not the year of the original event.
std::string Note(const AnniversaryLine& line) {
  const LunarDate& asked = line.anniversary->date;
  std::string text = LunarName(line.date);
  if (line.regular_month || line.moved_day) {
    text += " (" + LunarName(LunarDate{line.year, asked.month, asked.leap, asked.day}) + ")";
  }
  return text;
}

}  // namespace

std::vector<AnniversaryLine> AnniversaryLines(const std::vector<AnniversaryArgument>& anniversaries,
                                              std::pair<int, int> years) {
  std::vector<AnniversaryLine> lines;
  for (int year = years.first; year <= years.second; ++year) {
    for (const AnniversaryArgument& a : anniversaries) {
      const auto day = Anniversary(a.date, year);
      // A year in which the date cannot be placed gives no line and no error.
      if (!day) continue;
      lines.push_back({&a, year, day->day, day->date, day->regular_month, day->moved_day});
    }
  }
  return lines;
}

std::optional<AnniversaryFileError> ReadAnniversaries(std::istream& in,
                                                      std::vector<AnniversaryArgument>& into) {
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    // getline leaves the carriage return of a CRLF file on the line; it would otherwise become
    // part of the title.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line[start] == '#') continue;
    auto anniversary = ParseAnniversary(std::string_view{line}.substr(start));
    // The number counts every line from 1, blank ones and comments included. Entries read before
    // the bad line stay in the caller's list.
    if (!anniversary) return AnniversaryFileError{number, line};
    into.push_back(std::move(*anniversary));
  }
  return std::nullopt;
}

std::string AnniversaryText(const std::vector<AnniversaryLine>& lines) {
  std::string text;
  for (const AnniversaryLine& line : lines) {
    text += IsoDate(std::chrono::year_month_day{line.day}) + " " + line.anniversary->title + " " +
            Note(line) + "\n";
  }
  return text;
}

std::string AnniversaryJson(const std::vector<AnniversaryLine>& lines) {
  std::string json = "[";
  bool any = false;
  for (const AnniversaryLine& line : lines) {
    json += any ? ",\n" : "\n";
    any = true;
    json += "{\"title\":" + JsonString(line.anniversary->title) +
            ",\"asked\":" + JsonString(LunarText(line.anniversary->date)) +
            ",\"year\":" + std::to_string(line.year) +
            ",\"date\":" + JsonString(IsoDate(std::chrono::year_month_day{line.day})) +
            R"(,"lunar":{"month":)" + std::to_string(line.date.month) +
            ",\"leap\":" + (line.date.leap ? "true" : "false") +
            ",\"day\":" + std::to_string(line.date.day) +
            ",\"name\":" + JsonString(LunarName(line.date)) +
            "},\"regular_month\":" + (line.regular_month ? "true" : "false") +
            ",\"moved_day\":" + (line.moved_day ? "true" : "false") + "}";
  }
  // With no lines this closes the bracket at once, giving [] and a newline.
  return json + (any ? "\n]\n" : "]\n");
}

std::string AnniversaryCalendar(const std::vector<AnniversaryLine>& lines,
                                std::chrono::sys_seconds stamp) {
  std::string ics = ical::CalendarBegin("-//nongli//nongli-cal anniversaries//ZH", "农历纪念日");
  for (const AnniversaryLine& line : lines) {
    const AnniversaryArgument& a = *line.anniversary;
    ical::Event event;
    // The hash covers the date as asked and the title, so reordering the list leaves the UIDs
    // alone, while editing a title changes them. The year tells one anniversary's events apart.
    event.uid = "anniversary-" + Hash(LunarText(a.date) + " " + a.title) + "-" +
                std::to_string(line.year) + "@nongli";
    event.first = line.day;
    event.last = line.day;
    event.summary = a.title;
    event.description = "农历 " + Note(line) + "（" + LunarText(a.date) + "）";
    ics += ical::EventText(event, stamp);
  }
  return ics + ical::CalendarEnd();
}

}  // namespace nongli::cli
