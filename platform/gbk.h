// The program's one way to GBK, the character set of everything it writes.
// The calendar's names are encoded while compiling, from UTF-8, by the table
// of their characters below: Encode("正月") holds the GBK bytes of 正月.  A
// character missing from the table stops the build.  Texts of the system's
// regional settings are converted at run time from their own character set.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace nongli::gbk {

struct Code {
  char32_t character;
  unsigned short bytes;  // lead byte high, trail byte low
};

// Every Chinese character of the calendar's names, by code point.
// clang-format off
inline constexpr Code kCodes[] = {
    {U'一', 0xD2BB}, {U'丁', 0xB6A1}, {U'七', 0xC6DF}, {U'万', 0xCDF2}, {U'三', 0xC8FD}, {U'丑', 0xB3F3},
    {U'丙', 0xB1FB}, {U'中', 0xD6D0}, {U'乙', 0xD2D2}, {U'九', 0xBEC5}, {U'二', 0xB6FE}, {U'五', 0xCEE5},
    {U'亥', 0xBAA5}, {U'亲', 0xC7D7}, {U'人', 0xC8CB}, {U'住', 0xD7A1}, {U'体', 0xCCE5}, {U'信', 0xD0C5},
    {U'儿', 0xB6F9}, {U'元', 0xD4AA}, {U'兔', 0xCDC3}, {U'党', 0xB5B3}, {U'八', 0xB0CB}, {U'六', 0xC1F9},
    {U'军', 0xBEFC}, {U'冬', 0xB6AC}, {U'分', 0xB7D6}, {U'初', 0xB3F5}, {U'动', 0xB6AF}, {U'助', 0xD6FA},
    {U'劳', 0xC0CD}, {U'十', 0xCAAE}, {U'午', 0xCEE7}, {U'博', 0xB2A9}, {U'卫', 0xCEC0}, {U'卯', 0xC3AE},
    {U'双', 0xCBAB}, {U'反', 0xB7B4}, {U'口', 0xBFDA}, {U'和', 0xBACD}, {U'品', 0xC6B7}, {U'四', 0xCBC4},
    {U'国', 0xB9FA}, {U'土', 0xCDC1}, {U'圣', 0xCAA5}, {U'地', 0xB5D8}, {U'境', 0xBEB3}, {U'士', 0xCABF},
    {U'壬', 0xC8C9}, {U'处', 0xB4A6}, {U'夏', 0xCFC4}, {U'夕', 0xCFA6}, {U'夜', 0xD2B9}, {U'大', 0xB4F3},
    {U'天', 0xCCEC}, {U'女', 0xC5AE}, {U'奶', 0xC4CC}, {U'妇', 0xB8BE}, {U'子', 0xD7D3}, {U'字', 0xD7D6},
    {U'学', 0xD1A7}, {U'安', 0xB0B2}, {U'宵', 0xCFFC}, {U'家', 0xBCD2}, {U'寅', 0xD2FA}, {U'寒', 0xBAAE},
    {U'察', 0xB2EC}, {U'射', 0xC9E4}, {U'小', 0xD0A1}, {U'巨', 0xBEDE}, {U'己', 0xBCBA}, {U'巳', 0xCBC8},
    {U'师', 0xCAA6}, {U'平', 0xC6BD}, {U'年', 0xC4EA}, {U'庆', 0xC7EC}, {U'庚', 0xB8FD}, {U'座', 0xD7F9},
    {U'庭', 0xCDA5}, {U'建', 0xBDA8}, {U'廿', 0xD8A5}, {U'恩', 0xB6F7}, {U'情', 0xC7E9}, {U'惊', 0xBEAA},
    {U'愚', 0xD3DE}, {U'感', 0xB8D0}, {U'戊', 0xCEEC}, {U'戌', 0xD0E7}, {U'房', 0xB7BF}, {U'手', 0xCAD6},
    {U'扫', 0xC9A8}, {U'护', 0xBBA4}, {U'摩', 0xC4A6}, {U'政', 0xD5FE}, {U'教', 0xBDCC}, {U'旅', 0xC2C3},
    {U'无', 0xCEDE}, {U'日', 0xC8D5}, {U'旦', 0xB5A9}, {U'明', 0xC3F7}, {U'春', 0xB4BA}, {U'暑', 0xCAEE},
    {U'月', 0xD4C2}, {U'未', 0xCEB4}, {U'林', 0xC1D6}, {U'树', 0xCAF7}, {U'森', 0xC9AD}, {U'植', 0xD6B2},
    {U'正', 0xD5FD}, {U'残', 0xB2D0}, {U'母', 0xC4B8}, {U'毒', 0xB6BE}, {U'气', 0xC6F8}, {U'水', 0xCBAE},
    {U'消', 0xCFFB}, {U'清', 0xC7E5}, {U'游', 0xD3CE}, {U'湿', 0xCAAA}, {U'满', 0xC2FA}, {U'烟', 0xD1CC},
    {U'爱', 0xB0AE}, {U'父', 0xB8B8}, {U'牙', 0xD1C0}, {U'牛', 0xC5A3}, {U'物', 0xCEEF}, {U'狗', 0xB9B7},
    {U'狮', 0xCAA8}, {U'猪', 0xD6ED}, {U'猴', 0xBAEF}, {U'环', 0xBBB7}, {U'球', 0xC7F2}, {U'瓶', 0xC6BF},
    {U'生', 0xC9FA}, {U'甲', 0xBCD7}, {U'申', 0xC9EA}, {U'电', 0xB5E7}, {U'癸', 0xB9EF}, {U'白', 0xB0D7},
    {U'盲', 0xC3A4}, {U'眼', 0xD1DB}, {U'秋', 0xC7EF}, {U'种', 0xD6D6}, {U'秤', 0xB3D3}, {U'立', 0xC1A2},
    {U'童', 0xCDAF}, {U'端', 0xB6CB}, {U'粮', 0xC1B8}, {U'红', 0xBAEC}, {U'羊', 0xD1F2}, {U'羯', 0xF4C9},
    {U'老', 0xC0CF}, {U'者', 0xD5DF}, {U'耳', 0xB6FA}, {U'聋', 0xC1FB}, {U'育', 0xD3FD}, {U'腊', 0xC0B0},
    {U'至', 0xD6C1}, {U'节', 0xBDDA}, {U'芒', 0xC3A2}, {U'虎', 0xBBA2}, {U'蛇', 0xC9DF}, {U'蛰', 0xD5DD},
    {U'蝎', 0xD0AB}, {U'蟹', 0xD0B7}, {U'警', 0xBEAF}, {U'记', 0xBCC7}, {U'诞', 0xB5AE}, {U'谷', 0xB9C8},
    {U'象', 0xCFF3}, {U'费', 0xB7D1}, {U'足', 0xD7E3}, {U'辛', 0xD0C1}, {U'辰', 0xB3BD}, {U'邮', 0xD3CA},
    {U'酉', 0xD3CF}, {U'重', 0xD6D8}, {U'金', 0xBDF0}, {U'闰', 0xC8F2}, {U'防', 0xB7C0}, {U'阳', 0xD1F4},
    {U'降', 0xBDB5}, {U'除', 0xB3FD}, {U'雨', 0xD3EA}, {U'雪', 0xD1A9}, {U'霜', 0xCBAA}, {U'露', 0xC2B6},
    {U'青', 0xC7E0}, {U'食', 0xCAB3}, {U'馆', 0xB9DD}, {U'马', 0xC2ED}, {U'鱼', 0xD3E3}, {U'鸡', 0xBCA6},
    {U'鼠', 0xCAF3}, {U'龙', 0xC1FA},
};
// clang-format on

constexpr unsigned short Lookup(char32_t c) {
  for (const Code& code : kCodes) {
    if (code.character == c) return code.bytes;
  }
  throw "character missing from the GBK table";
}

// A short GBK text held by value: a name of the calendar.
struct Name {
  std::array<char, 16> bytes{};
  std::size_t size = 0;
  [[nodiscard]] constexpr std::string_view View() const { return {bytes.data(), size}; }
};

// The GBK bytes of a UTF-8 text of at most eight characters.
constexpr Name Encode(std::string_view utf8) {
  Name name;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i++]);
    const int trail = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    char32_t c = trail == 0 ? lead : lead & (0x3FU >> trail);
    for (int k = 0; k < trail; ++k)
      c = (c << 6) | (static_cast<unsigned char>(utf8.at(i++)) & 0x3FU);
    if (name.size + 2 > name.bytes.size()) throw "name too long";
    if (c < 0x80) {
      name.bytes[name.size++] = static_cast<char>(c);
    } else {
      const unsigned short bytes = Lookup(c);
      name.bytes[name.size++] = static_cast<char>(bytes >> 8);
      name.bytes[name.size++] = static_cast<char>(bytes & 0xFF);
    }
  }
  return name;
}

// The two names one after the other.
constexpr Name Join(const Name& first, const Name& second) {
  Name joined = first;
  if (first.size + second.size > joined.bytes.size()) throw "name too long";
  for (std::size_t i = 0; i < second.size; ++i) joined.bytes[joined.size++] = second.bytes[i];
  return joined;
}

// Encode() of names(0) ... names(N - 1).
template <std::size_t N, typename Names>
constexpr std::array<Name, N> EncodeEach(Names names) {
  std::array<Name, N> encoded{};
  for (std::size_t i = 0; i < N; ++i) encoded[i] = Encode(names(i));
  return encoded;
}

// Views of encoded names, as lists of texts.
template <std::size_t N>
constexpr std::array<std::string_view, N> Views(const std::array<Name, N>& names) {
  std::array<std::string_view, N> views{};
  for (std::size_t i = 0; i < N; ++i) views[i] = names[i].View();
  return views;
}

// A text of the system's regional settings, in the character set `codeset`, as
// GBK; a character that GBK lacks is transliterated or written as "?".
[[nodiscard]] std::string FromCodeset(const std::string& text, const std::string& codeset);

}  // namespace nongli::gbk
