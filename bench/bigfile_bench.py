#!/usr/bin/env python3
"""Benchmarks of big files in a real 80 x 25 terminal (tmux), MORVANE against
vim in the same run, on files in /dev/shm.

  keys      a 10,000,000-line file: 20 Enters at line 1, 20 Ctrl+F2 (vim: dd)
            at line 1, 20 joins from line 1 on (End Del Down; vim: J j), a
            100,000-line block copied to line 1 (vim: :t0), then the last
            line reached by its number (Ctrl+G) and by Ctrl+PgDn; each step
            ends when the text rows and the status row (MORVANE's Tos= and
            Cp=, vim's ruler) show its result
  cpu       the processor time of one Enter at line 1, its frame and all
            that follows it until the next key, in files of 10,000 and
            10,000,000 lines
  blocks    a 100,000-line block copied, deleted and moved in files of
            1,000,000 and 10,000,000 lines (vim: :t, :d, :m)
  gigabyte  a 1 GB file of 40-byte lines with a 4 GiB work space: first
            screen, search to the last line, replace-all of a rare word,
            save; each with its rate, and the peak resident size against
            the records of the work space; then (MORVANE alone, 8 GiB) the
            saved file compared with a copy of itself

Usage: bench/bigfile_bench.py [keys|cpu|blocks|gigabyte|all] [--runs N] [--binary PATH] [--folder DIR]
Needs python3, tmux and vim: scripts/deps.sh bench installs them. The pane
is driven by bench/tmuxdrive.py.
"""
import argparse
import os
import random
import re
import shutil
import statistics
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, HERE)
from tmuxdrive import DriveError, Session, vm_status  # noqa: E402

KEY_LINES = 10_000_000
SMALL_LINES = 10_000
BLOCK_FILE_LINES = 1_000_000
GIG_LINES = 25_000_000          # 40 bytes a line: 1,000,000,000 bytes
GIG_BYTES = GIG_LINES * 40
WORKSPACE_KIB = 4 * 1024 * 1024
LINE_LENGTH = 120               # the editor's default
RECORD_BYTES = 13 + LINE_LENGTH
RECORD_FOOTPRINT = (RECORD_BYTES + 7) // 8 * 8  # records stand 8-aligned in the work space
RARE_EVERY = 250_000            # lines between two rare words; the last line has one too
BLOCK_FIRST, BLOCK_LINES = 1_000_001, 100_000
# the block steps: lines 100,001 to 200,000 go to line 500,000
SPAN_FIRST, SPAN_TARGET = 100_001, 500_000
CPU_ENTERS = 20                 # Enters, each alone, over which the processor time is told
VIM = ["vim", "-u", "NONE", "-N", "-n", "-c", "set nowrap ruler"]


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


def lines_file(folder, name, count):
    path = os.path.join(folder, name)
    if not os.path.exists(path):
        write_lines(path, count, 11, lambda n: None)
    return path


def key_file(folder):
    return lines_file(folder, "KEYS.TXT", KEY_LINES)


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


def number_field(n):
    """A line number as the status row shows it: its first 4 digits, padded."""
    return str(n)[:4].ljust(4)


def both(*tests):
    return lambda screen: all(test(screen) for test in tests)


def processor_ms(pid):
    """User and system time of the process so far, all its threads."""
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) * 1000 / os.sysconf("SC_CLK_TCK")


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

    def at(self, top, cur):
        """The status row shows top and cur as the numbers of the window's
        top line and of the cursor's line (vim's ruler: the cursor's line)."""
        if self.name == "vim":
            pattern = re.compile(rf"(?<![\d,]){cur},\d")
            return lambda screen: len(rows(screen)) > 24 and pattern.search(rows(screen)[24]) is not None
        shown = f"Tos={number_field(top)}Cp={number_field(cur)}"
        return lambda screen: len(rows(screen)) > 23 and rows(screen)[23].ljust(80)[63:78] == shown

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
        done = both(done, self.at(line, line))
        if self.name == "morvane":
            self.prepare(f"C-g l {' '.join(str(line))} Enter", done)
        else:
            self.prepare(f"Escape : {' '.join(str(line))} Enter z t", done)


def report(rounds):
    """Each step's median of the rounds, MORVANE beside vim, then the checks."""
    steps = [k for k in rounds[0]["morvane"] if k != "checks"]
    for step in steps:
        m = statistics.median(r["morvane"][step] for r in rounds)
        v = statistics.median(r["vim"][step] for r in rounds)
        each = ", ".join(f"{r['morvane'][step]:.1f}/{r['vim'][step]:.1f}" for r in rounds)
        print(f"{step:34s} morvane {m:8.1f} ms   vim {v:8.1f} ms   morvane/vim {m / v:5.2f}   (runs {each})")
    for r in rounds:
        for name in r:
            for check in r[name].get("checks", []):
                print(f"{name}: {check}")


def editors(binary, name):
    """Both editors on the file, MORVANE first."""
    return (("morvane", [binary, name]), ("vim", VIM + [name]))


def opened(e, lines):
    e.launch("L00000001 ", 120)
    e.settle(lines)


def keys_bench(binary, folder, runs):
    key_file(folder)
    report([keys_round(binary, folder) for _ in range(runs)])


def keys_round(binary, folder):
    """One round of the keys, MORVANE then vim; the figures of each."""
    figures = {}
    for name, argv in editors(binary, "KEYS.TXT"):
        env = {"MORVANE_WORKSPACE": str(WORKSPACE_KIB)}
        with Editor(name, argv, folder, env) as e:
            f = figures.setdefault(name, {})
            f["launch"] = e.launch("L00000001 ", 120)
            e.settle(KEY_LINES)
            vim = name == "vim"
            if vim:
                e.prepare("i", lambda s: "INSERT" in s)
            f["20 Enter at line 1"] = e.timed("Enter*20", both(row_starts(20, "L00000001 "), e.at(1, 21)))
            e.session.wait_quiet(0.3)
            if vim:
                e.prepare("Escape g g", both(lambda s: "INSERT" not in s, e.at(1, 1)))
            else:
                e.prepare("C-PgUp C-Home", both(row_starts(0, ""), e.at(1, 1)))
            f["20 Ctrl+F2 at line 1"] = e.timed("d*40" if vim else "C-F2*20",
                                                both(row_starts(0, "L00000001 "), e.at(1, 1)))
            e.session.wait_quiet(0.3)

            def joined(screen):
                r = rows(screen)
                return len(r) > 21 and r[0].startswith("L00000001 ") and "L00000002" in r[0] \
                    and r[19].startswith("L00000039 ") and "L00000040" in r[19] and r[20].startswith("L00000041 ")
            f["20 joins from line 1"] = e.timed("J j " * 20 if vim else "End DC Down " * 20,
                                                both(joined, e.at(1, 21)))
            e.session.wait_quiet(0.3)
            # after the joins line n (n > 20) holds the text of L(n + 20)
            start_text = f"L{BLOCK_FIRST + 20:08d} "
            if vim:
                e.prepare("g g", both(row_starts(0, "L00000001 "), e.at(1, 1)))
                f["100,000-line block to line 1"] = e.timed(
                    None, lambda screen: f"{BLOCK_LINES} more lines" in screen,
                    text=f":{BLOCK_FIRST},{BLOCK_FIRST + BLOCK_LINES - 1}t0\r")
            else:
                e.goto(BLOCK_FIRST, row_starts(0, start_text))
                e.prepare("F9 s", lambda s: True)
                e.goto(BLOCK_FIRST + BLOCK_LINES, row_starts(0, f"L{BLOCK_FIRST + BLOCK_LINES + 20:08d} "))
                e.prepare("F9 e C-PgUp C-Home", row_starts(0, "L00000001 "))
                f["100,000-line block to line 1"] = e.timed("F9 c", both(row_starts(0, start_text), e.at(1, 1)))
            e.session.wait_quiet(0.5)
            last = KEY_LINES - 20 + BLOCK_LINES
            e.goto(last, row_starts(0, f"L{KEY_LINES:08d} "))
            checks = [f"line {last} by its number holds the file's last text"]
            if not vim:
                e.prepare("C-PgUp C-Home", row_starts(0, start_text))
                f["Ctrl+PgDn"] = e.timed("C-PgDn", both(row_starts(22, f"L{KEY_LINES:08d} "),
                                                         e.at(last - 22, last - 22)))
                e.prepare("C-End Down", lambda s: True)
                status = rows(e.session.capture())[23]
                shown = status[74:78].strip()
                ok = shown == str(last)[:4] and f"\nL{KEY_LINES:08d} " in e.session.capture()
                checks.append(f"Ctrl+PgDn: status Cp={shown} (of {last}), last row L{KEY_LINES:08d}: "
                              + ("right" if ok else "WRONG"))
            else:
                e.prepare("g g", row_starts(0, start_text))
                f["Ctrl+PgDn"] = e.timed("G", both(lambda s: f"\nL{KEY_LINES:08d} " in s, e.at(last, last)))
            f["checks"] = checks
    return figures


def cpu_bench(binary, folder, runs):
    """Processor time of one Enter at line 1 in a small file and in the big one."""
    files = (("10,000 lines", "SMALL.TXT", SMALL_LINES), ("10,000,000 lines", "KEYS.TXT", KEY_LINES))
    for _, name, count in files:
        lines_file(folder, name, count)
    figures = {label: [cpu_round(binary, folder, name, count) for _ in range(runs)] for label, name, count in files}
    for editor in ("morvane", "vim"):
        medians = {label: statistics.median(r[editor] for r in rounds) for label, rounds in figures.items()}
        told = "   ".join(f"{label}: {ms:6.2f} ms" for label, ms in medians.items())
        small, big = medians.values()
        ratio = f"{big / small:5.2f}" if small > 0 else "  inf"
        print(f"{editor:8s} processor time of one Enter at line 1   {told}   big/small {ratio}")


def cpu_round(binary, folder, name, count):
    """The processor time of CPU_ENTERS Enters, each sent alone once the last
    one's result showed and the editor went quiet, shared out among them."""
    figures = {}
    for editor, argv in editors(binary, name):
        with Editor(editor, argv, folder, {"MORVANE_WORKSPACE": str(WORKSPACE_KIB)}) as e:
            opened(e, count)
            if editor == "vim":
                e.prepare("i", lambda s: "INSERT" in s)
            pid = e.session.pid()
            before = processor_ms(pid)
            for k in range(1, CPU_ENTERS + 1):
                e.timed("Enter", both(row_starts(k, "L00000001 "), e.at(1, k + 1)))
                e.session.wait_quiet(0.3)
            figures[editor] = (processor_ms(pid) - before) / CPU_ENTERS
    return figures


def blocks_bench(binary, folder, runs):
    for label, name, count in (("1,000,000 lines", "BLOCKS.TXT", BLOCK_FILE_LINES),
                               ("10,000,000 lines", "KEYS.TXT", KEY_LINES)):
        lines_file(folder, name, count)
        print(f"{label}:")
        report([blocks_round(binary, folder, name, count) for _ in range(runs)])


def blocks_round(binary, folder, name, count):
    """Lines SPAN_FIRST.. of BLOCK_LINES copied to line SPAN_TARGET, the copy
    deleted, then the block moved there."""
    figures = {}
    last = SPAN_FIRST + BLOCK_LINES - 1
    first_text = f"L{SPAN_FIRST:08d} "
    for editor, argv in editors(binary, name):
        with Editor(editor, argv, folder, {"MORVANE_WORKSPACE": str(WORKSPACE_KIB)}) as e:
            f = figures.setdefault(editor, {})
            opened(e, count)
            target_text = f"L{SPAN_TARGET:08d} "
            if editor == "vim":
                f["copy"] = e.timed(None, lambda s: f"{BLOCK_LINES} more lines" in s,
                                    text=f":{SPAN_FIRST},{last}t{SPAN_TARGET - 1}\r")
                e.session.wait_quiet(0.3)
                f["delete"] = e.timed(None, lambda s: f"{BLOCK_LINES} fewer lines" in s,
                                      text=f":{SPAN_TARGET},{SPAN_TARGET + BLOCK_LINES - 1}d\r")
                e.session.wait_quiet(0.3)
                f["move"] = e.timed(None, lambda s: f"{BLOCK_LINES} lines moved" in s,
                                    text=f":{SPAN_FIRST},{last}m{SPAN_TARGET - 1}\r")
                continue

            def mark_and_go():
                e.goto(SPAN_FIRST, row_starts(0, first_text))
                e.prepare("F9 s", lambda s: True)
                e.goto(last + 1, row_starts(0, f"L{last + 1:08d} "))
                e.prepare("F9 e", lambda s: True)
                e.goto(SPAN_TARGET, row_starts(0, target_text))
            mark_and_go()
            f["copy"] = e.timed("F9 c", both(row_starts(0, first_text), e.at(SPAN_TARGET, SPAN_TARGET)))
            e.session.wait_quiet(0.3)
            f["delete"] = e.timed("F9 d", both(row_starts(0, target_text), e.at(SPAN_TARGET, SPAN_TARGET)))
            e.session.wait_quiet(0.3)
            mark_and_go()
            moved = SPAN_TARGET - BLOCK_LINES
            f["move"] = e.timed("F9 m", both(row_starts(0, first_text), e.at(moved, moved)))
    return figures


def gigabyte_bench(binary, folder):
    original = gig_file(folder)
    path = os.path.join(folder, "GIG.TXT")
    records = GIG_LINES * RECORD_FOOTPRINT
    results = {}
    for name, argv in editors(binary, "GIG.TXT"):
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
    parser.add_argument("which", nargs="?", default="all", choices=["keys", "cpu", "blocks", "gigabyte", "all"])
    parser.add_argument("--binary", default=os.path.join(ROOT, "build", "release", "morvane"))
    parser.add_argument("--folder", default="/dev/shm/morvane-bigfile")
    parser.add_argument("--runs", type=int, default=3, help="rounds of the keys, cpu and blocks; medians are told")
    args = parser.parse_args()
    os.makedirs(args.folder, exist_ok=True)
    binary = os.path.abspath(args.binary)
    if args.which in ("keys", "all"):
        keys_bench(binary, args.folder, args.runs)
    if args.which in ("cpu", "all"):
        cpu_bench(binary, args.folder, args.runs)
    if args.which in ("blocks", "all"):
        blocks_bench(binary, args.folder, args.runs)
    if args.which in ("gigabyte", "all"):
        gigabyte_bench(binary, args.folder)


if __name__ == "__main__":
    main()
