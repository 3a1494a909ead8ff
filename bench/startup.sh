#!/usr/bin/env bash
# The whole program fed a date on a pipe, against a program that only prints a
# line.  Needs hyperfine (Debian package) and a Release build in build/.
set -euo pipefail
cd "$(dirname "$0")/.."
printf '2013\n5\n21\n\n\n' > build/bench/input.txt
hyperfine --warmup 20 --runs 1000 --export-markdown build/bench/startup.md \
  'build/bench/print_line < build/bench/input.txt > /dev/null' \
  'build/nongli < build/bench/input.txt > /dev/null'
