#!/usr/bin/env python3
"""The probes of another target answer as the Linux ones, byte for byte.

    target_parity.py TARGET numtext      the request lines of numtext_test.cpp's
                                         rows, lines that test the streams'
                                         bytes, and 400 generated ones (a
                                         fixed seed)
    target_parity.py TARGET calc-drive   scenarios on each program: the start,
                                         clicks, failures and their boxes, Tab
                                         cycles, Japanese and CR LF texts, both
                                         of Corvale's buttons, Ostrine's appends

TARGET is an OPTICAL_TARGET of the tool scripts that has the tool, held
against the Linux tool on the same extended arithmetic:
    windows   numtext, calc-drive   (build/windows, under Wine)
              against tools/<tool> (build/release, the x87 back end)
    wasm      numtext               (build/wasm, under Node.js)
              against OPTICAL_EXTENDED=SOFT tools/<tool> (build/soft, the
              software back end)
    aarch64   numtext, calc-drive   (build/aarch64, under qemu-aarch64;
              calc-drive on the Qt windows, offscreen) against
              OPTICAL_EXTENDED=SOFT tools/<tool>
    browser   calc-drive            (the pages of build/web, or of the site
              OPTICAL_WEB_SITE names, in the engine OPTICAL_BROWSER names:
              Chromium when unset, Firefox or WebKit) against tools/<tool>
              (build/release, or the preset OPTICAL_TOOLS_PRESET names:
              build/browser in the browser tests); the scenarios that type
              a line break into an edit field are left out, in every
              engine: a web page's one-line field holds none, where the
              desktop controls keep it
The back ends agree bit for bit except in the last bits of a power taken by
the logarithm (Power's rule 4, power.h): held against the x87 probe, the
WebAssembly one differs there alone, as the Linux software one does.

Each side is the tool as people run it: tools/<tool> and
OPTICAL_TARGET=<target> tools/<tool>. Both get the same lines in one batch;
the answers are compared line by line. Every difference is printed with its
request and both answers, and the exit status is 1; 0 when all lines agree.
"""

import json
import os
import random
import re
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SEED = 20261212


def run_side(tool, target, lines, extended=None):
    """The answer lines of one side (OPTICAL_TARGET target, or Linux on the
    back end extended, the default when None); its stderr passes through to
    ours."""
    env = dict(os.environ)
    env.pop("OPTICAL_TARGET", None)
    env.pop("OPTICAL_EXTENDED", None)
    if target:
        env["OPTICAL_TARGET"] = target
    if extended:
        env["OPTICAL_EXTENDED"] = extended
    data = b"".join(line + b"\n" for line in lines)
    # Stderr goes to a file: a Wine process started by the program (its
    # desktop) may keep it open a little longer than the program lives.
    with tempfile.TemporaryFile() as err:
        done = subprocess.run([os.path.join(ROOT, "tools", tool)], input=data, env=env,
                              stdout=subprocess.PIPE, stderr=err, timeout=600)
        err.seek(0)
        sys.stderr.write(err.read().decode("utf-8", "replace"))
    if done.returncode != 0:
        raise SystemExit(f"{tool} ({target or 'linux'}) ended with status {done.returncode}")
    out = done.stdout
    if out and not out.endswith(b"\n"):
        raise SystemExit(f"{tool} ({target or 'linux'}): the last answer has no line feed")
    return out.split(b"\n")[:-1] if out else []


# --- numtext -------------------------------------------------------------

def exchange_requests():
    """The requests of numtext_test.cpp's table written as one raw string:
    {"Name", R"(request)", ...}. The rows built in C++ are left out."""
    with open(os.path.join(ROOT, "tools", "tests", "numtext_test.cpp"), encoding="utf-8") as f:
        source = f.read()
    found = [r for r in re.findall(r'\{"\w+",\s*R"\(([^\n]*?)\)",', source) if ')"' not in r]
    if len(found) < 50:
        raise SystemExit(f"found only {len(found)} requests in numtext_test.cpp: its rows changed form")
    return [r.encode("utf-8") for r in found]


# Where another system's streams could differ from Linux's: line endings, a
# Ctrl+Z (Windows), NUL, bytes that are not UTF-8 (a JavaScript host that
# decodes its streams as text), a byte order mark, and lines longer than any
# buffer.
BYTE_REQUESTS = [
    b'{"op":"parse","text":"2"}\r',
    b'\r',
    b'{"op":"parse","text":"1\x1a5"}',
    b'\x1a',
    b'{"op":"parse","text":"1"}\x00',
    b'{"op":"parse","text":"\xff1\xc3"}',
    b'\xef\xbb\xbf{"op":"parse","text":"2"}',
    b'{"op":"parse","text":"\xf4\x8f\xbf\xbd\\udbff\\udffd"}',
    b'{"op":"parse","text":"\\u0085\t\\u009f\xc2\xa0"}',
    b'{"op":"parse","text":"' + b" " * (1 << 20) + b'1.5"}',
    b'{"op":"parse","text":"' + b"x" * (1 << 20) + b'"}',
    b'{"op":"parse","text":"2","x":' + b"[" * 300 + b"]" * 300 + b"}",
    b'{"op":"parse","text":"2"}',
]


def extended_hex(sign, exponent, significand):
    return f"{(sign << 15) | exponent:04x}{significand:016x}"


def random_extended(rng):
    kind = rng.random()
    sign = rng.getrandbits(1)
    if kind < 0.55:   # normal, near one
        return extended_hex(sign, 16383 + rng.randint(-70, 70), (1 << 63) | rng.getrandbits(63))
    if kind < 0.75:   # normal, anywhere
        return extended_hex(sign, rng.randint(1, 32766), (1 << 63) | rng.getrandbits(63))
    if kind < 0.85:   # small integers, and their halves
        value = rng.randint(1, 4096)
        bits = value.bit_length()
        halve = 1 if rng.random() < 0.3 else 0
        return extended_hex(sign, 16383 + bits - 1 - halve, value << (64 - bits))
    specials = [(0, 0), (0x7FFF, 1 << 63), (0x7FFF, 3 << 62), (0, rng.getrandbits(62)),
                (0x4000, rng.getrandbits(62))]  # zero, infinity, NaN, denormal, unnormal
    exponent, significand = rng.choice(specials)
    return extended_hex(sign, exponent, significand)


def random_double(rng):
    kind = rng.random()
    sign = rng.getrandbits(1) << 63
    if kind < 0.6:
        exponent = 1023 + rng.randint(-40, 40)
    elif kind < 0.85:
        exponent = rng.randint(1, 2046)
    else:
        exponent = rng.choice([0, 0, 2047])  # zero and denormals, infinity and NaN
    fraction = rng.getrandbits(52) if rng.random() < 0.8 else rng.getrandbits(8) << 44
    if exponent == 0 and rng.random() < 0.3:
        fraction = 0
    return f"{sign | exponent << 52 | fraction:016x}"


def random_decimal(rng):
    digits = "".join(rng.choice("0123456789") for _ in range(rng.randint(0, 22)))
    text = rng.choice(["", "", "-", "+"]) + (digits or "0")
    if rng.random() < 0.7:
        text += "." + "".join(rng.choice("0123456789") for _ in range(rng.randint(0, 22)))
    if rng.random() < 0.5:
        exponent = rng.randint(0, 5000) if rng.random() < 0.2 else rng.randint(0, 330)
        text += rng.choice("eE") + rng.choice(["", "-", "+"]) + str(exponent)
    if rng.random() < 0.1:
        text = " " * rng.randint(1, 3) + text
    return text


def with_sep(rng, request):
    if rng.random() < 0.25:
        sep = rng.choice([",", "，"])
        if "text" in request:
            request["text"] = request["text"].replace(".", sep)
        request["sep"] = sep
    return request


def generated_requests(count):
    rng = random.Random(SEED)
    edges = ["1.7976931348623157e308", "1.7976931348623159e308", "4.9406564584124654e-324",
             "2.4703282292062327e-324", "2.2250738585072011e-308", "1e4932", "1.18973149535723176e4932",
             "3.64519953188247460e-4951", "1e-4952", "0.1", "5.876471", "64.15", "1.51633",
             "9007199254740993", "0.30000000000000004", "123456789012345678901234567890"]
    requests = [{"op": "parse", "text": t} for t in edges]
    while len(requests) < count:
        op = rng.random()
        if op < 0.4:
            request = {"op": "parse", "text": random_decimal(rng)}
        elif op < 0.8:
            request = {"op": "format"}
            if rng.random() < 0.6:
                request["double"] = random_double(rng)
            else:
                request["extended"] = random_extended(rng)
            if rng.random() < 0.7:
                request["precision"] = rng.randint(-3, 22)
        else:
            request = {"op": "power", "base": random_extended(rng), "exponent": random_extended(rng)}
        requests.append(with_sep(rng, request))
    return [json.dumps(r, ensure_ascii=False, separators=(",", ":")).encode("utf-8")
            for r in requests]


# --- calc-drive ----------------------------------------------------------

def scenario(program, *steps):
    request = {"program": program}
    if steps:
        request["steps"] = list(steps)
    return json.dumps(request, ensure_ascii=False, separators=(",", ":")).encode("utf-8")


def set_(name, text):
    return {"set": name, "text": text}


CLICK = {"click": "Button1"}
ENTER, TAB, BACK, ESCAPE = ({"key": k} for k in ("Enter", "Tab", "Shift+Tab", "Escape"))


def scenarios():
    japanese = "屈折率　１．５\r\n二行目\r\n"
    lines = [
        # Vandrel
        scenario("Vandrel"),
        scenario("Vandrel", CLICK, CLICK),
        scenario("Vandrel", ENTER, ESCAPE),
        scenario("Vandrel", set_("Edit2", "0"), CLICK, ENTER, set_("Edit2", "64.15"), CLICK),
        scenario("Vandrel", set_("Edit1", "abc"), CLICK, ENTER),
        scenario("Vandrel", set_("Edit1", ""), CLICK, ENTER, set_("Edit2", "1e400"), CLICK, ENTER),
        scenario("Vandrel", set_("Edit1", "1e-320"), set_("Edit2", "1e-320"), CLICK),
        scenario("Vandrel", set_("Edit1", "-1.7"), set_("Edit2", "-3e2"), CLICK),
        scenario("Vandrel", *[TAB] * 6, *[BACK] * 3),
        scenario("Vandrel", set_("Edit1", japanese), CLICK, ENTER, set_("Memo1", japanese)),
        scenario("Vandrel", set_("Edit1", "1.5\r\n"), set_("Edit2", " 50"), CLICK),
        # Corvale: both buttons, alone and one after the other
        scenario("Corvale"),
        scenario("Corvale", {"click": "Button1"}),
        scenario("Corvale", {"click": "Button2"}),
        scenario("Corvale", {"click": "Button1"}, {"click": "Button2"}, {"click": "Button1"}),
        scenario("Corvale", set_("Edit7", "-1"), set_("Edit8", "-2.5e-3"), {"click": "Button2"}),
        scenario("Corvale", set_("Edit4", "0"), {"click": "Button1"}, ENTER, {"click": "Button2"}),
        scenario("Corvale", set_("Edit3", "x"), {"click": "Button1"}, ENTER),
        scenario("Corvale", set_("Edit1", "1e308"), set_("Edit2", "-1e308"), {"click": "Button1"},
                 ENTER),
        scenario("Corvale", *[TAB] * 17, *[BACK] * 4, ENTER),
        scenario("Corvale", set_("Memo3", japanese), set_("Edit9", "１"), {"click": "Button1"}, ENTER),
        # Ostrine: every press adds its block
        scenario("Ostrine"),
        scenario("Ostrine", CLICK, CLICK, CLICK),
        scenario("Ostrine", set_("Edit4", "1.7"), set_("Edit5", "1.72"), set_("Edit6", "1.75"),
                 CLICK, set_("Edit2", "1.5"), CLICK),
        scenario("Ostrine", set_("Edit1", "1.61502"), set_("Edit2", "1.620041"),
                 set_("Edit3", "1.63212"), CLICK, ENTER),
        scenario("Ostrine", set_("Edit5", "1，6"), CLICK, ENTER, CLICK),
        scenario("Ostrine", *[TAB] * 9, *[BACK] * 2, ENTER, ENTER),
        scenario("Ostrine", set_("Memo1", japanese), CLICK),
        # bad lines
        b"{not json",
        b"",
        scenario("Nope"),
        scenario("Vandrel", {"click": "Nothing"}),
        scenario("Vandrel", {"key": "F13"}),
    ]
    return lines


# The tools each target has (OPTICAL_TARGET of tools/numtext, tools/calc-drive),
# and the back end of the Linux side (OPTICAL_EXTENDED; None: the default,
# the x87): the target's own.
TARGET_TOOLS = {
    "windows": ("numtext", "calc-drive"),
    "wasm": ("numtext",),
    "aarch64": ("numtext", "calc-drive"),
    "browser": ("calc-drive",),
}
LINUX_EXTENDED = {
    "windows": None,
    "wasm": "SOFT",
    "aarch64": "SOFT",
    "browser": None,
}


def breaks_a_one_line_field(request):
    """Whether a scenario types a line break into an edit field."""
    try:
        steps = json.loads(request).get("steps", [])
    except ValueError:
        return False
    return any(isinstance(s, dict) and str(s.get("set", "")).startswith("Edit")
               and re.search("[\r\n]", str(s.get("text", ""))) for s in steps)


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in TARGET_TOOLS \
            or sys.argv[2] not in TARGET_TOOLS[sys.argv[1]]:
        usage = "; ".join(f"{t} {'|'.join(tools)}" for t, tools in TARGET_TOOLS.items())
        raise SystemExit(f"usage: target_parity.py TARGET TOOL ({usage})")
    target, tool = sys.argv[1], sys.argv[2]
    if tool == "numtext":
        requests = exchange_requests() + BYTE_REQUESTS + generated_requests(400)
    else:
        requests = scenarios()
        if target == "browser":
            kept = [r for r in requests if not breaks_a_one_line_field(r)]
            print(f"left out {len(requests) - len(kept)} scenarios that type a line break into an edit field")
            requests = kept
    linux = run_side(tool, None, requests, LINUX_EXTENDED[target])
    other = run_side(tool, target, requests)
    differences = 0
    for i, request in enumerate(requests):
        a = linux[i] if i < len(linux) else b"<no answer>"
        b = other[i] if i < len(other) else b"<no answer>"
        if a != b:
            differences += 1
            print(f"line {i + 1}: {request[:300]!r}\n  linux:   {a[:2000]!r}\n"
                  f"  {target + ':':8} {b[:2000]!r}")
    if len(linux) != len(requests) or len(other) != len(requests):
        print(f"{len(requests)} requests, {len(linux)} Linux answers, {len(other)} {target} answers")
        differences += 1
    print(f"{tool} ({target}): {len(requests)} requests, {differences} differences")
    return 1 if differences else 0


if __name__ == "__main__":
    sys.exit(main())
