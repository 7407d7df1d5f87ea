#!/usr/bin/env bash
# Installs what is missing, builds, starts the local game server and opens the game in a window.
# Extra arguments go to the game (for example --headless --run-ms 5000 --screenshot out.png).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh"
build=${BUILD_DIR:-$root/build}
data=${TOVIK_DATA:-$HOME/.local/share/tovik}
server_args=()
if [ -x "$build/tovik-server" ]; then
  mkdir -p "$data/server"
  coproc SERVER { exec "$build/tovik-server" --port 0 --data "$data/server"; }
  read -r port <&"${SERVER[0]}"
  trap 'kill $SERVER_PID 2>/dev/null || true' EXIT
  echo "local game server on 127.0.0.1:$port"
  server_args=(--server "http://127.0.0.1:$port/")
fi
"$build/tovik" "${server_args[@]}" "$@"
