#!/usr/bin/env bash
# Picks up, turns and puts one piece with a real mouse, and watches the screen.
source "$(dirname "$0")/desktop.sh"

mint=5ce6c8

# cell COLUMN ROW: prints the centre of a cell of the built-in stage.
cell() { echo $((74 + 1014 * $1 / 10)) $((331 + 1014 * $2 / 10)); }

# With this seed the third slot holds an upright bar. It is shaded until the game has started.
echo '{"RandomSeed": 1}' >"$scratch/settings.json"
launch --scene SinglePlay --settings "$scratch/settings.json"
wait_for "the game to start" shows 469 1080 $mint

click 469 1135
wait_for "the bar to turn" shows 521 1132 $mint

drag 469 1135 $(cell 2 3)
for column in 0 1 2 3; do
  wait_for "a tile in column $column" shows $(cell $column 3) $mint
done
hides $(cell 2 2) $mint || fail "the bar landed upright"

quit
