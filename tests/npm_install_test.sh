#!/bin/sh
# tests/npm_install.sh out of reach of the registry (a port nothing listens
# on): it gives up at once, says npm's own reason and exits 77 (skipped).
#   sh tests/npm_install_test.sh NPM
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
out=$(npm_config_registry=http://127.0.0.1:9/ sh "$(dirname "$0")/npm_install.sh" "$1" "$prefix" \
        amlich@0.0.2)
status=$?
printf '%s\n' "$out"
[ "$status" -eq 77 ] || { echo "FAIL: status $status, not 77"; exit 1; }
printf '%s\n' "$out" | grep -q '^npm could not install amlich@0.0.2;' || { echo "FAIL: no summary"; exit 1; }
printf '%s\n' "$out" | grep -q 'ECONNREFUSED' || { echo "FAIL: npm's reason is not shown"; exit 1; }
