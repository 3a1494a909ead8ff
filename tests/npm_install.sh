#!/bin/sh
# The npm packages the cross-checks read, installed once under the build
# folder, all in one step:
#   sh tests/npm_install.sh NPM PREFIX PACKAGE@VERSION...
# Nothing to do when every package is there.  npm does not retry: out of
# reach of the registry (no network, a proxy refusing or unknown to the
# system) the step fails at once, says npm's own reason, and exits 77, which
# ctest reads as skipped; the checks that need the packages then skip too.
npm=$1
prefix=$2
shift 2
missing=""
for package in "$@"; do
  name=${package%@*}
  [ -f "$prefix/node_modules/$name/package.json" ] || missing="$missing $package"
done
[ -z "$missing" ] && exit 0
log=$(mktemp)
if "$npm" install --no-audit --no-fund --fetch-retries=0 --fetch-timeout=30000 \
     --prefix "$prefix" "$@" >"$log" 2>&1; then
  rm -f "$log"
  exit 0
fi
echo "npm could not install$missing; the cross-checks that read them are skipped. npm said:"
grep -E '^npm (error|ERR!)' "$log" | grep -vE '^npm (error|ERR!) +(at |\{|\}|$)' | head -n 8
rm -f "$log"
exit 77
