#!/usr/bin/env python3
"""Sets the two things of an MSI's summary information that wixl makes anew at
every run, so that one version built twice gives the same bytes:

    msi_summary.py PACKAGE.msi PACKAGE_CODE SECONDS

PACKAGE_CODE ({XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}) becomes the revision
number, the package code Windows Installer knows the file by (wixl writes a
random one); SECONDS since 1970 (SOURCE_DATE_EPOCH) become the times created
and last saved (wixl writes the time of the run). Both are rewritten in
place, at their own length, in the stream "\\x05SummaryInformation" of the
compound file; nothing else of the file changes. Fails without writing when
the stream is not laid out as expected (a property missing or of another
type), so that a wixl that changes its layout is noticed, not papered over.
"""
import re
import struct
import sys

import olefile

STREAM = "\x05SummaryInformation"
PID_REVNUMBER, PID_CREATE_DTM, PID_LASTSAVE_DTM = 9, 12, 13
VT_LPSTR, VT_FILETIME = 30, 64
FILETIME_1970 = 11644473600  # seconds from 1601-01-01 to 1970-01-01, both UTC


def property_offsets(data):
    """Each property's (type, offset of its value) in the stream's one section."""
    byte_order, _version, _system, _clsid, sections = struct.unpack_from("<HHI16sI", data, 0)
    if byte_order != 0xFFFE or sections < 1:
        raise ValueError("not a property set stream")
    _fmtid, section = struct.unpack_from("<16sI", data, 28)
    _size, count = struct.unpack_from("<II", data, section)
    found = {}
    for i in range(count):
        pid, offset = struct.unpack_from("<II", data, section + 8 + 8 * i)
        (vt,) = struct.unpack_from("<I", data, section + offset)
        found[pid] = (vt, section + offset + 4)
    return found


def set_summary(data, package_code, seconds):
    found = property_offsets(data)
    vt, at = found.get(PID_REVNUMBER, (None, 0))
    if vt != VT_LPSTR:
        raise ValueError("no revision number string")
    (length,) = struct.unpack_from("<I", data, at)
    code = package_code.encode("ascii") + b"\0"
    if length != len(code):
        raise ValueError(f"the revision number is {length} bytes, not {len(code)}")
    data[at + 4:at + 4 + length] = code
    filetime = (seconds + FILETIME_1970) * 10_000_000
    for pid in (PID_CREATE_DTM, PID_LASTSAVE_DTM):
        vt, at = found.get(pid, (None, 0))
        if vt != VT_FILETIME:
            raise ValueError(f"property {pid} is no time")
        struct.pack_into("<Q", data, at, filetime)


def main(argv):
    if len(argv) != 4:
        sys.exit(__doc__.split("\n\n")[1])
    path, package_code, seconds = argv[1], argv[2].upper(), int(argv[3])
    if not re.fullmatch(r"\{[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\}", package_code):
        sys.exit(f"msi_summary.py: '{argv[2]}' is no {{GUID}}")
    if seconds < 0:
        sys.exit("msi_summary.py: the time must not be before 1970")
    with olefile.OleFileIO(path, write_mode=True) as msi:
        data = bytearray(msi.openstream(STREAM).read())
        try:
            set_summary(data, package_code, seconds)
        except (ValueError, struct.error) as error:
            sys.exit(f"msi_summary.py: {path}: {error}")
        msi.write_stream(STREAM, bytes(data))


if __name__ == "__main__":
    main(sys.argv)
