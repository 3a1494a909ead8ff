// iCalendar (RFC 5545), as much of it as a calendar of all-day events needs:
// content lines folded at 75 octets (never inside a UTF-8 character) and
// ended by CR LF, TEXT values escaped, the calendar's head and tail, and one
// event at a time, so that a calendar of any length is written in pieces.
// Everything is UTF-8, whatever the locale.
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace nongli::cli::ical {

// A TEXT value: backslash, semicolon and comma escaped (\\, \;, \,), a line
// end (LF, CR LF or CR alone) written as \n, and the other control
// characters but TAB, which TEXT cannot hold, left out.
[[nodiscard]] std::string Text(std::string_view utf8);

// A content line, "NAME;PARAM=VALUE:VALUE" without its end, folded: no
// line longer than 75 octets, each continuation begun by one space, a fold
// placed only between two UTF-8 characters; every line ended by CR LF.
[[nodiscard]] std::string ContentLine(std::string_view line);

// A DATE, 20250129, and a UTC DATE-TIME, 20250203T141028Z.
[[nodiscard]] std::string Date(std::chrono::sys_days day);
[[nodiscard]] std::string UtcDateTime(std::chrono::sys_seconds instant);

// An all-day event of one day or more.
struct Event {
  std::string uid{};                      // the same event, the same UID, in every run
  std::chrono::sys_days first{};          // DTSTART
  std::chrono::sys_days last{};           // its last day: DTEND is the day after
  std::string summary{};                  // the title
  std::string description{};              // none when empty
  std::vector<std::string> categories{};  // none when empty
};

// BEGIN:VCALENDAR with VERSION, PRODID, CALSCALE and the calendar's name
// (X-WR-CALNAME, which calendar applications show for a subscription).
[[nodiscard]] std::string CalendarBegin(std::string_view product_id, std::string_view name);

// The event's VEVENT, DTSTAMP `stamp`; shown as free time (TRANSP), as a
// note on a day is not an appointment.
[[nodiscard]] std::string EventText(const Event& event, std::chrono::sys_seconds stamp);

[[nodiscard]] std::string CalendarEnd();

}  // namespace nongli::cli::ical
