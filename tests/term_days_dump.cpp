// The solar-term days of the years of the published calendars, 1900..1928,
// as the library gives them, one a line, for the cross-check against
// tyme4ts (term_days_crosscheck.js):  "1909 2 1909-01-21".
#include <iostream>

#include "nongli/iso_date.h"
#include "nongli/solar_terms.h"

int main() {
  for (int year = 1900; year <= 1928; ++year) {
    for (int term = 1; term <= nongli::kSolarTerms; ++term) {
      std::cout << year << ' ' << term << ' ' << nongli::IsoDate(*nongli::SolarTermDate(year, term))
                << '\n';
    }
  }
}
