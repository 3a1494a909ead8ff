#include "dialogue/runtime/locale_dates.h"

#include <langinfo.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <string_view>
#include <utility>

#include "dialogue/runtime/gbk.h"

namespace dialogue {

namespace {

constexpr std::string_view kClassicTimePattern = "%H:%M:%S";

bool NamesNoDateFormat(std::string_view locale_name) {
  return locale_name == "C" || locale_name == "POSIX" || locale_name.starts_with("C.");
}

// The date value as a struct tm, for strftime.
std::tm BrokenDown(TDateValue date) {
  const CivilDate day = DecodeDate(date);
  const double fraction = std::fabs(date - std::trunc(date));
  const long seconds = std::lround(fraction * 86'400.0) % 86'400;
  std::tm tm{};
  tm.tm_year = day.year - 1900;
  tm.tm_mon = day.month - 1;
  tm.tm_mday = day.day;
  tm.tm_hour = static_cast<int>(seconds / 3600);
  tm.tm_min = static_cast<int>(seconds / 60 % 60);
  tm.tm_sec = static_cast<int>(seconds % 60);
  tm.tm_wday = DayOfWeek(date) - 1;
  const std::chrono::year year{day.year};
  tm.tm_yday =
      static_cast<int>(DateValueOf(year / day.month / day.day) - DateValueOf(year / 1 / 1));
  return tm;
}

}  // namespace

LocaleDateSettings::LocaleDateSettings(std::string date_pattern, std::string time_pattern,
                                       std::string codeset)
    : date_pattern_(std::move(date_pattern)),
      time_pattern_(std::move(time_pattern)),
      codeset_(std::move(codeset)) {}

LocaleDateSettings LocaleDateSettings::Classic() {
  return {"", std::string(kClassicTimePattern), "ANSI_X3.4-1968"};
}

LocaleDateSettings LocaleDateSettings::FromEnvironment() {
  const char* selected = std::setlocale(LC_TIME, "");
  const char* name = selected != nullptr ? selected : std::setlocale(LC_TIME, nullptr);
  if (name == nullptr || NamesNoDateFormat(name)) return Classic();
  // CODESET belongs to LC_CTYPE; the time category's own texts are in the
  // character set of the same locale, so ask it under LC_TIME's name.
  std::string codeset = "UTF-8";
  if (locale_t probe = newlocale(LC_CTYPE_MASK, name, static_cast<locale_t>(nullptr))) {
    codeset = nl_langinfo_l(CODESET, probe);
    freelocale(probe);
  }
  return {nl_langinfo(D_FMT), nl_langinfo(T_FMT), std::move(codeset)};
}

std::string LocaleDateSettings::Format(const std::string& pattern, TDateValue date) const {
  const std::tm tm = BrokenDown(date);
  std::array<char, 512> buffer{};
  const std::size_t length = std::strftime(buffer.data(), buffer.size(), pattern.c_str(), &tm);
  return gbk::FromCodeset(std::string(buffer.data(), length), codeset_);
}

std::string LocaleDateSettings::FormatShortDate(TDateValue date) const {
  if (!IsClassic()) return Format(date_pattern_, date);
  const CivilDate day = DecodeDate(date);
  std::array<char, 32> buffer{};
  const int length = std::snprintf(buffer.data(), buffer.size(), "%d/%d/%02d", day.month, day.day,
                                   ((day.year % 100) + 100) % 100);
  return {buffer.data(), static_cast<std::size_t>(length)};
}

std::string LocaleDateSettings::FormatDateTime(TDateValue date) const {
  std::string text = FormatShortDate(date);
  const std::tm tm = BrokenDown(date);
  if (tm.tm_hour != 0 || tm.tm_min != 0 || tm.tm_sec != 0) {
    text += ' ';
    text += Format(time_pattern_, date);
  }
  return text;
}

}  // namespace dialogue
