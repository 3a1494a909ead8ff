// The LunarDate type: built from Python's numbers (NumPy's too), compared,
// hashed, written, pickled and copied.

#include <functional>
#include <string>

#include "bindings.h"

namespace nongli_python {

namespace {

// Python passes day before leap, the order of a row, while the struct declares leap before day.
// Designated initialisers must follow the struct's order, so the fields are matched by name:
// LunarDate(2023, 2, 1, True) has day 1 and leap true. A date that names no day is accepted here.
nongli::LunarDate Make(const py::handle& year, const py::handle& month, const py::handle& day,
                       const py::handle& leap) {
  return nongli::LunarDate{.year = IntOf(year, "year"),
                           .month = IntOf(month, "month"),
                           .leap = LeapOf(leap),
                           .day = IntOf(day, "day")};
}

// The library answers a date it cannot write with an empty optional, which becomes a ValueError
// here, so Python's text() returns a string or raises.
std::string ChineseText(const nongli::LunarDate& date, nongli::Script script) {
  const std::optional<nongli::LunarText> text = nongli::LunarDateText(date, script);
  // LunarDateText writes China's calendar's dates: CalendarId{} is China's.
  if (!text) throw py::value_error(WhyNoDay(date, CalendarId{}));
  // Copied while text is still alive, so the result does not depend on what the view points into.
  return std::string(text->view());
}

}  // namespace

// The fields are exposed read-only, which the hash needs: a date used as a dictionary key cannot
// change under it. The constructor, iteration and pickling share the order year, month, day, leap,
// so a change to one has to be made in all three.
void BindLunarDate(py::module_& m) {
  py::class_<nongli::LunarDate>(m, "LunarDate", R"(A day of the lunar calendar.

year is the Gregorian year in which its lunar year's first month begins;
month is 1..12, a leap month carrying the number of the month it follows
with leap True; day is 1..30.  Lunar dates compare in the order of time and
hash; str() writes them as 2024-01-01, a leap month as 2023-闰02-01.
LunarDate(year, month, day, leap=False) builds one, which may name no day
(ok() tells).  The fields come in the order of the columns of to_lunar's
arrays (year, month, day, leap): LunarDate(*row) builds one from a row,
tuple(date) is the row again.  Pickled and copied as its four fields.)")
      .def(py::init(&Make), py::arg("year"), py::arg("month"), py::arg("day"),
           py::arg("leap") = false)
      .def_property_readonly(
          "year", [](const nongli::LunarDate& d) { return d.year; },
          "The Gregorian year in which the lunar year's first month begins.")
      .def_property_readonly(
          "month", [](const nongli::LunarDate& d) { return d.month; },
          "The month's number, 1..12 (a leap month: the month it follows).")
      .def_property_readonly(
          "day", [](const nongli::LunarDate& d) { return d.day; }, "The day of the month, 1..30.")
      .def_property_readonly(
          "leap", [](const nongli::LunarDate& d) { return static_cast<bool>(d.leap); },
          "Whether the month is a leap month.")
      .def("ok", &nongli::LunarDate::ok,
           "Whether the date names a day of China's calendar, 1900-01-01 to 2200-12-31.")
      .def(
          "text",
          [](const nongli::LunarDate& d, const std::string& script) {
            return ChineseText(d, ScriptOf(script));
          },
          py::arg("script") = "simplified",
          "The date in Chinese: 甲辰年正月初一, 癸卯年闰二月初一 (script='traditional': "
          "癸卯年閏二月初一).  ValueError for a date that names no day.")
      .def("__str__", &Text)
      .def("__repr__",
           [](const nongli::LunarDate& d) {
             // Written as the constructor call with its keywords, so evaluating it where nongli is
             // imported builds an equal date, as from nongli.LunarDate(year=2023, month=2, day=1,
             // leap=True).
             return "nongli.LunarDate(year=" + std::to_string(d.year) +
                    ", month=" + std::to_string(d.month) + ", day=" + std::to_string(d.day) +
                    ", leap=" + (static_cast<bool>(d.leap) ? "True" : "False") + ")";
           })
      .def("__len__", [](const nongli::LunarDate&) { return 4; })
      .def("__iter__",
           [](const nongli::LunarDate& d) {
             // The tuple is made afresh and the iterator keeps it alive. Its four items must agree
             // with the length given above.
             return py::iter(py::make_tuple(d.year, d.month, d.day, static_cast<bool>(d.leap)));
           })
      .def("__hash__", [](const nongli::LunarDate& d) { return std::hash<nongli::LunarDate>{}(d); })
      // Pickled (every protocol) as the call that builds it again.
      .def("__reduce__",
           [](const nongli::LunarDate& d) {
             // Pickle wants a callable and its arguments. These go by position, so they must stand
             // in the constructor's order, not the struct's.
             return py::make_tuple(
                 py::type::of<nongli::LunarDate>(),
                 py::make_tuple(d.year, d.month, d.day, static_cast<bool>(d.leap)));
           })
      .def("__copy__", [](const nongli::LunarDate& d) { return d; })
      .def(
          "__deepcopy__", [](const nongli::LunarDate& d, const py::object&) { return d; },
          py::arg("memo"))
      .def(
          "__eq__",
          [](const nongli::LunarDate& a, const py::object& b) -> py::object {
            // NotImplemented lets Python ask the other operand and then fall back on identity, so
            // comparing with a string gives False and no TypeError. The object is shared and the
            // returned handle gives up a reference, hence the borrow, which adds one.
            if (!py::isinstance<nongli::LunarDate>(b))
              return py::reinterpret_borrow<py::object>(Py_NotImplemented);
            return py::bool_(a == b.cast<nongli::LunarDate>());
          },
          py::is_operator())
      .def(
          "__ne__",
          [](const nongli::LunarDate& a, const py::object& b) -> py::object {
            // Here the fallback makes a comparison with a foreign type True. The ordering
            // operators below take two LunarDates outright; for other types is_operator makes
            // pybind11 return NotImplemented, and Python raises TypeError unless the other operand
            // can answer.
            if (!py::isinstance<nongli::LunarDate>(b))
              return py::reinterpret_borrow<py::object>(Py_NotImplemented);
            return py::bool_(a != b.cast<nongli::LunarDate>());
          },
          py::is_operator())
      .def(
          "__lt__", [](const nongli::LunarDate& a, const nongli::LunarDate& b) { return a < b; },
          py::is_operator())
      .def(
          "__le__", [](const nongli::LunarDate& a, const nongli::LunarDate& b) { return a <= b; },
          py::is_operator())
      .def(
          "__gt__", [](const nongli::LunarDate& a, const nongli::LunarDate& b) { return a > b; },
          py::is_operator())
      .def(
          "__ge__", [](const nongli::LunarDate& a, const nongli::LunarDate& b) { return a >= b; },
          py::is_operator());
}

}  // namespace nongli_python
