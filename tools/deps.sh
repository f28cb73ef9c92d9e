#!/bin/sh
# Checks what the build needs on a Debian machine. As root it installs what is missing;
# otherwise it names the missing packages and fails. qemu-user is needed where the 32-bit
# programs run under emulation: when I386_EMULATOR is set, or when this kernel refuses them.
# mingw-w64 builds the Windows programs and wine runs their tests; locales holds the source of
# the Japanese locale that the Windows end-to-end cases run under once more.
set -u
missing=""
need() { dpkg -s "$1" >/dev/null 2>&1 || missing="$missing $1"; }
install_missing() {
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" = 0 ]; then
    echo "installing:$missing"
    export DEBIAN_FRONTEND=noninteractive
    { apt-get update -qq && apt-get install -y -qq $missing; } >/dev/null || {
      echo "could not install:$missing" >&2; exit 1; }
    missing=""
    return 0
  fi
  echo "missing packages:$missing" >&2
  echo "install them as root (apt-get install$missing) or run 'make test' as root" >&2
  exit 1
}
need cmake
need make
need g++
need g++-multilib
need googletest
need libc6-i386
need libbenchmark-dev
need g++-mingw-w64-x86-64-posix
need g++-mingw-w64-i686-posix
need wine
need wine64
need locales
install_missing
if [ -n "${I386_EMULATOR:-}" ] || [ -n "$(sh "$(dirname "$0")/i386_mode.sh")" ]; then
  need qemu-user
  install_missing
fi
exit 0
