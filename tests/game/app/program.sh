#!/bin/bash
# The real program: a first run up to its account, a clean close, and one clear message for each thing that stops it.
set -euo pipefail
program=$1
home=$(mktemp -d)
trap '[[ -z ${game:-} ]] || kill "$game"; rm -rf "$home"' EXIT
export XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache DBUS_SESSION_BUS_ADDRESS=disabled:
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=no-such-card
documents=$XDG_DATA_HOME/tamberlo

expect_refusal() {
  local wanted=$1 status=0 said
  shift
  said=$(timeout 60 env "$@" 2>&1 >/dev/null) || status=$?
  [[ $status == 1 && $said == *"$wanted"* ]] || { echo "status $status and \"$said\", not \"$wanted\""; exit 1; }
}

"$program" >/dev/null 2>"$home/errors" &
game=$!
# The saved game notes its first fetch of the game data.
until grep -qsaF '"v1BreakingChange":true' "$documents"/data.db*; do
  kill -0 "$game" && ((SECONDS < 60)) || { cat "$home/errors"; exit 1; }
  sleep 0.05
done
expect_refusal "already running" "$program"

# SDL turns this signal into the window's closing.
kill -TERM "$game"
wait "$game"
game=
! grep -E 'Missing asset|Tamberlo:' "$home/errors" || exit 1

expect_refusal "OpenGL" SDL_VIDEODRIVER=dummy "$program"
expect_refusal "$home/errors/tamberlo" XDG_DATA_HOME="$home/errors" "$program"
cp "$program" "$home/alone"
expect_refusal "$home/assets" "$home/alone"

echo "no database" >"$documents/data.db"
expect_refusal "$documents/data.db" "$program"
[[ $(<"$documents/data.db") == "no database" ]]
