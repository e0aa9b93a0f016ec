#!/usr/bin/env bash
# Leaves an endless game alone until it is lost, then takes the display away at the continue
# offer: the game must still end through its quit, and record the game once, as declined.
source "$(dirname "$0")/desktop.sh"

gold=ffc95d
continue_button=(580 1000)

launch --scene EndlessPlay
wait_for "the continue offer" shows "${continue_button[@]}" $gold
[[ $(played PlayCount) == 0 ]] || fail "the game was recorded before the display went"

xdotool windowkill "$window"
process=$game
game=
wait "$process" || fail "the game left with status $?"
grep -q 'warning: The display .* is gone: the game quits' "$log" || fail "the loss went unsaid"
[[ $(played PlayCount) == 1 ]] || fail "PlayCount is $(played PlayCount), not 1"
[[ $(played NotGameContinueCount) == 1 ]] || fail "NotGameContinueCount is not 1"
[[ $(played GameContinueCount) == 0 ]] || fail "GameContinueCount is not 0"
