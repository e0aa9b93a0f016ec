#!/usr/bin/env bash
# Picks up, turns and puts one piece with a real mouse, and watches the screen.
source "$(dirname "$0")/desktop.sh"

mint=5ce6c8 white=ffffff
# With this seed the third slot holds an upright bar.
echo '{"RandomSeed": 1}' >"$scratch/settings.json"
slot=(469 1135) upright=(469 1080) level=(521 1132) cancel=(60 1287)

# cell COLUMN ROW: prints the centre of a cell of the built-in stage.
cell() { echo $((74 + 1014 * $1 / 10)) $((331 + 1014 * $2 / 10)); }

# picks X Y: drags from the slot to the board and holds on; fails unless the bar has left that
# point. It is repeated, since the game may not have started, or may miss a drag between two frames.
picks() {
  xdotool mouseup 1
  point_at "${slot[@]}"
  xdotool mousedown 1 sleep 0.5
  point_at $(cell 2 3)
  sleep 0.5
  hides "$1" "$2" $mint
}

launch --scene SinglePlay --settings "$scratch/settings.json"
wait_for "the bar" shows "${upright[@]}" $mint
wait_for "the game to start" picks "${upright[@]}"
wait_for "the bar to follow the mouse" shows $(cell 2 4) $white
point_at "${cancel[@]}"
xdotool sleep 0.5 mouseup 1
wait_for "the bar to go back" shows "${upright[@]}" $mint

click "${slot[@]}"
wait_for "the bar to turn" shows "${level[@]}" $mint

wait_for "the bar to be picked up" picks "${level[@]}"
wait_for "the bar to follow the mouse" shows $(cell 3 3) $white
xdotool mouseup 1
for column in 0 1 2 3; do
  wait_for "a tile in column $column" shows $(cell $column 3) $mint
done

quit
