#!/usr/bin/env bash
# Fails when a header under src/ or tests/ is included by nothing: such a header is dead and is deleted.
set -euo pipefail
cd "$(dirname "$0")/.."
# An include names a path from src/ or tests/, or one beside the including file.
declare -A included
while IFS= read -r path; do included[$path]=1; done < <(
    grep -rHE '^\s*#\s*include\s*"[^"]+"' src tests bench fuzz tools |
        awk -F'"' '{ file = $1; sub(/:[^:]*$/, "", file); dir = file; sub(/\/[^\/]*$/, "", dir)
                     print $2; print dir "/" $2 }' | sort -u)
status=0
while IFS= read -r header; do
    path=${header#src/}
    path=${path#tests/}
    if [ -z "${included[$path]+set}" ] && [ -z "${included[$header]+set}" ]; then
        echo "$header: included by nothing"
        status=1
    fi
done < <(find src tests -name '*.h' | sort)
exit $status
