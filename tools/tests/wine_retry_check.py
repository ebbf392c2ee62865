"""scripts/wine-retry against a stand-in for Wine: a start that Wine could
not map is made again, and nothing else is.

  wine_retry_check.py    (exits 0 when every case holds)
"""

import os
import subprocess
import sys
import tempfile
import time
import unittest

RETRY = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts",
                     "wine-retry")
CLASH = "0024:err:virtual:virtual_alloc_first_teb wine: failed to map the shared user data: c0000018"

# The stand-in: the n-th start (counted in a file) does what its row says.
STAND_IN = r"""
count_file="$1"; shift
n=$(( $(cat "$count_file" 2>/dev/null || echo 0) + 1 ))
echo "$n" > "$count_file"
set -- $(echo "$@" | cut -d' ' -f"$n")
case "$1" in
  clash) echo "%s" >&2; exit 1 ;;
  fail)  echo "out"; echo "a test failed" >&2; exit 1 ;;
  ok)    cat; echo "err" >&2; exit 0 ;;
  hang)  echo $$ > "$count_file.pid"; exec sleep 60 ;;
esac
""" % CLASH


class WineRetry(unittest.TestCase):
    def run_starts(self, *starts):
        """Runs the stand-in through wine-retry with one row per start:
        (status, stdout, stderr, number of starts)."""
        with tempfile.TemporaryDirectory() as folder:
            count = os.path.join(folder, "count")
            done = subprocess.run([RETRY, "bash", "-c", STAND_IN, "stand-in", count,
                                   " ".join(starts)],
                                  input="given", capture_output=True, text=True, timeout=30)
            with open(count) as f:
                return done.returncode, done.stdout, done.stderr, int(f.read())

    def test_a_start_wine_could_not_map_is_made_again(self):
        status, out, err, starts = self.run_starts("clash", "ok")
        self.assertEqual((status, out, starts), (0, "given", 2))
        self.assertNotIn("c0000018", err)  # only the start that ran speaks
        self.assertIn("err", err)

    def test_a_failing_program_runs_once_with_its_own_status_and_words(self):
        self.assertEqual(self.run_starts("fail", "ok"), (1, "out\n", "a test failed\n", 1))

    def test_a_clash_every_time_ends_after_three_starts_with_wines_words(self):
        status, _, err, starts = self.run_starts("clash", "clash", "clash", "ok")
        self.assertEqual((status, starts), (1, 3))
        self.assertIn(CLASH, err)

    def test_ending_the_wrapper_ends_the_program_it_started(self):
        # The desktop checks stop a program by terminating what they started.
        with tempfile.TemporaryDirectory() as folder:
            count = os.path.join(folder, "count")
            wrapper = subprocess.Popen([RETRY, "bash", "-c", STAND_IN, "stand-in", count, "hang"])
            deadline = time.monotonic() + 10
            while not os.path.exists(count + ".pid") and time.monotonic() < deadline:
                time.sleep(0.05)
            with open(count + ".pid") as f:
                program = int(f.read())
            wrapper.terminate()
            self.assertEqual(wrapper.wait(timeout=10), 128 + 15)
            with self.assertRaises(ProcessLookupError):
                os.kill(program, 0)


if __name__ == "__main__":
    sys.exit(unittest.main())
