// China's public holidays and working weekends: data/holidays.txt read and
// checked, and include/nongli/holiday_data.h written from it.  The one reader
// of the file's format; it needs nothing of the sky.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace nongli::generator {

// The holidays' names in the file, in the order of nongli::Holiday.
inline constexpr const char* kHolidayNames[] = {"元旦", "春节", "清明", "劳动节",
                                                "端午", "中秋", "国庆", "抗战胜利纪念日"};
inline constexpr int kMidAutumnHoliday = 5;

struct HolidayNotice {
  std::string date;  // as written: YYYY-MM-DD, or "?" where no copy seen gives it
  std::string title;
};

// One holiday's days off in a notice, and the weekend days worked for it.
struct HolidayArrangement {
  int holiday = 0;         // index in kHolidayNames
  std::int32_t first = 0;  // days since 1970-01-01
  std::int32_t last = 0;
  std::vector<std::int32_t> statutory;
  std::optional<std::int32_t> mid_autumn;  // 国庆 holding 中秋: its statutory day
  std::vector<std::int32_t> working;
  std::size_t notice = 0;  // in HolidayData::notices
  int line = 0;            // in the file
};

struct HolidayData {
  std::vector<HolidayNotice> notices;
  std::vector<HolidayArrangement> arrangements;  // in order of their first days
  std::vector<std::string> replaced;             // which line replaced which, for the header
  int first_year = 0;                            // the Gregorian years covered, whole
  int last_year = 0;
};

// Reads and checks the file: every date a real one; each arrangement's days
// in order, its statutory days and 中秋's day among its days off, its stated
// count (共N) its number of days; the worked days Saturdays or Sundays and
// none of them a day off; no two arrangements sharing a day; every year from
// the first to the last holding some arrangement.  Throws std::runtime_error
// naming the file and line of the first fault.
HolidayData ReadHolidays(const std::filesystem::path& file);

// The text of include/nongli/holiday_data.h.
std::string HolidayDataHeader(const HolidayData& data);

}  // namespace nongli::generator
