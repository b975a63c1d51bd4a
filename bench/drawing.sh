#!/usr/bin/env bash
# Times vek's drawing: long runs of drawing statements, and the replay of a long drawing list,
# on the offscreen platform. Prints the median wall time of each program's runs.
#   bench/drawing.sh [-n RUNS] [--vek PATH]
# Without --vek it builds build/vek (Release) first. Nothing here is a pass or fail of the build.
set -euo pipefail
export LC_ALL=C QT_QPA_PLATFORM=offscreen
bench=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(dirname "$bench")
runs=5
vek=
while [[ $# -gt 0 ]]; do
    case $1 in
        -n) [[ ${2-} =~ ^[1-9][0-9]*$ ]] || { echo "usage: bench/drawing.sh [-n RUNS] [--vek PATH]" >&2; exit 2; }; runs=$2; shift 2 ;;
        --vek) vek=$(realpath "$2"); shift 2 ;;
        *) echo "usage: bench/drawing.sh [-n RUNS] [--vek PATH]" >&2; exit 2 ;;
    esac
done
if [[ -z $vek ]]; then
    "$root/scripts/build" >/dev/null
    vek=$root/build/vek
fi

printf '%-10s %10s  %s\n' program "median s" result
for program in "$bench"/drawing/*.vek; do
    times=()
    result=
    for ((run = 0; run < runs; run++)); do
        start=$EPOCHREALTIME
        result=$("$vek" "$program" </dev/null)
        end=$EPOCHREALTIME
        times+=("$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.4f", b - a }')")
    done
    median=$(printf '%s\n' "${times[@]}" | sort -n | awk '{ t[NR] = $1 } END { print t[int((NR + 1) / 2)] }')
    printf '%-10s %10s  %s\n' "$(basename "$program" .vek)" "$median" "$result"
done
