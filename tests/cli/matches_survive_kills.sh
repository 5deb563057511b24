#!/usr/bin/env bash
# Whole matches on autopilot keep a profile that only gains, even when the
# game is killed at any moment: five matches to the end, then runs of twenty
# killed (SIGKILL) at fixed moments between 50 and 400 ms, each one going on
# from the same profile, then twenty to the end. After every run the profile
# is read back with a headless run of no frames.
#   matches_survive_kills.sh EXE XPLIMITS_FILE WORK_FOLDER
set -u
exe=$1
limits=$2
dir=$3/cli_matches_profile
rm -rf "$dir"
mkdir -p "$dir"

fail() { echo "FAIL: $*" >&2; exit 1; }
field() { sed -nE "s/.*\"$1\":([0-9]+).*/\1/p" <<<"$2"; }

# total experience (the thresholds of the levels passed plus the experience
# in the level), coins and best length of the saved profile
read_profile() {
  local line level xp
  line=$("$exe" --headless --frames 0 --profile "$dir" 2>/dev/null) || fail "the profile cannot be read after $1"
  level=$(field level "$line")
  xp=$(field xp "$line")
  [[ -n $level && -n $xp ]] || fail "no level in the line after $1: $line"
  total=$(awk -v level="$level" -v xp="$xp" 'NR - 1 >= 1 && NR - 1 < level { s += $1 } END { print s + xp }' "$limits")
  coins=$(field coins "$line")
  best=$(field bestScore "$line")
}

check_gain() {  # after what
  read_profile "$1"
  (( total >= last_total )) || fail "the experience went down after $1: $last_total -> $total"
  (( coins >= last_coins )) || fail "the coins went down after $1: $last_coins -> $coins"
  (( best >= last_best )) || fail "the best length went down after $1: $last_best -> $best"
  echo "$1: experience $total, coins $coins, best $best"
  last_total=$total last_coins=$coins last_best=$best
}

read_profile "a fresh profile"
last_total=$total last_coins=$coins last_best=$best

line=$("$exe" --headless --play --matches 5 --profile "$dir" 2>/dev/null) || fail "five matches failed"
[[ $line == *',"matchesPlayed":5}' ]] || fail "five matches did not play to the end: ${line: -80}"
first=$last_total
check_gain "five matches"
(( total > first )) || fail "five matches earned no experience"

for delay in 0.05 0.31 0.17 0.40 0.23; do
  "$exe" --headless --play --matches 20 --profile "$dir" >/dev/null 2>&1 &
  pid=$!
  sleep "$delay"
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  check_gain "a kill after ${delay} s"
done

line=$("$exe" --headless --play --matches 20 --profile "$dir" 2>/dev/null) || fail "twenty matches failed"
[[ $line == *',"matchesPlayed":20}' ]] || fail "twenty matches did not play to the end: ${line: -80}"
check_gain "twenty matches"
rm -rf "$dir"
