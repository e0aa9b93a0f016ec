#!/usr/bin/env bash
# Leaves an endless game alone until it is lost, then takes the display away at the continue
# offer: the game must still end through its quit, and record the game once, as declined.
source "$(dirname "$0")/desktop.sh"

gold=ffc95d
continue_button=(580 1000)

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
