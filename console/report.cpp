#include "console/report.h"

#include <optional>
#include <string_view>

#include "report/operations.h"

namespace nongli {

namespace {

// Writes a report line's value in its form, then the line end, then raises a
// pending output error.
class ReportLines {
 public:
  ReportLines(ConsoleWriter& out, const RegionalSettings& regional)
      : out_(out), regional_(regional) {}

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
    if (date) out_.Write(regional_.FormatDateTime(*date));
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
  const RegionalSettings& regional_;
};

}  // namespace

void PrintDateReport(ConsoleWriter& out, const RegionalSettings& regional, const Clock& clock,
                     TDateValue date, std::uint16_t year, std::uint16_t month, std::uint16_t day) {
  ReportLines line(out, regional);
  line.Number(GetDayOfYear(date));
  line.Text(GetLunarMonthNameOfDay(day, date));
  line.Text(GetLunarMonthName(date));
  line.Number(GetLunarMonth(date));
  line.Number(GetLunarDay(date));
  line.Text(GetLunarDayName(date));
  line.Text(GetLunarDayNameOf(year, month, day));
  line.Text(GetLunarFestival(date));
  line.Text(GetLunarFestivalOfDay(day, date));
  line.Text(GetLunarDayNameOfDay(day, date));
  line.Text(GetLunarDateName(date));
  line.Text(GetLunarDateName(date));
  line.Text(GetLunarDayName(date));
  line.Text(GetZodiacAnimal(date));
  line.Number(GetZodiacIndex(date));
  line.Text(GetCyclicalYearName(date));
  line.Text(GetSolarTermName(date));
  line.Number(GetSolarTermIndex(year, month, day));
  line.Date(GetLunarDateThisYear(date, clock));
  line.Date(LunarToGregorian(year, month, day));
  line.Text(GetGregorianFestival(day, date));
  line.Real(DaysSinceLastYearEnd(date, clock));
  line.Text(GetStarSignOfDay(day, date));
  line.Last(GetStarSign(date));
}

}  // namespace nongli
