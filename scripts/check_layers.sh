#!/usr/bin/env bash
# Checks the floors of src/ from the includes: a file may include its own floor and the floors below it,
# never a floor above. Lists every include that runs up and exits non-zero if there is one.
# The table is scripts/floors.txt; a folder there may be a sub-folder (data/records), and a file belongs to
# the floor of the longest folder that holds it.
set -euo pipefail
cd "$(dirname "$0")/.."

status=0
for dir in src/*/; do
    folder=$(basename "$dir")
    if ! grep -qE "^[a-z_]+( .*)? $folder( |$)" scripts/floors.txt; then
        echo "src/$folder has no floor: add it to scripts/floors.txt and the README"
        status=1
    fi
done

report=$({ grep -rnE '^\s*#\s*include\s*"' src || true; } | awk -v table=scripts/floors.txt '
    BEGIN {
        n = 0
        while ((getline row < table) > 0) {
            if (row ~ /^[ \t]*(#|$)/) continue
            count = split(row, words, /[ \t]+/)
            name[n] = words[1]
            for (w = 2; w <= count; w++) floor_of[words[w]] = n
            n++
        }
    }
    # The floor of a path under src/, from the longest folder of the table that holds it; -1 for none.
    function floor_of_path(path,    dir) {
        dir = path
        while (sub(/\/[^\/]*$/, "", dir)) {
            if (dir in floor_of) return floor_of[dir]
        }
        return -1
    }
    {
        split($0, parts, ":")
        file = parts[1]
        text = substr($0, length(parts[1]) + length(parts[2]) + 3)
        from = floor_of_path(substr(file, 5))
        if (from < 0) next
        if (!match(text, /"[^"]+"/)) next
        to = floor_of_path(substr(text, RSTART + 1, RLENGTH - 2))
        if (to > from) {
            sub(/^[ \t]+/, "", text)
            printf "  %s:%s: %s includes %s: %s\n", file, parts[2], name[from], name[to], text
        }
    }')

# Nothing but the tests and the benchmarks includes app/: it wires the floors together at start-up, and the
# benchmarks start the whole game as it does.
app=$(grep -rnE '^\s*#\s*include\s*"app/' fuzz tools 2>/dev/null | sed 's/^/  /; s/$/: includes app/' || true)
report=$(printf '%s\n%s' "$report" "$app" | sed '/^$/d')

if [ -n "$report" ]; then
    echo "Includes that run up the floors:"
    echo "$report"
    status=1
fi
exit $status
