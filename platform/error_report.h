// The report of an error that ends the run: standard output is written out,
// three lines go to standard error, and the exit status is 1.
#pragma once

#include <string>
#include <string_view>

#include "platform/console_io.h"
#include "platform/errors.h"

namespace nongli {

// "Exception EConvertError in module nongli at 0001A2F0.\r\n"
// "Invalid argument to date encode.\r\n"
// "\r\n"
[[nodiscard]] std::string FormatErrorReport(std::string_view class_name, std::string_view module,
                                            std::uintptr_t offset, std::string_view message);

// The file name of the running program, without its folder.
[[nodiscard]] std::string ModuleName();

// The address as an offset from the program's load address (0 for none).
[[nodiscard]] std::uintptr_t ModuleOffset(const void* address);

// Flushes `out` (ignoring a failure), writes the report of `error` to `err`
// and returns the exit status 1.
int ReportUnhandledError(const Exception& error, ConsoleWriter& out, ByteSink& err);

}  // namespace nongli
