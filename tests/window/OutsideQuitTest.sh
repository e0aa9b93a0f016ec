#!/usr/bin/env bash
# Ends an endless game at its continue offer from outside, as another program that destroys the
# window does, also while another window has the focus, and as a terminal that closes does, which
# hangs up on the game and leaves its log without a reader: each time the game must still end
# through its quit, with status 0, and record the game once, as declined.
source "$(dirname "$0")/desktop.sh"

gold=ffc95d
continue_button=(580 1000)

# ends_as_declined HOW: waits for the game, which was ended that way, and checks its record.
ends_as_declined() {
  local process=$game
  game=
  wait "$process" || fail "the game left with status $? after $1"
  [[ $(played PlayCount) == 1 ]] || fail "PlayCount is $(played PlayCount), not 1, after $1"
  [[ $(played NotGameContinueCount) == 1 ]] || fail "NotGameContinueCount is not 1 after $1"
  [[ $(played GameContinueCount) == 0 ]] || fail "GameContinueCount is not 0 after $1"
}

launch --scene EndlessPlay
wait_for "the continue offer" shows "${continue_button[@]}" $gold
xdotool windowclose "$window"
ends_as_declined "the window was destroyed"
grep -q 'warning: The window was destroyed from outside (.*): the game quits' "$log" ||
  fail "the loss of the window went unsaid"
! grep -q ' error: ' "$log" || fail "the game logged errors"

# The log goes into a pipe whose reader has ended, as a closed terminal's does.
rm -r "$scratch/data"
exec {unread}> >(:)
wait $!
game_log=/dev/fd/$unread launch --scene EndlessPlay
wait_for "the continue offer" shows "${continue_button[@]}" $gold
kill -HUP "$game"
ends_as_declined "a hang-up, with the log unread"

# Another window over the game takes the focus, as the player's next one does, so that the game
# waits in the background and asks nothing of its window: only the display can tell it that the
# window was destroyed.
rm -r "$scratch/data"
launch --scene EndlessPlay
wait_for "the continue offer" shows "${continue_button[@]}" $gold
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$build/kovra" --data-dir "$scratch/other" \
  2>"$scratch/other.log" &
other=$!
other_window=
find_other_window() {
  other_window=$(xdotool search --onlyvisible --name '^Kovra$' 2>/dev/null | grep -vx "$window")
}
wait_for "the other window" find_other_window
xdotool windowfocus --sync "$other_window"
xdotool windowclose "$window"
deadline=$((SECONDS + patience))
until [[ $(ps -o stat= -p "$game") != [^Z]* ]]; do
  ((SECONDS < deadline)) || fail "the game went on without its window in the background"
  sleep 0.1
done
ends_as_declined "the window was destroyed in the background"
kill "$other"
wait "$other" || fail "the other game left with status $?"
other=
