#include "cli/month_grid.h"

#include <algorithm>
#include <array>
#include <cstdio>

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
std::string Title(year_month month, bool with_year, int width, Script script) {
  std::string title;
  if (with_year) title = std::to_string(static_cast<int>(month.year())) + "年";
  title += std::to_string(static_cast<unsigned>(month.month())) + "月";
  std::vector<int> lunar_years;
  for (const sys_days day : {sys_days{month / 1}, sys_days{month / std::chrono::last}}) {
    const std::optional<LunarDate> lunar = ToLunar(day);
    if (lunar && (lunar_years.empty() || lunar_years.back() != lunar->year)) {
      lunar_years.push_back(lunar->year);
    }
  }
  std::string full = title;
  std::string short_form = title;
  for (const int lunar_year : lunar_years) {
    full += " " + YearAndAnimal(lunar_year, script);
    short_form += " " + std::string(YearName(lunar_year));
  }
  if (DisplayWidth(full) <= width) return full;
  if (DisplayWidth(short_form) <= width) return short_form;
  return title;
}

Line WeekdayHeader(const GridOptions& options) {
  constexpr std::array<std::string_view, 7> kNames = {"日", "一", "二", "三", "四", "五", "六"};
  std::string text = options.week_numbers ? "周 " : "";
  for (unsigned i = 0; i < 7; ++i) {
    const std::string_view name = kNames[(options.first_weekday + days{i}).c_encoding()];
    if (options.layout == Layout::kCompact) {
      // Over the number's last two digits, the mark's column after it.
      text += (options.julian ? " " : "") + std::string(name) + " ";
    } else {
      text += (i > 0 ? "  " : " ") + std::string(name) + " ";
    }
  }
  return {{text}};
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
  if (facts.festival) {
    entries.push_back({day + std::string(Name(*facts.festival, script)), Style::kFestival});
  }
  if (facts.term) {
    const std::string month_begins =
        facts.lunar->day == 1 && !facts.festival ? " " + FullName(*facts.lunar, script) : "";
    entries.push_back(
        {day + std::string(*SolarTermName(*facts.term, script)) + month_begins, Style::kTerm});
  }
}

// The compact layout's entry for a day, if it has one: its festival, its
// term and the lunar month it begins (春节 says that itself).
std::optional<Entry> CompactEntry(const DayFacts& facts, const std::string& day, Script script) {
  if (!facts.lunar) return std::nullopt;
  std::string text = day;
  Style style = Style::kPlain;
  if (facts.festival) {
    text += " " + std::string(Name(*facts.festival, script));
    style = Style::kFestival;
  }
  if (facts.term) {
    text += " " + std::string(*SolarTermName(*facts.term, script));
    if (style == Style::kPlain) style = Style::kTerm;
  }
  if (facts.lunar->day == 1 && !facts.festival) text += " " + FullName(*facts.lunar, script);
  if (text == day) return std::nullopt;
  return Entry{text, style};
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
  if (facts.festival) {
    return DayLabel{FirstCharacters(Name(*facts.festival, script), 2), Style::kFestival};
  }
  if (facts.term) return DayLabel{std::string(*SolarTermName(*facts.term, script)), Style::kTerm};
  if (facts.lunar->day == 1) {
    return DayLabel{FirstCharacters(MonthName(*facts.lunar, script), 2), Style::kPlain};
  }
  return DayLabel{std::string(DayName(*facts.lunar)), Style::kPlain};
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
  block.lines.push_back(Centered(Title(month, with_year, width, options.script), width));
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
      const DayFacts facts = FactsOf(date);
      const Style today = options.today == date ? Style::kToday : Style::kPlain;
      const unsigned shown = Shown(date, options);
      if (compact) {
        const std::optional<Entry> entry =
            CompactEntry(facts, std::to_string(shown), options.script);
        const Style kind = entry ? entry->style : Style::kPlain;
        numbers.push_back({Number(shown, options.julian ? "%3u" : "%2u"), today | kind});
        numbers.push_back({entry ? std::string(kMark) : " ", kind});
        if (entry && !options.lists_below) legend.push_back({entry->text, entry->style});
        continue;
      }
      numbers.push_back({Number(shown, options.julian ? "%3u " : " %2u "), today});
      const std::optional<DayLabel> label = LabelOf(facts, options.script);
      labels.push_back(label ? Span{label->text, label->style | today} : Span{"    ", today});
      std::vector<Entry> entries;
      WideEntries(facts,
                  options.julian ? std::to_string(shown) + " " : std::to_string(shown) + "日 ",
                  options.script, entries);
      for (Entry& entry : entries) legend.push_back({std::move(entry.text), entry.style});
    }
    block.lines.push_back(std::move(numbers));
    if (!compact && lunar_rows) block.lines.push_back(std::move(labels));
  }
  if (!legend.empty()) {
    if (!compact) block.lines.emplace_back();
    for (Line& line : Wrap(legend, width, 2)) block.lines.push_back(std::move(line));
  }
  return block;
}

std::vector<Line> MonthListLines(year_month month, int width, const GridOptions& options) {
  std::vector<Span> entries{{std::to_string(static_cast<unsigned>(month.month())) + "月"}};
  const auto length = static_cast<unsigned>((month / std::chrono::last).day());
  for (unsigned d = 0; d < length; ++d) {
    const sys_days date = sys_days{month / 1} + days{d};
    const std::optional<Entry> entry =
        CompactEntry(FactsOf(date), std::to_string(Shown(date, options)), options.script);
    if (entry) entries.push_back({entry->text, entry->style});
  }
  return Wrap(entries, width, 2);
}

std::vector<Line> YearTitleLines(std::chrono::year year, int per_row, const GridOptions& options) {
  const int width = per_row * (MonthWidth(options) + kMonthGap) - kMonthGap;
  return {Centered(std::to_string(static_cast<int>(year)) + "年", width), Line{}};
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
