#!/usr/bin/env python3
"""Fails when a compile of the build may contract a product and a sum into one
rounding: every command of compile_commands.json must end its -ffp-contract
options with -ffp-contract=off, and name no -ffast-math or -Ofast. Clang
(emscripten's too) contracts by default, and does so when it folds a
product and a sum at compile time while the same code at run time rounds
twice: (1.0 / 3.0) * 3.0 - 1.0 became -0x1p-54 instead of 0 under em++ 3.1.6
at -O2. The options come from optical_build_settings (OpticalTargets.cmake);
a target that does not link it shows here.
    fp_contract_check.py <build folder>   -> exit 0, or the files and exit 1
"""
import json
import os
import shlex
import sys


def main():
    if len(sys.argv) != 2:
        raise SystemExit("usage: fp_contract_check.py <build folder>")
    with open(os.path.join(sys.argv[1], "compile_commands.json"), encoding="utf-8") as f:
        commands = json.load(f)
    bad = []
    for entry in commands:
        args = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
        contract = [a for a in args if a.startswith("-ffp-contract=")]
        fast = [a for a in args if a in ("-ffast-math", "-Ofast", "-funsafe-math-optimizations")]
        if not contract or contract[-1] != "-ffp-contract=off" or fast:
            bad.append(f"{entry['file']}: {' '.join(contract + fast) or 'no -ffp-contract'}")
    for line in bad:
        print(line, file=sys.stderr)
    print(f"{len(commands)} compiles, {len(bad)} that may contract")
    return 1 if bad or not commands else 0


if __name__ == "__main__":
    sys.exit(main())
