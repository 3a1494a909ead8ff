/*
 * Builds, at compile time, one constant table of views, one for each lunar calendar, and hands out
 * references into it. The ViewOf template in the header fills a view's function pointers, name and
 * id from a library calendar type; a builder here then adds the words, layout flags and iCalendar
 * keys, leaving the header's defaults wherever it sets nothing. Lookup is by position, so the
 * table's order has to match the library's list, and a static_assert checks that it does. The
 * spans in a view point at the constant arrays at namespace scope, which therefore have to outlive
 * every view.
 */
#include "cli/calendar_view.h"

#include <cstddef>

#include "nongli/korea.h"
#include "nongli/korea_terms.h"
#include "nongli/vietnam.h"
#include "nongli/vietnam_terms.h"

namespace nongli::cli {

namespace {

// The festivals in the order of each calendar's enumeration, as
// iCalendar's UIDs name them.
constexpr std::array<std::string_view, kLunarFestivals> kChineseFestivalKeys = {
    "spring",     "lantern",      "dragon-boat", "qixi",
    "mid-autumn", "double-ninth", "laba",        "new-years-eve"};
constexpr std::array<std::string_view, 11> kKoreanFestivalKeys = {
    "seollal",  "daeboreum", "samjinnal", "buddhas-birthday", "dano",           "yudu",
    "chilseok", "baekjung",  "chuseok",   "jungyang",         "seotdal-geumeum"};
constexpr std::array<std::string_view, 13> kVietnameseFestivalKeys = {
    "tet-nguyen-dan", "tet-nguyen-tieu",  "tet-han-thuc", "gio-to-hung-vuong", "phat-dan",
    "tet-doan-ngo",   "that-tich",        "vu-lan",       "tet-trung-thu",     "tet-trung-cuu",
    "tet-ha-nguyen",  "ong-cong-ong-tao", "tat-nien"};

// These compare counts only: two keys swapped within an array would still compile and give each
// festival the other's key, so the order has to be kept by hand.
static_assert(std::size(ChineseCalendar::rules_type::kFestivals) == kChineseFestivalKeys.size());
static_assert(std::size(KoreanCalendar::rules_type::kFestivals) == kKoreanFestivalKeys.size());
static_assert(std::size(VietnameseCalendar::rules_type::kFestivals) ==
              kVietnameseFestivalKeys.size());

// Korea's festivals in two syllables, for a cell.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kKoreanShort = {{
    {"정월 대보름", "보름"},
    {"부처님오신날", "석탄"},
    {"섣달그믐", "그믐"},
}};

// Row 0 is simplified and row 1 traditional, the order WordsIn indexes. The strings fill
// CalendarWords by position and share one type, so one left out in the middle shifts the rest
// without a compile error.
constexpr CalendarWords kChineseWords[2] = {
    {"下个节日", "下个节气", "天后", "法定节假日", "调休", "调休上班", "年的放假安排尚未公布",
     "农历", "农历", "节气", "节日", "大", "小", "天", "北京时间", "北京地方平时"},
    {"下個節日", "下個節氣", "天後", "法定節假日", "調休", "調休上班", "年的放假安排尚未公佈",
     "農曆", "農曆", "節氣", "節日", "大", "小", "天", "北京時間", "北京地方平時"},
};
// China's days off are not shown with Korea's or Vietnam's calendar.
constexpr CalendarWords kKoreanWords = {
    "다음 명절", "다음 절기", "일 후", "",     "",       "",   "",          "음력",
    "음력",      "절기",      "명절",  "큰달", "작은달", "일", "한국 시간", "베이징 지방평시"};
// The leading spaces belong to the words: a count of 30 is followed by " ngày" to read "30 ngày",
// where Chinese writes "30天".
constexpr CalendarWords kVietnameseWords = {"Lễ tiếp theo",
                                            "Tiết khí tiếp theo",
                                            " ngày nữa",
                                            "",
                                            "",
                                            "",
                                            "",
                                            "Âm lịch",
                                            "Âm lịch",
                                            "Tiết khí",
                                            "Lễ tết",
                                            "đủ",
                                            "thiếu",
                                            " ngày",
                                            "giờ Việt Nam",
                                            "giờ Việt Nam"};

// The year is worded in two ways: year_suffix closes 甲辰龙年, while line_year_open stands between
// year and animal in 甲辰年 龙.
constexpr CalendarView Chinese() {
  CalendarView v = ViewOf<ChineseCalendar>();
  v.holidays = true;
  v.observances = true;
  v.almanac = true;
  v.weekdays = {"星期日", "星期一", "星期二", "星期三", "星期四", "星期五", "星期六"};
  v.year_suffix = "年";
  v.line_year_open = "年 ";
  v.weekday_letters = {"日", "一", "二", "三", "四", "五", "六"};
  v.week_heading = "周 ";
  v.month_word_after = "月";
  v.year_then_month = "年";
  v.year_title_after = "年";
  v.day_number_after = "日 ";
  v.words = {kChineseWords[0], kChineseWords[1]};
  v.festival_keys = kChineseFestivalKeys;
  v.in_year_word = "年";
  return v;
}
// One script, so the same words fill both places and WordsIn answers alike for either Script.
constexpr CalendarView Korean() {
  CalendarView v = ViewOf<KoreanCalendar>();
  v.locale = "ko_KR";
  v.weekdays = {"일요일", "월요일", "화요일", "수요일", "목요일", "금요일", "토요일"};
  v.word_space = " ";
  v.year_animal_open = "년 ";
  v.line_year_open = v.year_animal_open;
  v.weekday_letters = {"일", "월", "화", "수", "목", "금", "토"};
  v.week_heading = "주 ";
  v.month_word_after = "월";
  v.year_then_month = "년 ";
  v.year_title_after = "년";
  v.day_number_after = "일 ";
  v.short_festivals = kKoreanShort;
  v.day_numbers = true;
  v.words = {kKoreanWords, kKoreanWords};
  v.uid_prefix = "korea-";
  v.festival_keys = kKoreanFestivalKeys;
  v.in_year_word = "년 ";
  return v;
}
// Here the year follows the month: "Tháng " + 6 + "/" + 2024 makes the title, and " năm " joins a
// lunar month to the year after it.
constexpr CalendarView Vietnamese() {
  CalendarView v = ViewOf<VietnameseCalendar>();
  v.locale = "vi_VN";
  v.weekdays = {"Chủ Nhật", "Thứ Hai", "Thứ Ba", "Thứ Tư", "Thứ Năm", "Thứ Sáu", "Thứ Bảy"};
  v.day_before_month = true;
  v.word_space = " ";
  v.year_animal_open = " (";
  v.year_animal_close = ")";
  v.line_year_open = v.year_animal_open;
  v.line_year_close = v.year_animal_close;
  v.weekday_letters = {"CN", "T2", "T3", "T4", "T5", "T6", "T7"};
  v.week_heading = "Tu ";
  v.month_word_before = "Tháng ";
  v.year_before_month = false;
  v.month_then_year = "/";
  v.year_title_before = "Năm ";
  v.day_number_after = ": ";
  v.numbered_cells = true;
  v.words = {kVietnameseWords, kVietnameseWords};
  v.uid_prefix = "vietnam-";
  v.festival_keys = kVietnameseFestivalKeys;
  v.year_first_in_year = false;
  v.in_year_word = " năm ";
  return v;
}

// In the order of nongli::Calendars.
constexpr std::array<CalendarView, Calendars::kCount> kViews = {Chinese(), Korean(), Vietnamese()};
// ViewOf indexes without searching, so a view out of place would silently answer for another
// calendar; this turns that into a compile error.
static_assert([] {
  for (std::size_t i = 0; i < kViews.size(); ++i) {
    if (kViews[i].id.index() != i) return false;
  }
  return true;
}());

}  // namespace

// The reference is to a constant with static storage, so callers may keep it for the whole run.
const CalendarView& ViewOf(CalendarId calendar) { return kViews[calendar.index()]; }

// Relies on a default-constructed CalendarId meaning China's calendar.
const CalendarView& ChineseView() { return kViews[CalendarId{}.index()]; }

std::span<const CalendarView> Views() { return kViews; }

}  // namespace nongli::cli
