// Errors that end a run of the program: the conversion error of the date
// services and the input/output error of the console.  Each remembers the code
// address at which it was raised, for the unhandled-error report.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include "dialogue/library.h"

namespace dialogue {

class Exception : public std::runtime_error {
 public:
  Exception(const std::string& message, const void* address)
      : std::runtime_error(message), address_(address) {}
  // The class name shown in the unhandled-error report.
  [[nodiscard]] virtual std::string_view ClassName() const noexcept = 0;
  // Where the error was raised (inside the instruction that raised it).
  [[nodiscard]] const void* Address() const noexcept { return address_; }

 private:
  const void* address_;
};

class EConvertError final : public Exception {
 public:
  using Exception::Exception;
  [[nodiscard]] std::string_view ClassName() const noexcept override { return "EConvertError"; }
};

class EInOutError final : public Exception {
 public:
  using Exception::Exception;
  [[nodiscard]] std::string_view ClassName() const noexcept override { return "EInOutError"; }
};

inline constexpr std::string_view kDateEncodeError = "Invalid argument to date encode";
inline constexpr std::string_view kDateDecodeError = "Invalid argument to date decode";
inline constexpr std::string_view kInvalidNumericInput = "Invalid numeric input";
// A failed allocation, reported under this class name.
inline constexpr std::string_view kOutOfMemoryClass = "EOutOfMemory";
inline constexpr std::string_view kOutOfMemory = "Out of memory";

// Throw the error, recording the caller's address as the place it was raised.
[[noreturn]] void RaiseConvertError(std::string_view message);
[[noreturn]] void RaiseInOutError(std::string_view message);
// "I/O error N" for a failed system call with error number N.
[[noreturn]] void RaiseSystemIoError(int error_number);

}  // namespace dialogue
