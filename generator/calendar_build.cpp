#include "calendar_build.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <stdexcept>

#include "compiled_tables.h"
#include "lunar_rules.h"
#include "nongli/term_names.h"

namespace nongli::generator {

namespace {

constexpr Seconds kDay = 86400;

std::int32_t DayNumber(int year, unsigned month, unsigned day) {
  const std::chrono::sys_days date{std::chrono::year{year} / std::chrono::month{month} /
                                   std::chrono::day{day}};
  return static_cast<std::int32_t>(date.time_since_epoch().count());
}

Seconds FloorDiv(Seconds a, Seconds b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

void Check(bool ok, const std::string& what) {
  if (!ok) throw std::runtime_error(what);
}

// The month `next` may follow `month`: the next number, or the leap month
// after a month of the same number.
bool Follows(const CalendarMonth& month, const CalendarMonth& next) {
  const std::int32_t length = next.first - month.first;
  if (length != 29 && length != 30) return false;
  if (next.leap) return !month.leap && next.number == month.number;
  return next.number == month.number % 12 + 1;
}

bool SameMonth(const CalendarMonth& a, const CalendarMonth& b) {
  return a.first == b.first && a.number == b.number && a.leap == b.leap;
}

// Numbers the lunar years of consecutive months, the first one's given.
void NumberYears(std::vector<CalendarMonth>& months, int first_year) {
  int year = first_year;
  for (std::size_t i = 0; i < months.size(); ++i) {
    if (i > 0 && months[i].number == 1 && !months[i].leap) ++year;
    months[i].year = year;
  }
}

void CheckSequence(const std::vector<CalendarMonth>& months, const std::string& what) {
  for (std::size_t i = 1; i < months.size(); ++i) {
    Check(Follows(months[i - 1], months[i]), what + ": " + ShowMonth(months[i]) + " from " +
                                                 ShowDay(months[i].first) + " does not follow " +
                                                 ShowMonth(months[i - 1]) + " from " +
                                                 ShowDay(months[i - 1].first));
  }
}

// The months the sky gives, numbered from the 11th month holding the first
// winter solstice to the one before the month holding the last.
std::vector<CalendarMonth> SkyMonths(const sky::Ephemeris& ephemeris,
                                     const std::vector<Seconds>& new_moons, const ZoneAt& zone,
                                     const std::vector<PublishedTermDay>& published) {
  std::vector<std::int32_t> first_days;
  first_days.reserve(new_moons.size());
  for (const Seconds s : new_moons) first_days.push_back(DayAt(s, zone(s)));
  std::vector<std::int32_t> major_terms;
  std::vector<std::int32_t> solstices;
  std::vector<int> solstice_years;
  for (const sky::Term& t : ephemeris.terms) {
    const Seconds instant = sky::RoundedSeconds(t.instant);
    std::int32_t day = DayAt(instant, zone(instant));
    for (const PublishedTermDay& p : published) {
      if (p.year == t.year && p.term == t.term) day = p.day;
    }
    if (t.term % 2 == 0) major_terms.push_back(day);
    if (t.term == 24) {
      solstices.push_back(day);
      solstice_years.push_back(t.year);
    }
  }
  const std::vector<sky::MonthNumber> numbers =
      sky::NumberMonths(first_days, major_terms, solstices);
  std::vector<CalendarMonth> months;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (numbers[i].number == 0) continue;
    months.push_back({first_days[i], numbers[i].number, numbers[i].leap, 0, new_moons[i], false});
  }
  Check(!months.empty(), "the sky numbers no month");
  // The first month numbered holds the first solstice within the new moons.
  const auto first_solstice =
      std::find_if(solstices.begin(), solstices.end(),
                   [&](std::int32_t day) { return day >= months.front().first; });
  Check(first_solstice != solstices.end() && *first_solstice < months.front().first + 30,
        "the first month numbered does not hold a winter solstice");
  NumberYears(months, solstice_years[static_cast<std::size_t>(first_solstice - solstices.begin())]);
  CheckSequence(months, "the sky's months");
  return months;
}

// The published months: 1900's, then the compiled table's that begin before
// 1929.  The compiled months that overlap 1900's must agree with them.
std::vector<CalendarMonth> PublishedMonths() {
  std::vector<CalendarMonth> months;
  for (const PublishedMonth& p : PublishedMonths1900()) {
    months.push_back({p.first, p.number, p.leap, 0, 0, true});
  }
  for (const PublishedMonth& p : CompiledMonths()) {
    if (p.first >= kStandardTimeDay) break;
    const CalendarMonth month{p.first, p.number, p.leap, 0, 0, true};
    if (p.first > months.back().first) {
      months.push_back(month);
      continue;
    }
    const auto same = std::find_if(months.begin(), months.end(),
                                   [&](const CalendarMonth& m) { return m.first == p.first; });
    Check(same == months.end() || SameMonth(*same, month),
          "the compiled table's " + ShowMonth(month) + " from " + ShowDay(month.first) +
              " disagrees with the published months of 1900");
  }
  NumberYears(months, kFirstLunarYear);
  CheckSequence(months, "the published months");
  return months;
}

// The new moon nearest to noon (120°E) of a published first day.
Seconds NewMoonOf(std::int32_t first, const std::vector<Seconds>& new_moons) {
  const Seconds noon = first * kDay - kChinaOffset + kDay / 2;
  const auto after = std::lower_bound(new_moons.begin(), new_moons.end(), noon);
  Check(after != new_moons.begin() && after != new_moons.end(),
        "no new moon around " + ShowDay(first));
  const Seconds nearest = noon - *(after - 1) < *after - noon ? *(after - 1) : *after;
  Check(std::llabs(nearest - noon) < 2 * kDay, "no new moon near " + ShowDay(first));
  return nearest;
}

// The month estimate's scale and offset, checked on every day.
void ChooseMonthEstimate(Calendar& calendar) {
  const std::vector<CalendarMonth>& months = calendar.months;
  const std::int32_t base = months.front().first;
  const std::int32_t last_day = DayNumber(kLastYear, 12, 31) - base;
  // round(2^32 / 29.530588853)
  constexpr std::uint64_t kTwo32 = std::uint64_t{1} << 32U;
  constexpr std::uint64_t kMonthNanodays = 29530588853;
  constexpr std::uint64_t kScale =
      (kTwo32 * 1000000000 * 2 + kMonthNanodays) / (2 * kMonthNanodays);
  const auto scale = static_cast<Seconds>(kScale);
  const auto two32 = static_cast<Seconds>(kTwo32);
  // k = month holding d, or the next: m * 2^32 <= d * scale + offset < (m + 2) * 2^32.
  Seconds low = 0;
  Seconds high = std::numeric_limits<Seconds>::max();
  std::size_t m = 0;
  for (std::int32_t d = 0; d <= last_day; ++d) {
    while (months[m + 1].first - base <= d) ++m;
    const auto mm = static_cast<Seconds>(m);
    low = std::max(low, mm * two32 - d * scale);
    high = std::min(high, (mm + 2) * two32 - 1 - d * scale);
  }
  Check(low <= high, "no offset makes the month estimate hold on every day");
  const Seconds offset = low + (high - low) / 2;
  // The rule as the data states it, on every day.
  m = 0;
  for (std::int32_t d = 0; d <= last_day; ++d) {
    while (months[m + 1].first - base <= d) ++m;
    auto k = static_cast<std::size_t>(
        (static_cast<std::uint64_t>(d) * kScale + static_cast<std::uint64_t>(offset)) >> 32U);
    Check(k < months.size(), "the month estimate leaves the months");
    if (d < months[k].first - base) {
      Check(k >= 1, "the month estimate gives no month before the first");
      --k;
    }
    Check(k == m, "the month estimate misses the month of day " + ShowDay(base + d));
  }
  calendar.estimate_scale = kScale;
  calendar.estimate_offset = static_cast<std::uint64_t>(offset);
}

// The new moons of the ephemeris, rounded to the second.
std::vector<Seconds> NewMoons(const sky::Ephemeris& ephemeris) {
  std::vector<Seconds> new_moons;
  for (const sky::JulianDay jd : ephemeris.new_moons) new_moons.push_back(sky::RoundedSeconds(jd));
  Check(std::is_sorted(new_moons.begin(), new_moons.end()), "new moons out of order");
  return new_moons;
}

// The terms of the calendar's Gregorian years, each checked to lie in its year.
std::vector<Seconds> Terms(const sky::Ephemeris& ephemeris) {
  std::vector<Seconds> terms;
  Check(ephemeris.terms.size() == static_cast<std::size_t>(kLastSkyYear - kFirstSkyYear + 1) * 24,
        "the ephemeris lacks terms");
  for (std::size_t i = 0; i < ephemeris.terms.size(); ++i) {
    const sky::Term& t = ephemeris.terms[i];
    Check(t.year == kFirstSkyYear + static_cast<int>(i / 24) &&
              t.term == static_cast<int>(i % 24) + 1,
          "the ephemeris's terms out of order");
    if (t.year < kFirstTermYear || t.year > kLastYear) continue;
    const Seconds s = sky::RoundedSeconds(t.instant);
    const Seconds since = s - DayNumber(t.year, 1, 1) * kDay;
    Check(since >= 0 && since < (DayNumber(t.year + 1, 1, 1) - DayNumber(t.year, 1, 1)) * kDay,
          "a term of " + std::to_string(t.year) + " falls outside it");
    terms.push_back(s);
  }
  return terms;
}

// The lunar years 1899..2200 of the calendar's months, found in `all`, the
// same months with the sky's around them (the calendar's first month at
// `first_index`), and the month estimate.
void DescribeYears(Calendar& calendar, const std::vector<CalendarMonth>& all, int first_index) {
  CheckSequence(all, "the months with the sky's around them");
  for (int year = kFirstLunarYear; year <= kLastYear; ++year) {
    int count = 0;
    int first = -1;
    int leap = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
      if (all[i].year != year) continue;
      if (first < 0) first = static_cast<int>(i);
      ++count;
      if (all[i].leap) leap = all[i].number;
    }
    Check(first >= 0 && all[static_cast<std::size_t>(first)].number == 1 &&
              count == (leap != 0 ? 13 : 12) &&
              static_cast<std::size_t>(first) + static_cast<std::size_t>(count) < all.size(),
          "lunar year " + std::to_string(year) + " is incomplete or malformed");
    calendar.year_first_month.push_back(first - first_index);
    calendar.year_leap_month.push_back(leap);
    if (year == kFirstLunarYear) {
      calendar.first_year_new_year = all[static_cast<std::size_t>(first)].first;
    }
    if (year == kLastYear) {
      const CalendarMonth& next =
          all[static_cast<std::size_t>(first) + static_cast<std::size_t>(count)];
      Check(next.year == year + 1 && next.number == 1 && !next.leap,
            "the month after lunar year " + std::to_string(year) + " is not the 1st of the next");
      calendar.after_last_year_new_year = next.first;
    }
  }
  ChooseMonthEstimate(calendar);
}

}  // namespace

std::int32_t DayAt(Seconds instant, int offset) {
  return static_cast<std::int32_t>(FloorDiv(instant + offset, kDay));
}

int TermOffset(int year) { return year < kStandardTimeYear ? kBeijingOffset : kChinaOffset; }

int NewMoonOffset(Seconds instant) {
  return DayAt(instant, kChinaOffset) >= kStandardTimeDay ? kChinaOffset : kBeijingOffset;
}

Calendar BuildCalendar(const sky::Ephemeris& ephemeris, bool what_if) {
  Calendar calendar;
  const std::vector<Seconds> new_moons = NewMoons(ephemeris);
  calendar.terms = Terms(ephemeris);

  // The published term days: each as the compiled term table gives it, one
  // day after the day of its instant, which lies within half an hour of
  // midnight.
  for (const PublishedTermDay& p : PublishedTermDays()) {
    const std::string what = std::to_string(p.year) + " " + TermName(p.term);
    Check(p.year >= kFirstYear && p.year <= kLastYear && p.term >= 1 && p.term <= 24,
          "a published term day outside the calendar: " + what);
    Check(CompiledTermDay(p.year, p.term) == p.day,
          "the published day of " + what + " is not the compiled term table's");
    const Seconds instant = calendar.Term(p.year, p.term);
    const std::int32_t computed = DayAt(instant, TermOffset(p.year));
    const Seconds to_midnight = (computed + 1) * kDay - (instant + TermOffset(p.year));
    Check(what_if || (p.day == computed + 1 && to_midnight > 0 && to_midnight < kDay / 48),
          "the published day of " + what +
              " is not the day after its instant's, half an hour "
              "from midnight");
    calendar.published_term_days.push_back(p);
  }

  // Terms are reckoned by their Gregorian year (TermOffset), which comes to
  // the same as by their instant: no term of 1928 falls after 1928-12-31.
  const std::vector<CalendarMonth> sky_months =
      SkyMonths(ephemeris, new_moons, NewMoonOffset, calendar.published_term_days);
  std::vector<CalendarMonth> published = PublishedMonths();
  for (CalendarMonth& m : published) m.new_moon = NewMoonOf(m.first, new_moons);
  Check(std::adjacent_find(published.begin(), published.end(),
                           [](const CalendarMonth& a, const CalendarMonth& b) {
                             return a.new_moon == b.new_moon;
                           }) == published.end(),
        "two published months share a new moon");

  // Where the published months join the sky's: 1899's 12th month, and the
  // last month before 1929.
  const auto begins_on = [&](std::int32_t day) {
    return std::find_if(sky_months.begin(), sky_months.end(),
                        [&](const CalendarMonth& m) { return m.first == day; });
  };
  const auto start = begins_on(published.front().first);
  Check(start != sky_months.end() && SameMonth(*start, published.front()) &&
            start->year == published.front().year,
        "the sky gives no 12th month of 1899 beginning " + ShowDay(published.front().first));
  const auto change =
      std::find_if(sky_months.begin(), sky_months.end(),
                   [](const CalendarMonth& m) { return m.first >= kStandardTimeDay; });
  Check(change != sky_months.begin() && change != sky_months.end(), "the sky misses 1929");
  const CalendarMonth& joint = *(change - 1);
  Check(SameMonth(joint, published.back()) && joint.year == published.back().year,
        "the published months end with " + ShowMonth(published.back()) + " from " +
            ShowDay(published.back().first) + ", the sky's before 1929 with " + ShowMonth(joint) +
            " from " + ShowDay(joint.first));
  calendar.sky_before_1929.assign(sky_months.begin(), change);

  // The months: the published ones, then the sky's to the month after the one
  // holding the last day.
  calendar.months = published;
  const std::int32_t last_day = DayNumber(kLastYear, 12, 31);
  auto end = change;
  while (end != sky_months.end() && (end - 1)->first <= last_day) ++end;
  Check(end != sky_months.end(), "the sky ends before the last month");
  calendar.months.insert(calendar.months.end(), change, end);
  CheckSequence(calendar.months, "the months");
  for (std::size_t i = 1; i < calendar.months.size(); ++i) {
    const CalendarMonth& m = calendar.months[i];
    const int year = calendar.months[i - 1].year + (m.number == 1 && !m.leap ? 1 : 0);
    Check(m.year == year, "the lunar years do not continue at " + ShowDay(m.first));
  }
  for (const CalendarMonth& m : calendar.months) {
    const Seconds from_midnight = m.new_moon + kChinaOffset - m.first * kDay;
    Check(m.published || (from_midnight >= 0 && from_midnight < kDay),
          "a new moon outside the first day of its month");
    Check(from_midnight > -kDay && from_midnight < 2 * kDay, "a new moon far from its month");
  }

  // The lunar years, with the sky's months around the calendar's.
  std::vector<CalendarMonth> all(sky_months.begin(), start);
  const auto first_index = static_cast<int>(all.size());
  all.insert(all.end(), calendar.months.begin(), calendar.months.end());
  all.insert(all.end(), end, sky_months.end());
  DescribeYears(calendar, all, first_index);
  return calendar;
}

Calendar BuildSkyCalendar(const sky::Ephemeris& ephemeris, const ZoneAt& zone,
                          const Calendar& before, std::int32_t own_from) {
  Calendar calendar;
  const std::vector<Seconds> new_moons = NewMoons(ephemeris);
  calendar.terms = Terms(ephemeris);
  const std::vector<CalendarMonth> sky_months = SkyMonths(ephemeris, new_moons, zone, {});
  const auto first_after = [&](std::int32_t day) {
    return std::find_if(sky_months.begin(), sky_months.end(),
                        [&](const CalendarMonth& m) { return m.first > day; });
  };
  // The sky's months from the one holding the first day, or from the first
  // one beginning on or after `own_from`, to the month after the one holding
  // the last day; before them, `before`'s.
  const std::int32_t first_day = DayNumber(kFirstYear, 1, 1);
  const auto own = own_from <= first_day ? first_after(first_day) - 1 : first_after(own_from - 1);
  const auto after_last = first_after(DayNumber(kLastYear, 12, 31));
  Check(own != sky_months.begin() && own != sky_months.end() && after_last != sky_months.end(),
        "the sky's months do not hold the calendar's days");
  for (auto m = own; m <= after_last; ++m) {
    Check(DayAt(m->new_moon, zone(m->new_moon)) == m->first,
          "a new moon outside the first day of its month");
  }
  const auto joint =
      own_from <= first_day
          ? before.months.begin()
          : std::find_if(before.months.begin(), before.months.end(),
                         [&](const CalendarMonth& m) { return m.first >= own_from; });
  calendar.months.assign(before.months.begin(), joint);
  calendar.months.insert(calendar.months.end(), own, after_last + 1);
  Check(
      calendar.months.front().year == kFirstLunarYear && calendar.months.front().first <= first_day,
      "the first day is not in lunar year " + std::to_string(kFirstLunarYear));
  // Joined where `before`'s months end: each month follows the one before it,
  // and the lunar years continue.
  CheckSequence(calendar.months, "the months");
  for (std::size_t i = 1; i < calendar.months.size(); ++i) {
    const CalendarMonth& m = calendar.months[i];
    const int year = calendar.months[i - 1].year + (m.number == 1 && !m.leap ? 1 : 0);
    Check(m.year == year, "the lunar years do not continue at " + ShowDay(m.first));
  }
  // The lunar years, with the sky's months around the calendar's (those
  // before it found by the first month's new moon).
  const auto start = std::find_if(
      sky_months.begin(), sky_months.end(),
      [&](const CalendarMonth& m) { return m.new_moon == calendar.months.front().new_moon; });
  Check(start != sky_months.end() && SameMonth(*start, calendar.months.front()),
        "the sky's months do not lead to the calendar's first");
  std::vector<CalendarMonth> all(sky_months.begin(), start);
  const auto first_index = static_cast<int>(all.size());
  all.insert(all.end(), calendar.months.begin(), calendar.months.end());
  all.insert(all.end(), after_last + 1, sky_months.end());
  DescribeYears(calendar, all, first_index);
  return calendar;
}

std::int32_t Calendar::TermDay(int year, int term) const {
  for (const PublishedTermDay& p : published_term_days) {
    if (p.year == year && p.term == term) return p.day;
  }
  return DayAt(Term(year, term), TermOffset(year));
}

bool Calendar::TermDayPublished(int year, int term) const {
  return std::any_of(published_term_days.begin(), published_term_days.end(),
                     [&](const PublishedTermDay& p) { return p.year == year && p.term == term; });
}

std::string ShowDay(std::int32_t day) {
  return sky::ShowDay(std::chrono::sys_days{std::chrono::days{day}});
}

std::string ShowInstant(Seconds instant, int offset) {
  const std::int32_t day = DayAt(instant, offset);
  const Seconds second = instant + offset - day * kDay;
  std::array<char, 64> time{};
  static_cast<void>(std::snprintf(time.data(), time.size(), " %02lld:%02lld:%02lld", second / 3600,
                                  second / 60 % 60, second % 60));
  return ShowDay(day) + time.data();
}

std::string ShowMonth(const CalendarMonth& month) {
  static const char* const kOrdinals[] = {"1st", "2nd", "3rd", "4th",  "5th",  "6th",
                                          "7th", "8th", "9th", "10th", "11th", "12th"};
  return std::string(month.leap ? "leap " : "") + kOrdinals[month.number - 1] + " month of " +
         std::to_string(month.year);
}

std::string TermName(int term) { return std::string(SolarTermName(term).value_or("?")); }

}  // namespace nongli::generator
