// What the fuzz targets of nongli-cal check its output against, written here
// from the formats' definitions (RFC 8259's JSON, RFC 5545's content lines),
// not from the writers: UTF-8, one JSON value, iCalendar's folded CR LF
// lines.  Each check answers true when the text holds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace nongli::fuzz {

// Well-formed UTF-8 (no overlong form, no surrogate, nothing past U+10FFFF).
inline bool ValidUtf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto b = static_cast<unsigned char>(s[i]);
    std::size_t length = 0;
    std::uint32_t code = 0;
    if (b < 0x80) {
      ++i;
      continue;
    }
    if (b >= 0xC2 && b <= 0xDF) {
      length = 2;
      code = b & 0x1FU;
    } else if (b >= 0xE0 && b <= 0xEF) {
      length = 3;
      code = b & 0x0FU;
    } else if (b >= 0xF0 && b <= 0xF4) {
      length = 4;
      code = b & 0x07U;
    } else {
      return false;
    }
    if (i + length > s.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const auto c = static_cast<unsigned char>(s[i + k]);
      if ((c & 0xC0U) != 0x80U) return false;
      code = (code << 6U) | (c & 0x3FU);
    }
    if ((length == 3 && code < 0x800) || (length == 4 && (code < 0x10000 || code > 0x10FFFF)) ||
        (code >= 0xD800 && code <= 0xDFFF)) {
      return false;
    }
    i += length;
  }
  return true;
}

// A JSON text reader: Value() reads one value and says whether it is
// well-formed; String() gives a string's decoded bytes.
class JsonReader {
 public:
  explicit JsonReader(std::string_view text) : text_(text) {}

  // The whole text is one value between optional white space.
  bool WholeValue() {
    Space();
    if (!Value(0)) return false;
    Space();
    return at_ == text_.size();
  }

  // A string at the reader's place, decoded (\uXXXX of U+0000..U+FFFF and
  // surrogate pairs written as UTF-8); none when it is not well-formed.
  std::optional<std::string> String() {
    if (!Take('"')) return std::nullopt;
    std::string out;
    while (at_ < text_.size()) {
      const char c = text_[at_++];
      if (c == '"') return ValidUtf8(out) ? std::optional<std::string>(out) : std::nullopt;
      if (static_cast<unsigned char>(c) < 0x20) return std::nullopt;
      if (c != '\\') {
        out += c;
        continue;
      }
      if (at_ >= text_.size()) return std::nullopt;
      const char e = text_[at_++];
      switch (e) {
        case '"':
          out += '"';
          break;
        case '\\':
          out += '\\';
          break;
        case '/':
          out += '/';
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'n':
          out += '\n';
          break;
        case 'r':
          out += '\r';
          break;
        case 't':
          out += '\t';
          break;
        case 'u': {
          std::optional<std::uint32_t> code = Hex4();
          if (!code) return std::nullopt;
          if (*code >= 0xD800 && *code <= 0xDBFF) {
            if (!Take('\\') || !Take('u')) return std::nullopt;
            const std::optional<std::uint32_t> low = Hex4();
            if (!low || *low < 0xDC00 || *low > 0xDFFF) return std::nullopt;
            code = 0x10000 + ((*code - 0xD800) << 10U) + (*low - 0xDC00);
          } else if (*code >= 0xDC00 && *code <= 0xDFFF) {
            return std::nullopt;
          }
          AppendUtf8(*code, out);
          break;
        }
        default:
          return std::nullopt;
      }
    }
    return std::nullopt;
  }

 private:
  static void AppendUtf8(std::uint32_t code, std::string& out) {
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xC0U | (code >> 6U));
      out += static_cast<char>(0x80U | (code & 0x3FU));
    } else if (code < 0x10000) {
      out += static_cast<char>(0xE0U | (code >> 12U));
      out += static_cast<char>(0x80U | ((code >> 6U) & 0x3FU));
      out += static_cast<char>(0x80U | (code & 0x3FU));
    } else {
      out += static_cast<char>(0xF0U | (code >> 18U));
      out += static_cast<char>(0x80U | ((code >> 12U) & 0x3FU));
      out += static_cast<char>(0x80U | ((code >> 6U) & 0x3FU));
      out += static_cast<char>(0x80U | (code & 0x3FU));
    }
  }
  std::optional<std::uint32_t> Hex4() {
    if (at_ + 4 > text_.size()) return std::nullopt;
    std::uint32_t value = 0;
    for (int k = 0; k < 4; ++k) {
      const char h = text_[at_++];
      value <<= 4U;
      if (h >= '0' && h <= '9') {
        value |= static_cast<std::uint32_t>(h - '0');
      } else if (h >= 'a' && h <= 'f') {
        value |= static_cast<std::uint32_t>(h - 'a' + 10);
      } else if (h >= 'A' && h <= 'F') {
        value |= static_cast<std::uint32_t>(h - 'A' + 10);
      } else {
        return std::nullopt;
      }
    }
    return value;
  }
  bool Take(char c) {
    if (at_ < text_.size() && text_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }
  bool Word(std::string_view word) {
    if (text_.substr(at_, word.size()) != word) return false;
    at_ += word.size();
    return true;
  }
  void Space() {
    while (at_ < text_.size() &&
           (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r')) {
      ++at_;
    }
  }
  bool Digits() {
    const std::size_t from = at_;
    while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
    return at_ > from;
  }
  bool Number() {
    Take('-');
    if (Take('0')) {
      if (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') return false;
    } else if (!Digits()) {
      return false;
    }
    if (Take('.') && !Digits()) return false;
    if (Take('e') || Take('E')) {
      if (!Take('+')) Take('-');
      if (!Digits()) return false;
    }
    return true;
  }
  bool Value(int depth) {
    if (depth > 64 || at_ >= text_.size()) return false;
    const char c = text_[at_];
    if (c == '"') return String().has_value();
    if (c == '{' || c == '[') {
      const char close = c == '{' ? '}' : ']';
      ++at_;
      Space();
      if (Take(close)) return true;
      for (;;) {
        if (c == '{') {
          if (!String()) return false;
          Space();
          if (!Take(':')) return false;
          Space();
        }
        if (!Value(depth + 1)) return false;
        Space();
        if (Take(close)) return true;
        if (!Take(',')) return false;
        Space();
      }
    }
    if (c == 't') return Word("true");
    if (c == 'f') return Word("false");
    if (c == 'n') return Word("null");
    return Number();
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

// iCalendar's physical lines: each ended by CR LF, no CR or LF inside, at
// most 75 octets, a continuation begun by a space; `unfolded` receives the
// content lines (RFC 5545, 3.1).  For text that was UTF-8, a fold never cuts
// a character: every physical line is UTF-8 by itself.
inline bool FoldedLines(std::string_view text, std::string* unfolded, bool utf8) {
  if (unfolded != nullptr) unfolded->clear();
  bool first = true;
  while (!text.empty()) {
    const std::size_t end = text.find("\r\n");
    if (end == std::string_view::npos) return false;
    const std::string_view line = text.substr(0, end);
    if (line.size() > 75 || line.find_first_of("\r\n") != std::string_view::npos) return false;
    if (utf8 && !ValidUtf8(line)) return false;
    if (!first && !line.empty() && line[0] == ' ') {
      if (unfolded != nullptr) unfolded->append(line.substr(1));
    } else if (unfolded != nullptr) {
      if (!first) *unfolded += '\n';
      unfolded->append(line);
    }
    first = false;
    text.remove_prefix(end + 2);
  }
  if (unfolded != nullptr && !first) *unfolded += '\n';
  return true;
}

}  // namespace nongli::fuzz
