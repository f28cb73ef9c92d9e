#!/bin/sh
# Runs a Windows program of a build tree under wine, in the tree's own wine prefix, which is made
# on first use. Usage: wine_run.sh 64|32 <prefix folder> <program> [arguments...]
set -e
bits=$1
prefix=$2
shift 2
if [ "$bits" = 32 ]; then loader=/usr/lib/wine/wine; else loader=/usr/lib/wine/wine64; fi
export WINEPREFIX="$prefix" WINELOADER="$loader" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;notepad.exe=n"
if [ ! -f "$prefix/system.reg" ]; then
  mkdir -p "$(dirname "$prefix")"
  # One prefix for every test program of the tree: the first to come makes it, the rest wait.
  flock "$prefix.lock" sh -c '[ -f "$WINEPREFIX/system.reg" ] || "$WINELOADER" wineboot --init >/dev/null 2>&1'
fi
exec "$loader" "$@"
