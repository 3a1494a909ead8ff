// The locale's date settings: the short date pattern and the long time pattern of
// the locale's LC_TIME, read once at start.  Formatted dates come out as GBK
// bytes, like every other text of the program.
#pragma once

#include <string>
#include "dialogue/library.h"

#include "dialogue/runtime/date.h"

namespace dialogue {

class LocaleDateSettings {
 public:
  // The C or POSIX locale (C.UTF-8 included) names no locale's date format: the
  // short date is "m/d/yy" (5/21/13) and the long time hh:mm:ss.
  static LocaleDateSettings Classic();

  // Selects LC_TIME from the environment (setlocale(LC_TIME, "")) and reads its
  // D_FMT, T_FMT and character set.  A locale that cannot be loaded leaves the
  // C locale in force, and so Classic().
  static LocaleDateSettings FromEnvironment();

  // The date in the short date pattern.
  [[nodiscard]] std::string FormatShortDate(TDateValue date) const;
  // The short date, then a blank and the long time when the time of day is not
  // 00:00:00.
  [[nodiscard]] std::string FormatDateTime(TDateValue date) const;

  [[nodiscard]] bool IsClassic() const noexcept { return date_pattern_.empty(); }

 private:
  LocaleDateSettings(std::string date_pattern, std::string time_pattern, std::string codeset);

  [[nodiscard]] std::string Format(const std::string& pattern, TDateValue date) const;

  std::string date_pattern_;  // strftime pattern; empty for the classic m/d/yy
  std::string time_pattern_;
  std::string codeset_;  // character set of the locale's texts
};

}  // namespace dialogue
