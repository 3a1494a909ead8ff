#include "cli/month_grid.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "cli/almanac_view.h"
#include "cli/calendar_view.h"
#include "cli/holiday_table.h"
#include "platform/text/locale_text.h"

namespace nongli::cli {

namespace {

using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::year_month;

// A day's cell: four columns in the wide layout; in the compact one its
// number's columns and a mark.
constexpr int kWideCell = 4;
constexpr int kWeekColumn = 3;  // "23 "
constexpr std::string_view kMark = "*";

// The first `count` characters of a UTF-8 text.
std::string FirstCharacters(std::string_view text, int count) {
  std::size_t end = 0;
  for (int i = 0; i < count && end < text.size(); ++i) {
    ++end;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0U) == 0x80U) ++end;
  }
  return std::string(text.substr(0, end));
}

std::string Number(unsigned value, const char* format) {
  std::array<char, 16> text{};
  const int size = std::snprintf(text.data(), text.size(), format, value);
  return {text.data(), static_cast<std::size_t>(size)};
}

unsigned Offset(year_month month, std::chrono::weekday first_weekday) {
  return (std::chrono::weekday{sys_days{month / 1}} - first_weekday).count();
}

unsigned DayOfYear(sys_days day) {
  const std::chrono::year year = std::chrono::year_month_day{day}.year();
  return static_cast<unsigned>((day - sys_days{year / 1 / 1}).count()) + 1;
}

// The number a day is shown by: its day of the month, or of the year (-j).
unsigned Shown(sys_days day, const GridOptions& options) {
  return options.julian ? DayOfYear(day)
                        : static_cast<unsigned>(std::chrono::year_month_day{day}.day());
}

// The month, with its year when asked, and the lunar years its days belong
// to: in full ("2024年2月 癸卯兔年 甲辰龙年") if that fits `width`, else
// without the animals, else without the lunar years.
// The words of a month's and a year's title: "2024年6月", "2024년 6월",
// "Tháng 6/2024"; "2024年", "2024년", "Năm 2024".
std::string MonthTitle(year_month month, bool with_year, const CalendarView& calendar) {
  const std::string y = std::to_string(static_cast<int>(month.year()));
  std::string m = std::string(calendar.month_word_before) +
                  std::to_string(static_cast<unsigned>(month.month())) +
                  std::string(calendar.month_word_after);
  if (!with_year) return m;
  return calendar.year_before_month ? y + std::string(calendar.year_then_month) + m
                                    : m + std::string(calendar.month_then_year) + y;
}

std::string YearTitle(std::chrono::year year, const CalendarView& calendar) {
  return std::string(calendar.year_title_before) + std::to_string(static_cast<int>(year)) +
         std::string(calendar.year_title_after);
}

std::string Title(year_month month, bool with_year, int width, Script script,
                  const CalendarView& calendar) {
  std::string title = MonthTitle(month, with_year, calendar);
  std::vector<int> lunar_years;
  for (const sys_days day : {sys_days{month / 1}, sys_days{month / std::chrono::last}}) {
    const std::optional<LunarDate> lunar = FactsOf(day, calendar).lunar;
    if (lunar && (lunar_years.empty() || lunar_years.back() != lunar->year)) {
      lunar_years.push_back(lunar->year);
    }
  }
  std::string full = title;
  std::string short_form = title;
  for (const int lunar_year : lunar_years) {
    full += " " + YearAndAnimal(lunar_year, script, calendar);
    short_form += " " + YearNameOf(lunar_year, calendar);
  }
  if (DisplayWidth(full) <= width) return full;
  if (DisplayWidth(short_form) <= width) return short_form;
  return title;
}

Line WeekdayHeader(const GridOptions& options) {
  const CalendarView& view = *options.calendar;
  std::string text = options.week_numbers ? std::string(view.week_heading) : "";
  for (unsigned i = 0; i < 7; ++i) {
    const std::string_view name =
        view.weekday_letters[(options.first_weekday + days{i}).c_encoding()];
    if (options.layout == Layout::kCompact) {
      // Over the number's last two digits, the mark's column after it.
      text += (options.julian ? " " : "") + std::string(name) + " ";
    } else {
      text += (i > 0 ? "  " : " ") + std::string(name) + " ";
    }
  }
  return {{text}};
}

// A day's number in the wide layout's list: "10日 ", "10일 ", "10: ".
std::string DayPrefix(unsigned day, const CalendarView& calendar) {
  return std::to_string(day) + std::string(calendar.day_number_after);
}

// The list under a month: each entry a day's number and what it has.
struct Entry {
  std::string text;
  Style style;
};

// The wide layout's entries for a day: its festival, and its term (with the
// lunar month it begins, when the term takes that day's cell).
void WideEntries(const DayFacts& facts, const std::string& day, Script script,
                 std::vector<Entry>& entries) {
  const std::optional<std::string_view> festival = FestivalName(facts, script);
  if (festival) entries.push_back({day + std::string(*festival), Style::kFestival});
  if (facts.term) {
    const std::string month_begins = facts.lunar->day == 1 && !festival
                                         ? " " + FullName(*facts.lunar, script, *facts.calendar)
                                         : "";
    entries.push_back({day + std::string(*TermName(facts, script)) + month_begins, Style::kTerm});
  }
  // A Vietnamese cell shows a number alone: the first day of a month is
  // listed with its month.
  if (facts.calendar->numbered_cells && facts.lunar && facts.lunar->day == 1 && !festival &&
      !facts.term) {
    entries.push_back({day + FullName(*facts.lunar, script, *facts.calendar), Style::kPlain});
  }
}

// The compact layout's entry for a day, if it has one: its festival, its
// term and the lunar month it begins (春节 says that itself).
std::optional<Entry> CompactEntry(const DayFacts& facts, const std::string& day, Script script) {
  if (!facts.lunar) return std::nullopt;
  std::string text = day;
  Style style = Style::kPlain;
  const std::optional<std::string_view> festival = FestivalName(facts, script);
  if (festival) {
    text += " " + std::string(*festival);
    style = Style::kFestival;
  }
  if (facts.term) {
    text += " " + std::string(*TermName(facts, script));
    if (style == Style::kPlain) style = Style::kTerm;
  }
  if (facts.lunar->day == 1 && !festival) {
    text += " " + FullName(*facts.lunar, script, *facts.calendar);
  }
  if (text == day) return std::nullopt;
  return Entry{text, style};
}

// Four columns: the text and spaces after it.
std::string FourColumns(std::string text) {
  const int width = DisplayWidth(text);
  if (width < kWideCell) text.append(static_cast<std::size_t>(kWideCell - width), ' ');
  return text;
}

// The mark of a day off (休) or of a weekend day worked (班), as printed
// calendars have them.
std::optional<Span> HolidayMark(const DayFacts& facts) {
  if (facts.holiday) return Span{"休", Style::kFestival};
  if (facts.working_weekend) return Span{"班", Style::kPlain};
  return std::nullopt;
}

// Days off without another entry, listed together: "2-4 休".
class DaysOffRun {
 public:
  void Add(unsigned shown) {
    if (!first_) first_ = shown;
    last_ = shown;
  }
  void Flush(std::vector<Span>& legend) {
    if (!first_) return;
    const std::string days = *first_ == last_
                                 ? std::to_string(last_)
                                 : std::to_string(*first_) + "-" + std::to_string(last_);
    legend.push_back({days + " 休", Style::kFestival});
    first_.reset();
  }

 private:
  std::optional<unsigned> first_;
  unsigned last_ = 0;
};

// The compact layout's list of a month's marked days, in order: each day's
// entry, with 休 or 班 after it on a day off or a weekend day worked; days
// off with nothing else to say together ("2-4 休").
std::vector<Span> CompactEntries(year_month month, const GridOptions& options) {
  std::vector<Span> entries;
  DaysOffRun days_off;
  const auto length = static_cast<unsigned>((month / std::chrono::last).day());
  for (unsigned d = 0; d < length; ++d) {
    const sys_days date = sys_days{month / 1} + days{d};
    const DayFacts facts = FactsOf(date, *options.calendar);
    const unsigned shown = Shown(date, options);
    std::optional<Entry> entry = CompactEntry(facts, std::to_string(shown), options.script);
    const std::optional<Span> mark = HolidayMark(facts);
    if (entry && mark) entry->text += " " + mark->text;
    if (options.almanac) {
      for (const std::string& start : AlmanacStarts(date)) {
        if (!entry) entry = Entry{std::to_string(shown), Style::kPlain};
        entry->text += " " + start;
      }
    }
    if (!entry && mark && !facts.holiday) entry = Entry{std::to_string(shown) + " 班", mark->style};
    if (entry) {
      days_off.Flush(entries);
      entries.push_back({entry->text, entry->style});
    } else if (mark) {
      days_off.Add(shown);
    } else {
      days_off.Flush(entries);
    }
  }
  days_off.Flush(entries);
  return entries;
}

// Under a month of a year whose notice is not in (and the law fixes its
// statutory days): that the year's arrangement is not published, and that
// only the law's days are marked 休.  Two pieces, each short enough for a
// compact month.
void NoteUnpublished(year_month month, const GridOptions& options, std::vector<Span>& legend) {
  const int year = static_cast<int>(month.year());
  if (!options.calendar->holidays || year < kLawFirstYear || year > kLawLastYear ||
      HolidayYearPublished(Holidays(), year)) {
    return;
  }
  const bool traditional = options.script == Script::Traditional;
  legend.push_back({std::to_string(year) + (traditional ? "年安排未公佈" : "年安排未公布")});
  legend.push_back({traditional ? "僅標法定假日" : "仅标法定假日"});
}

}  // namespace

int MonthWidth(const GridOptions& options) {
  const int week = options.week_numbers ? kWeekColumn : 0;
  if (options.layout == Layout::kWide) return week + 7 * kWideCell + 6;
  return week + 7 * (options.julian ? 4 : 3);
}

int MonthsPerRow(int columns, const GridOptions& options) {
  const int width = MonthWidth(options);
  return std::clamp((columns + kMonthGap) / (width + kMonthGap), 1, 3);
}

std::optional<DayLabel> LabelOf(const DayFacts& facts, Script script) {
  if (!facts.lunar) return std::nullopt;
  const CalendarView& calendar = *facts.calendar;
  const LunarDate& lunar = *facts.lunar;
  const std::optional<std::string_view> festival = FestivalName(facts, script);
  const Style style = festival ? Style::kFestival : facts.term ? Style::kTerm : Style::kPlain;
  std::string text;
  if (!calendar.numbered_cells) {
    if (festival) {
      text = FirstCharacters(*festival, 2);
      for (const auto& [name, short_name] : calendar.short_festivals) {
        if (*festival == name) text = short_name;
      }
    } else if (facts.term) {
      text = *TermName(facts, script);
    } else if (lunar.day == 1) {
      text = FirstCharacters(MonthName(lunar, script, calendar), 2);
    } else if (calendar.day_numbers) {
      text = Number(static_cast<unsigned>(lunar.day), " %2u");
    } else {
      text = DayName(lunar, calendar);
    }
  } else if (lunar.day == 1) {
    text = lunar.leap ? Number(static_cast<unsigned>(lunar.month), "%uN")
                      : Number(static_cast<unsigned>(lunar.month), "1/%u");
  } else {
    text = Number(static_cast<unsigned>(lunar.day), " %2u");
  }
  return DayLabel{FourColumns(text), style};
}

int WeeksOf(year_month month, std::chrono::weekday first_weekday) {
  const unsigned cells =
      Offset(month, first_weekday) + static_cast<unsigned>((month / std::chrono::last).day());
  return static_cast<int>((cells + 6) / 7);
}

unsigned WeekNumber(sys_days first, std::chrono::weekday first_weekday) {
  if (first_weekday == std::chrono::Monday) {
    // ISO 8601: the week of its Thursday's year, counted from the week that
    // holds that year's first Thursday.
    const sys_days thursday = first + days{3};
    return (DayOfYear(thursday) - 1) / 7 + 1;
  }
  // From the week that holds 1 January: the year of the week's last day.
  const sys_days last = first + days{6};
  const std::chrono::year year = std::chrono::year_month_day{last}.year();
  const unsigned january_first =
      (std::chrono::weekday{sys_days{year / 1 / 1}} - first_weekday).count();
  return (DayOfYear(last) - 1 + january_first) / 7 + 1;
}

bool HasLunarDays(year_month month) {
  return ToLunar(sys_days{month / 1}) || ToLunar(sys_days{month / std::chrono::last});
}

Block MonthBlock(year_month month, bool with_year, int weeks, bool lunar_rows,
                 const GridOptions& options) {
  const bool compact = options.layout == Layout::kCompact;
  const int width = MonthWidth(options);
  Block block{width, {}};
  block.lines.push_back(
      Centered(Title(month, with_year, width, options.script, *options.calendar), width));
  block.lines.push_back(WeekdayHeader(options));

  const sys_days first{month / 1};
  const auto length = static_cast<unsigned>((month / std::chrono::last).day());
  const unsigned offset = Offset(month, options.first_weekday);
  const std::string blank_number(compact ? (options.julian ? 3 : 2) : kWideCell, ' ');
  std::vector<Span> legend;
  const int own_weeks = WeeksOf(month, options.first_weekday);
  weeks = std::max(weeks, own_weeks);
  for (int week = 0; week < weeks; ++week) {
    Line numbers;
    Line labels;
    const sys_days week_start = first - days{offset} + days{7 * week};
    if (options.week_numbers) {
      numbers.push_back({week < own_weeks
                             ? Number(WeekNumber(week_start, options.first_weekday), "%2u ")
                             : std::string(kWeekColumn, ' ')});
      labels.push_back({std::string(kWeekColumn, ' ')});
    }
    for (unsigned column = 0; column < 7; ++column) {
      if (column > 0 && !compact) {
        numbers.push_back({" "});
        labels.push_back({" "});
      }
      const unsigned cell = static_cast<unsigned>(week) * 7 + column;
      if (cell < offset || cell >= offset + length) {
        numbers.push_back({blank_number + (compact ? " " : "")});
        labels.push_back({blank_number});
        continue;
      }
      const sys_days date = first + days{cell - offset};
      const DayFacts facts = FactsOf(date, *options.calendar);
      const Style today = options.today == date ? Style::kToday : Style::kPlain;
      const unsigned shown = Shown(date, options);
      const std::optional<Span> mark = HolidayMark(facts);
      if (compact) {
        const std::optional<Entry> entry =
            CompactEntry(facts, std::to_string(shown), options.script);
        const bool listed = entry || mark || (options.almanac && !AlmanacStarts(date).empty());
        const Style kind = entry ? entry->style : mark ? mark->style : Style::kPlain;
        numbers.push_back({Number(shown, options.julian ? "%3u" : "%2u"), today | kind});
        numbers.push_back({listed ? std::string(kMark) : " ", kind});
        continue;
      }
      if (mark && !options.julian) {
        // The mark in the cell's last two columns, after the number.
        numbers.push_back({Number(shown, "%2u"), today});
        numbers.push_back({mark->text, mark->style | today});
      } else {
        numbers.push_back({Number(shown, options.julian ? "%3u " : " %2u "), today});
      }
      const std::optional<DayLabel> label = LabelOf(facts, options.script);
      labels.push_back(label ? Span{label->text, label->style | today} : Span{"    ", today});
      std::vector<Entry> entries;
      WideEntries(
          facts, options.julian ? std::to_string(shown) + " " : DayPrefix(shown, *options.calendar),
          options.script, entries);
      for (Entry& entry : entries) legend.push_back({std::move(entry.text), entry.style});
      if (options.almanac) {
        for (const std::string& start : AlmanacStarts(date)) {
          legend.push_back({(options.julian ? std::to_string(shown) + " "
                                            : DayPrefix(shown, *options.calendar)) +
                            start});
        }
      }
      // Numbered in the year, the cell has no room for the mark: listed.
      if (mark && options.julian)
        legend.push_back({std::to_string(shown) + " " + mark->text, mark->style});
    }
    block.lines.push_back(std::move(numbers));
    if (!compact && lunar_rows) block.lines.push_back(std::move(labels));
  }
  if (compact && !options.lists_below) legend = CompactEntries(month, options);
  if (!compact || !options.lists_below) NoteUnpublished(month, options, legend);
  if (!legend.empty()) {
    if (!compact) block.lines.emplace_back();
    for (Line& line : Wrap(legend, width, 2)) block.lines.push_back(std::move(line));
  }
  return block;
}

std::vector<Line> MonthListLines(year_month month, int width, const GridOptions& options) {
  std::vector<Span> entries{{MonthTitle(month, false, *options.calendar)}};
  for (Span& entry : CompactEntries(month, options)) entries.push_back(std::move(entry));
  NoteUnpublished(month, options, entries);
  return Wrap(entries, width, 2);
}

std::vector<Line> YearTitleLines(std::chrono::year year, int per_row, const GridOptions& options) {
  const int width = per_row * (MonthWidth(options) + kMonthGap) - kMonthGap;
  return {Centered(YearTitle(year, *options.calendar), width), Line{}};
}

std::vector<Line> MonthRowLines(const std::vector<year_month>& months, bool whole_year,
                                const GridOptions& options) {
  // Blank lunar rows for a month outside the calendar beside one inside, so
  // that their weeks stay side by side.
  int weeks = 0;
  bool lunar_rows = false;
  for (const year_month month : months) {
    weeks = std::max(weeks, WeeksOf(month, options.first_weekday));
    lunar_rows = lunar_rows || HasLunarDays(month);
  }
  std::vector<Block> blocks;
  blocks.reserve(months.size());
  for (const year_month month : months) {
    blocks.push_back(MonthBlock(month, !whole_year, weeks, lunar_rows, options));
  }
  return SideBySide(blocks, kMonthGap);
}

}  // namespace nongli::cli
