// nongli-cal from its arguments to its output, without touching the
// process: the clock, the terminal and the character set are given, and the
// answer goes to an Output piece by piece as it is made.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/arguments.h"
#include "cli/calendar_view.h"
#include "cli/layout.h"
#include "nongli/calendar.h"

namespace nongli::cli {

struct Context {
  std::optional<std::chrono::sys_days> today;  // the local date; none when the clock failed
  int columns = 80;                            // the width the months are laid out in
  bool terminal = false;                       // standard output is a terminal
  bool dumb_terminal = false;  // TERM unset, empty or "dumb": no escape sequences unless asked
  bool no_color = false;       // NO_COLOR set and not empty: no colours unless asked
  Script script = Script::Simplified;             // the locale's
  const CalendarView* calendar = &ChineseView();  // the locale's
  // The time, for the stamp of iCalendar's events: SOURCE_DATE_EPOCH's
  // when it is set (the seconds since 1970, for files that stay the same
  // from run to run), else the clock's; none when the clock failed.
  std::optional<std::chrono::sys_seconds> now{};
  std::optional<std::string> source_date_epoch{};
  // NONGLI_HOLIDAYS when set and not empty: a holiday file read over the
  // compiled data, unless --holidays names another.
  std::optional<std::string> holidays_file{};
};

// The script of a locale's names: traditional for Taiwan, Hong Kong and
// Macao (zh_TW, zh_HK, zh_MO) and for the Big5 character sets, which have no
// simplified characters; else simplified.  `locale` is the name the
// environment gives (LC_ALL, else LC_MESSAGES, else LANG), `codeset` the
// locale's character set.
[[nodiscard]] Script ScriptOf(std::string_view locale, std::string_view codeset);

// The lunar calendar of a locale: Korea's for ko_KR, Vietnam's for vi_VN,
// else China's.  `locale` as for ScriptOf.
[[nodiscard]] CalendarId CalendarOf(std::string_view locale);

// How styles are written for `color` on the terminal of `context`.
[[nodiscard]] Appearance AppearanceFor(When color, const Context& context);

// Where the answer goes.  Text comes in whole lines, a row of months or a day
// of JSON at a time, so that what is written first appears at once and no
// more than one row of months is ever held.  An Output may throw (a write
// error); Run reports what it throws as its error.
class Output {
 public:
  Output() = default;
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;
  virtual ~Output() = default;

  // Lines of UTF-8 text, each ended by "\n", for the locale's character set.
  virtual void Text(std::string_view utf8) = 0;
  // JSON: UTF-8 whatever the locale.
  virtual void Json(std::string_view utf8) = 0;
  // iCalendar: UTF-8 whatever the locale, its CR LF line ends as they are.
  virtual void Calendar(std::string_view utf8) = 0;
  // The one-line error message, "nongli-cal: ...\n" (and the hint to --help
  // after a usage error), for standard error.
  virtual void Error(std::string_view utf8) = 0;
  // The end of the answer: what is held goes out.
  virtual void Flush() {}
};

// `args`: the arguments after the program's name, as UTF-8.  Returns the
// exit status: 0 answered, 1 no answer (or a failure: a write error, memory
// exhausted), 2 usage error or a holiday file that cannot be read or is
// refused (its one-line message).  Never throws, unless `out.Error` itself does.
[[nodiscard]] int Run(const std::vector<std::string>& args, const Context& context, Output& out);

[[nodiscard]] std::string HelpText(Script script = Script::Simplified);

// The message for memory exhausted, as coreutils words it.
inline constexpr std::string_view kMemoryExhausted = "nongli-cal: memory exhausted\n";

}  // namespace nongli::cli
