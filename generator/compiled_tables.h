// The dialogue's compiled tables (data/compiled_tables.h) read as a calendar:
// their lunar months in order, and the day of each solar term.  The only
// reader of the tables' format.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace nongli::generator {

// A month of a published calendar.
struct PublishedMonth {
  std::int32_t first;  // days since 1970-01-01
  int number;          // 1..12
  bool leap;
};

// The months of the compiled lunar table, from the one holding 1 January 1901
// to the one after the month holding 31 December 2050.  Each year's row
// describes the months from the one holding its 1 January; the months that
// begin within the year are taken from it.  Throws std::runtime_error on a
// row that does not continue the row before it.
std::vector<PublishedMonth> CompiledMonths();

// The months of 1900 as published (data/published_months.h).
std::vector<PublishedMonth> PublishedMonths1900();

// A term day as published where the instant computed today falls on another
// day (data/published_terms.h).
struct PublishedTermDay {
  int year;
  int term;          // 1..24
  std::int32_t day;  // days since 1970-01-01
};
std::vector<PublishedTermDay> PublishedTermDays();

// The day of term 1..24 in the compiled term table (1901..2050), as days
// since 1970-01-01.
std::optional<std::int32_t> CompiledTermDay(int year, int term);

}  // namespace nongli::generator
