#!/usr/bin/env bash
# Draws the installed app's icons with the game's own painter and puts them
# where the browser build ships them from (app/web/page/icon-192.png and
# icon-512.png). Run after changing the "app_icon" picture; the window test
# tests/desktop/app_icons.sh fails while the shipped icons are stale.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
game="${GAME:-$root/build/app/skystunt}"
[[ -x "$game" ]] || { echo "error: build the game first ($game)" >&2; exit 1; }
run=("$game")
[[ -n "${DISPLAY:-}" ]] || run=(xvfb-run -a "$game")
SDL_AUDIODRIVER=dummy "${run[@]}" --app-icons --out "$root/app/web/page"
