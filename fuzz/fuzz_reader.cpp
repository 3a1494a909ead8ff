// The integer reader and the line discarding on arbitrary bytes: every read
// ends, yields what the token parser says, and fails only with
// "Invalid numeric input".

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "dialogue/runtime/console_io.h"
#include "dialogue/runtime/errors.h"

namespace {

// An independent reading of a decimal token, for comparison.
std::optional<std::int32_t> ReferenceDecimal(const std::string& token) {
  if (token.empty()) return std::nullopt;
  std::size_t i = token[0] == '+' || token[0] == '-' ? 1 : 0;
  if (i == token.size()) return std::nullopt;
  for (std::size_t k = i; k < token.size(); ++k) {
    if (token[k] < '0' || token[k] > '9') return std::nullopt;
  }
  errno = 0;
  const long long value = std::strtoll(token.c_str(), nullptr, 10);
  if (errno == ERANGE || value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  // The parser on the first token-sized piece, against the reference.
  const std::string token(bytes.substr(0, 32));
  const bool decimal_shape =
      !token.empty() && token.find_first_not_of("+-0123456789") == std::string::npos;
  if (decimal_shape && dialogue::ParseConsoleInteger(token) != ReferenceDecimal(token))
    std::abort();

  // The reader over the whole input: a number and the rest of its line each
  // time, until the input is used up.  Each round consumes at least one line
  // end, so one round more than there are line ends reaches the end.
  dialogue::MemorySource source(bytes);
  dialogue::ConsoleReader reader(source);
  const auto rounds = std::count(bytes.begin(), bytes.end(), '\n') + 1;
  for (std::ptrdiff_t round = 0; round < rounds; ++round) {
    static_cast<void>(reader.ReadInteger());
    reader.SkipLine();
    try {
      reader.RaisePendingError();
    } catch (const dialogue::EInOutError& e) {
      if (std::string_view(e.what()) != dialogue::kInvalidNumericInput) std::abort();
    }
  }
  return 0;
}
