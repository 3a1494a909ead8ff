#!/usr/bin/env bash
# The build-and-run command: builds the two programs alone, nongli and
# nongli-cal (not the tests, benchmarks or examples, whatever is installed),
# and runs nongli on this terminal, through luit on a terminal that does not
# read GBK (scripts/run_dialogue.sh).  On Debian, as root, it first installs
# what the build needs (cmake, g++, make) and luit when missing.  It builds
# them whatever an earlier configure left in build/
# (scripts/configure_programs.sh).  Build messages go to standard error, so
# that standard output holds the program's bytes alone.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/run_dialogue.sh
source scripts/configure_programs.sh

missing=()
for tool in cmake g++ make; do command -v "$tool" >/dev/null || missing+=("$tool"); done
packages=()
((${#missing[@]} == 0)) || packages+=(cmake g++ make)
# luit, when the dialogue will need it and no luit here shows GBK (the luit of
# x11-utils needs the encodings of xfonts-encodings).
if dialogue_needs_luit && ! luit_shows_gbk; then
  if command -v luit >/dev/null; then packages+=(xfonts-encodings); else packages+=(luit); fi
fi
if ((${#packages[@]} > 0)); then
  if [[ $(id -u) -eq 0 ]] && command -v apt-get >/dev/null; then
    echo "Installing: ${packages[*]}" >&2
    apt-get update -qq >&2
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${packages[@]}" >&2
  elif ((${#missing[@]} > 0)); then
    echo "nongli needs ${missing[*]} (Debian packages: cmake g++ make)" >&2
    exit 1
  fi
fi

configure_programs build
cmake --build build --target nongli nongli-cal -j "$(nproc)" >&2
run_dialogue ./build/nongli
