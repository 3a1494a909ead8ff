// The report of an error that ends the run: standard output is written out,
// three lines go to standard error, and the exit status is 1.  Nothing on this
// path allocates memory, so it serves when memory has run out too.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include "dialogue/library.h"

#include "dialogue/runtime/console_io.h"
#include "dialogue/runtime/errors.h"

namespace dialogue {

// "Exception EConvertError in module nongli at 0001A2F0.\r\n"
// "Invalid argument to date encode.\r\n"
// "\r\n"
// written into `buffer`; a report longer than the buffer is cut short.
[[nodiscard]] std::string_view FormatErrorReport(std::span<char> buffer,
                                                 std::string_view class_name,
                                                 std::string_view module, std::uintptr_t offset,
                                                 std::string_view message);

// The file name of the running program, without its folder, in `buffer`.
[[nodiscard]] std::string_view ModuleName(std::span<char> buffer);

// The address as an offset from the program's load address (0 for none).
[[nodiscard]] std::uintptr_t ModuleOffset(const void* address);

// Flushes `out` (ignoring a failure), writes the report to `err` and returns
// the exit status 1.
int ReportUnhandledError(std::string_view class_name, std::string_view message, const void* address,
                         ConsoleWriter& out, ByteSink& err) noexcept;
inline int ReportUnhandledError(const Exception& error, ConsoleWriter& out,
                                ByteSink& err) noexcept {
  return ReportUnhandledError(error.ClassName(), error.what(), error.Address(), out, err);
}

}  // namespace dialogue
