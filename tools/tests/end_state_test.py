#!/usr/bin/python3
"""The desktop monkey's comparison with the end state (tools/end_state.py
differences()) on the cases the page monkey's comparison answers too
(end_state_cases.json, tools/web/tests/end_state.test.mjs), and the end
state calc-drive gives: the start texts and one press per enabled button.

  end_state_test.py CALC_DRIVE
"""

import json
import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
from end_state import differences, end_state, run_calc_drive  # noqa: E402

CALC_DRIVE = None


class Differences(unittest.TestCase):
    def test_cases(self):
        with open(os.path.join(HERE, "end_state_cases.json"), encoding="utf-8") as f:
            cases = json.load(f)["cases"]
        for case in cases:
            with self.subTest(case["name"]):
                self.assertEqual(differences(case["expected"], case["tried"]), case["differ"])
                self.assertEqual(differences(case["expected"], case["tried"], box_text=False),
                                 case["differ_without_box_text"])


class FromCalcDrive(unittest.TestCase):
    def test_corvale(self):
        """Two buttons, the second's memo written after the first's; every
        text with LF line breaks."""
        end = end_state(run_calc_drive(CALC_DRIVE), "Corvale")
        self.assertEqual([p["button"] for p in end["presses"]], ["Button1", "Button2"])
        first, second = (p["memos"] for p in end["presses"])
        self.assertEqual(first["Memo2"], "多項式の係数\n")
        self.assertTrue(second["Memo2"].startswith("多項式の係数\n主鏡係数1 = "))
        self.assertEqual(first["Memo1"], second["Memo1"])
        self.assertNotIn("\r", json.dumps(end))
        given = {g["name"]: g for g in end["given"]}
        self.assertEqual(given["Edit1"], {"name": "Edit1", "kind": "edit", "text": "-1500"})
        self.assertEqual(given["Memo1"]["kind"], "memo")
        self.assertTrue(all(p["box"] is None for p in end["presses"]))


if __name__ == "__main__":
    CALC_DRIVE = sys.argv.pop(1)
    unittest.main()
