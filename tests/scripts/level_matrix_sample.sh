# Every level must be finishable with every car. The full level matrix
# (scripts/level-matrix) takes minutes on many cores, so here: the cells that
# were hardest to get right, plus a random sample of the rest (the seed is
# printed; LEVEL_MATRIX_SEED repeats a sample, LEVEL_MATRIX_SAMPLE sizes
# it). A cell that is not finished fails the test, named by mode, level and
# car; scripts/level-matrix --cells FILE replays it.
source "$(dirname "$0")/lib.bash"
root="$(cd "$(dirname "$0")/../.." && pwd)"
seed="${LEVEL_MATRIX_SEED:-$(date +%s)}"
size="${LEVEL_MATRIX_SAMPLE:-40}"

# Cells that failed before landings, cars and the autopilot's jump plan were
# made to fit each other, and the longest levels.
cat >"$WORK/cells" <<'EOF'
classic 55 1
classic 55 6
classic 85 1
classic 11 4
classic 24 4
classic 17 10
classic 21 10
classic 21 5
classic 51 5
classic 42 8
classic 45 7
classic 53 9
classic 52 3
classic 52 5
classic 52 10
classic 88 1
classic 98 10
classic 100 1
classic 100 10
timer 1 8
timer 1 9
race 1 1
race 1 10
park 1 1
EOF
# The random sample: any mode, level and car.
RANDOM="$seed"
modes=(classic classic classic classic timer timer timer timer race park)
for ((i = 0; i < size; i++)); do
  echo "${modes[RANDOM % ${#modes[@]}]} $((RANDOM % 100 + 1)) $((RANDOM % 10 + 1))"
done | awk '$1 == "race" || $1 == "park" { $2 = 1 } 1' >>"$WORK/cells"
echo "[matrix] sample seed $seed, $(sort -u "$WORK/cells" | wc -l) cells"
sort -u -o "$WORK/cells" "$WORK/cells"
if ! "$root/scripts/level-matrix" --cells "$WORK/cells" --jobs "${LEVEL_MATRIX_JOBS:-2}" --game "$GAME" \
  --out "$WORK/out" --no-picture; then
  grep '^not finished' "$WORK/out/matrix.txt" >&2 || cat "$WORK/out/matrix.txt" >&2
  fail "level cells not finished (sample seed $seed); replay with scripts/level-matrix --cells FILE"
fi
