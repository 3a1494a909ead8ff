// The column kernels: a C-ordered vector of day counts (int64, NaT as its
// least value) or of lunar dates (LUNAR_DTYPE) converted whole, with the GIL
// released.  The package's Python (nongli/__init__.py) brings every column
// the functions take (any datetime64 unit and shape, masked arrays, pandas)
// to these vectors and gives the answers back in the column's own form.

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

#include "bindings.h"
#include "nongli/batch.h"

namespace nongli_python {

namespace {

// The structured dtype of a lunar date column: fields year, month, day, leap
// (LunarDate's constructor's order) laid over LunarDate's own memory, where
// it is four fields at 0, 4, 8 (leap) and 12 (day) in 16 bytes, so that the
// column form writes straight into the array.
constexpr bool kNumpyLayout = nongli::detail::kLunarDateWords;
constexpr std::size_t kYear = 0;
constexpr std::size_t kMonth = 4;
constexpr std::size_t kLeap = 8;
constexpr std::size_t kDay = 12;
constexpr std::size_t kSize = 16;

static_assert(sizeof(sys_days) == sizeof(std::int64_t),
              "a datetime64[D] element must be a sys_days: days of 64 bits");

py::dtype LunarDtype() {
  py::dict fields;
  fields["names"] = py::make_tuple("year", "month", "day", "leap");
  fields["formats"] = py::make_tuple("<i4", "<i4", "<i4", "?");
  fields["offsets"] = py::make_tuple(kYear, kMonth, kDay, kLeap);
  fields["itemsize"] = kSize;
  return py::dtype::from_args(fields);
}

using DayVector = py::array_t<std::int64_t, py::array::c_style | py::array::forcecast>;

// The calendars whose column forms nongli/batch.h gives, a span of days at
// once (China's); another calendar's column is answered a day at a time.
template <class C>
constexpr bool kBatched = std::is_same_v<C, nongli::ChineseCalendar>;

bool InCalendar(std::int64_t count) {
  return count >= nongli::kFirstDay.time_since_epoch().count() &&
         count <= nongli::kLastDay.time_since_epoch().count();
}

py::array LunarColumn(const DayVector& counts, const py::handle& calendar_name) {
  const CalendarId calendar = CalendarOf(calendar_name);
  const auto n = static_cast<std::size_t>(counts.size());
  py::array out(LunarDtype(), std::vector<py::ssize_t>{static_cast<py::ssize_t>(n)});
  const std::int64_t* in = counts.data();
  auto* bytes = static_cast<unsigned char*>(out.mutable_data());
  const py::gil_scoped_release unlocked;
  nongli::WithCalendar(calendar, [&](auto c) {
    if constexpr (kBatched<decltype(c)>) {
      if (kNumpyLayout) {
        nongli::ToLunar(
            std::span<const sys_days>{reinterpret_cast<const sys_days*>(in), n},
            std::span<nongli::LunarDate>{reinterpret_cast<nongli::LunarDate*>(bytes), n});
        return;
      }
    }
    for (std::size_t i = 0; i < n; ++i) {
      nongli::LunarDate date{};
      if (InCalendar(in[i])) date = c.ToLunar(sys_days{days{in[i]}}).value_or(date);
      const std::int32_t year = date.year;
      const std::int32_t month = date.month;
      const std::int32_t day = date.day;
      std::memcpy(bytes + kSize * i + kYear, &year, 4);
      std::memcpy(bytes + kSize * i + kMonth, &month, 4);
      std::memcpy(bytes + kSize * i + kDay, &day, 4);
      bytes[kSize * i + kLeap] = static_cast<bool>(date.leap) ? 1 : 0;
    }
  });
  return out;
}

// A lunar date column (LUNAR_DTYPE, C-ordered) as day counts, NaT where a
// date names no day.  The leap byte is read as NumPy reads a bool, any byte
// but 0 a leap month: where every byte is 0 or 1 the column form reads the
// array as LunarDates in place, otherwise a date at a time is made.
py::array GregorianColumn(const py::array& dates, const py::handle& calendar_name) {
  const CalendarId calendar = CalendarOf(calendar_name);
  if (!dates.dtype().is(LunarDtype()) && !dates.dtype().equal(LunarDtype())) {
    throw py::type_error("a lunar date column of nongli.LUNAR_DTYPE, not " +
                         py::str(dates.dtype()).cast<std::string>());
  }
  if (dates.ndim() != 1 || (dates.flags() & py::array::c_style) == 0) {
    throw py::value_error("a lunar date column of one dimension, in C order");
  }
  const auto n = static_cast<std::size_t>(dates.size());
  py::array_t<std::int64_t> out(static_cast<py::ssize_t>(n));
  const auto* bytes = static_cast<const unsigned char*>(dates.data());
  std::int64_t* counts = out.mutable_data();
  const py::gil_scoped_release unlocked;
  nongli::WithCalendar(calendar, [&](auto c) {
    if constexpr (kBatched<decltype(c)>) {
      bool plain = true;
      for (std::size_t i = 0; i < n && plain; ++i) plain = bytes[kSize * i + kLeap] <= 1;
      if (kNumpyLayout && plain) {
        nongli::ToGregorian(
            std::span<const nongli::LunarDate>{reinterpret_cast<const nongli::LunarDate*>(bytes),
                                               n},
            std::span<sys_days>{reinterpret_cast<sys_days*>(counts), n});
        return;
      }
    }
    for (std::size_t i = 0; i < n; ++i) {
      std::int32_t year = 0;
      std::int32_t month = 0;
      std::int32_t day = 0;
      std::memcpy(&year, bytes + kSize * i + kYear, 4);
      std::memcpy(&month, bytes + kSize * i + kMonth, 4);
      std::memcpy(&day, bytes + kSize * i + kDay, 4);
      const nongli::LunarDate date{
          .year = year, .month = month, .leap = bytes[kSize * i + kLeap] != 0, .day = day};
      counts[i] = c.ToGregorian(date).value_or(nongli::kNoDay).time_since_epoch().count();
    }
  });
  return out;
}

// The answers of a calendar's function for each day, as int8 codes.
template <class Code>
py::array Int8Column(const DayVector& counts, Code code) {
  const auto n = static_cast<std::size_t>(counts.size());
  py::array_t<std::int8_t> out(static_cast<py::ssize_t>(n));
  const std::int64_t* in = counts.data();
  std::int8_t* codes = out.mutable_data();
  const py::gil_scoped_release unlocked;
  code(std::span<const std::int64_t>{in, n}, std::span<std::int8_t>{codes, n});
  return out;
}

py::array TermColumn(const DayVector& counts, const py::handle& calendar_name) {
  const CalendarId calendar = CalendarOf(calendar_name);
  return Int8Column(counts, [calendar](std::span<const std::int64_t> in,
                                       std::span<std::int8_t> out) {
    nongli::WithCalendar(calendar, [&](auto c) {
      if constexpr (kBatched<decltype(c)>) {
        // The column form, a chunk of answers at a time.
        std::array<std::optional<int>, 2048> chunk{};
        for (std::size_t i = 0; i < in.size(); i += chunk.size()) {
          const std::size_t m = std::min(chunk.size(), in.size() - i);
          nongli::SolarTermOn(
              std::span<const sys_days>{reinterpret_cast<const sys_days*>(in.data()) + i, m},
              std::span<std::optional<int>>{chunk.data(), m});
          for (std::size_t j = 0; j < m; ++j)
            out[i + j] = static_cast<std::int8_t>(chunk[j].value_or(0));
        }
      } else {
        for (std::size_t i = 0; i < in.size(); ++i) {
          const sys_days day{days{in[i]}};
          out[i] = static_cast<std::int8_t>(
              InCalendar(in[i]) ? c.SolarTermOn(std::chrono::year_month_day{day}).value_or(0) : 0);
        }
      }
    });
  });
}

py::array FestivalColumn(const DayVector& counts, const py::handle& calendar_name) {
  const CalendarId calendar = CalendarOf(calendar_name);
  return Int8Column(
      counts, [calendar](std::span<const std::int64_t> in, std::span<std::int8_t> out) {
        nongli::WithCalendar(calendar, [&](auto c) {
          const auto code = [](const auto& festival) {
            return static_cast<std::int8_t>(festival ? 1 + static_cast<int>(*festival) : 0);
          };
          if constexpr (kBatched<decltype(c)>) {
            std::array<std::optional<typename decltype(c)::Festival>, 2048> chunk{};
            for (std::size_t i = 0; i < in.size(); i += chunk.size()) {
              const std::size_t m = std::min(chunk.size(), in.size() - i);
              nongli::LunarFestivalOn(
                  std::span<const sys_days>{reinterpret_cast<const sys_days*>(in.data()) + i, m},
                  std::span<std::optional<nongli::LunarFestival>>{chunk.data(), m});
              for (std::size_t j = 0; j < m; ++j) out[i + j] = code(chunk[j]);
            }
          } else {
            for (std::size_t i = 0; i < in.size(); ++i) {
              out[i] = InCalendar(in[i]) ? code(c.FestivalOn(sys_days{days{in[i]}})) : 0;
            }
          }
        });
      });
}

}  // namespace

void BindColumns(py::module_& m) {
  m.attr("LUNAR_DTYPE") = LunarDtype();
  m.def("_lunar_column", &LunarColumn, py::arg("days"), py::arg("calendar"),
        "The kernel of to_lunar(array): day counts to LUNAR_DTYPE, zeros where no day.");
  m.def("_gregorian_column", &GregorianColumn, py::arg("dates"), py::arg("calendar"),
        "The kernel of to_gregorian(array): LUNAR_DTYPE to day counts, NaT's where no day.");
  m.def("_term_column", &TermColumn, py::arg("days"), py::arg("calendar"),
        "The kernel of solar_term_on(array): int8 terms, 0 where none.");
  m.def("_festival_column", &FestivalColumn, py::arg("days"), py::arg("calendar"),
        "The kernel of festival_on(array): int8 festival codes, 0 where none.");
}

}  // namespace nongli_python
