// The console reader and writer: integers read by the rules of a console
// prompt, output buffered and written out with CR LF line ends.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include "dialogue/library.h"

namespace dialogue {

// Where input bytes come from.  Read returns the count read, 0 at the end, or
// -errno on failure.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  virtual long Read(char* buffer, std::size_t size) = 0;
};

// Where output bytes go.  Write returns 0 once all are written, or the error
// number of the failure.
class ByteSink {
 public:
  virtual ~ByteSink() = default;
  virtual int Write(std::string_view bytes) = 0;
  // A console (character device) sees its output at every line end.
  [[nodiscard]] virtual bool IsCharacterDevice() const = 0;
};

class FdSource final : public ByteSource {
 public:
  explicit FdSource(int fd) : fd_(fd) {}
  long Read(char* buffer, std::size_t size) override;

 private:
  int fd_;
};

class MemorySource final : public ByteSource {
 public:
  explicit MemorySource(std::string_view bytes) : bytes_(bytes) {}
  long Read(char* buffer, std::size_t size) override;

 private:
  std::string_view bytes_;
};

class FdSink final : public ByteSink {
 public:
  explicit FdSink(int fd);
  int Write(std::string_view bytes) override;
  [[nodiscard]] bool IsCharacterDevice() const override { return character_device_; }

 private:
  int fd_;
  bool character_device_;
};

class StringSink final : public ByteSink {
 public:
  explicit StringSink(bool character_device = false) : character_device_(character_device) {}
  int Write(std::string_view bytes) override;
  [[nodiscard]] bool IsCharacterDevice() const override { return character_device_; }
  [[nodiscard]] const std::string& Bytes() const noexcept { return bytes_; }

 private:
  std::string bytes_;
  bool character_device_;
};

class ConsoleReader {
 public:
  explicit ConsoleReader(ByteSource& source) : source_(source) {}

  // Reads one integer: blanks and control characters (codes 0 to 32) are
  // passed over, then up to 32 characters are taken up to the next such
  // character.  Decimal with an optional sign in the signed 32-bit range, or a
  // hexadecimal prefix ($, x, X, 0x, 0X) and digits fitting 32 bits, taken as
  // two's complement.  At the end of the input the number is 0.  Anything else
  // records "Invalid numeric input" and yields 0.
  std::int32_t ReadInteger();

  // Discards input up to and including the next line feed (so CR LF and a lone
  // LF end a line); returns at once at the end of the input.
  void SkipLine();

  // Raises the error recorded since the last call, if any.
  void RaisePendingError();

 private:
  // The next byte, or -1 at the end of the input (code 26 and a failed read
  // included).
  int Peek();
  void Advance() { ++position_; }
  void RecordError(int error_number);  // 0 means "Invalid numeric input"

  ByteSource& source_;
  std::array<char, 4096> buffer_{};
  std::size_t position_ = 0;
  std::size_t length_ = 0;
  bool at_end_ = false;
  bool has_error_ = false;
  int error_number_ = 0;
};

class ConsoleWriter {
 public:
  static constexpr std::size_t kBufferSize = 4096;

  explicit ConsoleWriter(ByteSink& sink) noexcept : sink_(sink) {}

  void Write(std::string_view text);
  void Write(std::int64_t number);
  // A real as 23 characters: " 1.40000000000000E+0002".
  void WriteReal(long double number);
  // CR LF; written out at once when the sink is a console.
  void WriteLine();
  void Flush();
  // Raises "I/O error N" for a write that failed since the last call.
  void RaisePendingError();
  // Writes out what is buffered, ignoring a failure (the error report's path).
  void FlushQuietly() noexcept;

 private:
  [[nodiscard]] std::string_view Buffered() const noexcept { return {buffer_.data(), size_}; }

  ByteSink& sink_;
  std::array<char, kBufferSize> buffer_{};
  std::size_t size_ = 0;
  int error_number_ = 0;
};

// The integer a console token stands for (see ConsoleReader::ReadInteger), or
// nothing when the token is no integer.
[[nodiscard]] std::optional<std::int32_t> ParseConsoleInteger(std::string_view token);

// The 23-character form of a real: sign or blank, 15 significant digits,
// "E", exponent sign and four exponent digits.
[[nodiscard]] std::string FormatReal(long double number);

}  // namespace dialogue
