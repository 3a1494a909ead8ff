#include "cli/icalendar.h"

#include <array>
#include <cstdio>

namespace nongli::cli::ical {

namespace {

constexpr std::size_t kLineOctets = 75;
constexpr std::string_view kLineEnd = "\r\n";

bool Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0U) == 0x80U; }

// Digits of a non-negative field, at least `width` of them.
std::string Padded(long long value, int width) {
  std::array<char, 24> digits{};
  const int size = std::snprintf(digits.data(), digits.size(), "%0*lld", width, value);
  return {digits.data(), static_cast<std::size_t>(size)};
}

}  // namespace

std::string Text(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const char c = utf8[i];
    switch (c) {
      case '\\':
      case ';':
      case ',':
        out += '\\';
        out += c;
        break;
      case '\r':
        if (i + 1 < utf8.size() && utf8[i + 1] == '\n') ++i;
        out += "\\n";
        break;
      case '\n':
        out += "\\n";
        break;
      default:
        if (const auto byte = static_cast<unsigned char>(c);
            (byte >= 0x20 && byte != 0x7F) || c == '\t')
          out += c;
        break;
    }
  }
  return out;
}

std::string ContentLine(std::string_view line) {
  std::string out;
  out.reserve(line.size() + line.size() / 32 + kLineEnd.size());
  // The first line holds 75 octets; each continuation a space and 74.
  std::size_t room = kLineOctets;
  while (line.size() > room) {
    std::size_t cut = room;
    while (cut > 0 && Continuation(line[cut])) --cut;
    if (cut == 0) cut = room;  // not UTF-8: no character to keep whole
    out.append(line.substr(0, cut));
    out += kLineEnd;
    out += ' ';
    line.remove_prefix(cut);
    room = kLineOctets - 1;
  }
  out.append(line);
  out += kLineEnd;
  return out;
}

std::string Date(std::chrono::sys_days day) {
  const std::chrono::year_month_day date{day};
  return Padded(static_cast<int>(date.year()), 4) + Padded(static_cast<unsigned>(date.month()), 2) +
         Padded(static_cast<unsigned>(date.day()), 2);
}

std::string UtcDateTime(std::chrono::sys_seconds instant) {
  const auto day = std::chrono::floor<std::chrono::days>(instant);
  const std::chrono::hh_mm_ss time{instant - day};
  return Date(day) + "T" + Padded(time.hours().count(), 2) + Padded(time.minutes().count(), 2) +
         Padded(time.seconds().count(), 2) + "Z";
}

std::string CalendarBegin(std::string_view product_id, std::string_view name) {
  return ContentLine("BEGIN:VCALENDAR") + ContentLine("VERSION:2.0") +
         ContentLine("PRODID:" + Text(product_id)) + ContentLine("CALSCALE:GREGORIAN") +
         ContentLine("X-WR-CALNAME:" + Text(name));
}

std::string EventText(const Event& event, std::chrono::sys_seconds stamp) {
  std::string out = ContentLine("BEGIN:VEVENT");
  out += ContentLine("UID:" + Text(event.uid));
  out += ContentLine("DTSTAMP:" + UtcDateTime(stamp));
  out += ContentLine("DTSTART;VALUE=DATE:" + Date(event.first));
  out += ContentLine("DTEND;VALUE=DATE:" + Date(event.last + std::chrono::days{1}));
  out += ContentLine("SUMMARY:" + Text(event.summary));
  if (!event.description.empty()) out += ContentLine("DESCRIPTION:" + Text(event.description));
  if (!event.categories.empty()) {
    std::string categories = "CATEGORIES:";
    for (std::size_t i = 0; i < event.categories.size(); ++i) {
      if (i > 0) categories += ',';
      categories += Text(event.categories[i]);
    }
    out += ContentLine(categories);
  }
  out += ContentLine("TRANSP:TRANSPARENT");
  out += ContentLine("END:VEVENT");
  return out;
}

std::string CalendarEnd() { return ContentLine("END:VCALENDAR"); }

}  // namespace nongli::cli::ical
