# Sourced by the tests that work the real executable, in a real window on a display of their own.
# A test gets the build folder as its argument. Positions are those of the 756 × 1344 image, from
# the top left, whatever the window's size.
set -euo pipefail

build=${1:?usage: $0 BUILD_FOLDER}
scratch=$(mktemp -d)
log=$scratch/game.log
# The game, another copy where a test opens one, and the display.
game= other= display=
# Generous, because only a failure waits this long.
patience=120

finish() {
  local status=$? process
  for process in $game $other $display; do
    kill "$process" 2>/dev/null && wait "$process" 2>/dev/null || true
  done
  ((status == 0)) || cat "$log" >&2
  rm -rf "$scratch"
}
trap finish EXIT

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# wait_for WHAT COMMAND...: repeats the command until it succeeds.
wait_for() {
  local what=$1 deadline=$((SECONDS + patience))
  shift
  until "$@"; do
    [[ -z $game ]] || kill -0 "$game" 2>/dev/null || fail "the game ended before $what"
    ((SECONDS < deadline)) || fail "waited in vain for $what"
    sleep 0.1
  done
}

# Without -noreset the server would restart, and refuse the game, whenever xdotool leaves it alone.
open_display() {
  Xvfb -displayfd 3 -screen 0 1024x768x24 -fbdir "$scratch" -nolisten tcp -noreset \
    3>"$scratch/display" 2>"$log" &
  display=$!
  wait_for "the display" test -s "$scratch/display"
  export DISPLAY=:$(<"$scratch/display")
}

find_window() {
  window=$(xdotool search --onlyvisible --name '^Kovra$' 2>/dev/null)
}

# launch ARGUMENTS...: opens the game on a new data folder and gives it the focus. Its log goes to
# $log, or to $game_log where that is set.
launch() {
  [[ -n $display ]] || open_display
  SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=${audio_driver:-dummy} "$build/kovra" --data-dir "$scratch/data" "$@" 2>"${game_log:-$log}" &
  game=$!
  wait_for "the window" find_window
  xdotool windowfocus --sync "$window"
}

# played NAME: prints the endless statistic of that name in the saved record.
played() {
  local settings=$build/content/settings.json secret
  secret=$(openssl kdf -keylen 32 -kdfopt digest:SHA1 -kdfopt iter:16 \
    -kdfopt "pass:$(sed -n 's/^ *"KeyCode": "\(.*\)",$/\1/p' "$settings")" \
    -kdfopt "salt:$(sed -n 's/^ *"SaltCode": "\(.*\)",$/\1/p' "$settings")" PBKDF2 | tr -d :)
  tail -c +5 "$scratch/data/KovraTrialData" |
    openssl enc -d -aes-128-cbc -K "${secret:0:32}" -iv "${secret:32:32}" |
    grep -o '"EndlessModePlayData":{[^}]*}' | grep -o "\"$1\":[0-9]*" | cut -d: -f2
}

# on_display X Y: prints where that point of the image lies on the display.
on_display() {
  local WINDOW X Y WIDTH HEIGHT SCREEN
  eval "$(xdotool getwindowgeometry --shell "$window")"
  echo $((X + $1 * WIDTH / 756)) $((Y + $2 * HEIGHT / 1344))
}

point_at() { xdotool mousemove $(on_display "$1" "$2"); }

click() {
  point_at "$1" "$2"
  xdotool click 1
}

# drag X Y TO_X TO_Y
drag() {
  local step
  point_at "$1" "$2"
  xdotool mousedown 1
  for step in {1..8}; do
    sleep 0.03
    point_at $(($1 + ($3 - $1) * step / 8)) $(($2 + ($4 - $2) * step / 8))
  done
  xdotool mouseup 1
}

# pixel X Y: prints the colour there as rrggbb, from the XWD file that holds the display's memory.
pixel() {
  local file=$scratch/Xvfb_screen0 x y header
  read -r x y < <(on_display "$1" "$2")
  header=($(od -An -v -tu4 --endian=big -N80 "$file"))
  local size=${header[0]} row_bytes=${header[12]} colours=${header[19]}
  od -An -tx4 -N4 -j $((size + colours * 12 + y * row_bytes + x * 4)) "$file" | cut -c4-
}

# shows X Y RRGGBB: whether the pixel is that colour, give or take.
shows() {
  local seen=$((16#$(pixel "$1" "$2"))) wanted=$((16#$3)) shift gap
  for shift in 0 8 16; do
    gap=$(((seen >> shift & 255) - (wanted >> shift & 255)))
    ((${gap#-} <= 40)) || return 1
  done
}

hides() { ! shows "$@"; }

# Ends the game as closing its window does; it must leave cleanly and have logged no error.
quit() {
  local process=$game
  game=
  kill -TERM "$process"
  wait "$process" || fail "the game left with status $?"
  ! grep -q ' error: ' "$log" || fail "the game logged errors"
}
