#!/usr/bin/env bash
# Plays copies of the assets given as $3, each with one file damaged, with the program given as $1 and the playtest given
# as $2. When play comes to that file, both must stop by themselves, with a failing status and one line of errors that
# names it, the same after their names. Run it under xvfb-run.
set -uo pipefail
brackle=$1 playtest=$2 assets=$3
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy

# The playtest plays the assets beside itself, and a link to it there needs the same file system.
scratch=$(mktemp -d "$(dirname "$(readlink -f "$playtest")")/damaged-assets.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
export XDG_CACHE_HOME=$scratch/cache
ln "$playtest" "$scratch/brackle-playtest" 2>/dev/null || cp "$playtest" "$scratch/brackle-playtest"

# A fresh copy of the assets, and an empty data folder for the program.
copy_assets() {
  rm -rf "$scratch/assets" "$scratch/data"
  cp -r "$assets" "$scratch/assets"
  mkdir "$scratch/data"
}

# Runs the rest of the line, and keeps the one line of its error stream in $line.
fails() {
  local status
  line=$(timeout --kill-after=10 120 "$@" 2>&1 >/dev/null)
  status=$?
  if ((status == 124)); then
    echo "$*: still ran after two minutes, with: $line"
    exit 1
  fi
  # Above 128 is a signal's.
  if ((status == 0 || status > 128)) || [[ $line == *$'\n'* ]]; then
    echo "$*: expected a status of its own and one line of errors, got $status: $line"
    exit 1
  fi
}

# The damaged file, then the playtest's arguments.
check() {
  local file=$1 message
  fails "$brackle" --data-dir "$scratch/data" --assets "$scratch/assets" --scene Game --size 450x800
  if [[ $line != "brackle: $file: "* ]]; then
    echo "brackle: expected a line that begins with \"brackle: $file: \", got: $line"
    exit 1
  fi
  message=${line#brackle: }
  shift
  fails "$scratch/brackle-playtest" "$@"
  if [[ $line != "brackle-playtest: "*": $message" ]]; then
    echo "brackle-playtest $*: expected a line that ends in \"$message\", got: $line"
    exit 1
  fi
}

copy_assets
echo '{"slingLevels": []}' >"$scratch/assets/Configs/SlingLevelConfig.json"
check Configs/SlingLevelConfig.json campaign --seed 1

copy_assets
stage=Stages/Stage03.json
head -c "$(($(wc -c <"$assets/$stage") / 2))" "$assets/$stage" >"$scratch/assets/$stage"
echo '{"PlayerStorage": "{\"clearedStageNumber\": 2}"}' >"$scratch/data/preferences.json"
check $stage balance --from 3 --to 3 --seeds 1
