// The dialogue program's own namespace, `dialogue`, reads the library's names
// (nongli::LunarDate, nongli::ToLunar ...) as its own: the program is written
// on the library, and where it defines a name of its own (its ToLunar over the
// compiled tables), that name is the one found.
#pragma once

#include "dialogue/library.h"
namespace nongli {}  // namespace nongli

namespace dialogue {
using namespace nongli;  // NOLINT(google-build-using-namespace): the library's names, read as the
                         // program's
}  // namespace dialogue
