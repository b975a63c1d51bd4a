#!/usr/bin/env bash
# The banner, shown by -help and before a program typed on standard input, names Linux and the
# platform vek was built for; its second line ends with the build's date and time.
# Usage: banner.sh VEK BUILD_HOST
set -u
vek=$1
host=$2
failures=0
check() {  # what, the banner's text
    local lines
    mapfile -t lines <<<"$2"
    if [[ "${lines[1]}" != "        vek is quorbix for Linux. This is version 1.0," ||
          "${lines[2]}" != "        built on $host at "* ]]; then
        printf 'FAILED: banner of %s\ngot: %q\n' "$1" "$(printf '%s\n' "${lines[@]:0:3}")"
        failures=$((failures + 1))
    fi
}
check "vek -help" "$("$vek" -help 2>&1)"
check "a program typed in" "$(printf 'print 1\n\n' | "$vek" 2>&1)"
exit $((failures > 0))
