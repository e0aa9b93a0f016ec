#!/usr/bin/env bash
# Records what the game sends to the sound card while a piece is put, and measures it with sox.
source "$(dirname "$0")/desktop.sh"

mint=5ce6c8
audio_driver=disk
export SDL_DISKAUDIOFILE=$scratch/sound.raw
bytes_per_second=$((44100 * 4))

echo '{"RandomSeed": 1}' >"$scratch/settings.json"

setting() { sed -n "s/.*\"$1\": *\"\([^\"]*\)\".*/\1/p" "$build/content/settings.json"; }

# write_options JSON: the option file, as the game saves it.
write_options() {
  local keys size
  keys=$(openssl kdf -keylen 32 -kdfopt digest:SHA1 -kdfopt "pass:$(setting KeyCode)" \
    -kdfopt "salt:$(setting SaltCode)" -kdfopt iter:16 PBKDF2 | tr -d ':\n')
  printf %s "$1" | openssl enc -aes-128-cbc -K "${keys:0:32}" -iv "${keys:32}" >"$scratch/payload"
  size=$(stat -c %s "$scratch/payload")
  mkdir -p "$scratch/data"
  printf "\\x$(printf %02x "$size")\\0\\0\\0" | cat - "$scratch/payload" >"$scratch/data/GameOptionData"
}

# Drags the third slot's piece to the board and holds on; fails until the game has started.
picks_the_bar() {
  xdotool mouseup 1
  point_at 469 1135
  xdotool mousedown 1 sleep 0.5
  point_at 378 736
  sleep 0.5
  hides 469 1080 $mint
}

recorded() { stat -c %s "$SDL_DISKAUDIOFILE"; }
reaches() { (($(recorded) >= $1)); }

# measure FIGURE [EFFECT...]: one figure of sox's statistics on the recording.
measure() {
  local figure=$1
  shift
  sox -t s16 -r 44100 -c 2 "$SDL_DISKAUDIOFILE" -n "$@" stat 2>&1 | awk -F: "/^$figure/ { print \$2 + 0 }"
}

# record MUSIC EFFECTS MUTE: sets `peak`, of all of it, and `level`, of its last seconds.
record() {
  write_options "{\"SoundVolume\": {\"BGM\": $1, \"SE\": $2, \"IsMute\": $3}}"
  launch --scene SinglePlay --settings "$scratch/settings.json"
  wait_for "the bar" shows 469 1080 $mint
  wait_for "the game to start" picks_the_bar
  xdotool mouseup 1
  wait_for "the put" shows 378 736 $mint
  wait_for "the slots to open again" shows 88 1132 $mint
  wait_for "the rest of the recording" reaches $(($(recorded) + 3 * bytes_per_second))
  quit

  peak=$(measure 'Volume adjustment' | awk '{ print 1 / $1 }')
  peak=${peak:-0}
  level=$(measure 'RMS +amplitude' trim -2)
  echo "music $1, effects $2, mute $3: peak $peak, level $level"
}

# expect WHAT CONDITION
expect() { awk "BEGIN { exit !($2) }" || fail "$1: $2"; }

record 1 1 false
expect "the whole mix is heard, unclipped" "$peak > 0.15 && $peak < 0.95"

record 1 0 false
music=$level
expect "the music plays on" "$music > 0.015"
record 0.5 0 false
expect "the music follows its volume" "$level > 0.35 * $music && $level < 0.7 * $music"

record 0 1 false
effects=$peak
expect "effects sound without the music" "$effects > 0.05"
record 0 0.5 false
expect "effects follow their volume" "$peak > 0.3 * $effects && $peak < 0.75 * $effects"

record 1 1 true
expect "mute is silent" "$peak == 0"
