#!/bin/sh
# Runs a Windows program of a build tree under wine, in the tree's own wine prefix, which is made
# on first use. Usage: wine_run.sh 64|32 <prefix folder> <program> [arguments...]
set -e
bits=$1
prefix=$2
shift 2
if [ "$bits" = 32 ]; then loader=/usr/lib/wine/wine; else loader=/usr/lib/wine/wine64; fi
export WINEPREFIX="$prefix" WINELOADER="$loader" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;notepad.exe=n"
# One prefix for every test program of the tree: the first to come makes it, the rest wait. It
# is ready only once wineboot's server has ended (the registry is on the disk then, and nothing
# of wineboot runs on): a second wineboot would install the system's files again, over the
# stand-ins the tests put there, while they run.
# Its temporary folder (TEMP, TMP), where the test programs work, has a Japanese name with a
# blank, as a learner's folders often have: wine takes both from its registry, not from the
# host. The name reaches reg as UTF-8 (C.UTF-8, whatever the host's locale).
ready="$prefix/.velmora_ready"
if [ ! -f "$ready" ]; then
  mkdir -p "$(dirname "$prefix")"
  flock "$prefix.lock" sh -c '[ -f "$1" ] || { "$WINELOADER" wineboot --init >/dev/null 2>&1 &&
    mkdir -p "$WINEPREFIX/drive_c/一時 フォルダ" &&
    for v in TEMP TMP; do
      LC_ALL=C.UTF-8 "$WINELOADER" reg add "HKCU\\Environment" /v $v /d "C:\\一時 フォルダ" /f >/dev/null || exit 1
    done &&
    /usr/lib/wine/wineserver -w && touch "$1"; }' sh "$ready"
fi
exec "$loader" "$@"
