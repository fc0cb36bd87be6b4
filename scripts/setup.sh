#!/usr/bin/env bash
# Installs the Debian packages the build needs; does nothing when all are present.
set -euo pipefail
packages=(cmake g++ make ninja-build ccache clang-format libgtest-dev libgmock-dev libbenchmark-dev libcli11-dev
          libspdlog-dev libfmt-dev libglm-dev nlohmann-json3-dev zlib1g-dev libssl-dev
          libcurl4-openssl-dev libsqlite3-dev libcpp-httplib-dev pkg-config clang-14 libclang-rt-14-dev xxd
          fonts-dejavu-core libstb-dev libsdl2-dev libsdl2-mixer-dev xvfb xauth)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "setup: installing ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
