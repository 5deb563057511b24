#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test, when
# they are missing. Uses sudo when not run as root.
# usage: scripts/install-deps.sh [fuzz]   (fuzz: clang and libFuzzer too, for make fuzz)
set -euo pipefail

packages=(
  g++ cmake ninja-build make pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  libfontconfig1-dev libfribidi-dev libunibreak-dev libharfbuzz-dev libsqlite3-dev libcurl4-openssl-dev nlohmann-json3-dev
  libgtest-dev libbenchmark-dev libcpp-httplib-dev
  fonts-wqy-microhei fonts-dejavu-core
)
# Only make fuzz needs these: clang and its runtime with libFuzzer and the sanitizers.
fuzz_packages=(clang libclang-rt-14-dev)
if [[ ${1:-} == fuzz ]]; then
  packages+=("${fuzz_packages[@]}")
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

echo "Installing missing packages: ${missing[*]}"
if [[ $(id -u) -eq 0 ]]; then
  sudo=()
elif command -v sudo >/dev/null 2>&1; then
  sudo=(sudo)
else
  echo "Missing packages and neither root nor sudo: please install ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
