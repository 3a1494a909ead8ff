#include "dialogue/runtime/error_report.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>

// Start of the program image as loaded (the GNU linker's symbol).
extern "C" const char __executable_start;  // NOLINT(bugprone-reserved-identifier)

namespace dialogue {

namespace {

// Appends to a fixed buffer, dropping what does not fit.
class FixedText {
 public:
  explicit FixedText(std::span<char> buffer) : buffer_(buffer) {}
  FixedText& operator<<(std::string_view text) {
    const std::size_t n = std::min(text.size(), buffer_.size() - size_);
    std::copy_n(text.begin(), n, buffer_.begin() + static_cast<std::ptrdiff_t>(size_));
    size_ += n;
    return *this;
  }
  [[nodiscard]] std::string_view View() const { return {buffer_.data(), size_}; }

 private:
  std::span<char> buffer_;
  std::size_t size_ = 0;
};

}  // namespace

std::string_view FormatErrorReport(std::span<char> buffer, std::string_view class_name,
                                   std::string_view module, std::uintptr_t offset,
                                   std::string_view message) {
  std::array<char, 24> address{};
  const int digits =
      std::snprintf(address.data(), address.size(), "%08lX", static_cast<unsigned long>(offset));
  FixedText report(buffer);
  report << "Exception " << class_name << " in module " << module << " at "
         << std::string_view(address.data(), static_cast<std::size_t>(std::max(digits, 0)))
         << ".\r\n"
         << message << (message.ends_with('.') ? "" : ".") << "\r\n\r\n";
  return report.View();
}

std::string_view ModuleName(std::span<char> buffer) {
  const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
  std::string_view full = n > 0 && static_cast<std::size_t>(n) < buffer.size()
                              ? std::string_view(buffer.data(), static_cast<std::size_t>(n))
                              : std::string_view(program_invocation_name);
  return full.substr(full.rfind('/') + 1);
}

std::uintptr_t ModuleOffset(const void* address) {
  if (address == nullptr) return 0;
  return reinterpret_cast<std::uintptr_t>(address) -
         reinterpret_cast<std::uintptr_t>(&__executable_start);
}

int ReportUnhandledError(std::string_view class_name, std::string_view message, const void* address,
                         ConsoleWriter& out, ByteSink& err) noexcept {
  out.FlushQuietly();
  std::array<char, 4096> path{};
  std::array<char, 8192> report{};
  static_cast<void>(err.Write(
      FormatErrorReport(report, class_name, ModuleName(path), ModuleOffset(address), message)));
  return 1;
}

}  // namespace dialogue
