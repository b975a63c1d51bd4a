# Sourced by the tests that run programs under a real X server with a window manager, as a user
# meets them.

# require_x_tools [TOOL...]: exits 77 (skipped) when xvfb-run, xdotool, openbox or a tool named is
# missing.
require_x_tools() {
    for tool in xvfb-run xdotool openbox "$@"; do
        command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit 77; }
    done
}

# with_window_manager SCRIPT [ARGUMENT...]: runs the shell SCRIPT, with the arguments as its $1...,
# on a fresh X server once its window manager runs, and ends the manager afterwards. The manager
# is ready when it runs its start-up command. QT_QPA_PLATFORM is cleared so that Qt really talks
# to the X server.
with_window_manager() {
    session_ready=$(mktemp -u) || exit 1
    env -u QT_QPA_PLATFORM xvfb-run -a sh -c '
        ready=$1 script=$2
        shift 2
        openbox --startup "touch $ready" >/dev/null 2>&1 &
        manager=$!
        while [ ! -e "$ready" ]; do sleep 0.1; done
        rm -f "$ready"
        sh -c "$script" sh "$@"
        status=$?
        kill "$manager"
        exit $status' sh "$session_ready" "$@"
}

# same_output EXPECTED FILE: whether the program's output in FILE is EXPECTED; shows both if not.
same_output() {
    [ "$(cat "$2")" = "$1" ] && return 0
    printf 'expected:\n%s\ngot:\n%s\n' "$1" "$(cat "$2")"
    return 1
}
