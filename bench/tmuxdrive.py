"""A program in a tmux pane of 80 x 25, driven as a user would: keys sent,
the screen read back, and the time from a send until the screen shows what
it should. The benchmarks' only way to the terminal.

  with Session(env={"MORVANE_FILES": "unix"}) as s:
      t0 = s.launch(["./morvane", "BIG.TXT"], cwd=folder)
      hit = s.wait_for(r"^L0000001 ", since=t0, timeout=60)   # hit.ms
      s.close("F4")

A pattern is a regular expression searched in the screen's rows (one line
each, MULTILINE), or a function of the screen's text that says when.
"""
import os
import re
import subprocess
import time

COLUMNS, ROWS = 80, 25
POLL = 0.002  # seconds between two looks at the screen


class DriveError(Exception):
    """What was awaited did not come; screen is what the pane showed last."""

    def __init__(self, message, screen):
        super().__init__(message)
        self.screen = screen


class Hit:
    """The screen that matched, and the milliseconds since the send it followed."""

    def __init__(self, screen, ms):
        self.screen, self.ms = screen, ms


def vm_status(pid):
    """The Vm* lines of /proc/PID/status in KiB, empty once the process is gone."""
    figures = {}
    try:
        with open(f"/proc/{pid}/status") as status:
            for line in status:
                name, _, value = line.partition(":")
                if name.startswith("Vm"):
                    figures[name] = int(value.split()[0])
    except (OSError, ValueError, IndexError):
        pass
    return figures


class Session:
    """One tmux server of its own with one pane; the program runs in it."""

    def __init__(self, env=None):
        self.env = dict(env or {})
        self.socket = f"morvane-bench-{os.getpid()}-{id(self)}"
        self.target = "bench"

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self._run("kill-server")

    def _run(self, *arguments):
        # The pane reads and writes UTF-8 whatever the caller's locale.
        environment = dict(os.environ, LC_ALL="C.UTF-8")
        return subprocess.run(["tmux", "-u", "-L", self.socket, "-f", "/dev/null", *arguments],
                              capture_output=True, text=True, env=environment)

    def _tmux(self, *arguments):
        done = self._run(*arguments)
        if done.returncode != 0:
            raise DriveError(f"tmux {' '.join(arguments)}: {done.stderr.strip()}", "")
        return done.stdout

    def launch(self, argv, cwd=None):
        """Starts argv in the pane (no shell between them); the time it was started."""
        settings = [f"-e{name}={value}" for name, value in self.env.items()]
        started = time.monotonic()
        self._tmux("new-session", "-d", "-s", self.target, "-x", str(COLUMNS), "-y", str(ROWS),
                   "-c", cwd or os.getcwd(), *settings, *argv)
        return started

    def pid(self):
        return int(self._tmux("display-message", "-p", "-t", self.target, "#{pane_pid}").strip())

    def capture(self):
        """The pane's rows, each ended by a line feed."""
        return self._run("capture-pane", "-p", "-t", self.target).stdout

    def send(self, sequence):
        """Sends ("keys", "F4 n") and ("text", "literal") parts in order; the time it began."""
        started = time.monotonic()
        for kind, what in sequence:
            if kind == "keys":
                self._tmux("send-keys", "-t", self.target, *what.split())
            else:
                self._tmux("send-keys", "-t", self.target, "-l", what)
        return started

    def send_keys(self, keys, repeat=1):
        """Sends the key names, repeat times over in one go; the time it began."""
        return self.send([("keys", " ".join([keys] * repeat))])

    def wait_for(self, pattern, since=None, timeout=10):
        since = time.monotonic() if since is None else since
        matches = (lambda screen: re.search(pattern, screen, re.MULTILINE)) if isinstance(pattern, str) else pattern
        deadline = time.monotonic() + timeout
        screen = ""
        while time.monotonic() < deadline:
            screen = self.capture()
            if matches(screen):
                return Hit(screen, (time.monotonic() - since) * 1000)
            time.sleep(POLL)
        raise DriveError(f"not shown within {timeout} s: {pattern}", screen)

    def wait_quiet(self, seconds, timeout=60):
        """Waits until the screen has not changed for the given seconds."""
        deadline = time.monotonic() + timeout
        last, since = self.capture(), time.monotonic()
        while time.monotonic() < deadline:
            time.sleep(min(seconds / 10, 0.05))
            screen = self.capture()
            if screen != last:
                last, since = screen, time.monotonic()
            elif time.monotonic() - since >= seconds:
                return
        raise DriveError(f"the screen did not rest for {seconds} s", last)

    def close(self, quit_keys, timeout=30):
        """Quits the program with its keys and waits for its end; kills it after the timeout."""
        if self._alive():
            self.send_keys(quit_keys)
            deadline = time.monotonic() + timeout
            while self._alive() and time.monotonic() < deadline:
                time.sleep(0.01)
        self._run("kill-server")

    def _alive(self):
        return self._run("has-session", "-t", self.target).returncode == 0
