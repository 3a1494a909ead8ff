// The JSON and iCalendar writers read back: a JSON string of any bytes that
// are UTF-8 decodes to those bytes; a TEXT value unescapes to its text with
// its line ends as LF and the control characters TEXT cannot hold left out;
// a content line of any length unfolds to itself, in lines of at most 75
// octets ended by CR LF, never cutting a UTF-8 character.
//
// The input: the text, then (after the first NUL) nothing more is needed.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "cli/icalendar.h"
#include "cli/json.h"
#include "fuzz/output_checks.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

// RFC 5545's TEXT read back: \\ \; \, \n \N, nothing else escaped.
std::string Unescaped(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    Check(i + 1 < text.size());
    const char c = text[++i];
    Check(c == '\\' || c == ';' || c == ',' || c == 'n' || c == 'N');
    out += c == 'n' || c == 'N' ? '\n' : c;
  }
  return out;
}

// The text TEXT holds: CR LF and CR as LF; no other control character but TAB.
std::string Holdable(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (text[i] == '\r') {
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
      out += '\n';
    } else if (text[i] == '\n' || text[i] == '\t' || (b >= 0x20 && b != 0x7F)) {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const bool utf8 = nongli::fuzz::ValidUtf8(text);

  // JSON.
  const std::string json = nongli::cli::JsonString(text);
  if (utf8) {
    nongli::fuzz::JsonReader whole(json);
    Check(whole.WholeValue());
    nongli::fuzz::JsonReader reader(json);
    const std::optional<std::string> back = reader.String();
    Check(back.has_value() && *back == text);
  }

  // iCalendar's TEXT.
  const std::string value = nongli::cli::ical::Text(text);
  Check(value.find_first_of("\r\n") == std::string::npos);
  Check(Unescaped(value) == Holdable(text));

  // A content line of it, folded and unfolded; its name first, as a line has.
  const std::string line = "DESCRIPTION:" + value;
  const std::string folded = nongli::cli::ical::ContentLine(line);
  std::string unfolded;
  Check(nongli::fuzz::FoldedLines(folded, &unfolded, utf8));
  Check(unfolded == line + "\n");
  return 0;
}
