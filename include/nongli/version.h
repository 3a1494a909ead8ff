// The version of the nongli calendar.  Macros only, valid in any language
// and standard, so that a program may test the version before it includes
// the calendar (which needs C++20).  CMakeLists.txt's project() names the
// same version; configuring fails when the two differ.
#pragma once

#define NONGLI_VERSION_MAJOR 4
#define NONGLI_VERSION_MINOR 1
#define NONGLI_VERSION_PATCH 0
#define NONGLI_VERSION "4.1.0"
