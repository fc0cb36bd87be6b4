#!/usr/bin/env bash
# check_release_build.sh [OSTIV]: shows that the development tool is not in ostiv as ./play.sh ships it
# (Release, OSTIV_DEVELOPMENT_TOOL off): --help lists no tool option, the binary holds none of the tool's
# symbols or texts, and fifteen presses of the settings screen's version label open nothing. Checks the
# binary given (test.sh's Release build is configured so), else builds one in build/rel. Exits non-zero on
# any finding.
set -euo pipefail
cd "$(dirname "$0")/.."
binary=${1:-}
if [ -z "$binary" ]; then
    cmake -S . -B build/rel -G Ninja -DCMAKE_BUILD_TYPE=Release -DOSTIV_TESTS=OFF -DOSTIV_BENCH=OFF \
        -DOSTIV_DEVELOPMENT_TOOL=OFF >/dev/null
    cmake --build build/rel -j "$(nproc)" --target ostiv
    binary=build/rel/ostiv
fi
status=0

if "$binary" --help | grep -q -- '--dev-tool'; then
    echo "check_release_build: --help lists --dev-tool"
    status=1
fi

# Names of the tool's code and texts only it shows; none may be in the shipped binary.
for needle in DevelopmentToolController SaveRecordEditor DevelopmentToolAccessCode OSTIV_DEVTOOL_CODE \
    "Mật khẩu không đúng" "MỞ TOOL" "REMOVE ACCOUNT" "DEVELOPMENT TOOL" "--dev-tool"; do
    if grep -qaF -- "$needle" "$binary"; then
        echo "check_release_build: the binary holds \"$needle\""
        status=1
    fi
done

# A returning player (a new one plays his first run at once) opens the main menu's settings and taps its
# version label fifteen times, half a second apart: nothing of the tool may be on screen afterwards.
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export OSTIV_NETWORK=offline OSTIV_DEVTOOL_CODE=1234
"$binary" --headless --fixed-step --seed 7 --data-dir "$data/game" >"$data/first.log"
presses=ShowSettingMainMenuButton$(printf ',VersionText%.0s' $(seq 15))
"$binary" --headless --fixed-step --seed 7 --data-dir "$data/game" --press "$presses" --frames 900 \
    --screenshot "$data/end.png" --ui-report "$data/end.json" >"$data/run.log"
if [ "$(grep -cE '^press: VersionText (at|missed at) frame' "$data/run.log")" -ne 15 ]; then
    echo "check_release_build: the version label was not pressed fifteen times:"
    grep '^press:' "$data/run.log" || true
    status=1
fi
if grep -qE 'DevelopmentTool|PasswordPanel|EditorPanel' "$data/end.json"; then
    echo "check_release_build: fifteen taps on the version label opened the development tool"
    status=1
fi
[ "$status" -eq 0 ] && echo "check_release_build: the release build holds no development tool"
exit $status
