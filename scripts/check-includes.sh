#!/usr/bin/env bash
# Keeps the layers of the source tree apart; `make test` runs it on the tree
# (and once on a small made-up tree with bad includes, to see it complain).
# The game folders (match/ progression/ screens/ ads/) see the platform only
# through platform/core, so they build and run the same on the headless
# backend and under SDL; only the three real-platform folders talk to SDL,
# fontconfig, the text libraries (FriBidi, libunibreak, HarfBuzz), SQLite or curl; only app/ puts the scene together (tests and
# benchmarks may include what they test); platform/core knows nothing above
# or beside it.
# Prints each offending include as `file:line: rule`; exits 1 if there is any.
# usage: scripts/check-includes.sh [SOURCE_FOLDER]   (default: this script's project)

set -u
root=${1:-"$(dirname "$0")/.."}
cd "$root" || exit 2

folders=()
for f in app ads bench match platform progression scene screens tests; do
    [ -d "$f" ] && folders+=("$f")
done
[ ${#folders[@]} -gt 0 ] || { echo "$root: no source folders" >&2; exit 2; }

bad=0
complain() {
    echo "$1: $2"
    bad=1
}

while IFS= read -r hit; do
    file=${hit%%:*}
    rest=${hit#*:}
    line=${rest%%:*}
    text=${rest#*:}
    [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*[\<\"]([^\>\"]*)[\>\"] ]] || continue
    inc=${BASH_REMATCH[1]}
    at="$file:$line"

    case $file in
        platform/sdl/* | platform/store/* | platform/net/*) ;;
        *)
            if [[ $inc =~ ^(SDL|sqlite3\.h$|curl/|fontconfig/|fribidi|linebreak|wordbreak|graphemebreak|unibreak|hb\.h$|hb-) ]]; then
                complain "$at" "SDL, fontconfig, the text libraries, SQLite and curl headers only in platform/sdl, platform/store, platform/net"
            fi
            ;;
    esac
    case $file in
        match/* | progression/* | screens/* | ads/*)
            if [[ $inc =~ ^platform/ && ! $inc =~ ^platform/core/ ]]; then
                complain "$at" "game folders include only platform/core of the platform"
            fi
            ;;
    esac
    case $file in
        app/* | scene/* | tests/* | bench/*) ;;
        *)
            if [[ $inc =~ ^scene/ ]]; then complain "$at" "only app/ includes scene/"; fi
            ;;
    esac
    case $file in
        platform/core/*)
            if [[ $inc =~ ^(match|progression|screens|ads|scene|app)/ || ($inc =~ ^platform/ && ! $inc =~ ^platform/core/) ]]; then
                complain "$at" "platform/core includes nothing of the game folders, scene/, app/ or other platform folders"
            fi
            ;;
    esac
done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include' --include='*.h' --include='*.hpp' --include='*.cpp' --include='*.cc' "${folders[@]}" | sort -t: -k1,1 -k2,2n)

exit $bad
