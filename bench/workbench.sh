#!/usr/bin/env bash
# Times the workbench (build/vek-workbench) on the offscreen platform: from its start until it
# has quit again at the request of another program (bench/workbench/_quit.vek, which sends "quit"
# as soon as the workbench listens), once without a file and once with a program of 10,000
# lines, which it reads, colours and shows. The figure includes the workbench's first message$,
# which waits about 80 ms, and closing its window. Prints the median wall time of each case.
#   bench/workbench.sh [-n RUNS]
# Nothing here is a pass or fail of the build.
set -euo pipefail
export LC_ALL=C QT_QPA_PLATFORM=offscreen
bench=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(dirname "$bench")
runs=5
if [[ ${1-} == -n && ${2-} =~ ^[1-9][0-9]*$ ]]; then runs=$2; elif [[ $# -gt 0 ]]; then
    echo "usage: bench/workbench.sh [-n RUNS]" >&2; exit 2
fi
# The build tree of scripts/build; only the workbench and what it needs are brought up to date.
[[ -d $root/build ]] || "$root/scripts/build" >/dev/null
cmake --build "$root/build" --target workbench >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config
for ((n = 1; n <= 10000; n++)); do echo "for i = 1 to $n : print \"line\", i : next i"; done > "$work/long.vek"

median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

printf '%-28s %10s\n' case "median s"
for case in "no file" "a program of 10,000 lines"; do
    files=()
    [[ $case == "no file" ]] || files=("$work/long.vek")
    times=()
    for ((run = 0; run < runs; run++)); do
        start=$EPOCHREALTIME
        "$root/build/vek-workbench" "${files[@]}" >/dev/null </dev/null &
        workbench=$!
        "$root/build/vek" "$bench/workbench/_quit.vek"
        wait "$workbench"
        end=$EPOCHREALTIME
        times+=("$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.4f", b - a }')")
    done
    printf '%-28s %10.3f\n' "$case" "$(median "${times[@]}")"
done
