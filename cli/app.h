// nongli-cal from its arguments to its output, without touching the
// process: the clock, the terminal and the character set are given.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "cli/layout.h"

namespace nongli::cli {

struct Context {
  std::optional<std::chrono::sys_days> today;  // the local date; none when the clock failed
  int columns = 80;                            // the width the months are laid out in
  Appearance appearance;                       // styles on a terminal
};

struct Result {
  int status = 0;  // 0 answered, 1 no answer, 2 usage error
  std::string out;
  bool json = false;  // `out` is JSON, UTF-8 whatever the locale
  std::string err;
};

// `args`: the arguments after the program's name, as UTF-8.  `out` is UTF-8.
[[nodiscard]] Result Run(const std::vector<std::string>& args, const Context& context);

[[nodiscard]] std::string HelpText();

}  // namespace nongli::cli
