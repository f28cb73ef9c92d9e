#!/bin/sh
# Checks what the build needs on a Debian machine. As root it installs what is missing;
# otherwise it names the missing packages and fails.
# `deps.sh run` (make run) wants only what builds and starts the Linux 64-bit program: make,
# cmake and g++, looked for as commands, so that tools from outside the package system count.
# `deps.sh windows` (make windows) wants what builds the two Windows programs alone: make, cmake
# and the two mingw-w64 compilers, looked for as commands too.
# `deps.sh test` (make test) wants every package the tests need: qemu-user where the 32-bit
# programs run under emulation (I386_EMULATOR set, or this kernel refuses them); mingw-w64
# builds the Windows programs and wine runs their tests; locales holds the source of the
# Japanese locale that the Windows end-to-end cases run under once more.
set -u
case "${1:-}" in
  run|windows|test) target=$1 ;;
  *) echo "usage: $0 run|windows|test" >&2; exit 2 ;;
esac
missing=""
need() { dpkg -s "$1" >/dev/null 2>&1 || missing="$missing $1"; }
# A command, and the Debian package that has it where the names differ.
need_command() { command -v "$1" >/dev/null 2>&1 || missing="$missing ${2:-$1}"; }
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
  echo "install them as root (apt-get install$missing) or run 'make $target' as root" >&2
  exit 1
}
if [ "$target" = run ]; then
  need_command make
  need_command cmake
  need_command g++
  install_missing
  exit 0
fi
if [ "$target" = windows ]; then
  need_command make
  need_command cmake
  need_command x86_64-w64-mingw32-g++-posix g++-mingw-w64-x86-64-posix
  need_command i686-w64-mingw32-g++-posix g++-mingw-w64-i686-posix
  install_missing
  exit 0
fi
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
