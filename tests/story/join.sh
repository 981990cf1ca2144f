#!/usr/bin/env bash
# Joins the story scripts named in playthrough.list, in their order, into
# one run of the whole game: playthrough.input (and playthrough.expect, the
# last joined script's .expect, when it has one).
#
#   join.sh           writes playthrough.input and playthrough.expect
#   join.sh --check   fails, showing the difference, when the committed
#                     files are not what the join makes now
#
# The join is mechanical: each script is copied under a comment naming it,
# with its closing `quit` dropped, except the last one's. The first script
# starts the game, so only it may use absolute times; a later script's
# first action at time 0 ("0 await ...", the form a script run alone starts
# with) becomes "+0", and any other absolute time there is refused. The
# joining stops at the first listed script that does not exist yet: the
# playthrough covers the road built so far.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
list="$here/playthrough.list"
mode=write
case "${1:-}" in
    '') ;;
    --check) mode=check ;;
    *) echo "usage: $0 [--check]" >&2; exit 2 ;;
esac

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
joined="$out/playthrough.input"
expect="$out/playthrough.expect"

scripts=()
while IFS= read -r entry; do
    entry=${entry%%#*}
    entry=$(echo "$entry" | xargs)
    [ -n "$entry" ] || continue
    [ -f "$here/$entry" ] || break
    scripts+=("$entry")
done <"$list"
if [ ${#scripts[@]} -eq 0 ]; then
    echo "join.sh: no script of $list exists" >&2
    exit 1
fi

{
    echo "# The whole game in one run, joined by tests/story/join.sh from"
    echo "# tests/story/playthrough.list: do not edit, edit the chapters and join again."
} >"$joined"
last=$((${#scripts[@]} - 1))
for i in "${!scripts[@]}"; do
    entry=${scripts[$i]}
    {
        echo
        echo "# ---- $entry ----"
    } >>"$joined"
    # Which line is the script's closing quit (its last action), and which its first action.
    actions=$(grep -nEv '^[[:space:]]*(#|$)' "$here/$entry" | cut -d: -f1)
    first=$(echo "$actions" | head -n 1)
    final=$(echo "$actions" | tail -n 1)
    awk -v first="$first" -v final="$final" -v keepQuit=$([ "$i" -eq "$last" ] && echo 1 || echo 0) \
        -v absoluteOk=$([ "$i" -eq 0 ] && echo 1 || echo 0) -v file="$entry" '
        {
            line = $0
            if (NR == final && line ~ /^[[:space:]]*[+0-9.]+[[:space:]]+quit[[:space:]]*$/ && !keepQuit) next
            if (line ~ /^[[:space:]]*(#|$)/ || absoluteOk) { print line; next }
            if (line ~ /^[[:space:]]*\+/) { print line; next }
            if (NR == first && line ~ /^[[:space:]]*0(\.0*)?[[:space:]]/) { sub(/^[[:space:]]*0(\.0*)?/, "+0", line); print line; next }
            printf "join.sh: %s:%d: an absolute time after the first script (use +S): %s\n", file, NR, line > "/dev/stderr"
            exit 1
        }' "$here/$entry" >>"$joined"
done
lastBase="$here/${scripts[$last]%.input}"
if [ -f "$lastBase.expect" ]; then
    {
        echo "# What the whole game's run leaves in its save: ${scripts[$last]%.input}.expect."
        cat "$lastBase.expect"
    } >"$expect"
fi

if [ "$mode" = write ]; then
    cp "$joined" "$here/playthrough.input"
    if [ -f "$expect" ]; then cp "$expect" "$here/playthrough.expect"; else rm -f "$here/playthrough.expect"; fi
    echo "joined ${scripts[*]}"
    exit 0
fi
status=0
diff -u "$here/playthrough.input" "$joined" || status=1
if [ -f "$expect" ]; then
    diff -u "$here/playthrough.expect" "$expect" || status=1
elif [ -f "$here/playthrough.expect" ]; then
    echo "playthrough.expect is there, and the last joined script has no .expect"
    status=1
fi
[ "$status" -eq 0 ] && echo "playthrough.input is the join of ${scripts[*]}" ||
    echo "FAILED: the committed playthrough is not the join; run tests/story/join.sh"
exit "$status"
