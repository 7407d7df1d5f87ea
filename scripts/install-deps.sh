#!/usr/bin/env bash
# Installs the Debian packages the game, its server and the tests need (only what is missing).
# With --test, also what the checks need: clang with libFuzzer's runtime for the fuzz
# targets. With --sound-generator, also what the sound generator (tools/gensound) needs;
# neither the game nor the tests need it, since the sounds it makes are kept in assets/.
set -euo pipefail
packages=(
  build-essential cmake pkg-config ninja-build
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libpng-dev
  libcurl4-openssl-dev libsqlite3-dev libsqlitecpp-dev nlohmann-json3-dev
  libcpp-httplib-dev libssl-dev libsodium-dev libsecret-1-dev
  libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core fonts-open-sans
)
if [ "${1:-}" = "--test" ]; then
  packages+=(clang libclang-rt-14-dev)
fi
if [ "${1:-}" = "--sound-generator" ]; then
  # FluidR3_GM is under the MIT licence, so the music rendered with it is ours to ship.
  packages+=(libsndfile1-dev libfluidsynth-dev fluid-soundfont-gm)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
fi
