// The calendar page: a month's grid drawn as nongli-cal draws it (under each
// day its lunar day, or in its place the festival's, the solar term's or the
// new lunar month's name; 休 and 班 on China's days off and weekend days
// worked; today marked), a day's facts, and the month's or the year's
// iCalendar file.  Every answer comes from the calendar's modules
// (window.nongliReady, the package's binding over them); this file only lays
// them out.
"use strict";

const words = {
  china: {
    weekdays: ["一", "二", "三", "四", "五", "六", "日"],
    title: (y, m) => `${y}年${m}月`,
    prev: "上个月", next: "下个月", today: "今天", icsMonth: "下载本月 .ics", icsYear: "下载全年 .ics",
    facts: "这一天", calName: "农历",
  },
  korea: {
    weekdays: ["월", "화", "수", "목", "금", "토", "일"],
    title: (y, m) => `${y}년 ${m}월`,
    prev: "이전 달", next: "다음 달", today: "오늘", icsMonth: "이달 .ics 내려받기", icsYear: "올해 .ics 내려받기",
    facts: "이날", calName: "음력",
  },
  vietnam: {
    weekdays: ["T2", "T3", "T4", "T5", "T6", "T7", "CN"],
    title: (y, m) => `Tháng ${m} năm ${y}`,
    prev: "Tháng trước", next: "Tháng sau", today: "Hôm nay", icsMonth: "Tải .ics tháng này", icsYear: "Tải .ics cả năm",
    facts: "Ngày này", calName: "Âm lịch",
  },
};

const state = { calendar: "china", script: "simplified", year: 0, month: 0, selected: "" };
let cal = null;
let modules = null;

const $ = (id) => document.getElementById(id);
const pad = (n) => String(n).padStart(2, "0");
const isoOf = (y, m, d) => `${y}-${pad(m)}-${pad(d)}`;
const langOf = () => (state.calendar === "korea" ? "ko" : state.calendar === "vietnam" ? "vi"
  : state.script === "traditional" ? "zh-Hant" : "zh-Hans");

function todayIso() {
  const now = new Date();  // the reader's own civil day
  return isoOf(now.getFullYear(), now.getMonth() + 1, now.getDate());
}

// Days in a month, and a day's weekday (0 Monday), by the calendar's own day numbers.
function monthDays(y, m) {
  const first = cal.dayNumber({ year: y, month: m, day: 1 });
  const next = m === 12 ? cal.dayNumber({ year: y + 1, month: 1, day: 1 })
    : cal.dayNumber({ year: y, month: m + 1, day: 1 });
  return { first, count: next - first };
}
const weekdayOf = (dayNumber) => (((dayNumber + 3) % 7) + 7) % 7;  // 1970-01-01 was a Thursday

const opt = () => ({ script: state.script });

// The word under a day's number, as nongli-cal chooses it: a festival, a
// solar term, the lunar month's name on its first day, else the lunar day.
function labelOf(date) {
  const lunar = cal.toLunar(date);
  const festival = cal.festivalOn(date);
  const term = cal.solarTermOn(date);
  if (state.calendar === "china") {
    if (festival) return { text: cal.festivalName(festival, opt()), kind: "festival" };
    if (term) return { text: cal.solarTermName(term, opt()), kind: "term" };
    if (lunar.day === 1) return { text: cal.lunarMonthName(lunar.month, lunar.leap, opt()), kind: "month" };
    return { text: cal.lunarDayName(lunar.day), kind: "day" };
  }
  if (festival) return { text: cal.festivalName(festival), kind: "festival" };
  if (term) return { text: cal.solarTermName(term), kind: "term" };
  if (lunar.day === 1) return { text: cal.lunarMonthName(lunar.month, lunar.leap), kind: "month" };
  return { text: state.calendar === "vietnam" ? `${lunar.day}/${lunar.month}` : String(lunar.day), kind: "day" };
}

function markOf(date) {
  if (state.calendar !== "china") return null;
  if (cal.holidayOn(date)) return { text: "休", kind: "off" };
  if (cal.workingWeekendOn(date)) return { text: "班", kind: "work" };
  return null;
}

function inRange(y, m) {
  return (y > 1900 || (y === 1900 && m >= 1)) && (y < 2200 || (y === 2200 && m <= 12));
}

function draw(focus) {
  const w = words[state.calendar];
  document.documentElement.lang = langOf();
  $("grid").lang = langOf();
  $("title").textContent = w.title(state.year, state.month);
  $("prev").setAttribute("aria-label", w.prev);
  $("prev").title = `${w.prev} (PageUp)`;
  $("next").setAttribute("aria-label", w.next);
  $("next").title = `${w.next} (PageDown)`;
  $("prev").disabled = !inRange(state.month === 1 ? state.year - 1 : state.year, state.month === 1 ? 12 : state.month - 1);
  $("next").disabled = !inRange(state.month === 12 ? state.year + 1 : state.year, state.month === 12 ? 1 : state.month + 1);
  $("today").textContent = w.today;
  $("ics-month").textContent = w.icsMonth;
  $("ics-year").textContent = w.icsYear;
  $("facts").setAttribute("aria-label", w.facts);
  $("script").disabled = state.calendar !== "china";
  for (const el of [$("prev"), $("next"), $("today"), $("ics-month"), $("ics-year"), $("facts")]) el.lang = langOf();

  const head = $("weekdays");
  head.replaceChildren(...w.weekdays.map((d, i) => {
    const th = document.createElement("th");
    th.scope = "col";
    th.textContent = d;
    if (i >= 5) th.className = "weekend";
    return th;
  }));
  const { first, count } = monthDays(state.year, state.month);
  const lead = weekdayOf(first);
  const today = todayIso();
  const rows = [];
  let row = null;
  for (let i = 0; i < Math.ceil((lead + count) / 7) * 7; i++) {
    if (i % 7 === 0) {
      row = document.createElement("tr");
      rows.push(row);
    }
    const td = document.createElement("td");
    td.setAttribute("role", "gridcell");
    const n = i - lead;
    if (n >= 0 && n < count && first + n >= cal.dayNumber(cal.range.first) && first + n <= cal.dayNumber(cal.range.last)) {
      const date = cal.dateOfDayNumber(first + n);
      const label = labelOf(date);
      const mark = markOf(date);
      const b = document.createElement("button");
      b.type = "button";
      b.dataset.date = date;
      b.tabIndex = date === state.selected ? 0 : -1;
      b.setAttribute("aria-selected", String(date === state.selected));
      if (date === today) b.setAttribute("aria-current", "date");
      const num = document.createElement("span");
      num.className = "n";
      num.textContent = String(n + 1);
      const lab = document.createElement("span");
      lab.className = `l ${label.kind}`;
      lab.textContent = label.text;
      b.append(num, lab);
      if (mark) {
        const m = document.createElement("span");
        m.className = `mark ${mark.kind}`;
        m.textContent = mark.text;
        b.append(m);
      }
      b.addEventListener("click", () => select(date, true));
      td.append(b);
      if (i % 7 >= 5) td.classList.add("weekend");
    } else {
      td.className = "other";
    }
    row.append(td);
  }
  $("weeks").replaceChildren(...rows);
  showFacts();
  if (focus) document.querySelector(`#weeks button[data-date="${state.selected}"]`)?.focus();
}

function fact(dl, term, value, lang) {
  if (value === null || value === undefined || value === "") return;
  const dt = document.createElement("dt");
  dt.textContent = term;
  const dd = document.createElement("dd");
  dd.textContent = value;
  if (lang) dd.lang = lang;
  dl.append(dt, dd);
}

// An instant as the calendar's clock reads it: UTC+8 for China, UTC+9 for
// Korea, UTC+7 for Vietnam (the offsets of today's clocks; the calendar's
// own days already carry their history).
const zones = { china: [8, "UTC+8"], korea: [9, "UTC+9"], vietnam: [7, "UTC+7"] };
function clockText(instant) {
  const [hours, name] = zones[state.calendar];
  const t = new Date(instant.getTime() + hours * 3600e3).toISOString();
  return `${t.slice(0, 10)} ${t.slice(11, 19)} ${name} (${instant.toISOString().replace(".000", "")})`;
}

function showFacts() {
  const date = state.selected;
  const box = $("facts");
  const dl = document.createElement("dl");
  const h = document.createElement("h2");
  h.textContent = date;
  const lunar = cal.toLunar(date);
  const term = cal.solarTermOn(date);
  const festival = cal.festivalOn(date);
  const [y] = date.split("-").map(Number);
  const noon = new Date(`${date}T${pad(12 - zones[state.calendar][0])}:00:00Z`);
  const termText = term ? `${state.calendar === "china" ? cal.solarTermName(term, opt()) : cal.solarTermName(term)} · ${clockText(cal.solarTermInstant(y, term))}` : null;
  if (state.calendar === "china") {
    const s = opt();
    fact(dl, "农历", cal.lunarDateText(lunar, s));
    fact(dl, "年", `${cal.yearName(lunar.year, s)}年 · ${cal.zodiacAnimal(lunar.year, s)}`);
    fact(dl, "节气", termText);
    fact(dl, "节日", festival ? cal.festivalName(festival, s) : null);
    const holiday = cal.holidayOn(date, s);
    const worked = cal.workingWeekendOn(date);
    if (holiday) {
      fact(dl, "假日", holiday.byLawAlone ? `${holiday.name} 休（法定节假日，依法；当年安排未发布）`
        : `${holiday.name} 休（${holiday.first} 至 ${holiday.last}${holiday.statutory ? "，法定节假日" : ""}）`);
    } else if (worked) {
      fact(dl, "调休", `${cal.holidayName(worked, s)} 班`);
    }
    const notice = cal.holidayNoticeOn(date);
    if (notice) fact(dl, "通知", `${notice.title}（${notice.date}）`);
    const work = cal.isWorkday(date);
    fact(dl, "工作日", work === null ? "未知（无通知）" : work ? "是" : "否");
    const p = cal.fourPillars(noon, s);
    fact(dl, "四柱", `${p.year}年 ${p.month}月 ${p.day}日 ${p.hour}时（12:00 UTC+8）`);
  } else if (state.calendar === "korea") {
    fact(dl, "음력", `${lunar.year}년 ${cal.lunarMonthName(lunar.month, lunar.leap)} ${lunar.day}일`);
    fact(dl, "해", `${cal.yearName(lunar.year)}년 · ${cal.zodiacAnimal(lunar.year)}띠`);
    fact(dl, "절기", termText);
    fact(dl, "명절", festival ? [cal.festivalName(festival), cal.festivalHanja(festival)].filter(Boolean).join(" ") : null);
    const p = cal.fourPillars(noon).cycle;
    fact(dl, "일진", `${cal.yearName(1984 + p.day)} (12:00 UTC+9)`);
  } else {
    fact(dl, "Âm lịch", `Ngày ${lunar.day} ${cal.lunarMonthName(lunar.month, lunar.leap)} năm ${cal.yearName(lunar.year)}`);
    fact(dl, "Năm", `${cal.yearName(lunar.year)} · ${cal.zodiacAnimal(lunar.year)}`);
    fact(dl, "Tiết khí", termText);
    fact(dl, "Lễ", festival ? cal.festivalName(festival) : null);
    const p = cal.fourPillars(noon).cycle;
    fact(dl, "Ngày", `${cal.yearName(1984 + p.day)} (12:00 UTC+7)`);
  }
  box.replaceChildren(h, dl);
}

function select(date, focus) {
  const [y, m] = date.split("-").map(Number);
  state.selected = date;
  state.year = y;
  state.month = m;
  draw(focus);
}

function moveDays(n) {
  const target = cal.dayNumber(state.selected) + n;
  if (target < cal.dayNumber(cal.range.first) || target > cal.dayNumber(cal.range.last)) return;
  select(cal.dateOfDayNumber(target), true);
}

function moveMonths(n, focus) {
  let y = state.year;
  let m = state.month + n;
  while (m > 12) { m -= 12; y++; }
  while (m < 1) { m += 12; y--; }
  if (!inRange(y, m)) return;
  const [, , d] = state.selected.split("-").map(Number);
  const { count } = monthDays(y, m);
  select(isoOf(y, m, Math.min(d, count)), focus);
}

// iCalendar (RFC 5545): the festivals, solar terms and, for China, the days
// off and weekend days worked of the month or the year on screen.
function fold(line) {
  const bytes = new TextEncoder().encode(line);
  if (bytes.length <= 75) return line;
  const parts = [];
  let start = 0;
  let limit = 75;
  const decoder = new TextDecoder();
  while (start < bytes.length) {
    let end = Math.min(start + limit, bytes.length);
    while (end < bytes.length && (bytes[end] & 0xc0) === 0x80) end--;  // never inside a character
    parts.push(decoder.decode(bytes.subarray(start, end)));
    start = end;
    limit = 74;  // after the leading space
  }
  return parts.join("\r\n ");
}
const escapeText = (s) => s.replace(/\\/g, "\\\\").replace(/;/g, "\\;").replace(/,/g, "\\,").replace(/\n/g, "\\n");

function icalendar(y, m) {
  const months = m ? [m] : [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12];
  const stamp = new Date().toISOString().replace(/[-:]/g, "").replace(/\.\d+/, "");
  const w = words[state.calendar];
  const lines = ["BEGIN:VCALENDAR", "VERSION:2.0", `PRODID:-//nongli//web ${cal.version}//EN`,
    "CALSCALE:GREGORIAN", `X-WR-CALNAME:${escapeText(`${w.calName} ${m ? w.title(y, m) : y}`)}`];
  const event = (date, kind, summary, description) => {
    const next = cal.dateOfDayNumber(cal.dayNumber(date) + 1);
    lines.push("BEGIN:VEVENT", `UID:${state.calendar}-${date}-${kind}@nongli-web`, `DTSTAMP:${stamp}`,
      `DTSTART;VALUE=DATE:${date.replace(/-/g, "")}`, `DTEND;VALUE=DATE:${next.replace(/-/g, "")}`,
      `SUMMARY:${escapeText(summary)}`);
    if (description) lines.push(`DESCRIPTION:${escapeText(description)}`);
    lines.push("TRANSP:TRANSPARENT", "END:VEVENT");
  };
  const s = opt();
  for (const month of months) {
    if (!inRange(y, month)) continue;
    const { first, count } = monthDays(y, month);
    for (let n = first; n < first + count; n++) {
      const date = cal.dateOfDayNumber(n);
      const festival = cal.festivalOn(date);
      const term = cal.solarTermOn(date);
      if (state.calendar === "china") {
        if (festival) event(date, "festival", cal.festivalName(festival, s), cal.lunarDateText(cal.toLunar(date), s));
        if (term) event(date, "term", cal.solarTermName(term, s), clockText(cal.solarTermInstant(y, term)));
        const holiday = cal.holidayOn(date, s);
        const worked = cal.workingWeekendOn(date);
        const notice = cal.holidayNoticeOn(date);
        if (holiday) event(date, "holiday", `${holiday.name} 休`, notice?.title);
        else if (worked) event(date, "workday", `${cal.holidayName(worked, s)} 班`, notice?.title);
      } else {
        if (festival) event(date, "festival", cal.festivalName(festival), null);
        if (term) event(date, "term", cal.solarTermName(term), clockText(cal.solarTermInstant(y, term)));
      }
    }
  }
  lines.push("END:VCALENDAR");
  return lines.map(fold).join("\r\n") + "\r\n";
}

function download(whole) {
  const text = icalendar(state.year, whole ? 0 : state.month);
  const a = document.createElement("a");
  a.href = URL.createObjectURL(new Blob([text], { type: "text/calendar;charset=utf-8" }));
  a.download = `nongli-${state.calendar}-${whole ? state.year : `${state.year}-${pad(state.month)}`}.ics`;
  document.body.append(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(a.href), 10000);
}

function onKey(event) {
  if (!event.target.matches("#weeks button")) return;
  const keys = { ArrowLeft: () => moveDays(-1), ArrowRight: () => moveDays(1), ArrowUp: () => moveDays(-7),
    ArrowDown: () => moveDays(7), PageUp: () => moveMonths(-1, true), PageDown: () => moveMonths(1, true),
    Home: () => moveDays(-weekdayOf(cal.dayNumber(state.selected))),
    End: () => moveDays(6 - weekdayOf(cal.dayNumber(state.selected))) };
  if (keys[event.key]) {
    event.preventDefault();
    keys[event.key]();
  }
}

window.nongliReady.then((m) => {
  modules = m;
  cal = modules.china;
  $("version").textContent = cal.version;
  const params = new URLSearchParams(location.search);
  const start = /^\d{4}-\d{2}(-\d{2})?$/.test(params.get("date") ?? "") ? params.get("date") : todayIso();
  const [y, mo, d] = start.split("-").map(Number);
  state.calendar = ["korea", "vietnam"].includes(params.get("calendar")) ? params.get("calendar") : "china";
  cal = modules[state.calendar];
  $("calendar").value = state.calendar;
  const clampedYear = Math.min(2200, Math.max(1900, y));
  select(isoOf(clampedYear, mo, Math.min(d || 1, 28) === (d || 1) ? d || 1 : Math.min(d, monthDays(clampedYear, mo).count)), false);
  $("prev").addEventListener("click", () => moveMonths(-1, false));
  $("next").addEventListener("click", () => moveMonths(1, false));
  $("today").addEventListener("click", () => select(todayIso(), true));
  $("ics-month").addEventListener("click", () => download(false));
  $("ics-year").addEventListener("click", () => download(true));
  $("calendar").addEventListener("change", (e) => {
    state.calendar = e.target.value;
    cal = modules[state.calendar];
    draw(false);
  });
  $("script").addEventListener("change", (e) => {
    state.script = e.target.value;
    draw(false);
  });
  $("weeks").addEventListener("keydown", onKey);
  document.body.dataset.ready = "true";
});
