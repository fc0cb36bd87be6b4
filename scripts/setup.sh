#!/usr/bin/env bash
# Installs the Debian packages the build needs and the icon set the game draws with; does nothing when all
# are present.
set -euo pipefail
packages=(cmake g++ make ninja-build ccache clang-format libgtest-dev libgmock-dev libbenchmark-dev libcli11-dev
          libspdlog-dev libfmt-dev libglm-dev nlohmann-json3-dev zlib1g-dev libssl-dev
          libcurl4-openssl-dev libsqlite3-dev libcpp-httplib-dev pkg-config clang-14 libclang-rt-14-dev xxd
          fonts-dejavu-core libstb-dev libsdl2-dev libsdl2-mixer-dev libsdl2-image-dev xvfb xauth)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "setup: installing ${missing[*]}"
    sudo_cmd=()
    [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
    export DEBIAN_FRONTEND=noninteractive
    "${sudo_cmd[@]}" apt-get update -qq
    "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The icon art: game-icons.net's set (CC BY 3.0) as the npm registry packs it, unpacked into a git-ignored
# folder the build reads (CMake's OSTIV_ICON_SET_DIR). Pinned: the pictures in docs/ are drawn from it.
icon_package="@iconify-json/game-icons"
icon_version="1.2.4"
icon_dir="$(cd "$(dirname "$0")/.." && pwd)/third_party/game-icons"
if [ "$(cat "$icon_dir/VERSION" 2>/dev/null)" != "$icon_version" ]; then
    echo "setup: installing $icon_package@$icon_version into $icon_dir"
    unpack="$(mktemp -d)"
    trap 'rm -rf "$unpack"' EXIT
    (cd "$unpack" && npm pack --silent "$icon_package@$icon_version" >/dev/null)
    tar -xzf "$unpack"/*.tgz -C "$unpack"
    rm -rf "$icon_dir"
    mkdir -p "$icon_dir"
    cp "$unpack"/package/icons.json "$unpack"/package/info.json "$unpack"/package/package.json "$icon_dir"/
    echo "$icon_version" >"$icon_dir/VERSION"
fi
