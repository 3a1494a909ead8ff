#include "cli/arguments.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "cli/pillars_view.h"

namespace nongli::cli {

namespace {

using std::chrono::year;
using std::chrono::year_month;
using std::chrono::year_month_day;

// The value of one to `max_digits` decimal digits, nothing for anything
// else: the library's reading of a lunar date's numbers.
constexpr std::optional<int> Digits(std::string_view text, std::size_t max_digits) {
  return nongli::detail::DigitsOf(text, max_digits);
}

bool AllDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The fields of a text joined by '-'.
std::vector<std::string_view> Fields(std::string_view text) {
  std::vector<std::string_view> fields;
  for (std::size_t dash = text.find('-'); dash != std::string_view::npos; dash = text.find('-')) {
    fields.push_back(text.substr(0, dash));
    text.remove_prefix(dash + 1);
  }
  fields.push_back(text);
  return fields;
}

// The length of the UTF-8 character at the start of `text`, 0 when it is not
// one (a stray or missing continuation byte, an overlong form, a surrogate,
// beyond U+10FFFF); its code point in `c`.
std::size_t Utf8Character(std::string_view text, char32_t& c) {
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) {
    c = lead;
    return 1;
  }
  const std::size_t size = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
  if (size == 0 || lead > 0xF4 || text.size() < size) return 0;
  c = lead & (0x7FU >> size);
  for (std::size_t k = 1; k < size; ++k) {
    const auto byte = static_cast<unsigned char>(text[k]);
    if ((byte & 0xC0U) != 0x80U) return 0;
    c = (c << 6) | (byte & 0x3FU);
  }
  constexpr char32_t kSmallest[5] = {0, 0, 0x80, 0x800, 0x10000};
  if (c < kSmallest[size] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
  return size;
}

// Characters beyond ASCII that a terminal may act on or break a line at.
bool Unprintable(char32_t c) {
  return (c >= 0x80 && c <= 0x9F) || c == 0x200E || c == 0x200F || c == 0x2028 || c == 0x2029 ||
         (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

void AppendOctal(std::string& out, unsigned char byte) {
  out += '\\';
  out += static_cast<char>('0' + (byte >> 6));
  out += static_cast<char>('0' + ((byte >> 3) & 7));
  out += static_cast<char>('0' + (byte & 7));
}

enum class Option {
  kAfter,
  kAlmanac,
  kRepeat,
  kRepeatFile,
  kRepeatYears,
  kPillars,
  kLongitude,
  kZiHour,
  kBefore,
  kColor,
  kColumns,
  kCurrentMonth,
  kHelp,
  kHighlight,
  kHolidays,
  kIcs,
  kIcsDays,
  kJson,
  kJulian,
  kLayout,
  kLunar,
  kMonday,
  kMonths,
  kOne,
  kScript,
  kCalendar,
  kSunday,
  kThree,
  kTwelve,
  kVersion,
  kWeek,
  kYear,
};

enum class Takes { kNothing, kArgument, kOptionalArgument };

struct OptionRule {
  std::string_view long_name;
  char short_name;  // 0 for none
  Takes takes;
  Option option;
};

constexpr std::array<OptionRule, 32> kOptions = {{
    {"after", 'A', Takes::kArgument, Option::kAfter},
    {"before", 'B', Takes::kArgument, Option::kBefore},
    {"calendar", 0, Takes::kArgument, Option::kCalendar},
    {"color", 0, Takes::kOptionalArgument, Option::kColor},
    {"columns", 'c', Takes::kArgument, Option::kColumns},
    {"date", 'd', Takes::kArgument, Option::kCurrentMonth},
    {"help", 'h', Takes::kNothing, Option::kHelp},
    {"holidays", 0, Takes::kArgument, Option::kHolidays},
    {"ics", 0, Takes::kNothing, Option::kIcs},
    {"ics-days", 0, Takes::kNothing, Option::kIcsDays},
    {"json", 0, Takes::kNothing, Option::kJson},
    {"julian", 'j', Takes::kNothing, Option::kJulian},
    {"layout", 0, Takes::kArgument, Option::kLayout},
    {"lunar", 'l', Takes::kArgument, Option::kLunar},
    {"monday", 'm', Takes::kNothing, Option::kMonday},
    {"months", 'n', Takes::kArgument, Option::kMonths},
    {"one", '1', Takes::kNothing, Option::kOne},
    {"longitude", 0, Takes::kArgument, Option::kLongitude},
    {"pillars", 0, Takes::kArgument, Option::kPillars},
    {"repeat", 0, Takes::kArgument, Option::kRepeat},
    {"repeat-file", 0, Takes::kArgument, Option::kRepeatFile},
    {"repeat-years", 0, Takes::kArgument, Option::kRepeatYears},
    {"script", 0, Takes::kArgument, Option::kScript},
    {"seasons", 0, Takes::kNothing, Option::kAlmanac},
    {"zi-hour", 0, Takes::kNothing, Option::kZiHour},
    {"sunday", 's', Takes::kNothing, Option::kSunday},
    {"three", '3', Takes::kNothing, Option::kThree},
    {"today", 'H', Takes::kArgument, Option::kHighlight},
    {"twelve", 'Y', Takes::kNothing, Option::kTwelve},
    {"version", 'V', Takes::kNothing, Option::kVersion},
    {"week", 'w', Takes::kNothing, Option::kWeek},
    {"year", 'y', Takes::kNothing, Option::kYear},
}};

// The option a long name or an unambiguous prefix of it names; a message
// for none or several.
std::variant<const OptionRule*, UsageError> FindLong(std::string_view name, std::string_view arg) {
  std::vector<const OptionRule*> found;
  for (const OptionRule& rule : kOptions) {
    if (rule.long_name == name) return &rule;
    if (!name.empty() && rule.long_name.starts_with(name)) found.push_back(&rule);
  }
  if (found.size() == 1) return found.front();
  if (found.empty()) return UsageError{"unrecognized option " + Quote(arg)};
  std::string message =
      "option " + Quote(arg.substr(0, 2 + name.size())) + " is ambiguous; possibilities:";
  for (const OptionRule* rule : found) message += " '--" + std::string(rule->long_name) + "'";
  return UsageError{message};
}

const OptionRule* FindShort(char name) {
  const auto* found =
      std::find_if(kOptions.begin(), kOptions.end(),
                   [name](const OptionRule& rule) { return rule.short_name == name; });
  return found == kOptions.end() ? nullptr : found;
}

// How an option is named in a message: its long name.
std::string Named(const OptionRule& rule) { return "'--" + std::string(rule.long_name) + "'"; }

UsageError InvalidArgument(std::string_view value, const OptionRule& rule,
                           std::string_view expected) {
  return UsageError{"invalid argument " + Quote(value) + " for " + Named(rule) + " (" +
                    std::string(expected) + ")"};
}

// One of a few words for an option's argument, as GNU's argmatch reads them.
template <typename T, std::size_t N>
std::optional<T> Word(std::string_view value,
                      const std::array<std::pair<std::string_view, T>, N>& words) {
  for (const auto& [word, meaning] : words) {
    if (value == word) return meaning;
  }
  return std::nullopt;
}

constexpr std::string_view kYearRange = "1..9999";

std::string OutOfRange(std::string_view text) {
  return "year " + Quote(text) + " out of range " + std::string(kYearRange);
}

// What a number among the operands can be.
enum class Kind {
  kMonthName,    // jun, 六月
  kMonthNumber,  // 1..12 in one or two digits: a month, or a year
  kYearNumber,   // any other digits: a four-digit number or one over 12 is a year
  kOther,
};

Kind KindOf(std::string_view text) {
  if (ParseMonthName(text)) return Kind::kMonthName;
  if (ParseMonth(text)) return Kind::kMonthNumber;
  if (AllDigits(text)) return Kind::kYearNumber;
  return Kind::kOther;
}

// A year of digits, 1..9999; a message for anything else.
std::variant<year, UsageError> YearOf(std::string_view text) {
  if (!AllDigits(text)) return UsageError{"invalid year " + Quote(text)};
  const std::string_view significant =
      text.substr(std::min(text.find_first_not_of('0'), text.size()));
  const std::optional<int> value = Digits(significant, 4);
  if (!value || *value < 1) return UsageError{OutOfRange(text)};
  return year{*value};
}

std::optional<std::chrono::month> MonthOf(std::string_view text) {
  if (const std::optional<std::chrono::month> month = ParseMonth(text)) return month;
  return ParseMonthName(text);
}

struct Parser {
  Arguments arguments;
  std::vector<std::string> operands;
  // The months shown around the month (-1, -3, -n, -Y; the last given
  // counts), and -A's and -B's, which override them.
  std::optional<std::pair<int, int>> span;
  std::optional<int> before;
  std::optional<int> after;
  bool lunar = false;

  std::optional<UsageError> Apply(const OptionRule& rule, std::string_view value) {
    switch (rule.option) {
      case Option::kHelp:
        arguments.mode = Mode::kHelp;
        break;
      case Option::kVersion:
        arguments.mode = Mode::kVersion;
        break;
      case Option::kYear:
        arguments.whole_year = true;
        break;
      case Option::kOne:
        span = {0, 0};
        break;
      case Option::kThree:
        span = {1, 1};
        break;
      case Option::kTwelve:
        span = {0, 11};
        break;
      case Option::kMonths: {
        const std::optional<int> count = Digits(value, 6);
        if (!count || *count < 1) return UsageError{"invalid number of months " + Quote(value)};
        span = {0, *count - 1};
        break;
      }
      case Option::kAfter:
      case Option::kBefore: {
        const std::optional<int> count = Digits(value, 6);
        if (!count) return UsageError{"invalid number of months " + Quote(value)};
        (rule.option == Option::kAfter ? after : before) = *count;
        break;
      }
      case Option::kCurrentMonth: {
        const std::optional<year_month> month = ParseYearMonth(value);
        if (!month) return InvalidArgument(value, rule, "YYYY-MM");
        arguments.current_month = *month;
        break;
      }
      case Option::kHighlight: {
        const std::optional<year_month_day> day = ParseDate(value);
        if (!day) return InvalidArgument(value, rule, "YYYY-MM-DD");
        arguments.highlight = *day;
        break;
      }
      case Option::kMonday:
        arguments.first_weekday = std::chrono::Monday;
        break;
      case Option::kSunday:
        arguments.first_weekday = std::chrono::Sunday;
        break;
      case Option::kJulian:
        arguments.julian = true;
        break;
      case Option::kWeek:
        arguments.week_numbers = true;
        break;
      case Option::kColumns: {
        const std::optional<int> columns = Digits(value, 2);
        if (!columns || *columns < 1 || *columns > 12)
          return InvalidArgument(value, rule, "1 to 12 months side by side");
        arguments.columns = *columns;
        break;
      }
      case Option::kLayout: {
        constexpr std::array<std::pair<std::string_view, LayoutChoice>, 3> kWords = {{
            {"auto", LayoutChoice::kAuto},
            {"wide", LayoutChoice::kWide},
            {"compact", LayoutChoice::kCompact},
        }};
        const std::optional<LayoutChoice> layout = Word(value, kWords);
        if (!layout) return InvalidArgument(value, rule, "wide, compact or auto");
        arguments.layout = *layout;
        break;
      }
      case Option::kColor: {
        // As GNU ls reads it; --color alone is always.
        constexpr std::array<std::pair<std::string_view, When>, 10> kWords = {{
            {"", When::kAlways},
            {"always", When::kAlways},
            {"yes", When::kAlways},
            {"force", When::kAlways},
            {"never", When::kNever},
            {"no", When::kNever},
            {"none", When::kNever},
            {"auto", When::kAuto},
            {"tty", When::kAuto},
            {"if-tty", When::kAuto},
        }};
        const std::optional<When> when = Word(value, kWords);
        if (!when) return InvalidArgument(value, rule, "always, never or auto");
        arguments.color = *when;
        break;
      }
      case Option::kHolidays:
        arguments.holidays_file = std::string(value);
        break;
      case Option::kCalendar: {
        const std::optional<CalendarId> calendar = CalendarId::Named(value);
        if (!calendar) return InvalidArgument(value, rule, kCalendarNames);
        arguments.calendar = *calendar;
        break;
      }
      case Option::kScript: {
        constexpr std::array<std::pair<std::string_view, Script>, 2> kWords = {{
            {"simplified", Script::Simplified},
            {"traditional", Script::Traditional},
        }};
        const std::optional<Script> script = Word(value, kWords);
        if (!script) return InvalidArgument(value, rule, "simplified or traditional");
        arguments.script = *script;
        break;
      }
      case Option::kJson:
        arguments.json = true;
        break;
      case Option::kAlmanac:
        arguments.almanac = true;
        break;
      case Option::kRepeat: {
        auto anniversary = ParseAnniversary(value);
        if (!anniversary) return UsageError{"invalid anniversary " + Quote(value)};
        arguments.anniversaries.push_back(std::move(*anniversary));
        break;
      }
      case Option::kPillars: {
        const auto moment = ParseBeijingMoment(value);
        if (!moment) return UsageError{"invalid moment " + Quote(value)};
        arguments.pillars = *moment;
        break;
      }
      case Option::kLongitude: {
        const auto longitude = ParseLongitude(value);
        if (!longitude) return UsageError{"invalid longitude " + Quote(value)};
        arguments.longitude = *longitude;
        break;
      }
      case Option::kZiHour:
        arguments.zi_hour = true;
        break;
      case Option::kRepeatFile:
        arguments.anniversary_file = std::string(value);
        break;
      case Option::kRepeatYears: {
        const std::size_t dash = value.find('-');
        const auto first = ParseYear(value.substr(0, dash));
        const auto last =
            dash == std::string_view::npos ? first : ParseYear(value.substr(dash + 1));
        if (!first || !last || *last < *first) return UsageError{"invalid years " + Quote(value)};
        arguments.anniversary_years = {static_cast<int>(*first), static_cast<int>(*last)};
        break;
      }
      case Option::kIcs:
        arguments.ics = true;
        break;
      case Option::kIcsDays:
        arguments.ics = true;
        arguments.ics_days = true;
        break;
      case Option::kLunar: {
        const std::optional<LunarDate> date = nongli::ParseLunarDate(value);
        if (!date) return UsageError{"invalid lunar date " + Quote(value)};
        lunar = true;
        arguments.lunar = *date;
        arguments.lunar_text = std::string(value);
        break;
      }
    }
    return std::nullopt;
  }

  std::optional<UsageError> SetYear(std::string_view text) {
    auto y = YearOf(text);
    if (auto* error = std::get_if<UsageError>(&y)) return *error;
    arguments.year = std::get<year>(y);
    return std::nullopt;
  }

  // YEAR, MONTH (by name), YEAR-MM or YEAR-MM-DD.
  std::optional<UsageError> OneOperand(const std::string& text) {
    if (text.find('-') != std::string::npos) {
      if (Fields(text).size() == 2) {
        const std::optional<year_month> month = ParseYearMonth(text);
        if (!month) return UsageError{"invalid month " + Quote(text)};
        arguments.year = month->year();
        arguments.month = month->month();
        return std::nullopt;
      }
      const std::optional<year_month_day> day = ParseDate(text);
      if (!day) return UsageError{"invalid date " + Quote(text)};
      arguments.mode = Mode::kDay;
      arguments.day = *day;
      return std::nullopt;
    }
    if (AllDigits(text)) {
      arguments.whole_year = true;
      return SetYear(text);
    }
    if (const std::optional<std::chrono::month> month = ParseMonthName(text)) {
      arguments.month = month;
      return std::nullopt;
    }
    const bool number = text[0] >= '0' && text[0] <= '9';
    return UsageError{(number ? "invalid year " : "invalid month ") + Quote(text)};
  }

  // YEAR MONTH or MONTH YEAR: a month by name, or a number that can only be
  // a year (four digits, or over 12), tells which is which.
  std::optional<UsageError> TwoOperands(const std::string& a, const std::string& b) {
    const Kind first = KindOf(a);
    const Kind second = KindOf(b);
    const auto month_then_year = [&](const std::string& m, const std::string& y) {
      const std::optional<std::chrono::month> month = MonthOf(m);
      if (!month) return std::optional<UsageError>{UsageError{"invalid month " + Quote(m)}};
      arguments.month = month;
      return SetYear(y);
    };
    if (first == Kind::kMonthNumber && second == Kind::kMonthNumber) {
      return UsageError{"ambiguous month and year " + Quote(a) + " " + Quote(b) +
                        ": write the year with four digits (" + a + " " +
                        std::string(4 - std::min<std::size_t>(b.size(), 4), '0') + b + ", or " +
                        std::string(4 - std::min<std::size_t>(a.size(), 4), '0') + a + " " + b +
                        ")"};
    }
    if (first == Kind::kMonthName) return month_then_year(a, b);
    if (second == Kind::kMonthName) return month_then_year(b, a);
    if (first == Kind::kMonthNumber) return month_then_year(a, b);
    if (second == Kind::kMonthNumber) return month_then_year(b, a);
    // Neither can be a month: the longer number is the year (the first of
    // two alike), the other the month that is wrong.
    if (first == Kind::kYearNumber && second == Kind::kYearNumber) {
      return b.size() > a.size() ? month_then_year(a, b) : month_then_year(b, a);
    }
    if (first == Kind::kYearNumber) return month_then_year(b, a);
    if (second == Kind::kYearNumber) return month_then_year(a, b);
    return UsageError{"invalid month " + Quote(a)};
  }

  // cal's DAY MONTH YEAR, or YEAR MONTH DAY: the month with the day
  // highlighted.  A number over 31 or of more than two digits is the year.
  std::optional<UsageError> ThreeOperands(const std::string& a, const std::string& b,
                                          const std::string& c) {
    const auto is_year = [](const std::string& text) {
      return AllDigits(text) && (text.size() > 2 || *Digits(text, 2) > 31);
    };
    std::string_view day_text;
    std::string_view year_text;
    if (is_year(c)) {
      day_text = a;
      year_text = c;
    } else if (is_year(a)) {
      day_text = c;
      year_text = a;
    } else {
      return UsageError{"ambiguous day, month and year " + Quote(a) + " " + Quote(b) + " " +
                        Quote(c) + ": write the year with four digits"};
    }
    const std::optional<std::chrono::month> month = MonthOf(b);
    if (!month) return UsageError{"invalid month " + Quote(b)};
    if (auto error = SetYear(year_text)) return error;
    const std::optional<int> day = Digits(day_text, 2);
    const year_month_day date =
        *arguments.year / *month / std::chrono::day{static_cast<unsigned>(day.value_or(0))};
    if (!date.ok()) return UsageError{"invalid day " + Quote(day_text)};
    arguments.month = month;
    if (!arguments.highlight) arguments.highlight = date;
    return std::nullopt;
  }

  std::optional<UsageError> ReadOperands() {
    if (lunar) {
      if (!operands.empty()) return UsageError{"extra operand " + Quote(operands[0])};
      return std::nullopt;
    }
    // A date written with dashes stands alone.
    for (std::size_t i = 0; i < operands.size() && operands.size() > 1; ++i) {
      if (operands[i].find('-') != std::string::npos) {
        return UsageError{"extra operand " + Quote(operands[i == 0 ? 1 : i])};
      }
    }
    switch (operands.size()) {
      case 0:
        return std::nullopt;
      case 1:
        return OneOperand(operands[0]);
      case 2:
        return TwoOperands(operands[0], operands[1]);
      case 3:
        return ThreeOperands(operands[0], operands[1], operands[2]);
      default:
        return UsageError{"extra operand " + Quote(operands[3])};
    }
  }

  std::optional<UsageError> Settle() {
    if (std::optional<UsageError> error = ReadOperands()) return error;
    if (lunar) arguments.mode = Mode::kLunar;
    const bool months = span || before || after;
    constexpr std::string_view kMonthOptions = "-Y, -1, -3, -n, -A or -B";
    if (arguments.mode == Mode::kDay && (months || arguments.whole_year)) {
      return UsageError{"a date cannot be combined with -y, " + std::string(kMonthOptions)};
    }
    if (arguments.mode == Mode::kLunar && (months || arguments.whole_year)) {
      return UsageError{"--lunar cannot be combined with -y, " + std::string(kMonthOptions)};
    }
    if (arguments.ics && (arguments.mode != Mode::kCalendar || arguments.json)) {
      const std::string with = arguments.json                   ? "--json"
                               : arguments.mode == Mode::kLunar ? "--lunar"
                                                                : "a date";
      return UsageError{"--ics cannot be combined with " + with +
                        ": it writes a year, a month or months"};
    }
    if (arguments.whole_year && months) {
      return UsageError{"a whole year cannot be combined with " + std::string(kMonthOptions)};
    }
    arguments.months_before = before.value_or(span ? span->first : 0);
    arguments.months_after = after.value_or(span ? span->second : 0);
    return std::nullopt;
  }
};

// The English names of the months, in their order.
constexpr std::array<std::string_view, 12> kEnglishMonths = {
    "january", "february", "march",     "april",   "may",      "june",
    "july",    "august",   "september", "october", "november", "december"};

// The Chinese numbers one to twelve.
constexpr std::array<std::string_view, 12> kChineseNumbers = {
    "一", "二", "三", "四", "五", "六", "七", "八", "九", "十", "十一", "十二"};

}  // namespace

namespace {

// The escapes of Quote and Printable; with `quoted`, a quote and a backslash
// escaped too.
std::string Escaped(std::string_view text, bool quoted) {
  std::string out;
  while (!text.empty()) {
    char32_t c = 0;
    const std::size_t size = Utf8Character(text, c);
    if (size == 0 || (size > 1 && Unprintable(c))) {
      for (std::size_t k = 0; k < std::max<std::size_t>(size, 1); ++k) {
        AppendOctal(out, static_cast<unsigned char>(text[k]));
      }
      text.remove_prefix(std::max<std::size_t>(size, 1));
      continue;
    }
    constexpr std::string_view kEscapes = "\a\b\t\n\v\f\r";
    constexpr std::string_view kLetters = "abtnvfr";
    if (const std::size_t e = kEscapes.find(text[0]); size == 1 && e != std::string_view::npos) {
      out += '\\';
      out += kLetters[e];
    } else if (quoted && (c == '\'' || c == '\\')) {
      out += '\\';
      out += text[0];
    } else if (c < 0x20 || c == 0x7F) {
      AppendOctal(out, static_cast<unsigned char>(c));
    } else {
      out.append(text.substr(0, size));
    }
    text.remove_prefix(size);
  }
  return out;
}

}  // namespace

std::string Quote(std::string_view text) { return "'" + Escaped(text, true) + "'"; }

std::string Printable(std::string_view text) { return Escaped(text, false); }

std::optional<year> ParseYear(std::string_view text) {
  const std::optional<int> value = Digits(text, 4);
  if (!value || *value < 1) return std::nullopt;
  return year{*value};
}

std::optional<std::chrono::month> ParseMonth(std::string_view text) {
  const std::optional<int> value = Digits(text, 2);
  if (!value || *value < 1 || *value > 12) return std::nullopt;
  return std::chrono::month{static_cast<unsigned>(*value)};
}

std::optional<std::chrono::month> ParseMonthName(std::string_view text) {
  if (text.size() >= 3 && text.size() <= 9) {
    std::string lower(text);
    for (char& c : lower) {
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    for (unsigned m = 0; m < 12; ++m) {
      if (kEnglishMonths[m].starts_with(lower)) return std::chrono::month{m + 1};
    }
  }
  if (text.ends_with("月")) {
    text.remove_suffix(std::string_view("月").size());
    if (const std::optional<std::chrono::month> month = ParseMonth(text)) return month;
    for (unsigned m = 0; m < 12; ++m) {
      if (kChineseNumbers[m] == text) return std::chrono::month{m + 1};
    }
  }
  return std::nullopt;
}

std::optional<year_month> ParseYearMonth(std::string_view text) {
  const std::vector<std::string_view> fields = Fields(text);
  if (fields.size() != 2) return std::nullopt;
  const std::optional<year> y = ParseYear(fields[0]);
  const std::optional<std::chrono::month> m = ParseMonth(fields[1]);
  if (!y || !m) return std::nullopt;
  return *y / *m;
}

std::optional<year_month_day> ParseDate(std::string_view text) {
  const std::vector<std::string_view> fields = Fields(text);
  if (fields.size() != 3) return std::nullopt;
  const std::optional<year> y = ParseYear(fields[0]);
  const std::optional<std::chrono::month> m = ParseMonth(fields[1]);
  const std::optional<int> d = Digits(fields[2], 2);
  if (!y || !m || !d) return std::nullopt;
  const year_month_day date = *y / *m / std::chrono::day{static_cast<unsigned>(*d)};
  if (!date.ok()) return std::nullopt;
  return date;
}

std::variant<Arguments, UsageError> ParseArguments(const std::vector<std::string>& args) {
  Parser parser;
  const auto settled = [&parser] {
    return parser.arguments.mode == Mode::kHelp || parser.arguments.mode == Mode::kVersion;
  };
  for (std::size_t i = 0; i < args.size() && !settled(); ++i) {
    const std::string_view arg = args[i];
    if (arg == "--") {
      parser.operands.insert(parser.operands.end(),
                             args.begin() + static_cast<std::ptrdiff_t>(i) + 1, args.end());
      break;
    }
    if (arg.starts_with("--")) {
      const std::size_t equals = arg.find('=');
      const std::string_view name =
          arg.substr(2, equals == std::string_view::npos ? std::string_view::npos : equals - 2);
      const auto found = FindLong(name, arg);
      if (const auto* error = std::get_if<UsageError>(&found)) return *error;
      const OptionRule& rule = *std::get<const OptionRule*>(found);
      std::string_view value;
      if (equals != std::string_view::npos) {
        if (rule.takes == Takes::kNothing)
          return UsageError{"option " + Named(rule) + " doesn't allow an argument"};
        value = arg.substr(equals + 1);
      } else if (rule.takes == Takes::kArgument) {
        if (i + 1 == args.size())
          return UsageError{"option " + Named(rule) + " requires an argument"};
        value = args[++i];
      }
      if (auto error = parser.Apply(rule, value)) return *error;
    } else if (arg.size() > 1 && arg[0] == '-') {
      for (std::size_t k = 1; k < arg.size() && !settled(); ++k) {
        const OptionRule* rule = FindShort(arg[k]);
        if (rule == nullptr) {
          char32_t c = 0;
          const std::size_t size = std::max<std::size_t>(Utf8Character(arg.substr(k), c), 1);
          return UsageError{"invalid option -- " + Quote(arg.substr(k, size))};
        }
        std::string_view value;
        if (rule->takes == Takes::kArgument) {
          if (k + 1 < arg.size()) {
            value = arg.substr(k + 1);
          } else if (i + 1 < args.size()) {
            value = args[++i];
          } else {
            return UsageError{"option requires an argument -- " + Quote(arg.substr(k, 1))};
          }
          k = arg.size();
        }
        if (auto error = parser.Apply(*rule, value)) return *error;
      }
    } else {
      parser.operands.emplace_back(arg);
    }
  }
  if (settled()) return parser.arguments;
  if (auto error = parser.Settle()) return *error;
  return parser.arguments;
}

std::optional<AnniversaryArgument> ParseAnniversary(std::string_view text) {
  const std::size_t space = text.find(' ');
  const std::optional<LunarDate> date = ParseLunarDate(text.substr(0, space));
  if (!date) return std::nullopt;
  std::string title = space == std::string_view::npos ? "" : std::string(text.substr(space + 1));
  while (!title.empty() && (title.front() == ' ' || title.front() == '\t')) title.erase(0, 1);
  while (!title.empty() && (title.back() == ' ' || title.back() == '\t' || title.back() == '\r')) {
    title.pop_back();
  }
  if (title.empty()) return std::nullopt;
  return AnniversaryArgument{*date, std::move(title)};
}

}  // namespace nongli::cli
