# Sourced by the terminal-screen tests. Runs vek inside a private tmux server, in a pane of a known
# size, and gives the tests what a user has: keys to type and a screen to look at (its text and
# the colours of each cell). The server and the work directory go away when the test ends.
#
#   source "$(dirname "$0")/tmux_driver.sh" VEK_BINARY

set -euo pipefail

# Without tmux the tests cannot run; 77 is the exit code that CTest counts as skipped.
if ! command -v tmux >/dev/null; then
    echo "tmux is not installed (scripts/setup installs it): the terminal-screen tests cannot run"
    exit 77
fi

VEK=$(readlink -f "$1")
WORK=$(mktemp -d)
# Each program gets a server of its own (a server that is shutting down cannot take a new
# session), with its socket in the work directory, so that none is left behind.
programs_started=0
SOCKET=$WORK/vek-test-$$-0
PANE_WIDTH=40
PANE_HEIGHT=12
# How long to wait for a program to show something before the test gives up on it.
PATIENCE_STEPS=200
STEP_SECONDS=0.05
failures=0

tmux_() { tmux -S "$SOCKET" -f "$WORK/tmux.conf" "$@"; }

cleanup() {
    tmux_ kill-server 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

# A pane that stays after its program ends, so the end can be inspected; no status line, so the
# program has the whole pane; a terminal type that every terminfo installation has.
cat >"$WORK/tmux.conf" <<'EOF'
set -g remain-on-exit on
set -g status off
set -g default-terminal screen
EOF

# start NAME [COMMAND]: saves standard input as NAME.vek in the work directory and runs it in a
# fresh pane, as `vek NAME.vek` or as the given shell command (run in the work directory). The
# command records its exit status itself: tmux now and then fails to collect a dead pane's.
start() {
    local name=$1
    cat >"$WORK/$name.vek"
    local command=${2:-"$(printf %q "$VEK") $name.vek"}
    rm -f "$WORK/exit_status"
    tmux_ kill-server 2>/dev/null || true
    programs_started=$((programs_started + 1))
    SOCKET=$WORK/vek-test-$$-$programs_started
    tmux_ new-session -d -x "$PANE_WIDTH" -y "$PANE_HEIGHT" -c "$WORK" "$command; echo \$? >exit_status"
}

# The pane's text, one line per row; capture-pane's options ask for more: -N keeps trailing
# blanks, -J joins rows that a long line wrapped into, -S - starts with the rows scrolled away.
screen() { tmux_ capture-pane -p "$@"; }

# Row N (from 0) of the pane, with its trailing blanks, and without them.
row() { screen -N | sed -n "$(($1 + 1))p"; }
row_text() { row "$1" | sed 's/ *$//'; }

# Waits until the pane shows TEXT; fails the test, showing the pane, when it never does.
wait_for() {
    local step
    for ((step = 0; step < PATIENCE_STEPS; ++step)); do
        if screen -N | grep -qF -- "$1"; then return 0; fi
        sleep "$STEP_SECONDS"
    done
    echo "FAIL: the pane never showed '$1'; it shows:"
    screen
    exit 1
}

# Waits for the program to end and prints its exit status.
exit_status() {
    local step
    for ((step = 0; step < PATIENCE_STEPS; ++step)); do
        if [[ -s $WORK/exit_status ]]; then
            cat "$WORK/exit_status"
            return 0
        fi
        sleep "$STEP_SECONDS"
    done
    echo "FAIL: the program did not end; the pane shows:" >&2
    screen >&2
    exit 1
}

# Types keys by their tmux names (Enter, Left, C-a, ...) or, with -l first, as literal text.
type_keys() { tmux_ send-keys "$@"; }

# The program's end: the closing pause, RETURN, and the exit status.
finish_program() {
    wait_for "---Program done, press RETURN---"
    type_keys Enter
    exit_status
}

# check WHAT EXPECTED ACTUAL
check() {
    if [[ "$2" != "$3" ]]; then
        echo "FAIL: $1"
        echo "  expected: [$2]"
        echo "  actual:   [$3]"
        failures=$((failures + 1))
    fi
}

# The colours of the cell at COLUMN, ROW as the terminal shows them: "foreground/background" with
# curses' colour names or "default", and " reverse" when reverse video is on. Read from the pane's
# text with its attribute changes (capture-pane -e), which carry over from row to row.
cell_style() {
    screen -e -N | awk -v want_column="$1" -v want_row="$2" '
        BEGIN {
            split("black red green yellow blue magenta cyan white", name, " ")
            foreground = background = "default"; reverse = 0
        }
        function apply(codes,    count, part, i, code) {
            count = split(codes, part, ";")
            if (count == 0) { count = 1; part[1] = 0 }
            for (i = 1; i <= count; ++i) {
                code = part[i] + 0
                if (code == 0) { foreground = background = "default"; reverse = 0 }
                else if (code == 7) reverse = 1
                else if (code == 27) reverse = 0
                else if (code >= 30 && code <= 37) foreground = name[code - 29]
                else if (code == 39) foreground = "default"
                else if (code >= 40 && code <= 47) background = name[code - 39]
                else if (code == 49) background = "default"
            }
        }
        {
            line = $0; column = 0
            while (length(line) > 0) {
                if (match(line, /^\033\[[0-9;]*m/)) {
                    apply(substr(line, 3, RLENGTH - 3))
                    line = substr(line, RLENGTH + 1)
                    continue
                }
                if (NR - 1 == want_row && column == want_column) {
                    print foreground "/" background (reverse ? " reverse" : "")
                    exit
                }
                line = substr(line, 2); ++column
            }
        }'
}

# Ends the test: passed when no check failed.
finish_test() {
    if ((failures > 0)); then
        echo "$failures check(s) failed"
        exit 1
    fi
    echo "passed"
}
