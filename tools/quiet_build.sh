#!/bin/sh
# Configures a build tree and builds one target in it, quietly: the output goes to a log that is
# shown only when something fails. Where there is work to do (a first build takes minutes), one
# line says so first, so that a build is never taken for a hang.
# usage: quiet_build.sh <tree> <target> <jobs> [cmake configure options ...]
set -u
tree=$1 target=$2 jobs=$3
shift 3
mkdir -p "$tree" || exit 1
log=$tree/build.log
status=$tree/build.status
notice="Building $target (the first time takes a few minutes) ..."
said=""
[ -f "$tree/CMakeCache.txt" ] || { echo "$notice"; said=1; }
cmake -S . -B "$tree" "$@" >"$log" 2>&1 || { cat "$log"; exit 1; }
# The first line of real work (a compile, a link) calls for the notice.
{ cmake --build "$tree" -j "$jobs" --target "$target" 2>&1; echo $? >"$status"; } | {
  while IFS= read -r line || [ -n "$line" ]; do
    printf '%s\n' "$line" >>"$log"
    [ -n "$said" ] && continue
    case $line in
      *"Building CXX object"* | *"Linking CXX"*) echo "$notice"; said=1 ;;
    esac
  done
}
[ "$(cat "$status" 2>/dev/null)" = 0 ] || { cat "$log"; exit 1; }
