#!/usr/bin/env bash
# Builds the game in Release and runs it: in a window when a display is present, otherwise its headless main
# job.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh
# The development tool is not shipped.
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DOSTIV_TESTS=OFF -DOSTIV_BENCH=OFF -DOSTIV_DEVELOPMENT_TOOL=OFF >/dev/null
cmake --build build/release -j "$(nproc)" --target ostiv
# Offline unless the player asks otherwise (OSTIV_NETWORK=online).
export OSTIV_NETWORK=${OSTIV_NETWORK:-offline}
# --headless asks for the job even where a window could open.
if [[ " $* " != *" --headless "* ]] && { [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; }; then
    # Played in real time until the window closes.
    exec ./build/release/ostiv --window "$@"
fi
# Without arguments the bot plays three runs in its own folder inside the data folder, never in the
# player's save.
if [ "$#" -eq 0 ]; then
    exec ./build/release/ostiv --autoplay --runs 3
fi
# The job runs until the start has ended (main menu or first run), however long the servers take within
# their time-outs, and then until the run has ended (at most an hour of frames); an unfinished start or a
# failed save at quit exits non-zero.
[[ " $* " == *" --headless "* ]] || set -- --headless "$@"
exec ./build/release/ostiv --fixed-step --frames 216000 "$@"
