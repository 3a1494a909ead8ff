#include "dialogue/runtime/errors.h"

#include <string>

namespace dialogue {

namespace {

// The return address points just past the call; one byte back lies inside the
// call instruction itself, in the function that raised the error.
const void* CallSite(const void* return_address) {
  return static_cast<const char*>(return_address) - 1;
}

}  // namespace

[[gnu::noinline]] void RaiseConvertError(std::string_view message) {
  throw EConvertError(std::string(message), CallSite(__builtin_return_address(0)));
}

[[gnu::noinline]] void RaiseInOutError(std::string_view message) {
  throw EInOutError(std::string(message), CallSite(__builtin_return_address(0)));
}

[[gnu::noinline]] void RaiseSystemIoError(int error_number) {
  throw EInOutError("I/O error " + std::to_string(error_number),
                    CallSite(__builtin_return_address(0)));
}

}  // namespace dialogue
