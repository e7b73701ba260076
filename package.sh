#!/usr/bin/env bash
# Builds the Debian package of chiffrix and segmira into build-deb/: chiffrix_<version>_<arch>.deb.
# Install it with: sudo apt-get install ./build-deb/chiffrix_*.deb
set -euo pipefail
cd "$(dirname "$0")"
. scripts/setup.sh

ensure_packages $RUN_PACKAGES $PACKAGE_PACKAGES
# The same configuration as ./run.sh's build (so ccache shares its objects), without tests or benchmarks.
BUILD_TARGETS="chiffrix segmira" configure_and_build build-deb -DCHIFFRIX_TESTS=OFF -DCHIFFRIX_BENCH=OFF
rm -f build-deb/chiffrix_*.deb
(cd build-deb && cpack -G DEB >cpack.log) || { cat build-deb/cpack.log; exit 1; }
ls build-deb/chiffrix_*.deb
