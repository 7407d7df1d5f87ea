#!/usr/bin/env bash
# The README's pictures: the title menu, its panels and its boards, as the layout test
# (Idiomas/PantallasTest) draws them headless against the local server, copied into
# docs/pictures/. Run from anywhere after building into build/ (or $BUILD_DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
[ -x "$build/tovik_tests" ] || { echo "build first: $build/tovik_tests"; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
TOVIK_PANTALLAS="$work" TOVIK_PANTALLAS_SOLO=menu "$build/tovik_tests" \
  --gtest_filter='Idiomas/PantallasTest.*' >"$work/run.log" 2>&1 || { tail -n 30 "$work/run.log"; exit 1; }
out=docs/pictures
mkdir -p "$out"
for name in en-menu es-menu-options en-menu-profile es-menu-objectives en-menu-world-board es-menu-world-board \
  en-menu-help es-menu-help en-menu-facebook-board es-menu-twitter-board en-menu-friend-popup; do
  cp "$work/$name.png" "$out/$name.png"
done
echo "pictures in $out"
