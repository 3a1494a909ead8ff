# Sourced by scripts/run.sh (and its test): configure_programs BUILD_DIR
# configures the source tree (the current folder) into BUILD_DIR for the two
# programs.  The folder keeps what an earlier configure left in it (options
# chosen for the other parts: the Python module, the SQL extensions); where
# that configure fails, the programs need none of those parts, so the
# optional ones are turned off in BUILD_DIR, saying so, and it is configured
# again.  Messages go to standard error.
configure_programs() {
  local build=$1 log
  log=$(mktemp)
  if cmake -S . -B "$build" >"$log" 2>&1; then
    cat "$log" >&2
    rm -f "$log"
    return 0
  fi
  # What failed, as CMake said it (the optional part and its packages).
  grep -A4 'CMake Error' "$log" >&2 || cat "$log" >&2
  rm -f "$log"
  echo "run.sh: the configuration left in $build fails (above); configuring it again" \
       "for the programs alone, with the Python module and the SQL extensions off" >&2
  cmake -S . -B "$build" -DNONGLI_PYTHON=OFF -DNONGLI_SQLITE=OFF -DNONGLI_POSTGRESQL=OFF >&2
}
