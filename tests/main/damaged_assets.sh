#!/usr/bin/env bash
# Plays copies of the assets given as $3, each with one file damaged, with the program given as $1 and the playtest given
# as $2; and the assets as they are with a damaged copy of the font that both were built with, given as $4, in its place.
# When play comes to that file, both must stop by themselves, with status 1 and one line of errors that names it, the
# same after their names. Run it under xvfb-run.
set -uo pipefail
brackle=$1 playtest=$2 assets=$3 font=$4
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

# The font in place of the built-in one, for the programs that `fails` runs; empty for the real one.
font_in_place=

# Runs the rest of the line, and keeps the one line of its error stream in $line.
fails() {
  local status
  if [[ -n $font_in_place ]]; then
    # A mount of its own, seen by this run alone, puts the damaged copy where the font is.
    set -- unshare --map-root-user --mount sh -c 'mount --bind "$0" "$1" && shift && exec "$@"' \
      "$font_in_place" "$font" "$@"
  fi
  line=$(timeout --kill-after=10 120 "$@" 2>&1 >/dev/null)
  status=$?
  if ((status == 124)); then
    echo "$*: still ran after two minutes, with: $line"
    exit 1
  fi
  if ((status != 1)) || [[ $line == *$'\n'* ]]; then
    echo "$*: expected status 1 and one line of errors, got $status: $line"
    exit 1
  fi
}

# The damaged file and the scene to start in, then the playtest's arguments.
check() {
  local file=$1 scene=$2 message
  fails "$brackle" --data-dir "$scratch/data" --assets "$scratch/assets" --scene "$scene" --size 450x800
  if [[ $line != "brackle: $file: "* ]]; then
    echo "brackle: expected a line that begins with \"brackle: $file: \", got: $line"
    exit 1
  fi
  message=${line#brackle: }
  shift 2
  fails "$scratch/brackle-playtest" "$@"
  if [[ $line != "brackle-playtest: "*": $message" ]]; then
    echo "brackle-playtest $*: expected a line that ends in \"$message\", got: $line"
    exit 1
  fi
}

# Changes the asset file in the copy by a statement of Python's on its document, `d`.
change() {
  local program='import json, sys
d = json.load(open(sys.argv[1]))
exec(sys.argv[3])
json.dump(d, open(sys.argv[2], "w"))'
  python3 -c "$program" "$assets/$1" "$scratch/assets/$1" "$2"
}

copy_assets
echo '{"slingLevels": []}' >"$scratch/assets/Configs/SlingLevelConfig.json"
check Configs/SlingLevelConfig.json Game campaign --seed 1

copy_assets
change Configs/SlingLevelConfig.json 'for level in d["slingLevels"]: level["velocity"] = [0, 0]'
check Configs/SlingLevelConfig.json Game campaign --seed 1

copy_assets
stage=Stages/Stage03.json
head -c "$(($(wc -c <"$assets/$stage") / 2))" "$assets/$stage" >"$scratch/assets/$stage"
echo '{"PlayerStorage": "{\"clearedStageNumber\": 2}"}' >"$scratch/data/preferences.json"
check $stage Game balance --from 3 --to 3 --seeds 1

copy_assets
change Stages/Stage02.json 'd["components"]["Stage"]["ShotConfig"]["MagazineCapacity"] = 100000'
echo '{"PlayerStorage": "{\"clearedStageNumber\": 1}"}' >"$scratch/data/preferences.json"
check Stages/Stage02.json Game balance --from 2 --to 2 --seeds 1

for member in nextStageUITemplate mainUITemplate bomb; do
  copy_assets
  change Configs/InGameResourceConfig.json "d['$member'] = None"
  check Configs/InGameResourceConfig.json Game campaign --seed 1
done

# A template without what the game takes from its root.
copy_assets
change Configs/InGameResourceConfig.json 'd["nextStageUITemplate"] = "Effects/BallHit"'
check Configs/InGameResourceConfig.json Game campaign --seed 1

copy_assets
change Configs/ItemConfig.json 'd["records"] = []'
check Configs/ItemConfig.json Game campaign --seed 1

# The reader takes a comment for the picture, whose size is read from the first "<svg".
copy_assets
echo '<!-- <svg width="700" height="350"> -->' >"$scratch/assets/Art/Title/logo.svg"
check Art/Title/logo.svg Boot screens --out "$scratch/screens"

copy_assets
for damage in cut empty noise; do
  case $damage in
    cut) head -c "$(($(wc -c <"$font") / 2))" "$font" ;;
    empty) ;;
    noise) head -c "$(wc -c <"$font")" /dev/urandom ;;
  esac >"$scratch/font.ttf"
  font_in_place=$scratch/font.ttf
  check "$font" Game screens --out "$scratch/screens"
  font_in_place=
done
