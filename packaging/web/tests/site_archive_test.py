#!/usr/bin/env python3
"""make_site_archive.sh on a small site of its own: the same bytes from two
folders with other times, modes and umasks; what a host unpacks (one folder,
sorted, owner 0, modes 0644/0755, every time SOURCE_DATE_EPOCH, a gzip
header without name or time); exactly the files the service worker lists;
and a refusal, with no archive, of a site that lacks a listed file.

  python3 packaging/web/tests/site_archive_test.py
"""
import hashlib
import io
import json
import os
import subprocess
import tarfile
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[1] / 'make_site_archive.sh'
EPOCH = 1765000000
LISTED = ['Vandrel.html', 'index.html', 'optical_calculators.wasm']


def make_site(folder: Path, mode: int, mtime: int) -> None:
    """A site as the build leaves it: its files, the service worker listing
    them, and a stale file of an earlier build beside them."""
    folder.mkdir(parents=True)
    for name in LISTED:
        (folder / name).write_bytes(name.encode() * 3)
    (folder / 'sw.js').write_text(f'const CACHE = "c";\nconst FILES = {json.dumps(LISTED)};\n')
    (folder / 'Old.html').write_text('from an earlier build')
    for path in folder.iterdir():
        path.chmod(mode)
        os.utime(path, (mtime, mtime))


def archive(site: Path, out: Path, umask: int = 0o022, epoch: int = EPOCH):
    env = dict(os.environ, SOURCE_DATE_EPOCH=str(epoch))
    return subprocess.run([str(SCRIPT), '--site', str(site), '--version', '9.8', '--out', str(out)],
                          env=env, capture_output=True, text=True,
                          preexec_fn=lambda: os.umask(umask))


class SiteArchive(unittest.TestCase):
    def setUp(self):
        self.tmp = Path(tempfile.mkdtemp())
        self.addCleanup(subprocess.run, ['rm', '-rf', str(self.tmp)])

    def test_same_bytes_from_other_folders_times_modes_and_umasks(self):
        make_site(self.tmp / 'a' / 'web', 0o644, 1_000_000_000)
        make_site(self.tmp / 'somewhere' / 'else' / 'site', 0o755, 1_700_000_000)
        first = archive(self.tmp / 'a' / 'web', self.tmp / 'out1', umask=0o022)
        second = archive(self.tmp / 'somewhere' / 'else' / 'site', self.tmp / 'out2', umask=0o077)
        self.assertEqual((first.returncode, second.returncode), (0, 0), first.stderr + second.stderr)
        paths = [Path(first.stdout.strip()), Path(second.stdout.strip())]
        self.assertEqual(paths[0], self.tmp / 'out1' / 'optical-calculators-9.8-web.tar.gz')
        digests = [hashlib.sha256(p.read_bytes()).hexdigest() for p in paths]
        self.assertEqual(digests[0], digests[1])
        # another epoch is another archive: the time really is the epoch's
        third = archive(self.tmp / 'a' / 'web', self.tmp / 'out3', epoch=EPOCH + 1)
        self.assertNotEqual(hashlib.sha256(Path(third.stdout.strip()).read_bytes()).hexdigest(), digests[0])

    def test_what_a_host_unpacks(self):
        make_site(self.tmp / 'web', 0o600, 1_000_000_000)
        result = archive(self.tmp / 'web', self.tmp / 'out', umask=0o077)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn('left out Old.html', result.stderr)
        data = Path(result.stdout.strip()).read_bytes()
        # gzip: no FNAME flag, MTIME 0
        self.assertEqual(data[:2], b'\x1f\x8b')
        self.assertEqual(data[3] & 0x08, 0, 'a file name in the gzip header')
        self.assertEqual(data[4:8], b'\0\0\0\0', 'a time in the gzip header')
        with tarfile.open(fileobj=io.BytesIO(data), mode='r:gz') as tar:
            members = tar.getmembers()
            top = 'optical-calculators-9.8-web'
            names = [m.name for m in members]
            self.assertEqual(names, [top] + [f'{top}/{n}' for n in sorted(LISTED + ['sw.js'])])
            for m in members:
                with self.subTest(member=m.name):
                    self.assertEqual((m.uid, m.gid, m.uname, m.gname), (0, 0, '', ''))
                    self.assertEqual(m.mtime, EPOCH)
                    self.assertEqual(m.mode, 0o755 if m.isdir() else 0o644)
                    self.assertNotIn('atime', m.pax_headers)
                    self.assertNotIn('ctime', m.pax_headers)
            self.assertEqual(tar.extractfile(f'{top}/Vandrel.html').read(), b'Vandrel.html' * 3)

    def test_a_site_without_a_listed_file_is_refused(self):
        make_site(self.tmp / 'web', 0o644, 1_000_000_000)
        (self.tmp / 'web' / 'index.html').unlink()
        result = archive(self.tmp / 'web', self.tmp / 'out')
        self.assertNotEqual(result.returncode, 0)
        self.assertIn('index.html is listed but missing', result.stderr)
        self.assertFalse((self.tmp / 'out').exists() and any((self.tmp / 'out').iterdir()))


if __name__ == '__main__':
    unittest.main()
