// nongli: type a Gregorian date, read its traditional Chinese calendar.

#include <csignal>
#include <new>

#include "dialogue/console/dialogue.h"
#include "dialogue/runtime/clock.h"
#include "dialogue/runtime/error_report.h"

int main() {
  // A closed pipe or a file-size limit on standard output is reported as an
  // I/O error of the write (EPIPE, EFBIG), not by a signal.
  static_cast<void>(std::signal(SIGPIPE, SIG_IGN));
  static_cast<void>(std::signal(SIGXFSZ, SIG_IGN));
  // None of these allocates, so the handlers below are in place before the
  // first allocation of the run.
  dialogue::FdSink standard_output(1);
  dialogue::FdSink standard_error(2);
  dialogue::ConsoleWriter out(standard_output);
  try {
    const dialogue::LocaleDateSettings dates = dialogue::LocaleDateSettings::FromEnvironment();
    dialogue::FdSource standard_input(0);
    dialogue::ConsoleReader in(standard_input);
    dialogue::Console console{in, out, dates, dialogue::Now};
    dialogue::RunDialogue(console);
    return 0;
  } catch (const dialogue::Exception& error) {
    return dialogue::ReportUnhandledError(error, out, standard_error);
  } catch (const std::bad_alloc&) {
    return dialogue::ReportUnhandledError(dialogue::kOutOfMemoryClass, dialogue::kOutOfMemory,
                                          nullptr, out, standard_error);
  }
}
