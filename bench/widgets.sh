#!/usr/bin/env bash
# Times vek's widget fills against PyQt6 programs doing the same work, on the offscreen platform:
# the programs in widgets/ that have a .vek and a .py. Runs alternate between vek and Python, and
# the table gives each one's median wall time, from start to exit, and Python's over vek's.
#   bench/widgets.sh [-n RUNS] [--vek PATH] [PROGRAM ...]
# Without --vek it builds build/vek (Release) first. Nothing here is a pass or fail of the build.
set -euo pipefail
export LC_ALL=C QT_QPA_PLATFORM=offscreen
bench=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(dirname "$bench")
runs=5
vek=
programs=()
usage() { echo "usage: bench/widgets.sh [-n RUNS] [--vek PATH] [PROGRAM ...]" >&2; exit 2; }
while [[ $# -gt 0 ]]; do
    case $1 in
        -n) [[ ${2-} =~ ^[1-9][0-9]*$ ]] || usage; runs=$2; shift 2 ;;
        --vek) vek=$(realpath "$2"); shift 2 ;;
        -*) usage ;;
        *) programs+=("$1"); shift ;;
    esac
done
if [[ ${#programs[@]} -eq 0 ]]; then
    for peer in "$bench"/widgets/*.py; do programs+=("$(basename "$peer" .py)"); done
fi

# Debian's PyQt6 is for Debian's own Python, whatever python3 comes first on the PATH.
python=/usr/bin/python3
if ! "$python" -c 'import PyQt6.QtWidgets' 2>/dev/null; then
    as_root=()
    [[ $(id -u) -eq 0 ]] || as_root=(sudo)
    echo "bench/widgets.sh: installing python3-pyqt6" >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends python3-pyqt6 >&2
fi
if [[ -z $vek ]]; then
    "$root/scripts/build" >/dev/null
    vek=$root/build/vek
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Qt's own place for its runtime files, so that it has nothing to say about a missing one.
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime
# One timed run, in a fresh empty directory: its wall time in seconds goes to $seconds, what it
# printed to $result.
time_run() {
    local start end
    rm -rf "$work/run" && mkdir "$work/run"
    start=$EPOCHREALTIME
    (cd "$work/run" && "$@" </dev/null >"$work/output") || { echo "bench/widgets.sh: $* failed" >&2; exit 1; }
    end=$EPOCHREALTIME
    seconds=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.4f", b - a }')
    result=$(<"$work/output")
}
median() { printf '%s\n' "$@" | sort -n | awk '{ t[NR] = $1 } END { print t[int((NR + 1) / 2)] }'; }

printf '%-12s %10s %10s %7s  %s\n' program "vek s" "PyQt6 s" ratio "results (vek | PyQt6)"
for program in "${programs[@]}"; do
    # A drawing program's peer stands beside the widgets' programs.
    source=$bench/widgets/$program
    vek_source=$source.vek
    [[ -f $vek_source ]] || vek_source=$bench/drawing/$program.vek
    [[ -f $vek_source && -f $source.py ]] || { echo "bench/widgets.sh: no $program.vek and $program.py" >&2; exit 2; }
    vek_times=() python_times=()
    for ((run = 0; run < runs; run++)); do
        time_run "$vek" "$vek_source"
        vek_times+=("$seconds") vek_result=$result
        time_run "$python" "$source.py"
        python_times+=("$seconds") python_result=$result
    done
    vek_median=$(median "${vek_times[@]}")
    python_median=$(median "${python_times[@]}")
    ratio=$(awk -v v="$vek_median" -v p="$python_median" 'BEGIN { printf "%.2f", v / p }')
    printf '%-12s %10s %10s %7s  %s | %s\n' "$program" "$vek_median" "$python_median" "${ratio}x" "$vek_result" "$python_result"
done
