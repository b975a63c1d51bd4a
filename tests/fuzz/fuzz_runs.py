"""What the program fuzzers share: where the repository is, how one program runs, and what in its
standard error is a sanitizer's report."""
import os
import subprocess
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
# Enough of the start and of the end of a run's output to judge and show it, however much a
# program prints.
KEPT_BYTES = 20000
# The first words of reports by AddressSanitizer, UndefinedBehaviorSanitizer and the engine's own
# consistency checks.
REPORTS = (b"Sanitizer", b"runtime error:", b"engine check")


def environment(asan_options="", **variables):
    """The environment of a fuzzed run: no display but Qt's offscreen one, sanitizers that print
    their reports with stacks (ASAN_OPTIONS adds to detect_leaks=0), and VARIABLES besides."""
    asan = "detect_leaks=0" + (":" + asan_options if asan_options else "")
    return dict(os.environ, QT_QPA_PLATFORM="offscreen", ASAN_OPTIONS=asan,
                UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1", **variables)


def run(command, directory, env, timeout, limit=None):
    """Runs COMMAND in DIRECTORY without input: (exit status, standard output, standard error),
    each output cut to its start and its end; the status is "timeout" when the run took longer
    than TIMEOUT seconds, and negative for a signal. LIMIT, when given, runs in the child before
    the program (a resource limit)."""
    try:
        done = subprocess.run(command, cwd=directory, env=env, stdin=subprocess.DEVNULL,
                              capture_output=True, timeout=timeout, preexec_fn=limit)
        return done.returncode, kept(done.stdout), kept(done.stderr)
    except subprocess.TimeoutExpired:
        return "timeout", b"", b""


def kept(output):
    if len(output) <= 2 * KEPT_BYTES:
        return output
    return output[:KEPT_BYTES] + b"\n[...]\n" + output[-KEPT_BYTES:]


def reported(stderr):
    """Whether standard error holds a sanitizer's or an engine check's report."""
    return any(word in stderr for word in REPORTS)
