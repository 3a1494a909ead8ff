#!/usr/bin/env bash
# Installs what the tests need (Debian packages, only when missing), builds the
# program and every test, and runs them.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake g++ make binutils libgtest-dev libicu-dev faketime locales)
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" || missing+=("$package")
done
if ((${#missing[@]} > 0)); then
  echo "Installing: ${missing[*]}"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
fi

jobs=$(nproc)
cmake -S . -B build -DNONGLI_REQUIRE_TEST_TOOLS=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"
