// The SQL functions' text (sql/common) on arbitrary bytes, against the
// library's own writing: a Gregorian date is read exactly as written, a
// lunar date read (by the library's reader, which takes the forms people
// type too) is written in one form that reads back the same, a day's lunar
// text read back names the
// day again in its calendar with the same key, calendar names are the
// library's, an instant's civil day is each calendar's civil date, and a
// quoted value is one line of valid UTF-8 (of ASCII alone when asked).

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "sql/common/sql_text.h"

namespace {

bool ValidUtf8OneLine(std::string_view text, bool ascii) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x20 || lead == 0x7F) return false;
    if (lead < 0x80) {
      ++i;
      continue;
    }
    if (ascii) return false;
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0U) != 0x80) return false;
    }
    i += length;
  }
  return true;
}

void Check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace sql = nongli::sql;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  // The readers take only what the writers write.
  if (const auto date = sql::ParseDate(bytes)) Check(sql::WrittenDate(*date).view() == bytes);
  if (const auto lunar = sql::ParseLunarDate(bytes)) {
    // The library's reader takes the forms people type too; what it reads
    // is written in one form, which reads back to the same date, and is
    // the text itself when the text was in that form.
    const auto written = sql::WrittenLunarDate(*lunar);
    Check(sql::ParseLunarDate(written.view()) == lunar);
    const bool canonical = bytes.size() >= 10 && bytes[4] == '-' &&
                           bytes.find_first_of("Ll\xE9") == std::string_view::npos;
    if (canonical && written.size == bytes.size()) Check(written.view() == bytes);
    const int key = sql::LunarKey(*lunar);
    Check(key >= 100000 && key <= 999912130);
  }
  if (const auto calendar = sql::CalendarId::Named(bytes)) Check(calendar->name() == bytes);
  for (const bool ascii : {false, true}) {
    const auto quoted = sql::QuotedValue(bytes, ascii);
    Check(ValidUtf8OneLine(quoted.view(), ascii));
  }

  // A day from the first bytes, in each calendar: its text written, read
  // back, the same day and key; its name whole.
  if (size >= 4) {
    std::int32_t number = 0;
    std::memcpy(&number, data, sizeof number);
    const std::chrono::sys_days day{std::chrono::days{number}};
    const std::chrono::year_month_day date{day};
    if (date.ok() && date.year() >= std::chrono::year{0} &&
        date.year() <= std::chrono::year{9999}) {
      Check(sql::ParseDate(sql::WrittenDate(date).view()) == date);
    }
    for (const std::string_view calendar_name : nongli::Calendars::kNames) {
      const sql::CalendarId calendar = *sql::CalendarId::Named(calendar_name);
      const auto lunar = sql::LunarOf(day, calendar);
      const auto key = sql::LunarKeyOf(day, calendar);
      const auto name = sql::LunarNameOf(day, calendar);
      Check(lunar.has_value() == key.has_value() && lunar.has_value() == name.has_value());
      if (!lunar) continue;
      const auto read = sql::ParseLunarDate(lunar->view());
      Check(read && sql::GregorianOf(*read, calendar) == day && sql::LunarKey(*read) == *key);
      Check(name->size < sql::kLunarNameSize && ValidUtf8OneLine(name->view(), false));
    }
    // An instant's civil day lies within a day of its UTC date.
    const std::chrono::sys_seconds instant{std::chrono::seconds{std::int64_t{number} * 997}};
    const auto utc = std::chrono::floor<std::chrono::days>(instant);
    for (const std::string_view calendar_name : nongli::Calendars::kNames) {
      const auto civil = sql::CivilDayOf(instant, *sql::CalendarId::Named(calendar_name));
      Check(civil == utc || civil == utc + std::chrono::days{1});
    }
    // China's is the date at UTC+8 of every instant, Korea's and Vietnam's
    // the day their calendars reckon.
    const auto local = [](std::chrono::local_days civil) {
      return std::chrono::sys_days{civil.time_since_epoch()};
    };
    Check(sql::CivilDayOf(instant) == local(nongli::ChinaCivilDay(instant)));
    Check(sql::CivilDayOf(instant, *sql::CalendarId::Named("korean")) ==
          local(nongli::KoreanCalendar::CalendarDay(instant)));
    Check(sql::CivilDayOf(instant, *sql::CalendarId::Named("vietnamese")) ==
          local(nongli::VietnameseCalendar::CalendarDay(instant)));
  }
  return 0;
}
