#!/usr/bin/env bash
# The ostiv executable's command line and main job, as a player runs it.
set -u
ostiv=$(realpath "$1")  # absolute: some checks run from another folder
export OSTIV_NETWORK=offline  # the main job must never reach outside this machine in tests
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
failures=0
expect_exit() {
    local want=$1; shift
    "$ostiv" "$@" >"$data/out" 2>&1
    local got=$?
    if [ "$got" -ne "$want" ]; then
        echo "FAIL: ostiv $* exited $got, expected $want"; cat "$data/out"; failures=$((failures + 1))
    fi
}
expect_exit 0 --help
grep -q -- "--frames" "$data/out" || { echo "FAIL: --help lists no --frames"; failures=$((failures + 1)); }
expect_exit 2 --frames x
grep -q -- "--frames" "$data/out" || { echo "FAIL: no clear message for --frames x"; failures=$((failures + 1)); }
for bad in "--frames -3" "--frames 99999999999999999999" "--frames 1e3" "--seed -1" \
           "--seed 18446744073709551616" "--seed 0x10"; do
    # shellcheck disable=SC2086  # the option and its value are two words
    expect_exit 2 $bad
    grep -q -- "${bad%% *} must be a whole number" "$data/out" || {
        echo "FAIL: no clear message for $bad"; cat "$data/out"; failures=$((failures + 1)); }
done
expect_exit 2 --no-such-option
for bad in "--clock-days -1" "--clock-days 36501"; do
    # shellcheck disable=SC2086  # the option and its value are two words
    expect_exit 2 $bad
done
grep -q -- "--clock-days takes at most 36500 days" "$data/out" || {
    echo "FAIL: no clear message for --clock-days 36501"; failures=$((failures + 1)); }
expect_exit 2 --clock "2027-01-05 07:59:00"
grep -q -- "--clock takes a time such as 2027-01-05T07:59:00Z" "$data/out" || {
    echo "FAIL: no clear message for a malformed --clock"; failures=$((failures + 1)); }
expect_exit 2 --runs 0
grep -q -- "--runs needs 1 or more runs" "$data/out" || { echo "FAIL: no clear message for --runs 0"; failures=$((failures + 1)); }
# The runs of the menu loop are the bot's: without --autoplay nothing is played.
expect_exit 2 --runs 2 --data-dir "$data/runs"
grep -q -- "--runs needs --autoplay: the bot plays the runs" "$data/out" || {
    echo "FAIL: no clear message for --runs without --autoplay"; failures=$((failures + 1)); }
[ ! -e "$data/runs" ] || { echo "FAIL: --runs without --autoplay touched its data folder"; failures=$((failures + 1)); }
expect_exit 2 --screenshot "$data/shot.png"
grep -q -- "--screenshot needs" "$data/out" || { echo "FAIL: no clear message for --screenshot without --frames"; failures=$((failures + 1)); }
expect_exit 2 --window --headless
for bad in "--safe-area nowhere" "--click-start" "--window-picture shot.png"; do
    # shellcheck disable=SC2086  # the option and its value are two words
    expect_exit 2 $bad
done
grep -q -- "--window-picture and --click-start need --window" "$data/out" || {
    echo "FAIL: no clear message for --window-picture without --window"; failures=$((failures + 1)); }
# Without a display a window is refused with a clear message; SDL's off-screen driver, asked for by name, draws.
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$ostiv" --window --fixed-step --frames 5 --data-dir "$data/w" >"$data/out" 2>&1
got=$?
if [ "$got" -ne 2 ] || ! grep -q -- "--window: no display" "$data/out"; then
    echo "FAIL: --window without a display exited $got"; cat "$data/out"; failures=$((failures + 1))
fi
# The system libraries SDL's video subsystem loads keep allocations past their unloading (not ours to free).
env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
    "$ostiv" --window --fixed-step --frames 60 --data-dir "$data/w" >"$data/out" 2>&1
got=$?
if [ "$got" -ne 0 ] || ! grep -q "^ostiv: stepped" "$data/out"; then
    echo "FAIL: --window on the off-screen driver exited $got"; cat "$data/out"; failures=$((failures + 1))
fi
expect_exit 2 --log-level loud
expect_exit 0 --headless --fixed-step --frames 300 --data-dir "$data/d" --seed 1
grep -q "stepped 300 frames" "$data/out" || { echo "FAIL: no summary line"; cat "$data/out"; failures=$((failures + 1)); }
grep -q "^start-up: first run started" "$data/out" || { echo "FAIL: a new player did not go to the first run"; failures=$((failures + 1)); }
grep -q "^start-up: remote data: .*built-in data" "$data/out" || { echo "FAIL: no remote data status"; failures=$((failures + 1)); }
prefs="$data/d/prefs/prefs.json"
[ -f "$prefs" ] || { echo "FAIL: no stored preferences file"; failures=$((failures + 1)); }
device_id() { grep -o '"device_id": "[^"]*"' "$prefs" 2>/dev/null; }
first=$(device_id)
expect_exit 0 --headless --fixed-step --frames 300 --data-dir "$data/d"
grep -q "^start-up: main menu shown" "$data/out" || { echo "FAIL: a returning player got no main menu"; cat "$data/out"; failures=$((failures + 1)); }
grep -q "^entry checks: CheckDailyGift" "$data/out" || { echo "FAIL: the main menu accepted no daily gift"; cat "$data/out"; failures=$((failures + 1)); }
grep -q "^popup on top: PopupDailyGift" "$data/out" || { echo "FAIL: the daily gift is not on top"; cat "$data/out"; failures=$((failures + 1)); }
[ -f "$prefs" ] || { echo "FAIL: the second run lost the preferences file"; failures=$((failures + 1)); }
[ -n "$first" ] && [ "$(device_id)" = "$first" ] || {
    echo "FAIL: the second run did not keep the stored device identity ($first)"; failures=$((failures + 1)); }
save="$data/d/playerData_VQ.dat"
[ "$(head -c 1 "$save" 2>/dev/null | xxd -p)" = "6a" ] || { echo "FAIL: the save does not start with 0x6A"; failures=$((failures + 1)); }
[ -f "$save.bak" ] || { echo "FAIL: the second run left no backup"; failures=$((failures + 1)); }
# A relative data folder is the same folder at every start, and every file of the game lies in it.
mkdir -p "$data/cwd"
for start in first second; do
    (cd "$data/cwd" && "$ostiv" --headless --fixed-step --frames 300 --data-dir rel) >"$data/out" 2>&1 || {
        echo "FAIL: the $start start on a relative data folder failed"; cat "$data/out"; failures=$((failures + 1)); }
done
grep -q "^start-up: login: .*local save" "$data/out" || {
    echo "FAIL: the second start on a relative data folder kept no local save"; cat "$data/out"; failures=$((failures + 1)); }
grep -q "new account" "$data/out" && { echo "FAIL: the second start made a new account"; failures=$((failures + 1)); }
[ -f "$data/cwd/rel/playerData_VQ.dat" ] && [ -f "$data/cwd/rel/prefs/prefs.json" ] || {
    echo "FAIL: the save or the preferences are not in the relative data folder"; failures=$((failures + 1)); }
[ ! -e "$data/cwd/rel/rel" ] || { echo "FAIL: files went to rel/rel"; ls -R "$data/cwd/rel"; failures=$((failures + 1)); }
stray=$(find "$data/cwd" -mindepth 1 -maxdepth 1 ! -name rel)
[ -z "$stray" ] || { echo "FAIL: files outside the data folder: $stray"; failures=$((failures + 1)); }
exit "$failures"
