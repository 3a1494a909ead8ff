// The program's one way to GBK, the character set of everything it writes.
// Fixed texts are encoded while compiling, from UTF-8, by a table of their
// characters' codes that the caller gives: Encode(codes, "正月") holds the GBK
// bytes of 正月 when `codes` has 正 and 月.  A character missing from the table
// stops the build.  Texts of the system's locale date settings are converted at
// run time from their own character set.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include "dialogue/library.h"

namespace dialogue::gbk {

// A character and its GBK code.
struct Code {
  char32_t character;
  unsigned short bytes;  // lead byte high, trail byte low
};

constexpr unsigned short Lookup(std::span<const Code> codes, char32_t c) {
  for (const Code& code : codes) {
    if (code.character == c) return code.bytes;
  }
  throw "character missing from the GBK table";
}

// A short GBK text held by value, such as a name.
struct Name {
  std::array<char, 16> bytes{};
  std::size_t size = 0;
  [[nodiscard]] constexpr std::string_view View() const { return {bytes.data(), size}; }
};

// The GBK bytes of a UTF-8 text of at most eight characters, its Chinese
// characters looked up in `codes`.
constexpr Name Encode(std::span<const Code> codes, std::string_view utf8) {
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
      const unsigned short bytes = Lookup(codes, c);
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
constexpr std::array<Name, N> EncodeEach(std::span<const Code> codes, Names names) {
  std::array<Name, N> encoded{};
  for (std::size_t i = 0; i < N; ++i) encoded[i] = Encode(codes, names(i));
  return encoded;
}

// Views of encoded names, as lists of texts.
template <std::size_t N>
constexpr std::array<std::string_view, N> Views(const std::array<Name, N>& names) {
  std::array<std::string_view, N> views{};
  for (std::size_t i = 0; i < N; ++i) views[i] = names[i].View();
  return views;
}

// A text of the system's locale date settings, in the character set `codeset`, as
// GBK; a character that GBK lacks is transliterated or written as "?".
[[nodiscard]] std::string FromCodeset(const std::string& text, const std::string& codeset);

}  // namespace dialogue::gbk
