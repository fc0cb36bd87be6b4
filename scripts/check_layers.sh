#!/usr/bin/env bash
# Checks the floors of src/ from the includes: a file may include its own floor and the floors below it,
# never a floor above. Lists every include that runs up and exits non-zero if there is one.
# The table is scripts/floors.txt.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t floors < <(grep -vE '^\s*(#|$)' scripts/floors.txt)

declare -A floor_of   # folder -> floor index
declare -A floor_name # floor index -> name
for i in "${!floors[@]}"; do
    read -r name folders <<<"${floors[$i]}"
    floor_name[$i]=$name
    for folder in $folders; do floor_of[$folder]=$i; done
done

status=0
for dir in src/*/; do
    folder=$(basename "$dir")
    if [ -z "${floor_of[$folder]+set}" ]; then
        echo "src/$folder has no floor: add it to the table in scripts/check_layers.sh and the README"
        status=1
    fi
done

up=()
while IFS=: read -r file line text; do
    from=${file#src/}
    from=${from%%/*}
    to=$(sed -nE 's/^\s*#\s*include\s*"([^/"]+)\/.*/\1/p' <<<"$text")
    [ -n "${floor_of[$from]+set}" ] || continue
    [ -n "$to" ] && [ -n "${floor_of[$to]+set}" ] || continue
    if [ "${floor_of[$to]}" -gt "${floor_of[$from]}" ]; then
        up+=("$file:$line: ${floor_name[${floor_of[$from]}]} includes ${floor_name[${floor_of[$to]}]}: ${text#"${text%%[![:space:]]*}"}")
    fi
done < <(grep -rnE '^\s*#\s*include\s*"' src || true)

# Nothing but the tests includes app/: it wires the floors together at start-up.
while IFS= read -r hit; do
    up+=("$hit: includes app")
done < <(grep -rnE '^\s*#\s*include\s*"app/' bench fuzz tools 2>/dev/null || true)

if [ ${#up[@]} -gt 0 ]; then
    echo "Includes that run up the floors:"
    printf '  %s\n' "${up[@]}"
    status=1
fi
exit $status
