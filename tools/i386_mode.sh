#!/bin/sh
# Prints nothing when this kernel runs 32-bit x86 programs, else the emulator that runs them
# (qemu-i386). Needs g++-multilib; without it the answer is the emulator.
dir=$(mktemp -d) || exit 1
trap 'rm -rf "$dir"' EXIT
printf 'int main() { return 0; }\n' > "$dir/probe.cpp"
if g++ -m32 "$dir/probe.cpp" -o "$dir/probe" >/dev/null 2>&1 && "$dir/probe" >/dev/null 2>&1; then
  exit 0
fi
echo qemu-i386
