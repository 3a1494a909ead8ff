#include "cli/calendar_view.h"

#include <cstddef>

#include "nongli/korea.h"
#include "nongli/korea_terms.h"
#include "nongli/vietnam.h"
#include "nongli/vietnam_terms.h"

namespace nongli::cli {

namespace {

constexpr CalendarView Chinese() {
  CalendarView v = ViewOf<ChineseCalendar>(ChineseCalendar::kName, true);
  v.weekdays = {"星期日", "星期一", "星期二", "星期三", "星期四", "星期五", "星期六"};
  v.year_suffix = "年";
  v.weekday_letters = {"日", "一", "二", "三", "四", "五", "六"};
  v.week_heading = "周 ";
  v.month_word_after = "月";
  v.year_then_month = "年";
  v.year_title_after = "年";
  v.day_number_after = "日 ";
  return v;
}
constexpr CalendarView Korean() {
  CalendarView v = ViewOf<KoreanCalendar>(KoreanCalendar::kName, false);
  v.weekdays = {"일요일", "월요일", "화요일", "수요일", "목요일", "금요일", "토요일"};
  v.month_day_space = " ";
  v.year_animal_open = "년 ";
  v.weekday_letters = {"일", "월", "화", "수", "목", "금", "토"};
  v.week_heading = "주 ";
  v.month_word_after = "월";
  v.year_then_month = "년 ";
  v.year_title_after = "년";
  v.day_number_after = "일 ";
  return v;
}
constexpr CalendarView Vietnamese() {
  CalendarView v = ViewOf<VietnameseCalendar>(VietnameseCalendar::kName, false);
  v.weekdays = {"Chủ Nhật", "Thứ Hai", "Thứ Ba", "Thứ Tư", "Thứ Năm", "Thứ Sáu", "Thứ Bảy"};
  v.day_before_month = true;
  v.month_day_space = " ";
  v.year_animal_open = " (";
  v.year_animal_close = ")";
  v.weekday_letters = {"CN", "T2", "T3", "T4", "T5", "T6", "T7"};
  v.week_heading = "Tu ";
  v.month_word_before = "Tháng ";
  v.year_before_month = false;
  v.month_then_year = "/";
  v.year_title_before = "Năm ";
  v.day_number_after = ": ";
  return v;
}

// In the order of CalendarChoice.
constexpr std::array<CalendarView, 3> kViews = {Chinese(), Korean(), Vietnamese()};

}  // namespace

const CalendarView& ViewOf(CalendarChoice choice) {
  return kViews[static_cast<std::size_t>(choice)];
}

}  // namespace nongli::cli
