#!/bin/sh
# Runs the tests of a Linux build tree with ctest; the arguments after the tree are ctest's own.
# The test programs work in folders of their own under TMPDIR, which here has a Japanese name
# with a blank, as a learner's folders often have (wine_run.sh gives the Windows programs such a
# temporary folder too). Tests that pass leave it empty; anything left there fails the run. What
# failed tests kept there from the run before goes first.
# usage: run_tests.sh <tree> [ctest options ...]
set -u
tree=$1
shift
case "$tree" in
  /*) ;;
  *) tree="$(pwd)/$tree" ;;
esac
name="一時 フォルダ"
temp="$tree/$name"
rm -rf "$temp" && mkdir -p "$temp" || exit 1
TMPDIR="$temp" ctest --test-dir "$tree" "$@"
rc=$?
[ "$rc" = 0 ] || exit "$rc"
left=$(ls -A "$temp")
if [ -n "$left" ]; then
  echo "The tests passed but left this in $temp:" >&2
  printf '%s\n' "$left" >&2
  exit 1
fi
exit 0
