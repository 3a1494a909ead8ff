#include "dialogue/console/dialogue.h"

#include <cmath>

#include "dialogue/console/report.h"
#include "dialogue/report/operations.h"

namespace dialogue {

namespace {

constexpr std::string_view kYearPrompt = "Input the Year: YYYY(E.x 2013) ---> ";
constexpr std::string_view kMonthPrompt = "Input the Month: MM (E.x 1) ---> ";
constexpr std::string_view kDayPrompt = "Input the Day: DD (E.x 21) ---> ";
constexpr int kListedDays = 8;

// A typed number counts modulo 65536.
std::uint16_t Low16(std::int32_t number) { return static_cast<std::uint16_t>(number); }

// Waits for Enter: discards input up to the next line end.
void WaitForEnter(Console& console) {
  console.in.SkipLine();
  console.in.RaisePendingError();
}

}  // namespace

std::int32_t AskNumber(Console& console, std::string_view prompt) {
  console.out.Write(prompt);
  console.out.Flush();
  console.out.RaisePendingError();
  const std::int32_t number = console.in.ReadInteger();
  console.in.SkipLine();
  console.in.RaisePendingError();
  return number;
}

void PrintComingDays(Console& console) {
  for (int i = 0; i < kListedDays; ++i) {
    // The clock is read afresh for every row.
    const TDateValue moment = IncDay(console.clock(), i);
    console.out.Write(console.dates.FormatShortDate(std::trunc(moment)));
    console.out.Write("    ");
    console.out.Write(GetLunarDateName(moment));
    console.out.WriteLine();
    console.out.RaisePendingError();
  }
}

void RunDialogue(Console& console) {
  const std::uint16_t year = Low16(AskNumber(console, kYearPrompt));
  const std::uint16_t month = Low16(AskNumber(console, kMonthPrompt));
  const std::uint16_t day = Low16(AskNumber(console, kDayPrompt));
  const TDateValue date = EncodeDate(year, month, day);
  PrintDateReport(console.out, console.dates, console.clock, date, year, month, day);
  WaitForEnter(console);
  PrintComingDays(console);
  WaitForEnter(console);
  console.out.Flush();
  console.out.RaisePendingError();
}

}  // namespace dialogue
