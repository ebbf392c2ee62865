#!/usr/bin/env python3
"""manifests.py on a small fake release: winget's three manifests and
Scoop's, read back with a YAML and a JSON reader, carry every field their
formats require, the files' addresses under the given base and their
SHA-256; a release of mixed versions, a zip without the programs or an
address that is not https is refused.

  python3 packaging/release/tests/manifests_test.py
"""
import hashlib
import json
import shutil
import subprocess
import sys
import tempfile
import unittest
import zipfile
from pathlib import Path

import yaml

SCRIPT = Path(__file__).resolve().parents[1] / 'manifests.py'
ROOT = Path(__file__).resolve().parents[3]
PROGRAMS = [line.split()[0] for line in (ROOT / 'programs.txt').read_text().splitlines()
            if line[:1].isalpha()]
BASE = 'https://example.invalid/releases/2.5/'
ID = 'OpticalCalculators.OpticalCalculators'
SETUP = 'optical-calculators-2.5-x64-setup.exe'
MSI = 'optical-calculators-2.5-x64.msi'
ZIP = 'optical-calculators-2.5-x64-portable.zip'


def sha256(path: Path) -> str:
    return hashlib.sha256(path.read_bytes()).hexdigest()


def write_zip(path: Path, names) -> None:
    with zipfile.ZipFile(path, 'w') as archive:
        for name in names:
            archive.writestr(name, name)


def run(release: Path, *extra):
    return subprocess.run([sys.executable, str(SCRIPT), str(release), *extra],
                          capture_output=True, text=True)


class Manifests(unittest.TestCase):
    def setUp(self):
        self.release = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.release)
        (self.release / SETUP).write_bytes(b'setup program')
        (self.release / MSI).write_bytes(b'windows installer package')
        write_zip(self.release / ZIP, [f'{p}.exe' for p in PROGRAMS] + ['LICENSE.txt'])
        (self.release / 'notes.txt').write_text('not a package')

    def written(self, *extra):
        result = run(self.release, '--url-base', BASE.rstrip('/'), *extra)
        self.assertEqual(result.returncode, 0, result.stderr)
        return [Path(line) for line in result.stdout.splitlines()]

    def test_winget_manifests(self):
        paths = self.written()
        winget = self.release / 'manifests' / 'winget'
        docs = {p.name: yaml.safe_load(p.read_text()) for p in paths if p.parent == winget}
        self.assertEqual(sorted(docs), sorted([f'{ID}.yaml', f'{ID}.locale.en-US.yaml', f'{ID}.installer.yaml']))
        for name, doc in docs.items():
            with self.subTest(manifest=name):
                self.assertEqual((doc['PackageIdentifier'], doc['PackageVersion'], doc['ManifestVersion']),
                                 (ID, '2.5', '1.6.0'))
        self.assertEqual(docs[f'{ID}.yaml']['ManifestType'], 'version')
        self.assertEqual(docs[f'{ID}.yaml']['DefaultLocale'], 'en-US')
        locale = docs[f'{ID}.locale.en-US.yaml']
        self.assertEqual(locale['ManifestType'], 'defaultLocale')
        self.assertEqual(locale['PackageLocale'], 'en-US')
        for field in ('Publisher', 'PackageName', 'License', 'ShortDescription'):
            self.assertTrue(isinstance(locale.get(field), str) and locale[field], field)
        installer = docs[f'{ID}.installer.yaml']
        self.assertEqual(installer['ManifestType'], 'installer')
        # file -> (type, scope)
        expected = {SETUP: ('nullsoft', 'machine'), MSI: ('msi', 'machine'), ZIP: ('zip', 'user')}
        by_file = {entry['InstallerUrl'].removeprefix(BASE): entry for entry in installer['Installers']}
        self.assertEqual(sorted(by_file), sorted(expected))
        for name, entry in by_file.items():
            with self.subTest(installer=name):
                self.assertEqual(entry['Architecture'], 'x64')
                self.assertEqual((entry['InstallerType'], entry['Scope']), expected[name])
                self.assertEqual(entry['InstallerSha256'], sha256(self.release / name).upper())
                self.assertRegex(entry['InstallerSha256'], r'^[0-9A-F]{64}$')
        portable = by_file[ZIP]
        self.assertEqual(portable['NestedInstallerType'], 'portable')
        self.assertEqual(portable['NestedInstallerFiles'],
                         [{'RelativeFilePath': f'{p}.exe', 'PortableCommandAlias': p} for p in PROGRAMS])
        self.assertNotIn('NestedInstallerType', by_file[SETUP])

    def test_scoop_manifest(self):
        paths = self.written('--out', str(self.release / 'elsewhere'))
        scoop = self.release / 'elsewhere' / 'scoop' / 'optical-calculators.json'
        self.assertIn(scoop, paths)
        manifest = json.loads(scoop.read_text())
        self.assertEqual(manifest['version'], '2.5')
        self.assertEqual(manifest['license'], 'MIT')
        self.assertTrue(manifest['description'])
        self.assertNotIn('homepage', manifest)
        self.assertEqual(manifest['architecture'], {'64bit': {'url': BASE + ZIP, 'hash': sha256(self.release / ZIP)}})
        self.assertEqual(manifest['bin'], [f'{p}.exe' for p in PROGRAMS])
        self.assertEqual(manifest['shortcuts'], [[f'{p}.exe', p] for p in PROGRAMS])

    def test_a_release_of_the_installer_alone_has_no_scoop_manifest(self):
        (self.release / MSI).unlink()
        (self.release / ZIP).unlink()
        paths = self.written()
        self.assertEqual([p.parent.name for p in paths], ['winget'] * 3)
        installer = yaml.safe_load((self.release / 'manifests' / 'winget' / f'{ID}.installer.yaml').read_text())
        self.assertEqual([i['InstallerType'] for i in installer['Installers']], ['nullsoft'])

    def test_refusals(self):
        cases = {
            'files of two versions': (lambda: (self.release / MSI).rename(
                self.release / 'optical-calculators-2.4-x64.msi'), ['--url-base', BASE], 'different versions'),
            'a zip without a program': (lambda: write_zip(self.release / ZIP, ['Vandrel.exe']),
                                        ['--url-base', BASE], 'lacks'),
            'a plain http address': (lambda: None, ['--url-base', 'http://example.invalid/'], 'https'),
            'no package at all': (lambda: [p.unlink() for p in self.release.glob('optical-*')],
                                  ['--url-base', BASE], 'no Windows package'),
        }
        for what, (spoil, args, said) in cases.items():
            with self.subTest(what):
                self.setUp()
                spoil()
                result = run(self.release, *args)
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(said, result.stderr)
                self.assertFalse((self.release / 'manifests').exists())


if __name__ == '__main__':
    unittest.main()
