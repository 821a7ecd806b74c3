#!/usr/bin/env python3
"""Benchmarks in a real 80 x 25 terminal (tmux), MORVANE against vim on the
same generated 100 MB file in the same run.

  launch  from launch to the first screen of the file (title animation included)
  pgdn    200 PgDn sent at once, until the final page is shown

Usage: bench/terminal_bench.py [launch|pgdn|all] [--runs N] [--binary PATH]
                               [--compare PATH]
--compare adds another MORVANE build (say, an earlier one) to the same rounds;
the rounds take the editors in turn, so that all meet the same load.
Needs python3, tmux and vim: scripts/deps.sh bench installs them. The pane
is driven by bench/tmuxdrive.py.
"""
import argparse
import os
import random
import statistics
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, HERE)
from tmuxdrive import DriveError, Session, vm_status  # noqa: E402

LINES = 1_300_000
PAGE = 22  # a page is the window's height less one


def bench_file(folder):
    path = os.path.join(folder, "BIG.TXT")
    if os.path.exists(path):
        return path
    os.makedirs(folder, exist_ok=True)
    rnd = random.Random(7)
    letters = "abcdefghijklmnopqrstuvwxyz"
    with open(path, "w", newline="") as f:
        for n in range(1, LINES + 1):
            body = "".join(rnd.choice(letters) for _ in range(rnd.randint(31, 101)))
            f.write(f"L{n:07d} {body}\r\n")
    return path


def editors(binary, compare):
    # MORVANE takes DOS file names, so the editors start in the file's folder.
    runs = {"morvane": ([binary, "BIG.TXT"], "F4")}
    if compare:
        runs["compared"] = ([compare, "BIG.TXT"], "F4")
    runs["vim"] = (["vim", "-u", "NONE", "-N", "BIG.TXT"], "Escape :qa! Enter")
    return runs


def clear_swap(folder):
    # a vim killed in an earlier run leaves its swap file, and a question
    swap = os.path.join(folder, ".BIG.TXT.swp")
    if os.path.exists(swap):
        os.remove(swap)


def launch_ms(argv, quit_keys, folder):
    clear_swap(folder)
    with Session() as s:
        t0 = s.launch(argv, cwd=folder)
        try:
            hit = s.wait_for(r"^L0000001 ", since=t0, timeout=60)
        except DriveError as error:
            sys.exit(f"{argv[0]} showed no first screen:\n{error.screen}")
        peak = vm_status(s.pid()).get("VmHWM", 0)
        s.close(quit_keys)
    return hit.ms, peak


def pgdn_ms(argv, quit_keys, folder):
    target = 1 + 200 * PAGE
    clear_swap(folder)
    with Session() as s:
        t0 = s.launch(argv, cwd=folder)
        s.wait_for(r"^L0000001 ", since=t0, timeout=60)
        s.wait_quiet(0.5)
        t1 = s.send_keys("NPage", repeat=200)
        hit = s.wait_for(rf"^L{target:07d} ", since=t1, timeout=30)
        s.close(quit_keys)
    return hit.ms


def report(name, figures):
    for editor, values in figures.items():
        print(f"{name:7s} {editor:8s} median {statistics.median(values):8.1f} ms  "
              f"runs {', '.join(f'{v:.1f}' for v in values)}")
    for editor in ("morvane", "compared"):
        if "vim" in figures and editor in figures:
            ratio = statistics.median(figures[editor]) / statistics.median(figures["vim"])
            print(f"{name:7s} {editor} / vim = {ratio:.2f}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("which", nargs="?", default="all", choices=["launch", "pgdn", "all"])
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--binary", default=os.path.join(ROOT, "build", "release", "morvane"))
    parser.add_argument("--compare", help="another MORVANE binary for the same rounds")
    parser.add_argument("--folder", default="/tmp/morvane-bench")
    args = parser.parse_args()
    bench_file(args.folder)
    runs = editors(os.path.abspath(args.binary), args.compare and os.path.abspath(args.compare))
    if args.which in ("launch", "all"):
        figures = {editor: [] for editor in runs}
        peaks = {editor: 0 for editor in runs}
        for _ in range(args.runs):
            for editor, (argv, quit_keys) in runs.items():
                ms, peak = launch_ms(argv, quit_keys, args.folder)
                figures[editor].append(ms)
                peaks[editor] = max(peaks[editor], peak)
        report("launch", figures)
        for editor, peak in peaks.items():
            print(f"launch  {editor:8s} peak resident {peak / 1024:.1f} MiB")
    if args.which in ("pgdn", "all"):
        # long lines must not wrap in vim, or its pages hold fewer lines
        argv, quit_keys = runs["vim"]
        runs["vim"] = (argv[:-1] + ["-c", "set nowrap", argv[-1]], quit_keys)
        figures = {editor: [] for editor in runs}
        for _ in range(args.runs):
            for editor, (argv, quit_keys) in runs.items():
                figures[editor].append(pgdn_ms(argv, quit_keys, args.folder))
        report("pgdn", figures)


if __name__ == "__main__":
    main()
