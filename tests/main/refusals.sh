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
refuses "--size" --size 10x10
refuses "--size" --size wide
refuses "no asset folder" --assets "$XDG_RUNTIME_DIR/missing"
refuses "no display"
"$program" --help | grep -q -- --data-dir
