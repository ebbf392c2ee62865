#!/usr/bin/env python3
"""scripts/private-display keeps to itself.

    private_display_check.py

Two displays started at once get numbers of their own, each with the screen
and the resolution its caller asked for, and no file under /tmp; ending one
(by a signal, or by the end of the process that started it) stops its server
and leaves the other answering. Arguments it cannot use end it at once with
nothing on stdout. Exits 1 and says what differed when anything does.
"""

import os
import shlex
import signal
import subprocess
import sys
import time

HELPER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts",
                      "private-display")
failures = []


def check(ok, what):
    print(("PASS: " if ok else "FAIL: ") + what, flush=True)
    if not ok:
        failures.append(what)


def answers(name):
    return subprocess.run(["xdpyinfo", "-display", name], capture_output=True).returncode == 0


def gone_within(name, seconds):
    deadline = time.time() + seconds
    while time.time() < deadline:
        if not answers(name):
            return True
        time.sleep(0.1)
    return False


def query(name, *command):
    return subprocess.run(list(command), env=dict(os.environ, DISPLAY=name), capture_output=True,
                          text=True, timeout=30).stdout


def tmp_files(name):
    number = name.lstrip(":")
    return [p for p in (f"/tmp/.X11-unix/X{number}", f"/tmp/.X{number}-lock") if os.path.exists(p)]


# Arguments it cannot use: exit status 2, nothing on stdout.
for arguments in (["--screen", "1280x1024"], ["--dpi", "high"], ["--bogus"]):
    run = subprocess.run([HELPER, *arguments], capture_output=True, text=True, timeout=30)
    check(run.returncode == 2 and run.stdout == "",
          f"private-display {' '.join(arguments)}: status {run.returncode}, stdout {run.stdout!r}")

# Two at once: one through a signal, one whose starter ends without a word.
asked = [("640x480x24", None), ("1366x768x24", 144)]
starters = []
for screen, dpi in asked:
    command = [HELPER, "--screen", screen] + (["--dpi", str(dpi)] if dpi else [])
    # The second display's starter is a shell that is killed later: the
    # helper is its child, as it is a test's.
    if dpi:
        starters.append(subprocess.Popen(["bash", "-c", f"{shlex.join(command)} & wait"],
                                         stdout=subprocess.PIPE, text=True))
    else:
        starters.append(subprocess.Popen(command, stdout=subprocess.PIPE, text=True))
names = [p.stdout.readline().strip() for p in starters]
check(all(names) and names[0] != names[1], f"two displays at once: {names}")
for name, (screen, dpi) in zip(names, asked):
    if not name:
        continue
    size = screen.rsplit("x", 1)[0]
    check(f"dimensions:    {size} pixels" in query(name, "xdpyinfo"), f"{name} is {size}")
    resources = query(name, "xrdb", "-query")
    check((f"Xft.dpi:\t{dpi}" in resources) if dpi else "Xft.dpi" not in resources,
          f"{name}: Xft.dpi {dpi or 'unset'} ({resources.strip()!r})")
    check(not tmp_files(name), f"{name}: no file under /tmp ({tmp_files(name)})")

if all(names):
    starters[0].terminate()
    starters[0].wait(timeout=30)
    check(gone_within(names[0], 10), f"{names[0]} ends on TERM")
    check(answers(names[1]), f"{names[1]} still answers after {names[0]} ended")
    os.kill(starters[1].pid, signal.SIGKILL)
    starters[1].wait(timeout=30)
    check(gone_within(names[1], 10), f"{names[1]} ends when its starter is killed")
for p in starters:
    if p.poll() is None:
        p.kill()
        p.wait()

sys.exit(1 if failures else 0)
