// nongli-cal: the Gregorian calendar with the traditional Chinese calendar's
// days, festivals and solar terms, for a terminal.

#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/app.h"
#include "platform/text/locale_text.h"

namespace {

// Today in the local time zone (TZ).
std::optional<std::chrono::sys_days> Today() {
  timespec now{};
  std::tm local{};
  if (clock_gettime(CLOCK_REALTIME, &now) != 0 || localtime_r(&now.tv_sec, &local) == nullptr) {
    return std::nullopt;
  }
  return std::chrono::sys_days{std::chrono::year{local.tm_year + 1900} /
                               std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)} /
                               std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
}

// The time now, to the second.
std::optional<std::chrono::sys_seconds> Now() {
  timespec now{};
  if (clock_gettime(CLOCK_REALTIME, &now) != 0) return std::nullopt;
  return std::chrono::sys_seconds{std::chrono::seconds{now.tv_sec}};
}

// The terminal's width, or COLUMNS, or 80.
int Columns(bool terminal) {
  winsize size{};
  if (terminal && ioctl(1, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
  if (const char* columns = std::getenv("COLUMNS")) {
    char* end = nullptr;
    const long value = std::strtol(columns, &end, 10);
    if (end != columns && *end == '\0' && value > 0 && value < 10000)
      return static_cast<int>(value);
  }
  return 80;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

class WriteError : public std::runtime_error {
 public:
  explicit WriteError(int error)
      : std::runtime_error(std::string("write error: ") + std::strerror(error)) {}
};

// Standard output in the locale's character set (JSON as it is), written in
// pieces of a few kilobytes, or as they come on a terminal; standard error a
// message at a time.
class ProcessOutput final : public nongli::cli::Output {
 public:
  ProcessOutput(const nongli::LocaleText& text, bool terminal) : text_(text), terminal_(terminal) {}

  void Text(std::string_view utf8) override { Hold(text_.FromUtf8(utf8)); }
  void Json(std::string_view utf8) override { Hold(utf8); }
  void Calendar(std::string_view utf8) override { Hold(utf8); }
  void Error(std::string_view utf8) override {
    try {
      static_cast<void>(WriteAll(2, text_.FromUtf8(utf8)));
    } catch (const std::bad_alloc&) {
      static_cast<void>(WriteAll(2, utf8));
    }
  }
  void Flush() override {
    const std::string bytes = std::move(held_);
    held_.clear();
    if (!WriteAll(1, bytes)) throw WriteError(errno);
  }

 private:
  static constexpr std::size_t kPiece = 8192;

  void Hold(std::string_view bytes) {
    held_ += bytes;
    if (terminal_ || held_.size() >= kPiece) Flush();
  }

  const nongli::LocaleText& text_;
  bool terminal_;
  std::string held_;
};

int Main(int argc, char** argv) {
  // A file-size limit on standard output is a write error (EFBIG), reported
  // as any other, not a signal that ends the program without a word.
  static_cast<void>(std::signal(SIGXFSZ, SIG_IGN));
  static_cast<void>(std::setlocale(LC_ALL, ""));
  const nongli::LocaleText text = nongli::LocaleText::FromLocale();
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.push_back(text.ToUtf8(argv[i]));

  const bool terminal = ::isatty(1) == 1;
  const auto set = [](const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? std::string_view(value) : std::string_view();
  };
  // The locale's name as it is looked up for messages (LC_ALL, LC_MESSAGES,
  // LANG), whether or not it is installed.
  std::string_view locale = set("LC_ALL");
  if (locale.empty()) locale = set("LC_MESSAGES");
  if (locale.empty()) locale = set("LANG");
  const nongli::cli::Context context{
      .today = Today(),
      .columns = Columns(terminal),
      .terminal = terminal,
      .dumb_terminal = set("TERM").empty() || set("TERM") == "dumb",
      .no_color = !set("NO_COLOR").empty(),
      .script = nongli::cli::ScriptOf(locale, text.Codeset()),
      .calendar = &nongli::cli::ViewOf(nongli::cli::CalendarOf(locale)),
      .now = Now(),
      .source_date_epoch = std::getenv("SOURCE_DATE_EPOCH") != nullptr
                               ? std::optional<std::string>(std::getenv("SOURCE_DATE_EPOCH"))
                               : std::nullopt,
      .holidays_file = set("NONGLI_HOLIDAYS").empty()
                           ? std::nullopt
                           : std::optional<std::string>(set("NONGLI_HOLIDAYS")),
  };
  ProcessOutput out(text, terminal);
  const int status = nongli::cli::Run(args, context, out);
  if (status != 0) {
    // What was made before a failure still goes out, if it can.
    try {
      out.Flush();
    } catch (const std::exception&) {
      // Reported already: the run failed.
    }
  }
  return status;
}

}  // namespace

// Every exception ends as a one-line message and exit status 1; Run reports
// its own, these are the program's around it (the arguments' copies).
int main(int argc, char** argv) {
  try {
    return Main(argc, argv);
  } catch (const std::bad_alloc&) {
    static_cast<void>(WriteAll(2, nongli::cli::kMemoryExhausted));
  } catch (const std::exception&) {
    static_cast<void>(WriteAll(2, "nongli-cal: unexpected error\n"));
  }
  return 1;
}
