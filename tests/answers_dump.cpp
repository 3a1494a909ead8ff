// Every answer for China's calendar, and Korea's and Vietnam's, for every day
// 1900-01-01..2200-12-31, in parts, each with a digest (64-bit FNV-1a of its bytes) on a line of
// its own, "library 0123456789abcdef":
//   library  the library's answers for each day, month, year and term
//   day      nongli-cal YEAR-MM-DD and nongli-cal --json YEAR-MM-DD, each day
//   year     nongli-cal -y YEAR, its --json and its --ics, each year
//   lunar    nongli-cal --lunar YEAR-MM-DD for each lunar date
//   korea, vietnam  the same calendars' answers in Korea and Vietnam, from
//            the library and nongli-cal (--calendar=korean, vietnamese)
// tests/answers.digest keeps the digests (made by the build before the
// calendars became one engine); the test compares them, so that a
// change in any answer anywhere fails it.  With an argument, the name of a
// part, prints that part's text instead, to find where two builds differ.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/app.h"
#include "nongli/calendar.h"
#include "nongli/korea.h"
#include "nongli/korea_terms.h"
#include "nongli/vietnam.h"
#include "nongli/vietnam_terms.h"

namespace {

using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::sys_seconds;
using std::chrono::year_month_day;

// Takes a part's text piece by piece and either only hashes it or also copies it to stdout. The
// digest depends on the bytes and their order, not on how they are split between calls of Add, so
// a caller may build whole lines or pass fragments. A part that receives nothing keeps the
// starting value of the hash.
class Part {
 public:
  explicit Part(bool print) : print_{print} {}
  void Add(std::string_view text) {
    if (print_) static_cast<void>(std::fwrite(text.data(), 1, text.size(), stdout));
    // FNV-1a xors the byte in before it multiplies; the other order is a different hash. The
    // product wraps modulo 2^64, which unsigned arithmetic guarantees.
    for (const char c : text) {
      // Plain char may be signed. Without the cast, a UTF-8 byte above 0x7f would sign-extend and
      // flip the hash's upper bits too, so the digests would differ between platforms.
      hash_ ^= static_cast<unsigned char>(c);
      hash_ *= 0x100000001b3U;
    }
  }
  [[nodiscard]] std::uint64_t Digest() const { return hash_; }

 private:
  bool print_;
  std::uint64_t hash_ = 0xcbf29ce484222325U;
};

// Joins the four kinds of output from nongli-cal into one stream, in the order they are written.
// Error text counts as an answer, so a reworded message changes the digest. It holds a reference,
// so the Part must outlive it.
class Collect : public nongli::cli::Output {
 public:
  explicit Collect(Part& part) : part_{part} {}
  void Text(std::string_view utf8) override { part_.Add(utf8); }
  void Json(std::string_view utf8) override { part_.Add(utf8); }
  void Calendar(std::string_view utf8) override { part_.Add(utf8); }
  void Error(std::string_view utf8) override { part_.Add(utf8); }

 private:
  Part& part_;
};

// Serves both as the date column of the library's lines and as the date argument given to
// nongli-cal. The longest date here, such as 2200-12-31, takes 10 characters and the terminator,
// and the return copies the local buffer into a string.
std::string DayText(sys_days d) {
  const year_month_day ymd{d};
  char text[16];
  static_cast<void>(std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(ymd.year()),
                                  static_cast<unsigned>(ymd.month()),
                                  static_cast<unsigned>(ymd.day())));
  return text;
}

// These helpers write "-" for an absent value, so that a missing answer still leaves a mark in the
// line and an answer that appears or vanishes changes the digest.
std::string Number(std::optional<int> n) { return n ? std::to_string(*n) : "-"; }
std::string Name(std::optional<std::string_view> s) { return s ? std::string{*s} : "-"; }
std::string Day(std::optional<sys_days> d) { return d ? DayText(*d) : "-"; }
// Counts from 1970-01-01 00:00 UTC, so instants before 1970 come out negative.
std::string Seconds(std::optional<sys_seconds> s) {
  return s ? std::to_string(s->time_since_epoch().count()) : "-";
}
// A leap month has an L after its number: the first day of 2020's leap fourth month is 2020/4L/1.
std::string Lunar(std::optional<nongli::LunarDate> l) {
  if (!l) return "-";
  return std::to_string(l->year) + "/" + std::to_string(l->month) + (l->leap ? "L" : "") + "/" +
         std::to_string(l->day);
}

// Writes one line for each day, then one for each year. The order and spacing of the fields are
// part of the digest, so even a harmless rearrangement here calls for new digests.
void Library(Part& part) {
  using nongli::Script;
  for (sys_days d = nongli::kFirstDay; d <= nongli::kLastDay; d += days{1}) {
    std::string line = DayText(d);
    const auto lunar = nongli::ToLunar(d);
    // The lunar date is converted back, so the third column tests the inverse as well: 2024-02-10
    // gives "2024-02-10 2024/1/1 2024-02-10". A day with no lunar date gives two dashes and skips
    // the block below.
    line += " " + Lunar(lunar) + " " + Day(lunar ? nongli::ToGregorian(*lunar) : std::nullopt);
    if (lunar) {
      for (const Script script : {Script::Simplified, Script::Traditional}) {
        line += " " + Name(nongli::LunarMonthName(lunar->month, lunar->leap, script));
        line += Name(nongli::LunarDayName(lunar->day, script));
        line += " " + std::string{nongli::YearName(lunar->year, script)};
        line += std::string{nongli::ZodiacAnimal(nongli::YearBranch(lunar->year), script)};
        const auto text = nongli::LunarDateText(*lunar, script);
        line += " " + (text ? std::string{text->view()} : "-");
      }
      line += " " + Number(nongli::LunarMonthLength(lunar->year, lunar->month, lunar->leap));
      // The new moon and the neighbouring months are the same for the whole month, so they are
      // written once, on its first day. The neighbours are given day 1 only so that Lunar can
      // format them.
      if (lunar->day == 1) {
        line += " nm " + Seconds(nongli::NewMoonInstant(lunar->year, lunar->month, lunar->leap));
        const auto next = nongli::NextLunarMonth({lunar->year, lunar->month, lunar->leap});
        const auto before = nongli::PreviousLunarMonth({lunar->year, lunar->month, lunar->leap});
        line +=
            " " + (next ? Lunar(nongli::LunarDate{next->year, next->month, next->leap, 1}) : "-");
        line +=
            " " +
            (before ? Lunar(nongli::LunarDate{before->year, before->month, before->leap, 1}) : "-");
      }
    }
    const auto festival = nongli::LunarFestivalOn(d);
    line += " " + (festival ? std::string{nongli::Name(*festival)} + "/" +
                                  std::string{nongli::Name(*festival, Script::Traditional)}
                            : "-");
    const auto term = nongli::SolarTermOn(d);
    line += " " + Number(term);
    if (term)
      line += Name(nongli::SolarTermName(*term)) +
              Name(nongli::SolarTermName(*term, Script::Traditional));
    const auto observance = nongli::ObservanceOn(d);
    line += " " + (observance ? std::string{nongli::Name(*observance)} : "-");
    const auto sign = nongli::StarSignOf(d);
    line += " " + (sign ? std::string{nongli::Name(*sign)} : "-");
    line += " " + std::to_string(nongli::DaySexagenary(d));
    // These UTC hours are 08:00, 12:00, 23:00 and the next day's 00:00 at UTC+8. The last two are
    // where the two boundaries turn the day: ZiHour at 23:00, Midnight at 00:00.
    for (const int hour : {0, 4, 15, 16}) {
      for (const auto boundary : {nongli::DayBoundary::Midnight, nongli::DayBoundary::ZiHour}) {
        const auto p = nongli::FourPillars(sys_seconds{d} + std::chrono::hours{hour}, boundary);
        line += p ? " " + std::to_string(p->year) + "," + std::to_string(p->month) + "," +
                        std::to_string(p->day) + "," + std::to_string(p->hour) +
                        (p->near_term ? "!" : "")
                  : " -";
      }
    }
    part.Add(line + "\n");
  }
  // Goes one year beyond the calendar at both ends, so that the answers for years out of range are
  // fixed too.
  for (int year = nongli::kFirstLunarYear - 1; year <= nongli::kLastLunarYear + 1; ++year) {
    std::string line = std::to_string(year) + " " + Number(nongli::LeapMonth(year)) + " " +
                       Day(nongli::LunarNewYear(year)) + " " +
                       Number(nongli::MonthsInLunarYear(year)) + " " +
                       Number(nongli::DaysInLunarYear(year));
    // Terms run from 1 to 24; 0 and 25 record what the library gives for a term that does not
    // exist.
    for (int term = 0; term <= 25; ++term) {
      line += " " + Seconds(nongli::SolarTermInstant(year, term)) + "/" +
              Day(nongli::SolarTermDay(year, term)) +
              (nongli::SolarTermDayDepartsFromInstant(year, term) ? "!" : "");
    }
    part.Add(line + "\n");
  }
}

// Runs one nongli-cal command inside this process and adds its output and status to the part. The
// arguments leave out the program's name. A failing command does not stop the dump: its message
// and status are recorded like any other answer.
int Run(Part& part, const std::vector<std::string>& args) {
  nongli::cli::Context context;
  // The date, time, epoch and width are fixed, so that output which depends on them is the same on
  // whatever day and terminal the dump runs.
  context.today = sys_days{std::chrono::year{2024} / 6 / 10};
  // 04:00 UTC is 12:00 at UTC+8, so the moment falls on the same date as today in both.
  context.now = sys_seconds{sys_days{std::chrono::year{2024} / 6 / 10}} + std::chrono::hours{4};
  context.source_date_epoch = "1718006400";
  context.columns = 80;
  Collect out{part};
  const int status = nongli::cli::Run(args, context, out);
  // Flushing comes before the status is added, so that any output still held back lands ahead of
  // it in the stream.
  out.Flush();
  // The bracketed status also closes the command's output, which shows where one answer ends and
  // the next begins when the part is printed.
  part.Add("[" + std::to_string(status) + "]\n");
  return status;
}

void Days(Part& part) {
  for (sys_days d = nongli::kFirstDay; d <= nongli::kLastDay; d += days{1}) {
    Run(part, {DayText(d)});
    Run(part, {"--json", DayText(d)});
  }
}

// Besides the plain, JSON and iCalendar forms, this covers the wide layout in traditional script
// and --ics-days, each for the whole year.
void Years(Part& part) {
  for (int year = 1900; year <= 2200; ++year) {
    const std::string y = std::to_string(year);
    Run(part, {"-y", y});
    Run(part, {"-y", "--layout=wide", "--script=traditional", y});
    Run(part, {"--json", "-y", y});
    Run(part, {"--ics", "-y", y});
    Run(part, {"--ics-days", "-y", y});
  }
}

// Tries days 1, 29 and 30 of each month, regular and leap, rather than all dates; day 30 shows
// whether the month is long. Most leap months asked for do not exist, and 1899 and 2201 lie
// outside the years dumped elsewhere, so refusals are recorded as well. That makes 303 * 12 * 2 *
// 3 = 21816 commands.
void LunarDates(Part& part) {
  for (int year = 1899; year <= 2201; ++year) {
    for (int month = 1; month <= 12; ++month) {
      for (const bool leap : {false, true}) {
        for (const int day : {1, 29, 30}) {
          char text[32];
          // The L stands before the month here, as in 2020-L04-01, unlike the form that Lunar
          // writes.
          static_cast<void>(std::snprintf(text, sizeof text, "%04d-%s%02d-%02d", year,
                                          leap ? "L" : "", month, day));
          Run(part, {"--lunar", text});
        }
      }
    }
  }
}

// Korea's and Vietnam's answers, which the same engine gives: the library's
// for each day, and nongli-cal's for each day and year.
template <class Library>
void Country(Part& part, const std::string& calendar) {
  // Library supplies the functions and calendar the matching --calendar value. Nothing ties the
  // two together, so the caller must pass a pair for the same country.
  for (sys_days d = nongli::kFirstDay; d <= nongli::kLastDay; d += days{1}) {
    const auto lunar = Library::ToLunar(d);
    std::string line = DayText(d) + " " + Lunar(lunar);
    // Without a lunar date these fields are left out altogether, not written as dashes.
    if (lunar) {
      line += " " + Day(Library::ToGregorian(*lunar)) + " " +
              Name(Library::LunarMonthName(lunar->month, lunar->leap)) + " " +
              std::string{Library::ZodiacAnimal(lunar->year)} + " " +
              std::string{Library::YearName(lunar->year)} + " " +
              Number(Library::LunarMonthLength(lunar->year, lunar->month, lunar->leap)) + " " +
              Number(Library::LeapMonth(lunar->year)) + " " +
              Day(Library::LunarNewYear(lunar->year));
    }
    const auto festival = Library::FestivalOn(d);
    line += " " + (festival ? std::string{Library::FestivalName(*festival)} : "-");
    const auto term = Library::SolarTermOn(year_month_day{d});
    line += " " + Number(term) + (term ? Name(Library::SolarTermName(*term)) : "");
    // The same UTC hours as in Library above, but with the country's default day boundary only.
    for (const int hour : {0, 4, 15, 16}) {
      const auto p = Library::FourPillars(sys_seconds{d} + std::chrono::hours{hour});
      line += p ? " " + std::to_string(p->year) + "," + std::to_string(p->month) + "," +
                      std::to_string(p->day) + "," + std::to_string(p->hour)
                : " -";
    }
    part.Add(line + "\n");
    // The program's answer follows the library's line for the same day, so a printed part shows
    // the two together.
    Run(part, {"--calendar=" + calendar, DayText(d)});
  }
  for (int year = 1900; year <= 2200; ++year) {
    const std::string y = std::to_string(year);
    Run(part, {"--calendar=" + calendar, "-y", y});
    Run(part, {"--calendar=" + calendar, "--json", "-y", y});
    Run(part, {"--calendar=" + calendar, "--ics", "-y", y});
  }
}

// A namespace cannot be a template argument, so this struct gives the functions of nongli::korea
// as static members under the names Country calls. VietnamLibrary must offer the same names; the
// Festival types may differ, since Country only passes a festival from FestivalOn to FestivalName.
struct KoreaLibrary {
  static constexpr auto ToLunar(sys_days d) { return nongli::korea::ToLunar(d); }
  static constexpr auto ToGregorian(const nongli::LunarDate& d) {
    return nongli::korea::ToGregorian(d);
  }
  static constexpr auto LunarMonthName(int m, bool l) {
    return nongli::korea::LunarMonthName(m, l);
  }
  static constexpr auto ZodiacAnimal(int y) { return nongli::korea::ZodiacAnimal(y); }
  static constexpr auto YearName(int y) { return nongli::korea::YearName(y); }
  static constexpr auto LunarMonthLength(int y, int m, bool l) {
    return nongli::korea::LunarMonthLength(y, m, l);
  }
  static constexpr auto LeapMonth(int y) { return nongli::korea::LeapMonth(y); }
  static constexpr auto LunarNewYear(int y) { return nongli::korea::LunarNewYear(y); }
  static constexpr auto FestivalOn(sys_days d) { return nongli::korea::FestivalOn(d); }
  static constexpr auto FestivalName(nongli::korea::Festival f) {
    return nongli::korea::FestivalName(f);
  }
  static constexpr auto SolarTermOn(year_month_day d) { return nongli::korea::SolarTermOn(d); }
  static constexpr auto SolarTermName(int t) { return nongli::korea::SolarTermName(t); }
  static constexpr auto FourPillars(sys_seconds s) { return nongli::korea::FourPillars(s); }
};
struct VietnamLibrary {
  static constexpr auto ToLunar(sys_days d) { return nongli::vietnam::ToLunar(d); }
  static constexpr auto ToGregorian(const nongli::LunarDate& d) {
    return nongli::vietnam::ToGregorian(d);
  }
  static constexpr auto LunarMonthName(int m, bool l) {
    return nongli::vietnam::LunarMonthName(m, l);
  }
  static constexpr auto ZodiacAnimal(int y) { return nongli::vietnam::ZodiacAnimal(y); }
  static constexpr auto YearName(int y) { return nongli::YearName(y); }  // the hanzi
  static constexpr auto LunarMonthLength(int y, int m, bool l) {
    return nongli::vietnam::LunarMonthLength(y, m, l);
  }
  static constexpr auto LeapMonth(int y) { return nongli::vietnam::LeapMonth(y); }
  static constexpr auto LunarNewYear(int y) { return nongli::vietnam::LunarNewYear(y); }
  static constexpr auto FestivalOn(sys_days d) { return nongli::vietnam::FestivalOn(d); }
  static constexpr auto FestivalName(nongli::vietnam::Festival f) {
    return nongli::vietnam::FestivalName(f);
  }
  static constexpr auto SolarTermOn(year_month_day d) { return nongli::vietnam::SolarTermOn(d); }
  static constexpr auto SolarTermName(int t) { return nongli::vietnam::SolarTermName(t); }
  static constexpr auto FourPillars(sys_seconds s) { return nongli::vietnam::FourPillars(s); }
};
// Plain functions with the signature that the fill pointer in main's table needs.
void Korea(Part& part) { Country<KoreaLibrary>(part, "korean"); }
void Vietnam(Part& part) { Country<VietnamLibrary>(part, "vietnamese"); }

}  // namespace

int main(int argc, char** argv) {
  // An empty name means all parts, with digests; otherwise only the named part runs and its text
  // is printed.
  const std::string_view only = argc > 1 ? argv[1] : "";
  struct Section {
    std::string_view name;
    void (*fill)(Part&);
  };
  const Section sections[] = {{"library", Library},  {"day", Days},    {"year", Years},
                              {"lunar", LunarDates}, {"korea", Korea}, {"vietnam", Vietnam}};
  // The digest lines come out in the table's order, so reordering the sections reorders the output
  // that is compared.
  for (const Section& section : sections) {
    if (!only.empty() && only != section.name) continue;
    // Each section gets a fresh Part, so a change in one part's answers leaves the other digests
    // as they were and shows where to look.
    Part part{!only.empty()};
    section.fill(part);
    if (only.empty()) {
      // A string_view need not end in a null character, so its length is passed with %.*s. The
      // digest is padded with zeros to 16 digits, which keeps leading zeros.
      std::printf("%.*s %016llx\n", static_cast<int>(section.name.size()), section.name.data(),
                  static_cast<unsigned long long>(part.Digest()));
    }
  }
  return 0;
}
