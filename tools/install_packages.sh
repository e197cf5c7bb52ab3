#!/usr/bin/env bash
# Installs the packages of packages.txt that are missing: "play" for those the game needs, "test" for all.
set -euo pipefail
list="$(dirname "$0")/../packages.txt"

if ! command -v dpkg-query >/dev/null; then
  echo "This is not Debian: install the equivalents of the packages in packages.txt yourself." >&2
  exit 0
fi

missing=()
while read -r package; do
  case $package in
    "" | "#"*) ;;
    "[test]") [ "$1" = test ] || break ;;
    *) [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) = installed* ]] || missing+=("$package") ;;
  esac
done <"$list"
[ ${#missing[@]} -gt 0 ] || exit 0

echo "Installing: ${missing[*]}"
as_root=(env DEBIAN_FRONTEND=noninteractive)
[ "$(id -u)" = 0 ] || as_root=(sudo "${as_root[@]}")
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
