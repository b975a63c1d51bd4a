#!/usr/bin/env python3
"""Runs mutated programs on both engines and reports every difference.

    tests/fuzz/differential.py VEK [COUNT [SEED]]

Each program is a golden program, a benchmark program or a fuzz seed with one to three lines
deleted, repeated, swapped, given another number or operator, or taken from another program. It
runs once on the lowered engine and once with VEK_ENGINE=reference; a finding is a difference in
exit status, standard output or standard error, or a sanitizer report. Programs that reach the
system, the screen, the GUI or the clock are left out, so that both runs see the same world. A
finding's program stays in its directory under build/differential, whose path is printed.
"""
import concurrent.futures
import os
import random
import re
import shutil
import sys
import tempfile
from pathlib import Path

from fuzz_runs import ROOT, environment, reported, run

SOURCES = ["tests/programs/**/*.vek", "bench/programs/*.vek", "tests/fuzz/seeds/*.vek"]
# Words of programs whose two runs could differ without a fault: the system, files, time, chance,
# the terminal screen and the GUI.
OUTSIDE = re.compile(
    r"system|bind|poke|open|window|draw|wait|sleep|pause|inkey|thread|message|"
    r"clipboard|peek|import|library|shell|button|alert|view|menu|screen|clear|ran\(|date|time",
    re.IGNORECASE)
OPERATORS = ["+", "-", "*", "/", "<", ">", "=", "<>", "<=", ">=", " and ", " or "]
TIMEOUT_SECONDS = 10


def load_sources():
    sources = []
    for pattern in SOURCES:
        for path in sorted(ROOT.glob(pattern)):
            text = path.read_text(errors="replace")
            if not OUTSIDE.search(text):
                sources.append((path, text.splitlines()))
    return sources


def mutate(lines, sources, rng):
    lines = list(lines)
    for _ in range(rng.randint(1, 3)):
        if not lines:
            break
        i = rng.randrange(len(lines))
        change = rng.randrange(6)
        if change == 0:
            del lines[i]
        elif change == 1:
            lines.insert(rng.randrange(len(lines) + 1), lines[i])
        elif change == 2:
            j = rng.randrange(len(lines))
            lines[i], lines[j] = lines[j], lines[i]
        elif change == 3:
            lines[i] = re.sub(r"\b\d+\b", lambda _: str(rng.choice([0, 1, 2, 3, -1, 7, 100])), lines[i], count=1)
        elif change == 4:
            lines[i] = re.sub(r"(<>|<=|>=|[-+*/<>=])", lambda _: rng.choice(OPERATORS), lines[i], count=1)
        else:
            _, other = rng.choice(sources)
            if other:
                lines.insert(i, rng.choice(other))
    return "\n".join(lines) + "\n"


def run_on(vek, directory, engine):
    env = environment(VEK_ENGINE="reference") if engine == "reference" else environment()
    return run([vek, "p.vek"], directory, env, TIMEOUT_SECONDS)


def try_one(vek, program, work):
    directory = tempfile.mkdtemp(dir=work)
    Path(directory, "p.vek").write_text(program)
    lowered, reference = run_on(vek, directory, "lowered"), run_on(vek, directory, "reference")
    # The reference engine is the slower one: only its time running out says nothing.
    if "timeout" in (lowered[0], reference[0]) and lowered[0] != "timeout":
        shutil.rmtree(directory)
        return None
    if lowered == reference and not any(reported(r[2]) for r in (lowered, reference)):
        shutil.rmtree(directory)
        return None
    return directory, lowered, reference


def main():
    if not 2 <= len(sys.argv) <= 4:
        sys.exit(__doc__.split("\n\n")[1])
    vek = os.path.abspath(sys.argv[1])
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 1000
    rng = random.Random(int(sys.argv[3]) if len(sys.argv) > 3 else 1)
    sources = load_sources()
    programs = []
    for _ in range(count):
        _, lines = rng.choice(sources)
        programs.append(mutate(lines, sources, rng))
    work = ROOT / "build" / "differential"
    work.mkdir(parents=True, exist_ok=True)
    with concurrent.futures.ThreadPoolExecutor(os.cpu_count()) as pool:
        findings = [f for f in pool.map(lambda p: try_one(vek, p, work), programs) if f]
    print(f"{len(findings)} findings in {count} programs made from {len(sources)} sources")
    for directory, lowered, reference in findings:
        print(f"== {directory}/p.vek")
        for engine, (status, out, err) in (("lowered", lowered), ("reference", reference)):
            print(f"  {engine}: exit {status}\n    out: {out[-300:]!r}\n    err: {err[-500:]!r}")
    sys.exit(1 if findings else 0)


if __name__ == "__main__":
    main()
