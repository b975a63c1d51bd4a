# Sourced by the tests that a user drives under a real X server with a window manager.
#   under_x 'COMMANDS' ARGS...
# runs COMMANDS with sh under a fresh Xvfb once openbox is up, with ARGS as $1, $2, ...; the
# window manager is ended afterwards. QT_QPA_PLATFORM is cleared so that Qt really talks to the
# X server. Without xvfb-run, xdotool or openbox the calling test ends as skipped (exit code 77).
for tool in xvfb-run xdotool openbox; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit 77; }
done

under_x() {
    commands=$1
    shift
    ready=$(mktemp -u) || exit 1
    # The window manager is ready when it runs its start-up command.
    env -u QT_QPA_PLATFORM xvfb-run -a sh -c '
        ready=$1
        commands=$2
        shift 2
        openbox --startup "touch $ready" >/dev/null 2>&1 &
        manager=$!
        while [ ! -e "$ready" ]; do sleep 0.1; done
        sh -c "$commands" sh "$@"
        kill "$manager"' sh "$ready" "$commands" "$@"
    rm -f "$ready"
}
