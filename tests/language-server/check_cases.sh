#!/usr/bin/env bash
# The table of --check cases: every check/NAME.vek (except the libraries _NAME.vek, which the cases
# import) must print exactly check/NAME.expected, and exit with 1 when that names an error, else
# with 0. The installation's library directory, which an unfound import names, is written BUILD.
#   check_cases.sh SERVER FIXTURES
set -uo pipefail
server=$1
cd "$2" || exit 1
export HOME=/nonexistent/home XDG_DATA_HOME=/nonexistent/data
unset VEK_LIBRARY_PATH
build=$(dirname "$server")
passed=0 failed=0
for program in *.vek; do
    [[ $program == _* ]] && continue
    expected=${program%.vek}.expected
    output=$("$server" --check "$program" | sed "s|$build|BUILD|g"; exit "${PIPESTATUS[0]}")
    status=$?
    want_status=0
    grep -q ': error: ' "$expected" && want_status=1
    if [[ $output == "$(cat "$expected")" && $status == "$want_status" ]]; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "FAILED: $program (status $status, expected $want_status)"
        diff <(echo "$output") "$expected"
    fi
done
echo "$passed passed, $failed failed"
[[ $failed == 0 ]]
