#!/usr/bin/env bash
# Plays the program given as $1 with the mouse, from its first start to a shot, and closes it. Run it under xvfb-run.
set -euo pipefail
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy

data=$(mktemp -d)
export XDG_CACHE_HOME=$data/cache
"$1" --data-dir "$data" --size 450x800 2>"$data/errors" &
game=$!
trap 'kill "$game" 2>/dev/null || true; cat "$data/errors"; rm -rf "$data"' EXIT

# Holds the button down from one point of the window to another.
drag() {
  xdotool search --name '^Brackle$' mousemove --window %1 "$1" "$2" mousedown 1 sleep 0.2 \
    mousemove --window %1 "$3" "$4" sleep 0.2 mouseup 1 sleep 0.2 || sleep 0.5
}

tap() { drag "$1" "$2" "$1" "$2"; }

# The consent's tick and its button, then the place of the title's and the next-stage page's start buttons.
go_on() {
  tap 225 512
  tap 225 601
  tap 225 686
}

# The first of them may only end the tutorial.
shoot() { drag 225 350 225 450; }

repeat_until_logged() {
  local action=$1 event=$2 deadline=$((SECONDS + 200))
  until grep -qs "\"event\": *\"$event\"" "$data/analytics.jsonl"; do
    if ! kill -0 "$game" || ((SECONDS > deadline)); then
      echo "the game never logged $event"
      exit 1
    fi
    $action
  done
}

repeat_until_logged go_on stage_start
repeat_until_logged shoot shot
kill -TERM "$game"
wait "$game"
! grep -q '^error:' "$data/errors"
