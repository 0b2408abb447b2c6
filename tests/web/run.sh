#!/usr/bin/env bash
# The browser tests as one CTest test: builds the browser build when its
# sources changed (scripts/web build; Bullet and SQLite stay cached in
# build-web/deps) and runs tests/web/browser.test.js in Debian's headless
# Chromium through playwright-core, after the page server's own tests
# (tests/web/serve.test.js, no browser needed).
# Nothing is installed here: scripts/install-deps installs npm and the
# pinned test library (npm ci). A suite that cannot run fails; it is skipped
# (exit 77) only when asked for by name, with SKY_SKIP_WEB_TESTS=1.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
here="$root/tests/web"
if [[ "${SKY_SKIP_WEB_TESTS:-0}" == 1 ]]; then
  echo "SKIPPED: the browser tests, as SKY_SKIP_WEB_TESTS=1 asks" >&2
  exit 77
fi
if [[ ! -d "$here/node_modules/playwright-core" ]]; then
  echo "error: the browser tests need playwright-core in tests/web/node_modules: scripts/install-deps installs it" \
    "(npm ci in tests/web); SKY_SKIP_WEB_TESTS=1 skips them" >&2
  exit 1
fi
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
cd "$here"
exec node --test --test-reporter=tap serve.test.js browser.test.js
