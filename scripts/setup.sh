# Shared set-up of run.sh and test.sh: Debian packages, then the build.
# Sourced, not run.

RUN_PACKAGES="build-essential cmake qt6-base-dev qt6-translations-l10n fonts-liberation fonts-noto-core fonts-comic-neue xdg-utils qt6-charts-dev libqt6opengl6-dev libfontconfig-dev"
TEST_PACKAGES="ccache xvfb xdotool openbox poppler-utils clang-format desktop-file-utils appstream file lintian python3-pyatspi at-spi2-core dbus"
FUZZ_PACKAGES="clang libclang-rt-dev"  # the fuzz runs of ./test.sh, on CI only
PACKAGE_PACKAGES="dpkg-dev file"  # ./package.sh: dpkg-shlibdeps, and CPack's look at the binaries

as_root() {
  if [ "$(id -u)" = 0 ]; then "$@"; elif command -v sudo >/dev/null 2>&1; then sudo "$@"; else
    echo "Need root (or sudo) to install: $*" >&2; return 1; fi
}

ensure_packages() {
  local missing=""
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing="$missing $pkg"
  done
  [ -z "$missing" ] && return 0
  echo "Installing:$missing"
  as_root apt-get update -q
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing
}

# configure_and_build DIR [cmake options...]; BUILD_TARGETS="a b" builds only those targets.
configure_and_build() {
  local dir="$1"; shift
  local launcher=""
  # ccache keeps the objects of an unchanged file for the next build, from any copy of the project.
  if command -v ccache >/dev/null 2>&1; then
    launcher="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"
    export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
    # The precompiled Qt headers: ccache checks the header's content, not its build time.
    export CCACHE_SLOPPINESS=pch_defines,time_macros
  fi
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo $launcher "$@" >/dev/null
  local targets=""
  for t in ${BUILD_TARGETS:-}; do targets="$targets --target $t"; done
  cmake --build "$dir" -j"$(nproc)" $targets
}

# The working directory of the classroom, seeded with our sample files on first use.
seed_classroom() {
  mkdir -p classe
  for f in assets/samples/*; do
    [ -e "$f" ] || continue
    [ -e "classe/$(basename "$f")" ] || cp "$f" classe/
  done
}
