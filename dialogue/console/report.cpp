#include "dialogue/console/report.h"

#include <optional>
#include <string_view>

#include "dialogue/report/date_facts.h"
#include "dialogue/report/lunar_search.h"
#include "dialogue/report/operations.h"

namespace dialogue {

namespace {

// Writes a report line's value in its form, then the line end, then raises a
// pending output error.
class ReportLines {
 public:
  ReportLines(ConsoleWriter& out, const LocaleDateSettings& dates) : out_(out), dates_(dates) {}

  void Text(std::string_view text) {
    out_.Write(text);
    End();
  }
  void Number(std::int64_t number) {
    out_.Write(number);
    End();
  }
  // No date found gives an empty line.
  void Date(const std::optional<TDateValue>& date) {
    if (date) out_.Write(dates_.FormatDateTime(*date));
    End();
  }
  void Real(long double number) {
    out_.WriteReal(number);
    End();
  }
  // The last line has no line end: it is flushed for the user to read.
  void Last(std::string_view text) {
    out_.Write(text);
    out_.Flush();
    out_.RaisePendingError();
  }

 private:
  void End() {
    out_.WriteLine();
    out_.RaisePendingError();
  }

  ConsoleWriter& out_;
  const LocaleDateSettings& dates_;
};

}  // namespace

void PrintDateReport(ConsoleWriter& out, const LocaleDateSettings& dates, const Clock& clock,
                     TDateValue date, std::uint16_t year, std::uint16_t month, std::uint16_t day) {
  // The entered numbers name the date itself: every line speaks of that day,
  // whose facts are gathered once.  The clock is read where a line needs the
  // current year.
  const DateFacts facts = FactsOf(DayOf(date));
  const std::optional<LunarDate>& lunar = facts.lunar;
  ReportLines line(out, dates);
  line.Number(facts.day_of_year);
  line.Text(MonthNameText(lunar));
  line.Text(MonthNameText(lunar));
  line.Number(lunar ? lunar->month : 0);
  line.Number(lunar ? lunar->day : 0);
  line.Text(DayNameText(lunar));
  line.Text(DayNameText(lunar));
  line.Text(FestivalText(facts.festival));
  line.Text(FestivalText(facts.festival));
  line.Text(DayNameText(lunar));
  line.Text(LunarDateText(lunar));
  line.Text(LunarDateText(lunar));
  line.Text(DayNameText(lunar));
  line.Text(AnimalText(facts.cycle_year));
  line.Number(static_cast<std::int64_t>(YearBranch(facts.cycle_year)));
  line.Text(CycleYearText(facts.cycle_year));
  line.Text(TermText(facts.term));
  line.Number(facts.term.value_or(0));
  line.Date(GetLunarDateThisYear(lunar, GetYear(clock())));
  line.Date(LunarToGregorian(year, month, day));
  line.Text(ObservanceText(facts.observance));
  line.Real(DaysSinceLastYearEnd(date, GetYear(clock())));
  line.Text(StarSignText(facts.star_sign));
  line.Last(StarSignText(facts.star_sign));
}

}  // namespace dialogue
