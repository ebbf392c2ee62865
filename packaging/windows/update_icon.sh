#!/usr/bin/env bash
# Writes packaging/windows/calculator.ico anew from the window icon's design
# (shared/qt/src/icon.cpp), after a change of that design: builds ico_export
# in build/release (Qt, on Linux) and renders every size the Windows
# programs carry. windows_icon_test (./test.sh) fails until this has run.
set -euo pipefail
source "$(dirname "$0")/../../scripts/common.sh"
cd "$OPTICAL_ROOT"

ensure_packages_for build gui
build_targets release GUI ico_export
build/release/packaging/windows/ico_export packaging/windows/calculator.ico 16 24 32 48 64 128 256
echo "packaging/windows/calculator.ico: $(stat -c %s packaging/windows/calculator.ico) bytes"
