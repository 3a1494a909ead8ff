/*
 * Carries console bytes between a descriptor or memory and the program, buffered in both
 * directions. The reader draws blocks from its source through Peek, cuts tokens out of them and
 * has ParseConsoleInteger turn each into a number. The writer gathers text and hands it to its
 * sink when the buffer fills, after a line on a character device, or on Flush. Neither raises an
 * error where it happens: the first one is held until RaisePendingError clears and raises it.
 */
#include "dialogue/runtime/console_io.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "dialogue/runtime/errors.h"

namespace dialogue {

namespace {

constexpr std::size_t kMaxTokenLength = 32;
constexpr int kEndOfFileMark = 26;  // Ctrl+Z
constexpr int kLastBlank = 32;      // codes 0..32 separate tokens

// 99 lies above both bases, so the caller's single test against the base rejects foreign
// characters and, in decimal, the letters too.
int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 99;
}

}  // namespace

// A read interrupted by a signal is retried; other failures return as a negated errno, which
// leaves 0 to mean end of input.
long FdSource::Read(char* buffer, std::size_t size) {
  for (;;) {
    const ssize_t n = ::read(fd_, buffer, size);
    if (n >= 0) return static_cast<long>(n);
    if (errno != EINTR) return -static_cast<long>(errno);
  }
}

long MemorySource::Read(char* buffer, std::size_t size) {
  const std::size_t n = std::min(size, bytes_.size());
  std::memcpy(buffer, bytes_.data(), n);
  bytes_.remove_prefix(n);
  return static_cast<long>(n);
}

FdSink::FdSink(int fd) : fd_(fd) {
  struct stat info {};
  // If fstat fails the sink counts as no character device, and WriteLine then leaves flushing to
  // the buffer.
  character_device_ = ::fstat(fd, &info) == 0 && S_ISCHR(info.st_mode);
}

int FdSink::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    // write may accept only part of the bytes; the loop goes on with the rest.
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

int StringSink::Write(std::string_view bytes) {
  bytes_.append(bytes);
  return 0;
}

std::optional<std::int32_t> ParseConsoleInteger(std::string_view token) {
  bool negative = false;
  if (!token.empty() && (token.front() == '-' || token.front() == '+')) {
    negative = token.front() == '-';
    token.remove_prefix(1);
  }
  int base = 10;
  if (token.starts_with("0x") || token.starts_with("0X")) {
    base = 16;
    token.remove_prefix(2);
  } else if (token.starts_with('$') || token.starts_with('x') || token.starts_with('X')) {
    base = 16;
    token.remove_prefix(1);
  }
  if (token.empty()) return std::nullopt;
  // Decimal input has one more value below zero than above: -2147483648 parses, 2147483648 does
  // not. Hexadecimal may fill all 32 bits.
  const std::uint64_t limit = base == 16 ? 0xFFFF'FFFFULL
                              : negative ? 0x8000'0000ULL
                                         : 0x7FFF'FFFFULL;
  std::uint64_t value = 0;
  for (const char c : token) {
    const int digit = DigitValue(c);
    if (digit >= base) return std::nullopt;
    value = value * static_cast<unsigned>(base) + static_cast<unsigned>(digit);
    // Testing after each digit keeps value within 32 bits before the next multiplication, so a
    // long token cannot wrap the 64-bit sum.
    if (value > limit) return std::nullopt;
  }
  // Hexadecimal is a 32-bit two's-complement pattern; the sign negates it.
  auto bits = static_cast<std::uint32_t>(value);
  // Unsigned negation also handles 0x80000000, where a signed one would overflow. "$FFFFFFFF"
  // gives -1, and "-$FFFFFFFF" gives 1.
  if (negative) bits = 0U - bits;
  return static_cast<std::int32_t>(bits);
}

// Returns the next byte without consuming it, or -1 at the end; calling it again without Advance
// gives the same byte.
int ConsoleReader::Peek() {
  while (!at_end_ && position_ == length_) {
    const long n = source_.Read(buffer_.data(), buffer_.size());
    if (n > 0) {
      position_ = 0;
      length_ = static_cast<std::size_t>(n);
    } else {
      // A closed pipe is the end of the input; a failed read ends it too, and
      // the failure is reported.
      if (n < 0) RecordError(static_cast<int>(-n));
      at_end_ = true;
    }
  }
  if (at_end_) return -1;
  const int c = static_cast<unsigned char>(buffer_[position_]);
  if (c == kEndOfFileMark) {
    // The mark ends the input for good, even when more bytes are already buffered behind it.
    at_end_ = true;
    return -1;
  }
  return c;
}

void ConsoleReader::RecordError(int error_number) {
  // Later errors are dropped, so the one raised is the first since the last RaisePendingError.
  if (has_error_) return;
  has_error_ = true;
  error_number_ = error_number;
}

std::int32_t ConsoleReader::ReadInteger() {
  int c = Peek();
  while (c >= 0 && c <= kLastBlank) {
    Advance();
    c = Peek();
  }
  if (c < 0) return 0;
  std::string token;
  // The size is tested before Peek, so a full token triggers no further read, and a 33rd character
  // is left for the next call. The blank that ends a token also stays unread, which lets SkipLine
  // find its newline.
  while (token.size() < kMaxTokenLength && (c = Peek()) > kLastBlank) {
    token.push_back(static_cast<char>(c));
    Advance();
  }
  const std::optional<std::int32_t> value = ParseConsoleInteger(token);
  if (!value) {
    // Error number 0 marks a malformed number, as opposed to a failed read, and RaisePendingError
    // chooses the error by it.
    RecordError(0);
    return 0;
  }
  return *value;
}

void ConsoleReader::SkipLine() {
  for (int c = Peek(); c >= 0; c = Peek()) {
    Advance();
    if (c == '\n') return;
  }
}

void ConsoleReader::RaisePendingError() {
  if (!has_error_) return;
  has_error_ = false;
  if (error_number_ == 0) RaiseInOutError(kInvalidNumericInput);
  RaiseSystemIoError(error_number_);
}

void ConsoleWriter::Write(std::string_view text) {
  // Output is off from a failed write until its error is raised.
  while (!text.empty() && error_number_ == 0) {
    const std::size_t n = std::min(kBufferSize - size_, text.size());
    std::copy_n(text.begin(), n, buffer_.begin() + static_cast<std::ptrdiff_t>(size_));
    size_ += n;
    text.remove_prefix(n);
    if (size_ == kBufferSize) Flush();
  }
}

void ConsoleWriter::Write(std::int64_t number) { Write(std::to_string(number)); }

void ConsoleWriter::WriteReal(long double number) { Write(FormatReal(number)); }

void ConsoleWriter::WriteLine() {
  Write("\r\n");
  if (sink_.IsCharacterDevice()) Flush();
}

void ConsoleWriter::Flush() {
  if (size_ == 0) return;
  const int error = error_number_ == 0 ? sink_.Write(Buffered()) : 0;
  // The buffer is emptied even after a failed write, so those bytes are lost and not sent again.
  size_ = 0;
  if (error != 0) error_number_ = error;
}

void ConsoleWriter::RaisePendingError() {
  if (error_number_ == 0) return;
  const int error = error_number_;
  error_number_ = 0;
  RaiseSystemIoError(error);
}

// Being noexcept, it ignores the sink's error instead of recording it, and after an earlier
// failure it discards the text unwritten.
void ConsoleWriter::FlushQuietly() noexcept {
  if (error_number_ == 0 && size_ != 0) static_cast<void>(sink_.Write(Buffered()));
  size_ = 0;
}

std::string FormatReal(long double number) {
  constexpr int kWidth = 23;
  if (!std::isfinite(number)) {
    const char* word = std::isnan(number) ? "Nan" : number > 0 ? "+Inf" : "-Inf";
    std::string text(kWidth - std::strlen(word), ' ');
    return text + word;
  }
  if (number == 0) number = 0;  // no "-" for a negative zero
  // d.dddddddddddddde+XX: fifteen significant digits.
  std::array<char, 64> digits{};
  static_cast<void>(std::snprintf(digits.data(), digits.size(), "%.14Le", std::fabs(number)));
  const std::string_view text(digits.data());
  const std::size_t e = text.find('e');
  const int exponent = std::atoi(text.data() + e + 1);
  std::array<char, 16> tail{};
  // The exponent is rebuilt with at least four digits: 1234.5 becomes " 1.23450000000000E+0003",
  // 23 characters, the width to which Nan and Inf are padded.
  static_cast<void>(std::snprintf(tail.data(), tail.size(), "E%c%04d", exponent < 0 ? '-' : '+',
                                  std::abs(exponent)));
  std::string result(1, std::signbit(number) ? '-' : ' ');
  result.append(text.substr(0, e));
  result.append(tail.data());
  return result;
}

}  // namespace dialogue
