#!/usr/bin/env bash
# nongli inside another CMake project, by add_subdirectory and by FetchContent
# (from a source folder and from a git repository, both local: no network).
# Each parent builds `all` and installs; it must get the calendar library
# alone (headers, CMake and pkg-config package files: no program, no layer
# library), and its own program using nongli::calendar must build and run.
# Parents with no C++ standard set and with C++17: nongli's targets ask for
# C++20 themselves, the programs and their layers too (built on request with
# NONGLI_BUILD_PROGRAMS=ON).  Then the README's install command on a build
# folder only configured: the library installs without a build, and so does
# the component `calendar` alone.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
jobs=$(nproc)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "subproject test: $*" >&2
  exit 1
}

# The library's files as installed: the headers of include/nongli, the
# version header, the CMake package, the
# pkg-config file and the license.
expected_library=$(
  {
    for header in include/nongli/*.h; do echo "include/nongli/${header##*/}"; done
    echo include/nongli/version.h
    printf '%s\n' lib/cmake/nongli/nongliConfig.cmake lib/cmake/nongli/nongliConfigVersion.cmake \
      lib/cmake/nongli/nongliTargets.cmake lib/pkgconfig/nongli.pc share/doc/nongli/LICENSE
  } | sort -u
)

# check_installed PREFIX WHAT [EXTRA_FILE...]: the prefix holds the library's
# files and the extra files, nothing else.
check_installed() {
  local prefix=$1 what=$2
  shift 2
  local seen expected
  seen=$(cd "$prefix" && find . -type f -printf '%P\n' | sort)
  expected=$(printf '%s\n' "$expected_library" "$@" | sed '/^$/d' | sort)
  if [[ "$seen" != "$expected" ]]; then
    diff <(echo "$expected") <(echo "$seen") >&2 || true
    fail "$what: the installed files are not the library's (- expected, + installed)"
  fi
}

# The working tree as a git repository of its own, for FetchContent to clone.
origin=$work/origin
mkdir -p "$origin"
git ls-files -z --cached --others --exclude-standard |
  while IFS= read -r -d '' file; do [[ -f $file ]] && printf '%s\0' "$file"; done |
  tar --null -T - -cf - | tar -xf - -C "$origin"
git -C "$origin" init -q
git -C "$origin" add -A
git -C "$origin" -c user.name=test -c user.email=test@localhost commit -q -m "the tree under test"
commit=$(git -C "$origin" rev-parse HEAD)

cat >"$work/app.cpp" <<'EOF'
// A parent project's program: the library's names and version, in UTF-8.
#include <nongli/calendar.h>
#include <nongli/version.h>

#include <cstdio>
#include <string>

static_assert(__cplusplus >= 202002L, "nongli::calendar brings C++20");

int main() {
  const std::string line = std::string(nongli::YearName(2024)) + " " +
                           std::string(*nongli::LunarMonthName(5)) + " " + NONGLI_VERSION;
  std::puts(line.c_str());
}
EOF
version=$(sed -n 's/^project(nongli VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
[[ -n "$version" ]] || fail "no version in CMakeLists.txt"

# parent NAME STANDARD HOW [CMAKE_ARGS...]: a parent project with the C++
# standard STANDARD ("" for none) that adds nongli as HOW says (subdirectory,
# source, git); configures, builds `all`, installs and runs its program.
parent() {
  local name=$1 standard=$2 how=$3
  shift 3
  local dir=$work/$name
  mkdir -p "$dir"
  cp "$work/app.cpp" "$dir/app.cpp"
  {
    echo "cmake_minimum_required(VERSION 3.20)"
    echo "project(parent LANGUAGES CXX)"
    [[ -n "$standard" ]] && echo "set(CMAKE_CXX_STANDARD $standard)"
    case $how in
      subdirectory) echo "add_subdirectory(\"$root\" nongli)" ;;
      source | git)
        echo "include(FetchContent)"
        if [[ $how == source ]]; then
          echo "FetchContent_Declare(nongli SOURCE_DIR \"$origin\")"
        else
          echo "FetchContent_Declare(nongli GIT_REPOSITORY \"file://$origin\" GIT_TAG $commit)"
        fi
        echo "FetchContent_MakeAvailable(nongli)"
        ;;
    esac
    echo "add_executable(app app.cpp)"
    echo "target_link_libraries(app PRIVATE nongli::calendar)"
  } >"$dir/CMakeLists.txt"
  cmake -S "$dir" -B "$dir/build" "$@" >"$dir/configure.log" 2>&1 ||
    { cat "$dir/configure.log" >&2; fail "$name: configuring failed"; }
  cmake --build "$dir/build" -j "$jobs" >"$dir/build.log" 2>&1 ||
    { tail -40 "$dir/build.log" >&2; fail "$name: building all failed"; }
  cmake --install "$dir/build" --prefix "$dir/prefix" >/dev/null ||
    fail "$name: installing failed"
  local seen
  seen=$("$dir/build/app")
  [[ "$seen" == "甲辰 五月 $version" ]] || fail "$name: the program printed '$seen'"
}

# The targets a build folder would build, nongli's programs and layers among
# them when NONGLI_BUILD_PROGRAMS is on.
targets() { cmake --build "$1" --target help | sed -n 's/^\.\.\. //p'; }

check_library_only() {  # check_library_only NAME
  local dir=$work/$1
  if targets "$dir/build" | grep -E '^nongli' >/dev/null; then
    fail "$1: nongli's programs or layers are targets: $(targets "$dir/build" | grep -E '^nongli' | tr '\n' ' ')"
  fi
  check_installed "$dir/prefix" "$1"
  echo "$1: builds and installs the library alone; its program prints: $("$dir/build/app")"
}

parent subdirectory-no-standard "" subdirectory
check_library_only subdirectory-no-standard
parent fetch-source-cxx17 17 source
check_library_only fetch-source-cxx17
parent fetch-git-cxx17 17 git
check_library_only fetch-git-cxx17

# Asked for, the programs come too, at C++20 whatever the parent's standard.
parent subdirectory-programs "" subdirectory -DNONGLI_BUILD_PROGRAMS=ON
programs_dir=$work/subdirectory-programs
check_installed "$programs_dir/prefix" "subdirectory-programs" bin/nongli bin/nongli-cal
report=$(printf '2013\n5\n21\n\n\n' | LC_ALL=C "$programs_dir/prefix/bin/nongli" | tr -d '\r')
[[ "$report" == *"---> 141"* ]] || fail "subdirectory-programs: the installed program did not report"
rm -rf "$programs_dir/prefix"
cmake --install "$programs_dir/build" --prefix "$programs_dir/prefix" --component calendar >/dev/null
check_installed "$programs_dir/prefix" "subdirectory-programs, component calendar"
echo "subdirectory-programs: with NONGLI_BUILD_PROGRAMS=ON also bin/nongli and bin/nongli-cal;" \
  "the component calendar is the library alone"

# The README's command as written: configure, then install without building.
top=$work/top
cmake -S "$root" -B "$top/build" >"$top.log" 2>&1 || { cat "$top.log" >&2; fail "configuring nongli failed"; }
cmake --install "$top/build" --prefix "$top/opt" >/dev/null || fail "the README's install command failed"
check_installed "$top/opt" "install from a build folder only configured"
cmake --install "$top/build" --prefix "$top/library" --component calendar >/dev/null
check_installed "$top/library" "install --component calendar"
echo "top level: the README's 'cmake -S . -B build && cmake --install build' installs the library" \
  "(the program once built); --component calendar the library alone"
