// The whole dialogue on arbitrary standard input, with the clock fixed and the
// output kept in memory: a run ends normally, with the report and the listing,
// or through one of the errors of bad input.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "dialogue/console/dialogue.h"
#include "dialogue/runtime/errors.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The first two bytes choose the clock's day, from 1 January 1900 on (so
  // some clocks lie outside the lunar table); the rest is standard input.
  if (size < 2) return 0;
  const int clock_day = (data[0] << 8 | data[1]) % 60'000;
  const dialogue::TDateValue now =
      dialogue::DateValueOf(std::chrono::year{1900} / 1 / 1) + clock_day + 0.5;
  const std::string_view input(reinterpret_cast<const char*>(data + 2), size - 2);

  dialogue::MemorySource source(input);
  dialogue::ConsoleReader in(source);
  dialogue::StringSink sink;
  dialogue::ConsoleWriter out(sink);
  const dialogue::LocaleDateSettings dates = dialogue::LocaleDateSettings::Classic();
  dialogue::Console console{in, out, dates, [now] { return now; }};
  try {
    dialogue::RunDialogue(console);
    // 24 report lines and 8 listing rows: 31 line ends.
    std::size_t line_ends = 0;
    for (std::size_t at = 0; (at = sink.Bytes().find("\r\n", at)) != std::string::npos; at += 2) {
      ++line_ends;
    }
    if (line_ends != 31) std::abort();
  } catch (const dialogue::EConvertError& e) {
    if (std::string_view(e.what()) != dialogue::kDateEncodeError) std::abort();
  } catch (const dialogue::EInOutError& e) {
    if (std::string_view(e.what()) != dialogue::kInvalidNumericInput) std::abort();
  }
  return 0;
}
