#include "platform/error_report.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>

// Start of the program image as loaded (the GNU linker's symbol).
extern "C" const char __executable_start;  // NOLINT(bugprone-reserved-identifier)

namespace nongli {

std::string FormatErrorReport(std::string_view class_name, std::string_view module,
                              std::uintptr_t offset, std::string_view message) {
  std::array<char, 16> address{};
  static_cast<void>(
      std::snprintf(address.data(), address.size(), "%08lX", static_cast<unsigned long>(offset)));
  std::string report = "Exception ";
  report.append(class_name).append(" in module ").append(module);
  report.append(" at ").append(address.data()).append(".\r\n");
  report.append(message);
  if (!message.ends_with('.')) report.push_back('.');
  report.append("\r\n\r\n");
  return report;
}

std::string ModuleName() {
  std::array<char, 4096> path{};
  const ssize_t n = ::readlink("/proc/self/exe", path.data(), path.size() - 1);
  const std::string_view full = n > 0 ? std::string_view(path.data(), static_cast<std::size_t>(n))
                                      : std::string_view(program_invocation_name);
  return std::string(full.substr(full.rfind('/') + 1));
}

std::uintptr_t ModuleOffset(const void* address) {
  if (address == nullptr) return 0;
  return reinterpret_cast<std::uintptr_t>(address) -
         reinterpret_cast<std::uintptr_t>(&__executable_start);
}

int ReportUnhandledError(const Exception& error, ConsoleWriter& out, ByteSink& err) {
  out.FlushQuietly();
  static_cast<void>(err.Write(FormatErrorReport(error.ClassName(), ModuleName(),
                                                ModuleOffset(error.Address()), error.what())));
  return 1;
}

}  // namespace nongli
