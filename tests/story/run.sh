#!/usr/bin/env bash
# Plays one scripted story run headless and fails on a non-zero exit or any
# "[error]" line of the game's log, printing the log's tail.
#
#   run.sh moment  BIN_DIR WORK_DIR tests/story/chapter-N/<moment>.input
#       makes <moment>.save.txt into a fresh data folder with zedid-save and
#       continues it through the input.
#   run.sh chapter BIN_DIR WORK_DIR tests/story/chapter-N.input
#       chapter 1 starts a new game on a fresh data folder; every later chapter
#       continues the save the chapter before it left in WORK_DIR/data.
#   run.sh game    BIN_DIR WORK_DIR tests/story/playthrough.input
#       starts the game from its logo on a fresh data folder (the whole game
#       in one run, joined by join.sh).
#
# A run's screenshots and its log (<name>.log) land in WORK_DIR. When
# <name>.expect exists beside the input, each of its lines (an extended
# regular expression; '#' lines are comments) must match a line of the dump
# of the save the run left.
set -uo pipefail

if [ $# -ne 4 ] || { [ "$1" != moment ] && [ "$1" != chapter ] && [ "$1" != game ]; }; then
    echo "usage: $0 moment|chapter|game BIN_DIR WORK_DIR INPUT" >&2
    exit 2
fi
mode=$1
bin=$(realpath "$2") || exit 2
work=$(realpath -m "$3")
input=$(realpath "$4") || exit 2
data="$work/data"
base=${input%.input}
name=$(basename "$base")
log="$work/$name.log"

fail() {
    echo "FAILED: $*"
    if [ -f "$log" ]; then
        echo "--- last lines of $log ---"
        tail -n 40 "$log"
    fi
    exit 1
}

mkdir -p "$work"
cd "$work" || exit 2
: >"$log"
args=(--headless --data-dir "$data" --input "$input")
if [ "$mode" = moment ]; then
    rm -rf "$data" && mkdir -p "$data"
    "$bin/zedid-save" make "$base.save.txt" "$data/skarvel3.data" >>"$log" 2>&1 ||
        fail "zedid-save make $base.save.txt"
    args+=(--continue)
elif [ "$mode" = game ]; then
    rm -rf "$data" && mkdir -p "$data"
else
    if [ "$name" = chapter-1 ]; then
        rm -rf "$data" && mkdir -p "$data"
    elif [ ! -f "$data/skarvel3.data" ]; then
        fail "$name continues the save the chapter before it leaves, and $data/skarvel3.data is missing"
    else
        args+=(--continue)
    fi
fi

echo "zedid ${args[*]}"
"$bin/zedid" "${args[@]}" >>"$log" 2>&1
code=$?
[ "$code" -eq 0 ] || fail "zedid exited with $code"
if grep -n '\[error\]' "$log" >"$work/$name.errors"; then
    cat "$work/$name.errors"
    fail "the log has [error] lines"
fi

if [ -f "$base.expect" ]; then
    "$bin/zedid-save" dump "$data/skarvel3.data" >"$work/$name.dump" 2>&1 || fail "zedid-save dump of the save it left"
    while IFS= read -r pattern; do
        case $pattern in '' | '#'*) continue ;; esac
        grep -Eq -- "$pattern" "$work/$name.dump" ||
            { cat "$work/$name.dump"; fail "no line of the save's dump matches: $pattern"; }
    done <"$base.expect"
fi
grep 'scene loaded: ' "$log" | tail -n 1
echo "passed: $(basename "$input")"
