#!/usr/bin/env bash
# What keeps the program given as $1 from starting must come out as one line and a failing status.
set -uo pipefail
program=$1
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
# Wayland looks for its socket here, and complains if the variable is missing.
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT

refuses() {
  local wanted=$1 output
  shift
  if output=$("$program" --data-dir "$XDG_RUNTIME_DIR" "$@" 2>&1) ||
    [[ $output != "brackle: "*"$wanted"* || $output == *$'\n'* ]]; then
    echo "brackle $*: expected a failure and one line with \"$wanted\", got: $output"
    exit 1
  fi
}

refuses "--colour" --colour
size_form='--size takes WIDTHxHEIGHT, such as 450x800, each side from 100 to 8192 pixels, not'
refuses "$size_form \"10x10\"" --size 10x10
refuses "$size_form \"wide\"" --size wide
refuses "$size_form \"450x800x2\"" --size 450x800x2
refuses "no asset folder" --assets "$XDG_RUNTIME_DIR/missing"
refuses "no display"
help=$("$program" --help)
shows() {
  [[ $help == *"$1"* ]] || { echo "brackle --help: expected \"$1\", got: $help"; exit 1; }
}
shows "--data-dir DIR"
shows "--size WIDTHxHEIGHT"
shows "The window's size, such as 450x800, each side from 100 to 8192 pixels"
