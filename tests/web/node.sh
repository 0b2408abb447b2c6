#!/usr/bin/env bash
# The headless runner built for node (scripts/web node: no window, no GL)
# builds and runs: the main menu, its buttons and `ui check` (which measures
# text with the game's fonts) under a rectangle banner answer as the native
# runner's do. It shares build-web/ with the browser tests, so it
# takes the same lock; the build reuses the browser build's libraries.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
site="${SKY_WEB_DIR:-$root/build-web}"
native="$1"
mkdir -p "$site"
exec 9>"$site/.lock"
flock 9
"$root/scripts/web" node >"$site/node-build.log" 2>&1 || {
  tail -40 "$site/node-build.log" >&2
  echo "error: scripts/web node failed (the whole log: $site/node-build.log)" >&2
  exit 1
}
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
script="load MainMenu; wait 3; scene; buttons; call RectBanner_AdManager.ShowRectBannerAd; wait 2; ui check"
wasm="$(cd "$work" && node --no-experimental-fetch "$site/node/skystunt.js" --headless --seed 7 --data-dir "$work/wasm" --eval "$script" 2>&1)" || {
  echo "$wasm" >&2
  echo "FAIL: the node runner failed" >&2
  exit 1
}
here="$("$native" --headless --seed 7 --data-dir "$work/native" --eval "$script" 2>&1)"
grep -q '^under banner /MainMenu/' <<<"$here" || { echo "$here" >&2; echo "FAIL: ui check listed nothing under the banner" >&2; exit 1; }
if [[ "$wasm" != "$here" ]]; then
  printf 'FAIL: the node runner answers differently\n--- native\n%s\n--- node\n%s\n' "$here" "$wasm" >&2
  exit 1
fi
# Without a window it says so rather than pretending.
if node --no-experimental-fetch "$site/node/skystunt.js" --data-dir "$work/w" 2>"$work/err"; then
  echo "FAIL: the node runner claimed a window" >&2
  exit 1
fi
grep -q "runs headless only" "$work/err" || { cat "$work/err" >&2; echo "FAIL: no word that it runs headless only" >&2; exit 1; }
echo "ok: node runner agrees with the native one"
