// Lines of terminal text laid out by display columns (a Chinese character
// takes two, ASCII one), with styles that become escape sequences only when
// written to a terminal.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace nongli::cli {

enum class Style : std::uint8_t {
  kPlain = 0,
  kToday = 1,     // reverse video
  kFestival = 2,  // red
  kTerm = 4,      // green
};

[[nodiscard]] constexpr Style operator|(Style a, Style b) {
  return static_cast<Style>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
[[nodiscard]] constexpr bool Has(Style style, Style flag) {
  return (static_cast<std::uint8_t>(style) & static_cast<std::uint8_t>(flag)) != 0;
}

struct Span {
  std::string text;  // UTF-8
  Style style = Style::kPlain;
};

using Line = std::vector<Span>;

// Lines that all take `width` columns or fewer.
struct Block {
  int width = 0;
  std::vector<Line> lines;
};

[[nodiscard]] int Width(const Line& line);

// The line padded with spaces on the right to `width` columns.
[[nodiscard]] Line PadTo(Line line, int width);

// The text in the middle of `width` columns, the odd column on the right.
[[nodiscard]] Line Centered(const std::string& text, int width);

// The blocks side by side, `gap` columns apart, from their top lines down.
[[nodiscard]] std::vector<Line> SideBySide(const std::vector<Block>& blocks, int gap);

// Entries in lines of at most `width` columns, `gap` columns apart.
[[nodiscard]] std::vector<Line> Wrap(const std::vector<Span>& entries, int width, int gap);

// How styles are written: today in reverse video, festivals and terms in
// colour; each on or off.
struct Appearance {
  bool reverse_today = false;
  bool colour = false;
};

// The lines, each ended by "\n", without the spaces at their ends.
[[nodiscard]] std::string Render(const std::vector<Line>& lines, Appearance appearance);

}  // namespace nongli::cli
