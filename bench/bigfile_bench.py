#!/usr/bin/env python3
"""Benchmarks of big files in a real 80 x 25 terminal (tmux), MORVANE against
vim in the same run, on files in /dev/shm.

  keys      a 10,000,000-line file: 20 Enters at line 1, 20 Ctrl+F2 (vim: dd)
            at line 1, 20 joins at line 2 (End Del Down; vim: J j), a
            100,000-line block copied to line 1 (vim: :t0), then the last
            line reached by its number (Ctrl+G) and by Ctrl+PgDn
  gigabyte  a 1 GB file of 40-byte lines with a 4 GiB work space: first
            screen, search to the last line, replace-all of a rare word,
            save; each with its rate, and the peak resident size against
            the records of the work space; then (MORVANE alone, 8 GiB) the
            saved file compared with a copy of itself

Usage: bench/bigfile_bench.py [keys|gigabyte|all] [--runs N] [--binary PATH] [--folder DIR]
Needs python3, tmux and vim: scripts/deps.sh bench installs them. The pane
is driven by bench/tmuxdrive.py.
"""
import argparse
import os
import random
import shutil
import statistics
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, HERE)
from tmuxdrive import DriveError, Session, vm_status  # noqa: E402

KEY_LINES = 10_000_000
GIG_LINES = 25_000_000          # 40 bytes a line: 1,000,000,000 bytes
GIG_BYTES = GIG_LINES * 40
WORKSPACE_KIB = 4 * 1024 * 1024
LINE_LENGTH = 120               # the editor's default
RECORD_BYTES = 13 + LINE_LENGTH
RECORD_FOOTPRINT = (RECORD_BYTES + 7) // 8 * 8  # records stand 8-aligned in the work space
RARE_EVERY = 250_000            # lines between two rare words; the last line has one too
BLOCK_FIRST, BLOCK_LINES = 1_000_001, 100_000


def write_lines(path, count, body_length, special):
    """Lines "L%08d body" ending CR LF; special(n) may give a line's body instead."""
    rnd = random.Random(7)
    pool = "".join(rnd.choice("abcdefghijklmnopqrstuvwxyz") for _ in range(1 << 16))
    span = len(pool) - body_length
    with open(path, "w", newline="") as f:
        chunk = []
        for n in range(1, count + 1):
            body = special(n) or pool[(n * 7919) % span:(n * 7919) % span + body_length]
            chunk.append(f"L{n:08d} {body}\r\n")
            if len(chunk) == 100_000:
                f.write("".join(chunk))
                chunk = []
        f.write("".join(chunk))


def key_file(folder):
    path = os.path.join(folder, "KEYS.TXT")
    if not os.path.exists(path):
        write_lines(path, KEY_LINES, 11, lambda n: None)
    return path


def gig_body(n):
    if n == GIG_LINES:
        return "#RARE# #LAST#" + "x" * 15
    if n % RARE_EVERY == 0:
        return "#RARE#" + "y" * 22
    return None


def gig_file(folder):
    """The file as generated, kept apart: each editor gets a fresh copy to change and save."""
    path = os.path.join(folder, "GIG.ORIG")
    if not os.path.exists(path) or os.path.getsize(path) != GIG_BYTES:
        write_lines(path, GIG_LINES, 28, gig_body)
    return path


def rows(screen):
    return screen.split("\n")


def row_starts(index, text):
    return lambda screen: len(rows(screen)) > index and rows(screen)[index].startswith(text)


class Editor:
    """One editor in one tmux session, with its keys for each step."""

    def __init__(self, name, argv, folder, env=None):
        self.name, self.argv, self.folder = name, argv, folder
        self.session = Session(env=env)

    def __enter__(self):
        self.session.__enter__()
        swap = os.path.join(self.folder, "." + self.argv[-1] + ".swp")
        if os.path.exists(swap):
            os.remove(swap)
        return self

    def __exit__(self, *exc):
        self.session.close(self.quit_keys())
        self.session.__exit__(*exc)

    def quit_keys(self):
        return "F4 n" if self.name == "morvane" else "Escape :qa! Enter"

    def launch(self, first_line, timeout):
        t0 = self.session.launch(self.argv, cwd=self.folder)
        try:
            hit = self.session.wait_for(row_starts(0, first_line), since=t0, timeout=timeout)
        except DriveError as error:
            sys.exit(f"{self.name} showed no first screen:\n{error.screen}")
        return hit.ms

    def settle(self, lines):
        """Waits until the editor has taken in the whole file and is quiet."""
        if self.name == "vim":
            self.session.wait_for(lambda screen: f"{lines}L" in screen, timeout=300)
        self.session.wait_quiet(0.5)

    def timed(self, keys, done, timeout=60, text=None):
        """Sends keys (and text) at once and answers the ms until done(screen)."""
        seq = [("keys", keys)] if keys else []
        if text:
            seq.append(("text", text))
        t1 = self.session.send(seq)
        try:
            return self.session.wait_for(done, since=t1, timeout=timeout).ms
        except DriveError as error:
            sys.exit(f"{self.name}: {keys} {text or ''} did not finish:\n{error.screen}")

    def prepare(self, keys, done, timeout=60):
        self.timed(keys, done, timeout)
        self.session.wait_quiet(0.3)

    def goto(self, line, done):
        if self.name == "morvane":
            self.prepare(f"C-g l {' '.join(str(line))} Enter", done)
        else:
            self.prepare(f"Escape : {' '.join(str(line))} Enter z t", done)


def keys_bench(binary, folder, runs):
    key_file(folder)
    rounds = [keys_round(binary, folder) for _ in range(runs)]
    steps = [k for k in rounds[0]["morvane"] if k != "checks"]
    for step in steps:
        m = statistics.median(r["morvane"][step] for r in rounds)
        v = statistics.median(r["vim"][step] for r in rounds)
        each = ", ".join(f"{r['morvane'][step]:.1f}/{r['vim'][step]:.1f}" for r in rounds)
        print(f"{step:30s} morvane {m:8.1f} ms   vim {v:8.1f} ms   morvane/vim {m / v:5.2f}   (runs {each})")
    for r in rounds:
        for name in r:
            for check in r[name]["checks"]:
                print(f"{name}: {check}")


def keys_round(binary, folder):
    """One round of the keys, MORVANE then vim; the figures of each."""
    figures = {}
    for name, argv in (("morvane", [binary, "KEYS.TXT"]),
                       ("vim", ["vim", "-u", "NONE", "-N", "-n", "-c", "set nowrap", "KEYS.TXT"])):
        env = {"MORVANE_WORKSPACE": str(WORKSPACE_KIB)}
        with Editor(name, argv, folder, env) as e:
            f = figures.setdefault(name, {})
            f["launch"] = e.launch("L00000001 ", 120)
            e.settle(KEY_LINES)
            vim = name == "vim"
            if vim:
                e.prepare("i", lambda s: "INSERT" in s)
            f["20 Enter at line 1"] = e.timed("Enter*20", row_starts(20, "L00000001 "))
            e.session.wait_quiet(0.3)
            if vim:
                e.prepare("Escape g g", lambda s: "INSERT" not in s)
            else:
                e.prepare("C-PgUp C-Home", row_starts(0, ""))
            f["20 Ctrl+F2 at line 1"] = e.timed("d*40" if vim else "C-F2*20", row_starts(0, "L00000001 "))
            e.session.wait_quiet(0.3)
            e.prepare("j" if vim else "Down", lambda s: True)

            def joined(screen):
                r = rows(screen)
                return len(r) > 21 and r[20].startswith("L00000040 ") and "L00000041" in r[20] \
                    and r[21].startswith("L00000042 ")
            f["20 joins at line 2"] = e.timed("J j " * 20 if vim else "End DC Down " * 20, joined)
            e.session.wait_quiet(0.3)
            # after the joins line n (n > 21) holds the text of L(n + 20)
            start_text = f"L{BLOCK_FIRST + 20:08d} "
            if vim:
                e.prepare("g g", row_starts(0, "L00000001 "))
                f["100,000-line block to line 1"] = e.timed(
                    None, lambda screen: f"{BLOCK_LINES} more lines" in screen,
                    text=f":{BLOCK_FIRST},{BLOCK_FIRST + BLOCK_LINES - 1}t0\r")
            else:
                e.goto(BLOCK_FIRST, row_starts(0, start_text))
                e.prepare("F9 s", lambda s: True)
                e.goto(BLOCK_FIRST + BLOCK_LINES, row_starts(0, f"L{BLOCK_FIRST + BLOCK_LINES + 20:08d} "))
                e.prepare("F9 e C-PgUp C-Home", row_starts(0, "L00000001 "))
                f["100,000-line block to line 1"] = e.timed("F9 c", row_starts(0, start_text))
            e.session.wait_quiet(0.5)
            last = KEY_LINES - 20 + BLOCK_LINES
            e.goto(last, row_starts(0, f"L{KEY_LINES:08d} "))
            checks = [f"line {last} by its number holds the file's last text"]
            if not vim:
                e.prepare("C-PgUp C-Home", row_starts(0, start_text))
                e.prepare("C-PgDn C-End Down", lambda s: True)
                status = rows(e.session.capture())[23]
                shown = status[74:78].strip()
                ok = shown == str(last)[:4] and f"\nL{KEY_LINES:08d} " in e.session.capture()
                checks.append(f"Ctrl+PgDn: status Cp={shown} (of {last}), last row L{KEY_LINES:08d}: "
                              + ("right" if ok else "WRONG"))
            f["checks"] = checks
    return figures


def gigabyte_bench(binary, folder):
    original = gig_file(folder)
    path = os.path.join(folder, "GIG.TXT")
    records = GIG_LINES * RECORD_FOOTPRINT
    results = {}
    for name, argv in (("morvane", [binary, "GIG.TXT"]),
                       ("vim", ["vim", "-u", "NONE", "-N", "-n", "-c", "set nowrap", "GIG.TXT"])):
        vim = name == "vim"
        shutil.copyfile(original, path)
        with Editor(name, argv, folder, {"MORVANE_WORKSPACE": str(WORKSPACE_KIB)}) as e:
            r = results.setdefault(name, {})
            r["first screen"] = e.launch("L00000001 ", 300)
            e.settle(GIG_LINES)
            e.prepare("NPage*3", row_starts(0, "L000000" if vim else "L00000067 "))
            e.prepare("g g" if vim else "C-PgUp C-Home", row_starts(0, "L00000001 "))
            last_row = lambda s: f"L{GIG_LINES:08d} #RARE# #LAST#" in s  # noqa: E731
            if vim:
                r["search to the end"] = e.timed(None, last_row, 300, text="/#LAST#\r")
                e.prepare("g g", row_starts(0, "L00000001 "))
                r["replace-all"] = e.timed(None, lambda s: "substitutions on" in s, 300,
                                           text=":%s/#RARE#/#DONE#/g\r")
            else:
                e.prepare("F7 F", lambda s: "Find:" in s)
                e.session.send([("text", "#LAST#"), ("keys", "Enter")])
                e.session.wait_for(lambda s: "Option (C,A,P,G)" in s, timeout=10)
                r["search to the end"] = e.timed("Enter", last_row, 300)
                e.session.wait_quiet(0.3)
                e.prepare("C-PgUp C-Home", row_starts(0, "L00000001 "))
                e.prepare("F8 R", lambda s: "Find:" in s)
                e.session.send([("text", "#RARE#"), ("keys", "Enter"), ("text", "AG"), ("keys", "Enter")])
                e.session.wait_for(lambda s: "Replace With:" in s, timeout=60)
                e.session.send([("text", "#DONE#")])
                e.session.wait_quiet(0.3)
                r["replace-all"] = e.timed("Enter", lambda s: f"L{GIG_LINES:08d} #DONE# #LAST#" in s, 300)
            r["peak before save"] = vm_status(e.session.pid()).get("VmHWM", 0) * 1024
            e.session.wait_quiet(0.3)
            before = os.stat(path).st_mtime_ns

            def saved(screen):
                st = os.stat(path) if os.path.exists(path) else None
                fresh = st and st.st_mtime_ns != before and st.st_size == GIG_BYTES
                return fresh and ("written" in screen if vim else "Save file" not in screen)
            if vim:
                r["save"] = e.timed(None, saved, 300, text=":w\r")
            else:
                e.prepare("F3", lambda s: "Save file:" in s)
                r["save"] = e.timed("Enter", saved, 300)
            r["peak"] = vm_status(e.session.pid()).get("VmHWM", 0) * 1024
        with open(path, "rb") as f:
            f.seek(GIG_BYTES - 40)
            tail = f.read(40)
        r["check"] = "last line saved replaced" if b"#DONE# #LAST#" in tail else "LAST LINE NOT REPLACED"
        if not vim:
            compare_ms = compare_ms_of(binary, folder, path)
    for name, r in results.items():
        for step in ("first screen", "search to the end", "replace-all", "save"):
            ms = r[step]
            print(f"{name:8s} {step:18s} {ms:9.1f} ms  {GIG_BYTES / 1e9 / (ms / 1000):6.2f} GB/s")
        print(f"{name:8s} peak resident {r['peak'] / 2**20:8.1f} MiB; the records take "
              f"{records / 2**20:.1f} MiB ({RECORD_FOOTPRINT} bytes each), +8 MiB = "
              f"{(records + (8 << 20)) / 2**20:.1f} MiB; {r['check']}")
    print(f"morvane  compare to the end {compare_ms:9.1f} ms  {2 * GIG_BYTES / 1e9 / (compare_ms / 1000):6.2f} GB/s "
          "(both files)")


def compare_ms_of(binary, folder, saved):
    """The saved file against a copy of itself: the walk goes to the last line.
    Two such files need twice the work space."""
    shutil.copyfile(saved, os.path.join(folder, "GIG2.TXT"))
    env = {"MORVANE_WORKSPACE": str(2 * WORKSPACE_KIB)}
    with Editor("morvane", [binary, "GIG.TXT"], folder, env) as e:
        e.launch("L00000001 ", 300)
        e.settle(GIG_LINES)
        e.session.send_keys("F5")
        e.session.wait_quiet(0.3)
        e.session.send([("text", "GIG2.TXT"), ("keys", "Enter")])
        e.session.wait_for(lambda s: "GIG2.TXT" in s and s.startswith("L00000001 "), timeout=300)
        e.session.wait_quiet(0.5)
        return e.timed("C-F3", lambda s: "Files equal!" in s, 300)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("which", nargs="?", default="all", choices=["keys", "gigabyte", "all"])
    parser.add_argument("--binary", default=os.path.join(ROOT, "build", "release", "morvane"))
    parser.add_argument("--folder", default="/dev/shm/morvane-bigfile")
    parser.add_argument("--runs", type=int, default=3, help="rounds of the keys; medians are told")
    args = parser.parse_args()
    os.makedirs(args.folder, exist_ok=True)
    binary = os.path.abspath(args.binary)
    if args.which in ("keys", "all"):
        keys_bench(binary, args.folder, args.runs)
    if args.which in ("gigabyte", "all"):
        gigabyte_bench(binary, args.folder)


if __name__ == "__main__":
    main()
