#!/bin/sh
# Prints "run" when this machine can start 32-bit Windows programs (wine with 32-bit support,
# on a kernel that runs 32-bit programs), else nothing.
[ -x /usr/lib/wine/wine ] || exit 0
[ -z "$(sh "$(dirname "$0")/i386_mode.sh")" ] || exit 0
echo run
