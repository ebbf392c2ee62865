#!/usr/bin/python3
"""The end state a calculator window must reach in the monkeys' proofs that
it still computes, taken from the calculation itself through calc-drive:
the same for the desktop monkey (tools/desktop/monkey.py, through
still_computes.py) and the page monkey (tools/web/monkey.mjs, which runs
this file).

  end_state.py CALC_DRIVE PROGRAM
  -> {"program": "Vandrel",
      "given": [{"name": "Edit1", "kind": "edit", "text": "1.51633"}, ...],
      "presses": [{"button": "Button1", "box": null,
                   "memos": {"Memo1": "nC = 1.51385015094625\\nnF = ...\\n"}}]}

The steps: every enabled edit field and memo holds its start text ("given",
in the window's order), then each enabled button is pressed in turn, in
the window's order; after each press, "memos" holds every memo's text and
"box" the text of the failure box it brought up, or null. Line breaks are
"\\n" throughout. A proof gives the window the texts of "given" and must then
see what "presses" says, press by press (differences()); one that cannot
read a box's text holds it to there being a box or none.
"""

import json
import subprocess
import sys


def lines(text):
    return text.replace("\r\n", "\n")


def end_state(drive, program, layout=None):
    """The end state of program's window, from drive(request) -> calc-drive's
    answer to that request (a runner's drive(), or run_calc_drive()); layout
    is calc-drive's layout of the window where the caller has it already."""
    if layout is None:
        layout = drive({"program": program})["layout"]
    buttons = [name for name, c in layout.items() if c["kind"] == "button" and c["enabled"]]
    answer = drive({"program": program, "steps": [{"click": name} for name in buttons]})
    if "error" in answer:
        raise RuntimeError(f"calc-drive refused the presses: {answer['error']}")
    memos = [name for name, c in layout.items() if c["kind"] == "memo"]
    presses = []
    for name, state in zip(buttons, answer["states"][1:]):
        box = state["box"]
        presses.append({"button": name, "box": None if box is None else lines(box["text"]),
                        "memos": {memo: lines(state["controls"][memo]) for memo in memos}})
    given = [{"name": name, "kind": c["kind"], "text": lines(c["text"])}
             for name, c in layout.items() if c["kind"] in ("edit", "memo") and c["enabled"]]
    return {"program": program, "given": given, "presses": presses}


def differences(expected, tried, box_text=True):
    """The presses whose effects differ from the end state's, as
    {"expected": [...], "tried": [...]} (empty lists when none do). A box is
    held to its text, or with box_text false to there being one or none."""
    def same(e, t):
        if e["button"] != t["button"] or e["memos"] != t["memos"]:
            return False
        return e["box"] == t["box"] if box_text else (e["box"] is None) == (t["box"] is None)

    pairs = [(e, t) for e, t in zip(expected, tried) if not same(e, t)]
    return {"expected": [e for e, _ in pairs] + expected[len(tried):],
            "tried": [t for _, t in pairs] + tried[len(expected):]}


def run_calc_drive(calc_drive):
    """drive() over a Linux calc-drive, its windows offscreen."""
    def drive(request):
        answer = subprocess.run([calc_drive], input=json.dumps(request) + "\n",
                                capture_output=True, text=True, timeout=60,
                                env={"QT_QPA_PLATFORM": "offscreen", "LC_ALL": "C"}).stdout
        return json.loads(answer.splitlines()[0])
    return drive


def main():
    if len(sys.argv) != 3:
        print("usage: end_state.py CALC_DRIVE PROGRAM", file=sys.stderr)
        return 2
    print(json.dumps(end_state(run_calc_drive(sys.argv[1]), sys.argv[2]), ensure_ascii=False))
    return 0


if __name__ == "__main__":
    sys.exit(main())
