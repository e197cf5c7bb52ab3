#!/usr/bin/env bash
# What keeps the program given as $1 from starting must come out as one short line and a failing status. $2 is the playtest,
# whose pictures take the same size.
set -uo pipefail
program=$1
playtest=$2
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
# Wayland looks for its socket here, and complains if the variable is missing.
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT

refuses() {
  local wanted=$1 output
  shift
  if output=$("$program" --data-dir "$XDG_RUNTIME_DIR" "$@" 2>&1) ||
    [[ $output != "brackle: "*"$wanted"* || $output == *$'\n'* || ${#output} -gt 300 ]]; then
    echo "brackle $*: expected a failure and one line with \"$wanted\", got: $output"
    exit 1
  fi
}

refuses "--colour" --colour
size_form='--size takes WIDTHxHEIGHT, such as 450x800, each side from 100 to 8192 pixels, not'
refuses "$size_form \"10x10\"" --size 10x10
refuses "$size_form \"wide\"" --size wide
refuses "$size_form \"450x800x2\"" --size 450x800x2
refuses "$size_form \"45<U+000A>0x\\\"800\\\"<U+0007>\\xFF\"" --size $'45\n0x"800"\a\xff'
refuses "$size_form \"$(printf 'a%.0s' {1..40})\"..." --size "$(printf 'a%.0s' {1..100000})"
output=$("$playtest" screens --out "$XDG_RUNTIME_DIR/pictures" --size 10x10 2>&1)
[[ $output == *"$size_form \"10x10\""* ]] || { echo "brackle-playtest screens --size 10x10: got $output"; exit 1; }
refuses "no asset folder" --assets "$XDG_RUNTIME_DIR/missing"
refuses "no display"
help=$("$program" --help)
shows() {
  [[ $help == *"$1"* ]] || { echo "brackle --help: expected \"$1\", got: $help"; exit 1; }
}
shows "--data-dir DIR"
shows "--size WIDTHxHEIGHT"
shows "The window's size, such as 450x800, each side from 100 to 8192 pixels"
