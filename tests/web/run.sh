#!/usr/bin/env bash
# The browser tests as one CTest test: builds the browser build when its
# sources changed (scripts/web build; Bullet and SQLite stay cached in
# build-web/deps), installs the pinned test library, and runs
# tests/web/browser.test.js in Debian's headless Chromium, after the page
# server's own tests (tests/web/serve.test.js, no browser needed).
# Exit 77 (skipped) only when the test library cannot be installed.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
here="$root/tests/web"
site="${SKY_WEB_DIR:-$root/build-web}"
mkdir -p "$site"
# Two builds sharing build-web/ at once would trip over each other.
exec 9>"$site/.lock"
flock 9
"$root/scripts/web" build >"$site/build.log" 2>&1 || {
  tail -40 "$site/build.log" >&2
  echo "error: scripts/web build failed (the whole log: $site/build.log)" >&2
  exit 1
}
# node comes with Debian's emscripten; npm is its own package there (the
# machine image's node from another source brings its own npm).
if ! command -v npm >/dev/null; then
  apt-get install -y -q npm >/dev/null 2>&1 || sudo apt-get install -y -q npm >/dev/null 2>&1 || true
fi
if [[ ! -d "$here/node_modules/playwright-core" ]]; then
  if ! (cd "$here" && npm ci --no-audit --no-fund --loglevel=error); then
    echo "SKIPPED: the browser tests need playwright-core from the npm registry, which could not be installed" >&2
    exit 77
  fi
fi
cd "$here"
exec node --test --test-reporter=tap serve.test.js browser.test.js
