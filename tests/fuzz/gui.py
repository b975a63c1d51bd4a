#!/usr/bin/env python3
"""Runs programs made of the GUI statements and functions and reports every failure of the library.

    tests/fuzz/gui.py VEK [COUNT [SEED]] [-j WORKERS] [--seconds SECONDS] [-o DIRECTORY] [--show INDEX]

Each program is made from the rows of the GUI tables (gui_programs.py) and runs offscreen. A
finding is a crash, a sanitizer's report, a run that exceeds the time limit, a Qt failure or a
fault that vek reports about itself ("not implemented", a fatal report, "The GUI failed"), an exit
status that is none of vek's, and lost output: the program's last line missing from a run that
did not end with one of vek's own error reports. Give it build-asan/vek to see what does not
crash; there an allocation beyond 2 GB is a report too, and in another build the program's
address space is limited to 4 GB.

COUNT programs are made (default 100) from SEED (default 1); program INDEX of a seed is always
the same program. With --seconds the run goes on past COUNT until that many seconds have passed.
--show prints program INDEX and runs nothing. Findings that another change will fix are listed in
KNOWN and counted apart. Each finding is shrunk to the fewest statements that still fail the same
way; both programs stay in a directory of their own under DIRECTORY (default build/guifuzz),
whose path is printed. The programs run in DIRECTORY/work, where the images and sounds of the GUI
golden programs are. Exit status 1 when something new was found.
"""
import argparse
import collections
import concurrent.futures
import re
import resource
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from fuzz_runs import ROOT, environment, reported, run
from gui_programs import END_LINE, Material, program

TIMEOUT_SECONDS = 20
SIGNALS = 64
ADDRESS_SPACE = 4 << 30
# Reports through which vek tells of a fault of its own, of Qt or of memory; the messages are in
# docs/messages.md.
OWN_FAULTS = re.compile(rb"(?m)^---Fatal|^---Error(?: in .*?, line \d+)?: (?:The GUI|the GUI|Lost the connection|"
                        rb"Can't malloc|Command .* not implemented|function called but not implemented)")
# Findings that other changes fix: what, a pattern of the program, one of its report (None matches
# anything) and the kind of finding (None for any). A build without sanitizers makes no report:
# there a crash of a program that matches the program's pattern is taken for the known one.
KNOWN = []
# Every fuzzed program runs in namespaces of its own when the machine allows it: it sees no other
# process and no network. sh stays in between, so that vek is no namespace's first process (which
# would ignore the signals of its own faults).
SANDBOX = ["unshare", "--user", "--map-root-user", "--pid", "--fork", "--mount-proc", "--net",
           "sh", "-c", '"$@"; exit $?', "sh"]


def sandbox_works():
    try:
        return subprocess.run(SANDBOX + ["true"], capture_output=True).returncode == 0
    except OSError:
        return False


class Runner:
    """Runs programs with one vek, in one work directory that holds the media files."""

    def __init__(self, vek, work, sandboxed):
        self.vek = vek
        self.work = work
        self.prefix = SANDBOX if sandboxed else []
        sanitized = b"__asan_init" in Path(vek).read_bytes()
        self.asan_options = "max_allocation_size_mb=2048:hard_rss_limit_mb=4096" if sanitized else ""
        self.limit = None if sanitized else lambda: resource.setrlimit(resource.RLIMIT_AS, (ADDRESS_SPACE,) * 2)

    def run(self, text, name):
        path = self.work / name
        path.write_bytes(text.encode())
        # The program's own runtime directory: what it listens on and sends to is its own.
        with tempfile.TemporaryDirectory(dir=self.work) as runtime:
            env = environment(self.asan_options, XDG_RUNTIME_DIR=runtime)
            status, out, err = run(self.prefix + [self.vek, name], self.work, env, TIMEOUT_SECONDS, self.limit)
        path.unlink()
        # Through the sandbox's shell a signal comes back as 128 and its number.
        if self.prefix and isinstance(status, int) and 128 < status <= 128 + SIGNALS:
            status = 128 - status
        return status, out, err


def verdict(text, status, out, err):
    """What went wrong in the run of program TEXT, or None."""
    if status == "timeout":
        return "hang"
    if reported(err):
        # Named after the report's first line, so that shrinking keeps to the same fault.
        first = re.search(rb"\S+: runtime error: [a-z ]+|\w+Sanitizer: [a-z -]+", err)
        return "sanitizer report" + (": " + first.group(0).decode(errors="replace").strip() if first else "")
    # thread remove may name the program's own process ("teamid") or its interpreter thread
    # ("threadid"), which ends the program at once.
    ended_itself = "thread remove" in text
    if status == -signal.SIGKILL and ended_itself:
        return None
    if status < 0:
        return f"crash (signal {-status})"
    if OWN_FAULTS.search(err):
        return "fault report"
    if status == 0:
        if b"---Error" in err:
            return "error reported with exit status 0"
        return None if END_LINE.encode() in out or ended_itself else "lost output"
    if status in (1, 255) and b"---Error" in err:
        return None
    return f"exit status {status} without a report"


def known(text, kind, err):
    for what, program_pattern, report_pattern, known_kind in KNOWN:
        unreported_crash = program_pattern and kind.startswith("crash") and not reported(err)
        if ((program_pattern is None or re.search(program_pattern, text.encode()))
                and (report_pattern is None or re.search(report_pattern, err) or unreported_crash)
                and known_kind in (None, kind)):
            return what
    return None


def shrink(runner, text, kind):
    """The program with as few statements as still fail the way KIND says."""
    head = text.splitlines()[:1]
    lines = text.splitlines()[1:-1]
    tail = text.splitlines()[-1:]

    def fails(candidate):
        program = "\n".join(head + candidate + tail) + "\n"
        return verdict(program, *runner.run(program, "shrinking.vek")) == kind

    chunk = len(lines) // 2
    while chunk >= 1:
        i = 0
        while i < len(lines):
            candidate = lines[:i] + lines[i + chunk:]
            if fails(candidate):
                lines = candidate
            else:
                i += chunk
        chunk //= 2
    return "\n".join(head + lines + tail) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("vek")
    parser.add_argument("count", nargs="?", type=int, default=100)
    parser.add_argument("seed", nargs="?", type=int, default=1)
    parser.add_argument("-j", dest="workers", type=int, default=4)
    parser.add_argument("--seconds", type=float, default=0)
    parser.add_argument("-o", dest="out", type=Path, default=ROOT / "build" / "guifuzz")
    parser.add_argument("--show", type=int)
    options = parser.parse_args()
    sandboxed = sandbox_works()
    material = Material(sandboxed)
    if options.show is not None:
        sys.stdout.write(program(material, options.seed, options.show))
        return
    vek = str(Path(options.vek).resolve())
    out = options.out.resolve()
    work = out / "work"
    shutil.rmtree(work, ignore_errors=True)
    work.mkdir(parents=True)
    for media in material.media_paths:
        shutil.copy(media, work)
    runner = Runner(vek, work, sandboxed)
    started = time.monotonic()

    def try_one(index):
        text = program(material, options.seed, index)
        status, stdout, stderr = runner.run(text, f"p{index}.vek")
        kind = verdict(text, status, stdout, stderr)
        return index, text, kind, status, stdout, stderr

    def indexes():
        index = 0
        while index < options.count or time.monotonic() - started < options.seconds:
            yield index
            index += 1

    def results():
        # A few runs ahead of the one awaited, never more: the programs of a timed run are made
        # while it goes on.
        with concurrent.futures.ThreadPoolExecutor(options.workers) as pool:
            pending = collections.deque()
            for index in indexes():
                pending.append(pool.submit(try_one, index))
                if len(pending) >= 2 * options.workers:
                    yield pending.popleft().result()
            while pending:
                yield pending.popleft().result()

    findings, left = [], collections.Counter()
    ran = 0
    for index, text, kind, status, stdout, stderr in results():
        ran += 1
        if kind is None:
            continue
        if what := known(text, kind, stderr):
            left[what] += 1
            continue
        # Said at once, so that a long run shows what it has found while it goes on.
        print(f"program {index}: {kind} (exit {status})", flush=True)
        findings.append((index, text, kind, status, stdout, stderr))
    seconds = time.monotonic() - started
    print(f"{ran} GUI programs of seed {options.seed} in {seconds:.0f} s on {options.workers} workers"
          f"{' in private namespaces' if sandboxed else ''}: {len(findings)} findings, {left.total()} known")
    for what, count in left.most_common():
        print(f"  known, {count} programs: {what}")
    for index, text, kind, status, stdout, stderr in findings:
        directory = out / f"finding-{options.seed}-{index}"
        shutil.rmtree(directory, ignore_errors=True)
        directory.mkdir()
        (directory / "p.vek").write_text(text)
        (directory / "stderr").write_bytes(stderr)
        (directory / "stdout").write_bytes(stdout)
        shrunk = shrink(runner, text, kind)
        (directory / "shrunk.vek").write_text(shrunk)
        print(f"== {directory}: {kind} (exit {status})")
        print("  " + "\n  ".join(shrunk.splitlines()))
        print("  err: " + stderr[-1500:].decode(errors="replace").replace("\n", "\n       "))
    shutil.rmtree(work, ignore_errors=True)
    sys.exit(1 if findings else 0)


if __name__ == "__main__":
    main()
