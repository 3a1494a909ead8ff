#include "cli/holiday_table.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

namespace nongli::cli {

namespace {

HolidayTable& Active() {
  static HolidayTable table;
  return table;
}

}  // namespace

const HolidayTable& Holidays() noexcept { return Active(); }

void UseHolidays(const HolidayTable& table) { Active() = table; }

std::optional<std::string> ReadHolidayFile(const std::string& path) {
  errno = 0;
  std::ifstream in(path, std::ios::binary);
  std::string text;
  if (in) text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (!in && !in.eof()) {
    return "cannot read " + path + ": " + std::strerror(errno != 0 ? errno : EIO);
  }
  HolidayFileError error;
  const std::optional<HolidayTable> table = ParseHolidayFile(text, path, error);
  if (!table) return error.Message();
  UseHolidays(*table);
  return std::nullopt;
}

}  // namespace nongli::cli
