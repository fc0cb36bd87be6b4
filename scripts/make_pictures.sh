#!/usr/bin/env bash
# Writes the README's pictures into docs/ from fixed seeds and frames, through the software renderer
# (--screenshot): the same build and content give the same bytes on every run. OSTIV=path/to/ostiv draws
# with that binary instead of building the Release one; OSTIV_PICTURES_DIR writes them elsewhere;
# OSTIV_UI_REPORTS_DIR also writes each picture's UI report there as NAME.json (for ui_check).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${OSTIV:-}" ]; then
    ./scripts/setup.sh
    cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DOSTIV_TESTS=OFF -DOSTIV_BENCH=OFF >/dev/null
    cmake --build build/release -j "${OSTIV_JOBS:-$(nproc)}" --target ostiv
    OSTIV=./build/release/ostiv
fi
export OSTIV_NETWORK=offline
out="${OSTIV_PICTURES_DIR:-docs}"
mkdir -p "$out"
reports="${OSTIV_UI_REPORTS_DIR:-}"
if [ -n "$reports" ]; then mkdir -p "$reports"; fi
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT

# Every job runs on the development clock from one start, stepped with its frames, so the timers the
# pictures show (energy countdowns, the double-speed fund) do not follow the wall clock.
clock=(--clock 2027-01-05T08:00:00Z)

# picture NAME DATA-FOLDER ARGUMENTS...: one seeded frame of the job into $out/NAME.png.
picture() {
    local name="$1" folder="$2"
    shift 2
    local report=()
    if [ -n "$reports" ]; then report=(--ui-report "$reports/$name.json"); fi
    "$OSTIV" --headless --fixed-step --seed 7 "${clock[@]}" --log-level error --data-dir "$folder" \
        --screenshot "$out/$name.png" "${report[@]}" "$@" >/dev/null
    echo "make_pictures: $out/$name.png"
}

# A new player's first run of stage 1 with pet 1 beside the hero, its projectiles in flight.
picture run "$data/new" --stage 1 --pet 1 --frames 900
# The same player at stage 1's boss wave: the boss on the field with its health bar.
picture boss "$data/boss" --frames 3600
# A returning player (the save of a finished first run) on the main menu: the launch's popups (the daily
# gift) closed by a press of the home tab the menu already shows, the menu's chain of offers shows its first.
"$OSTIV" --headless --fixed-step --seed 7 "${clock[@]}" --log-level error --data-dir "$data/returning" >/dev/null
cp -r "$data/returning" "$data/equipment"
picture main_menu "$data/returning" --press HomeButton --frames 240
# That player's equipment tab: items 1001 and 1003 given and 1001 worn, then 1003's card pressed and worn
# from its info popup, the card's flight landed.
picture equipment "$data/equipment" --give Equipment:1001:1 --give Equipment:1003:1 --equip 1001 \
    --press EquipmentButton,Equipment_1003_2,EquipButton --frames 400
# A returning player's pet tab: pet 1 unlocked and in the first slot (--pet), its preview and bonus line.
cp -r "$data/returning" "$data/pets"
picture pets "$data/pets" --pet 1 --press PetButton --frames 300
# The reward popup over that pet tab: pet 2's shards given, its card opened and its unlock pressed; the popup
# shows the pet the claim unlocked, its claim button below.
cp -r "$data/returning" "$data/reward"
picture reward "$data/reward" --pet 1 --give Shard:2:100 --press PetButton,Pet_2,UnlockButton --frames 400
# That player's settings, opened from the menu's gear button.
cp -r "$data/returning" "$data/settings"
picture settings "$data/settings" --press ShowSettingMainMenuButton --frames 400
# A new player's run with the in-run gold bar, then the main menu the same data folder returns to (the daily
# gift closed as above), with the gold, heart and gem bars showing what the run left saved.
picture run-bars "$data/bars" --frames 600
picture menu "$data/bars" --press HomeButton --frames 240
# The whole loop of a returning player (the save of a finished first run) as the bot plays it: the main menu,
# the run its start button began with the HUD, the level-up cards, the end panel and the menu after the claim,
# each at the frame the loop job tells for its first run (the cards 84 frames later, once they have flown in),
# drawn on a copy of the data folder as it was before that job.
"$OSTIV" --headless --fixed-step --seed 7 "${clock[@]}" --log-level error --data-dir "$data/loop" >/dev/null
cp -r "$data/loop" "$data/loop-told"
told="$("$OSTIV" --headless --fixed-step --seed 7 "${clock[@]}" --log-level error --data-dir "$data/loop-told" --autoplay --runs 2)"
for step in "menu shown:loop-menu:0" "run started:loop-run:0" "cards shown:loop-cards:84" \
            "end panel ready:loop-end-panel:0" "claimed:loop-claimed:0"; do
    settle="${step##*:}"
    step="${step%:*}"
    frame="$(printf '%s\n' "$told" | awk -v step="${step%%:*}" \
        'index($0, "loop: frame ") == 1 && substr($0, index($0, $4)) == step { print $3; exit }')"
    if [ -z "$frame" ]; then
        echo "make_pictures: the loop job told no '${step%%:*}'" >&2
        exit 1
    fi
    rm -rf "$data/loop-frame"
    cp -r "$data/loop" "$data/loop-frame"
    picture "${step#*:}" "$data/loop-frame" --autoplay --runs 2 --frames "$((frame + settle))"
done
# The hero tab of the player the loop job left (its two runs unlocked the hero screen).
picture hero "$data/loop-told" --press HeroButton --frames 300
# A player after the five runs that start the carnival, its menu button pressed: the carnival on day 1.
"$OSTIV" --headless --fixed-step --seed 7 "${clock[@]}" --log-level error --data-dir "$data/carnival" \
    --autoplay --runs 5 >/dev/null
picture carnival "$data/carnival" --press MMCarnivalButton --frames 600
# The challenge list of a player after five runs (the challenge screen unlocked on the way), opened from
# the menu's challenge button.
"$OSTIV" --headless --fixed-step --seed 7 "${clock[@]}" --log-level error --data-dir "$data/challenges" --autoplay --runs 5 \
    >/dev/null
picture challenges "$data/challenges" --press MMChallenge --frames 600
