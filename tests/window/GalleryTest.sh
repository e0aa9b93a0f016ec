#!/usr/bin/env bash
# Works every kind of control of the gallery with a real mouse and keyboard, and watches the screen.
source "$(dirname "$0")/desktop.sh"

gold=ffc860 mint=4be3c2
open_button=(90 472)

launch --scene Gallery --add-content "$build/test-content"
wait_for "the first frame" shows "${open_button[@]}" $gold

click 148 587
wait_for "the toggle's lamp" shows 228 40 00ff00

drag 250 687 600 687
wait_for "the slider's lamp" shows 288 40 ff0000

click 203 792
click 203 984
wait_for "the drop-down's lamp" shows 348 40 0000ff

# Keys that come before the field has the focus are lost, so they are repeated.
types() { xdotool type K && shows 408 40 ffff00; }
click 553 792
wait_for "the input field's lamp" types

# At the end of the list, a navy row lies where a mint one did.
wait_for "the list" shows 90 915 $mint
point_at 203 1100
xdotool click --repeat 12 --delay 10 5
wait_for "the list to scroll" hides 90 915 $mint

click "${open_button[@]}"
wait_for "the window to open" hides "${open_button[@]}" $gold
wait_for "the window to settle" shows 420 818 ff6f91
click 511 822
wait_for "the window to close" shows "${open_button[@]}" $gold

quit
