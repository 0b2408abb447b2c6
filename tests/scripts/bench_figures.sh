# The benchmark table and the scripts that measure outside figures refuse a
# failed measurement: a goal set out of reach is MISSED, a figure not
# measured is NOT MEASURED, either makes the exit status 1 and is named; a
# failed windowed run or a crashing WebAssembly build gives no figure.
# Planted faults only: nothing here is timed, and no benchmark runs.
source "$(dirname "$0")/lib.bash"
BENCH="$(dirname "$GAME")/../bench/skystunt_bench"
TOOLS="$(cd "$(dirname "$0")/../../tools" && pwd)"
[[ -x "$BENCH" ]] || fail "no benchmark executable at $BENCH"

# table EXTRA-LINES: runs no benchmark (the filter matches none), only the
# rows of the outside figures; prints the status, then the verdict of each
# row and the closing summary.
table() {
  printf '%b' "$1" >"$WORK/extra"
  local rc=0
  SKY_BENCH_EXTRA="$WORK/extra" "$BENCH" --benchmark_filter=NoBenchmarkIsCalledThis >"$WORK/table" 2>/dev/null || rc=$?
  echo "$rc"
}
rc="$(table 'start-up\t75.8\tms\t250\tlower\nspeed\t3.0\tx\t1\thigher\n')"
expect_eq "$rc $(grep -c '  ok$' "$WORK/table")" "0 2" "every goal met"
grep -q '^bench: 2 of 2 goals met, [0-9]* left out by the filter$' "$WORK/table" || fail "summary: $(tail -1 "$WORK/table")"
grep -q 'not run  (left out by the filter)$' "$WORK/table" || fail "the filtered goals are not listed"

# The browser's units, and a figure shown without a goal: it is no goal met
# or missed, and a goal of "-" with no value is still not measured.
rc="$(table 'repeat visit\t0.3\tkB\t50\tlower\nfps, low\t48.2\tfps\t30\thigher\nfps, high\t5.8\tfps\t-\thigher\n')"
expect_eq "$rc $(grep -c '  ok$' "$WORK/table") $(grep -c '5.8 fps  *-  *figure$' "$WORK/table")" "0 2 1" "kB, fps and a figure without a goal"
grep -q '^bench: 2 of 2 goals met' "$WORK/table" || fail "a figure counted as a goal: $(tail -1 "$WORK/table")"

rc="$(table 'start-up\t75.8\tms\t250\tlower\nstart-up, out of reach\t75.8\tms\t1\tlower\n')"
expect_eq "$rc $(sed -n '/^bench: 1 MISSED:$/{n;p}' "$WORK/table")" "1   start-up, out of reach" "a goal out of reach"

rc="$(table 'peak memory\t-\tMB\t200\tlower\tthe run exited with status 1\nnot a figure line\nspeed\tfast\tx\t1\thigher\n')"
expect_eq "$rc $(grep -c 'NOT MEASURED  (' "$WORK/table")" "1 3" "figures not measured"
grep -q '^peak memory .*NOT MEASURED  (the run exited with status 1)$' "$WORK/table" || fail "no reason: $(cat "$WORK/table")"
expect_eq "$(sed -n '/^bench: 3 NOT MEASURED:$/,/^$/p' "$WORK/table" | sed '1d;$d')" \
  $'  peak memory\n  not a figure line\n  speed' "the rows not measured are named"

# The executable's own figures with a game that says it can open a window
# and then fails every windowed run: the headless figures are measured, the
# windowed ones say why they are not, and the status is 1.
cat >"$WORK/game" <<EOF
#!/usr/bin/env bash
[[ "\$1" == --has-window ]] && exit 0
for a in "\$@"; do [[ "\$a" == --headless ]] && exec "$GAME" "\$@"; done
echo "planted: the window run fails" >&2
exit 1
EOF
chmod +x "$WORK/game"
rc=0
"$TOOLS/process_figures.sh" "$WORK/game" 1 >"$WORK/figures" 2>/dev/null || rc=$?
expect_eq "$rc" "1" "status with failed windowed runs"$'\n'"$(cat "$WORK/figures")"
expect_eq "$(cut -f1,2 "$WORK/figures" | sed 's/\t[0-9.]*$/\tN/')" $'start-up to first Splash frame, headless\tN
peak memory, level 100 run, headless\tN
start-up to first Splash frame, windowed\t-
peak memory, level 100 run, windowed\t-
draw calls, level 100 run, windowed\t-
triangles, level 100 run, windowed\t-
CPU per frame, update + render submission, level 100, windowed\t-
CPU per frame, render submission, level 100, windowed\t-' "windowed rows not measured, headless ones measured"
if command -v Xvfb >/dev/null; then
  grep -qE $'^peak memory, level 100 run, windowed\t-\tMB\t[0-9]+\tlower\tthe level run exited with status 1 \\(planted: the window run fails' \
    "$WORK/figures" || fail "the failed run's row does not say why: $(grep 'peak memory, level 100 run, windowed' "$WORK/figures")"
fi

# A game that crashes before its first frame: no row gets a figure.
printf '#!/usr/bin/env bash\nkill -SEGV $$\n' >"$WORK/crash"
chmod +x "$WORK/crash"
rc=0
"$TOOLS/process_figures.sh" "$WORK/crash" 1 >"$WORK/figures" 2>/dev/null || rc=$?
expect_eq "$rc $(cut -f2 "$WORK/figures" | sort -u)" "1 -" "a crashing game"

# The browser build's figures with a WebAssembly build that crashes under
# node and no Chromium to open the page in: those rows are not measured,
# the status is 1.
mkdir -p "$WORK/site/node"
echo 'process.exit(134);' >"$WORK/site/node/skystunt.js"
for f in index.html skystunt.js skystunt.wasm skystunt.data; do echo "planted $f" >"$WORK/site/$f"; done
rc=0
SKY_CHROMIUM="$WORK/no-chromium" "$TOOLS/web_figures.sh" "$GAME" "$WORK/site" 1 >"$WORK/web" 2>/dev/null || rc=$?
expect_eq "$rc $(grep -c $'^level 100 simulation, [^\t]*\t-\t' "$WORK/web")" "1 3" \
  "a crashing wasm build"$'\n'"$(cat "$WORK/web")"
grep -q $'^level 100 simulation, wasm under node vs native\t-\tx\t[0-9.]*\thigher\t.*exited with status 134' "$WORK/web" ||
  fail "the crash is not the reason given: $(grep 'vs native' "$WORK/web")"
grep -q $'^browser download, compressed as served\t[0-9.]*\tMB' "$WORK/web" || fail "the download of the files there is not measured"
grep -q $'^first frame in headless Chromium, from navigation\t-\t' "$WORK/web" || fail "a first frame without Chromium"
