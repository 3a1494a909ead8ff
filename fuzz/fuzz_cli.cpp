// nongli-cal's Run on any arguments and any context (the day, the clock, the
// terminal and its width, the script, the calendar, SOURCE_DATE_EPOCH): the
// exit status is 0, 1 or 2; an answer has no message, anything else exactly
// one line of it (two after a usage error, the second the hint to --help),
// in UTF-8; text is UTF-8 in whole lines; JSON is one well-formed value;
// iCalendar is one calendar of folded CR LF lines.  An output that fails
// after a budget of bytes (as a full disk does) ends the run with status 1
// and its one line.
//
// The input: 12 bytes of context, then the arguments, NUL-separated.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "cli/app.h"
#include "fuzz/output_checks.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

class Failing : public std::runtime_error {
 public:
  Failing() : std::runtime_error("write error: No space left on device") {}
};

class Collected final : public nongli::cli::Output {
 public:
  explicit Collected(std::size_t budget) : budget_(budget) {}
  void Text(std::string_view utf8) override { Take(text, utf8); }
  void Json(std::string_view utf8) override { Take(json, utf8); }
  void Calendar(std::string_view utf8) override { Take(calendar, utf8); }
  void Error(std::string_view utf8) override { errors.emplace_back(utf8); }

  std::string text;
  std::string json;
  std::string calendar;
  std::vector<std::string> errors;
  bool failed = false;

 private:
  void Take(std::string& into, std::string_view bytes) {
    Check(!failed);  // nothing more is written after a failed write
    if (text.size() + json.size() + calendar.size() + bytes.size() > budget_) {
      failed = true;
      throw Failing();
    }
    into.append(bytes);
  }
  std::size_t budget_;
};

std::size_t Count(std::string_view text, std::string_view what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string_view::npos;
       at = text.find(what, at + what.size())) {
    ++n;
  }
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 12) return 0;
  const std::uint8_t flags = data[0];
  std::int32_t day = 0;
  std::uint32_t second = 0;
  std::memcpy(&day, data + 4, 4);
  std::memcpy(&second, data + 8, 4);
  // Mostly days near the calendar's range; now and then any day at all.
  if ((flags & 0x80U) == 0) day = day % 200000;
  nongli::cli::Context context;
  if ((flags & 0x01U) != 0) context.today = std::chrono::sys_days{std::chrono::days{day}};
  context.terminal = (flags & 0x02U) != 0;
  context.dumb_terminal = (flags & 0x04U) != 0;
  context.no_color = (flags & 0x08U) != 0;
  if ((flags & 0x10U) != 0) {
    context.now =
        std::chrono::sys_seconds{std::chrono::days{day}} + std::chrono::seconds{second % 86400U};
  }
  context.script = (data[1] & 1U) != 0 ? nongli::Script::Traditional : nongli::Script::Simplified;
  context.calendar = &nongli::cli::Views()[(data[1] >> 1U) % nongli::cli::Views().size()];
  context.columns = static_cast<int>(data[2]) + ((data[3] & 1) != 0 ? 256 : 0);

  std::vector<std::string> args;
  std::string_view rest(reinterpret_cast<const char*>(data + 12), size - 12);
  while (!rest.empty() && args.size() < 12) {
    const std::size_t end = rest.find('\0');
    args.emplace_back(rest.substr(0, std::min<std::size_t>(end, 64)));
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  // SOURCE_DATE_EPOCH, any text: the last argument's, when asked for.
  if ((flags & 0x20U) != 0 && !args.empty()) {
    context.source_date_epoch = args.back();
    args.pop_back();
  }

  Collected out((flags & 0x40U) != 0 ? 4096 : 48 * 1024);
  const int status = nongli::cli::Run(args, context, out);

  Check(status == 0 || status == 1 || status == 2);
  if (out.failed) Check(status == 1);
  if (status == 0) {
    Check(out.errors.empty());
  } else {
    Check(out.errors.size() == 1);
    const std::string& message = out.errors.front();
    Check(message.rfind("nongli-cal: ", 0) == 0 && message.back() == '\n');
    Check(nongli::fuzz::ValidUtf8(message));
    const std::size_t lines = Count(message, "\n");
    if (status == 2) {
      Check(lines == 2);
      Check(message.find("\nTry '") != std::string::npos);
    } else {
      Check(lines == 1);
    }
  }
  Check(nongli::fuzz::ValidUtf8(out.text));
  if (out.failed) return 0;  // what went out before the failure is a part
  Check(out.text.empty() || out.text.back() == '\n');
  if (status == 0 && !out.json.empty()) {
    Check(out.json.back() == '\n');
    Check(nongli::fuzz::JsonReader(out.json).WholeValue());
  }
  if (status == 0 && !out.calendar.empty()) {
    std::string unfolded;
    Check(nongli::fuzz::FoldedLines(out.calendar, &unfolded, true));
    Check(unfolded.rfind("BEGIN:VCALENDAR\n", 0) == 0);
    Check(unfolded.size() >= 14 && unfolded.substr(unfolded.size() - 14) == "END:VCALENDAR\n");
    Check(Count(unfolded, "\nBEGIN:VEVENT\n") == Count(unfolded, "\nEND:VEVENT\n"));
  }
  return 0;
}
