#!/usr/bin/env bash
# The real window under a virtual X server: a real click starts a level, and real keys leave it and the game.
#
#   xvfb-run -a tests/play/window.sh BUILD_FOLDER
set -euo pipefail
programs=$1
data=$(mktemp -d)
trap 'kill -KILL $(jobs -p) 2>/dev/null || true; rm -rf "$data"' EXIT
log=$data/window/oakhallow.log

# SDL leaves a block of the system's D-Bus library behind; a sanitized build is not to blame for it.
echo 'leak:libdbus-1' >"$data/leaks"
export LSAN_OPTIONS=suppressions=$data/leaks

fail() { echo "FAILED: $1" >&2 && exit 1; }

# Repeats a command until the log holds a text.
until_logged() {
    for _ in $(seq 60); do
        "${@:2}"
        sleep 1
        grep -qs "$1" "$log" && return
    done
    fail "never logged: $1"
}

# The driver says where a button is, after some commands of its own.
centre_of() {
    printf '%bui\n' "$2" | "$programs/oakhallow-drive" --data-dir "$data/$1" | tail -n 1 |
        grep -o "{[^{]*\"name\":\"$1\"[^}]*}" | tr -c '0-9a-z:\n' ' ' | sed 's/ *: */ /g' |
        awk '{ for (i = 1; i < NF; i++) v[$i] = $(i + 1); print int(v["x"] + v["w"] / 2), int(v["y"] + v["h"] / 2) }'
}
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

"$programs/oakhallow" --size big 2>"$data/said" && fail "a bad size was accepted"
grep -q '^usage: ' "$data/said" || fail "no usage line"
env -u DISPLAY -u WAYLAND_DISPLAY "$programs/oakhallow" --data-dir "$data/blind" 2>"$data/said" && fail "ran without a display"
grep -qi 'display' "$data/said" || fail "no word about the missing display"

read -ra start < <(centre_of start 'wait 2\n')
read -ra quit < <(centre_of quit 'wait 2\npress start\nwait 1\nback\nwait 1\n')

"$programs/oakhallow" --data-dir "$data/window" --time-origin http://127.0.0.1:9 &
game=$!
until_logged 'NewGameState: Menu' true
window=$(xdotool search --sync --name Oakhallow)
xdotool windowfocus --sync "$window"
until_logged 'NewGameState: Game ' click "${start[@]}"
xdotool key Escape
until_logged 'NewGameState: GameOverPage' click "${quit[@]}"

kill -TERM $game # As closing the window.
wait $game || fail "the game did not end cleanly"
[ -s "$data/window/Data_Oakhallow.XML" ] || fail "nothing was saved"
if grep '\[exception\]' "$log"; then fail "an exception was logged"; fi
