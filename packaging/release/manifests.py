#!/usr/bin/env python3
"""The package managers' manifests of a release of the Windows packages:

  packaging/release/manifests.py RELEASE_DIR --url-base URL [--out DIR]

reads RELEASE_DIR's Windows packages, as ./package.sh --windows names them,

  optical-calculators-<version>-x64-setup.exe      the installer (NSIS)
  optical-calculators-<version>-x64[-...].msi      the Windows Installer package
  optical-calculators-<version>-x64-portable.zip   the three programs, unpacked anywhere

(one of each at most, at least one, all of the same version), hashes each
(SHA-256) and writes into DIR (default RELEASE_DIR/manifests):

  winget/<Id>.yaml, <Id>.locale.en-US.yaml, <Id>.installer.yaml
      winget's multi-file manifest (schema 1.6): the version, its default
      locale and one installer per file (the zip as portable programs);
  scoop/optical-calculators.json
      a Scoop app manifest of the portable zip (Scoop installs no setup
      programs), its programs on the PATH and in the Start menu.

Each file's download address is URL followed by its file name: the address
the files are published under is the caller's to give, none is assumed.
Prints the paths written, one a line.
  manifests.py build/packages --url-base https://example.invalid/1.0/
    -> .../OpticalCalculators.OpticalCalculators.installer.yaml with
       InstallerUrl: "https://example.invalid/1.0/optical-calculators-1.0-x64-setup.exe"
"""
import argparse
import hashlib
import json
import re
import sys
import zipfile
from pathlib import Path

PACKAGE_ID = 'OpticalCalculators.OpticalCalculators'
PUBLISHER = 'The Optical Calculators developers'
NAME = 'Optical Calculators'
LICENSE = 'MIT'
DESCRIPTION = 'Vandrel, Corvale and Ostrine: small calculators for optical design'
PROGRAMS_FILE = Path(__file__).resolve().parents[2] / 'programs.txt'
MANIFEST_VERSION = '1.6.0'

# file kind -> its name; winget's installer type, scope
KINDS = {
    'setup': (re.compile(r'optical-calculators-(?P<version>[0-9][^-/]*)-x64-setup\.exe'), 'nullsoft', 'machine'),
    'msi': (re.compile(r'optical-calculators-(?P<version>[0-9][^-/]*)-x64(-[^/]*)?\.msi'), 'msi', 'machine'),
    'portable': (re.compile(r'optical-calculators-(?P<version>[0-9][^-/]*)-x64-portable\.zip'), 'zip', 'user'),
}


class ReleaseError(Exception):
    pass


def programs() -> list:
    """The programs of programs.txt, in its order: ['Vandrel', ...]."""
    return [line.split()[0] for line in PROGRAMS_FILE.read_text(encoding='utf-8').splitlines()
            if re.match(r'[A-Za-z]', line)]


def read_release(folder: Path) -> tuple:
    """(version, {kind: (path, sha256)}) of the release's packages."""
    found = {}
    for path in sorted(folder.iterdir()):
        for kind, (pattern, _, _) in KINDS.items():
            match = pattern.fullmatch(path.name)
            if match and path.is_file():
                if kind in found:
                    raise ReleaseError(f'two files of one kind: {found[kind][0].name} and {path.name}')
                found[kind] = (path, match['version'])
    if not found:
        raise ReleaseError(f'no Windows package in {folder} (optical-calculators-<version>-x64-setup.exe, '
                           '.msi or -portable.zip)')
    versions = {version for _, version in found.values()}
    if len(versions) != 1:
        raise ReleaseError('files of different versions: ' +
                           ', '.join(sorted(path.name for path, _ in found.values())))
    if 'portable' in found:
        check_portable(found['portable'][0])
    files = {kind: (path, hashlib.sha256(path.read_bytes()).hexdigest()) for kind, (path, _) in found.items()}
    return versions.pop(), files


def check_portable(path: Path) -> None:
    """The zip holds every program at its top, as the manifests say."""
    try:
        with zipfile.ZipFile(path) as archive:
            names = set(archive.namelist())
    except zipfile.BadZipFile as error:
        raise ReleaseError(f'{path.name}: not a zip ({error})') from error
    missing = [f'{program}.exe' for program in programs() if f'{program}.exe' not in names]
    if missing:
        raise ReleaseError(f'{path.name} lacks {", ".join(missing)}')


def yaml_text(value: str) -> str:
    """A YAML scalar that reads back as this exact string (JSON's quoting
    is YAML's double-quoted style)."""
    return json.dumps(value, ensure_ascii=False)


def yaml_document(schema: str, lines: list) -> str:
    return (f'# yaml-language-server: $schema=https://aka.ms/winget-manifest.{schema}.{MANIFEST_VERSION}.schema.json\n'
            + ''.join(line + '\n' for line in lines))


def winget_manifests(version: str, files: dict, url_base: str) -> dict:
    """{file name: text} of winget's three manifests."""
    head = [f'PackageIdentifier: {yaml_text(PACKAGE_ID)}', f'PackageVersion: {yaml_text(version)}']
    installers = []
    for kind in KINDS:
        if kind not in files:
            continue
        path, sha = files[kind]
        _, installer_type, scope = KINDS[kind]
        installers += [
            '  - Architecture: x64',
            f'    InstallerType: {installer_type}',
            f'    Scope: {scope}',
            f'    InstallerUrl: {yaml_text(url_base + path.name)}',
            f'    InstallerSha256: {sha.upper()}',
        ]
        if kind == 'portable':
            installers += ['    NestedInstallerType: portable', '    NestedInstallerFiles:']
            for program in programs():
                installers += [f'      - RelativeFilePath: {yaml_text(program + ".exe")}',
                               f'        PortableCommandAlias: {yaml_text(program)}']
    tail = [f'ManifestVersion: {MANIFEST_VERSION}']
    return {
        f'{PACKAGE_ID}.yaml': yaml_document('version', head + [
            'DefaultLocale: en-US', 'ManifestType: version'] + tail),
        f'{PACKAGE_ID}.locale.en-US.yaml': yaml_document('defaultLocale', head + [
            'PackageLocale: en-US',
            f'Publisher: {yaml_text(PUBLISHER)}',
            f'PackageName: {yaml_text(NAME)}',
            f'License: {yaml_text(LICENSE)}',
            f'ShortDescription: {yaml_text(DESCRIPTION)}',
            'ManifestType: defaultLocale'] + tail),
        f'{PACKAGE_ID}.installer.yaml': yaml_document('installer', head + ['Installers:'] + installers + [
            'ManifestType: installer'] + tail),
    }


def scoop_manifest(version: str, files: dict, url_base: str) -> str:
    """Scoop's manifest of the portable zip (the programs are 64-bit only,
    hence its address under architecture 64bit)."""
    path, sha = files['portable']
    names = programs()
    manifest = {
        'version': version,
        'description': DESCRIPTION,
        'license': LICENSE,
        'architecture': {'64bit': {'url': url_base + path.name, 'hash': sha}},
        'bin': [f'{program}.exe' for program in names],
        'shortcuts': [[f'{program}.exe', program] for program in names],
    }
    return json.dumps(manifest, indent=4, ensure_ascii=False) + '\n'


def main(argv=None) -> int:
    parser = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    parser.add_argument('release', type=Path, help='the folder of the release files')
    parser.add_argument('--url-base', required=True,
                        help='the address the files are published under; a file name is appended')
    parser.add_argument('--out', type=Path, help='where the manifests go (default RELEASE/manifests)')
    args = parser.parse_args(argv)
    url_base = args.url_base if args.url_base.endswith('/') else args.url_base + '/'
    if not re.match(r'https://[^/\s]+/', url_base) or re.search(r'\s', url_base):
        print(f'manifests.py: --url-base must be an https address, not {args.url_base!r}', file=sys.stderr)
        return 2
    try:
        if not args.release.is_dir():
            raise ReleaseError(f'no folder {args.release}')
        version, files = read_release(args.release)
    except ReleaseError as error:
        print(f'manifests.py: {error}', file=sys.stderr)
        return 1
    out = args.out or args.release / 'manifests'
    written = {out / 'winget' / name: text for name, text in winget_manifests(version, files, url_base).items()}
    if 'portable' in files:
        written[out / 'scoop' / 'optical-calculators.json'] = scoop_manifest(version, files, url_base)
    else:
        print('manifests.py: no portable zip, so no Scoop manifest', file=sys.stderr)
    for path, text in written.items():
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding='utf-8')
        print(path)
    return 0


if __name__ == '__main__':
    sys.exit(main())
