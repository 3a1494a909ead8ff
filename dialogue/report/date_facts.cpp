#include "dialogue/report/date_facts.h"

#include <cstddef>

#include "dialogue/report/dialogue_calendar.h"
#include "dialogue/report/gbk_names.h"

namespace dialogue {

namespace {

int CycleYear(const std::optional<LunarDate>& lunar, std::chrono::year_month_day civil) {
  return lunar ? lunar->year : static_cast<int>(civil.year());
}

}  // namespace

int CycleYearOf(std::chrono::sys_days day) {
  return CycleYear(dialogue::tables::ToLunar(day), std::chrono::year_month_day{day});
}

int DayOfYear(std::chrono::sys_days day) {
  const std::chrono::year_month_day civil{day};
  return static_cast<int>((day - std::chrono::sys_days{civil.year() / 1 / 1}).count()) + 1;
}

DateFacts FactsOf(std::chrono::sys_days day) {
  const std::chrono::year_month_day civil{day};
  DateFacts facts;
  facts.day = day;
  facts.day_of_year = DayOfYear(day);
  facts.lunar = dialogue::tables::ToLunar(day);
  facts.cycle_year = CycleYear(facts.lunar, civil);
  facts.term = dialogue::tables::SolarTermOn(day);
  facts.festival = dialogue::tables::LunarFestivalOn(day);
  // The dialogue names an observance by its rule alone, in any year.
  facts.observance = ObservanceRuleOn(civil);
  facts.star_sign = *StarSignOf(civil);
  return facts;
}

std::int32_t LunarDateCode(const std::optional<LunarDate>& lunar) {
  if (!lunar) return 0;
  const std::int32_t code = lunar->month * 100 + lunar->day;
  return lunar->leap ? -code : code;
}

std::string_view MonthNameText(const std::optional<LunarDate>& lunar) {
  if (!lunar) return {};
  const auto& names = lunar->leap ? gbk_names::kLeapMonths : gbk_names::kMonths;
  return names[static_cast<std::size_t>(lunar->month - 1)].View();
}

std::string_view DayNameText(const std::optional<LunarDate>& lunar) {
  if (!lunar) return {};
  return gbk_names::kDays[static_cast<std::size_t>(lunar->day - 1)].View();
}

std::string LunarDateText(const std::optional<LunarDate>& lunar) {
  return std::string(MonthNameText(lunar)).append(DayNameText(lunar));
}

std::string_view TermText(std::optional<int> term) {
  if (!term) return {};
  return gbk_names::kSolarTermNames[static_cast<std::size_t>(*term - 1)].View();
}

std::string_view FestivalText(std::optional<LunarFestival> festival) {
  if (!festival) return {};
  return gbk_names::kLunarFestivalNames[static_cast<std::size_t>(*festival)].View();
}

std::string_view ObservanceText(std::optional<Observance> observance) {
  if (!observance) return {};
  return gbk_names::kObservanceNames[static_cast<std::size_t>(*observance)].View();
}

std::string_view StarSignText(StarSign sign) {
  return gbk_names::kStarSignNames[static_cast<std::size_t>(sign)].View();
}

std::string_view AnimalText(int cycle_year) {
  return gbk_names::kBranchAnimals[static_cast<std::size_t>(YearBranch(cycle_year))].View();
}

std::string CycleYearText(int cycle_year) {
  return std::string(gbk_names::kStemNames[static_cast<std::size_t>(YearStem(cycle_year))].View())
      .append(gbk_names::kBranchNames[static_cast<std::size_t>(YearBranch(cycle_year))].View());
}

}  // namespace dialogue
