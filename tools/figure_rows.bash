# Rows of the benchmark table that a script measures (sourced, not run), in
# the line format bench/main.cpp reads from SKY_BENCH_EXTRA:
#   what<TAB>value<TAB>unit<TAB>goal<TAB>lower|higher[<TAB>why it was not measured]
# A value of "-" is a figure that was not measured; the table prints it as
# NOT MEASURED and fails. The script declares its rows first (`row`), then
# hands each one a value (`figure`) or the reason it has none
# (`not_measured`). `rows_at_exit STATUS`, called from the script's EXIT
# trap (which then exits with what it returns), prints every declared row the
# script never reached as not measured, and returns non-zero when any row has
# no figure: a failed run is an error, never a figure.

declare -A _row_unit=() _row_goal=() _row_dir=() _row_done=()
_rows=()
_rows_missing=0

# row WHAT UNIT GOAL lower|higher
row() {
  _rows+=("$1")
  _row_unit[$1]="$2"
  _row_goal[$1]="$3"
  _row_dir[$1]="$4"
}

_row_line() {
  printf '%s\t%s\t%s\t%s\t%s' "$1" "$2" "${_row_unit[$1]}" "${_row_goal[$1]}" "${_row_dir[$1]}"
  [[ -n "${3:-}" ]] && printf '\t%s' "$3"
  printf '\n'
  _row_done[$1]=1
}

# not_measured WHAT REASON
not_measured() {
  [[ -n "${_row_unit[$1]+set}" ]] || { echo "figure_rows: no row '$1' declared" >&2; return 1; }
  _row_line "$1" "-" "$2"
  _rows_missing=1
  echo "not measured: $1: $2" >&2
}

# figure WHAT VALUE: VALUE must be a number, else the row is not measured.
figure() {
  [[ -n "${_row_unit[$1]+set}" ]] || { echo "figure_rows: no row '$1' declared" >&2; return 1; }
  if [[ "$2" =~ ^-?[0-9]+(\.[0-9]+)?$ ]]; then
    _row_line "$1" "$2"
  else
    not_measured "$1" "no number came out of the run (got '${2}')"
  fi
}

# last_words FILE: the end of what a failed run wrote, on one line, for its row.
last_words() {
  local text
  text="$(tail -2 "$1" 2>/dev/null | tr '\n\t' '  ' | sed 's/ *$//' | cut -c1-160)"
  echo "${text:-it wrote nothing}"
}

# rows_at_exit STATUS: the script's exit status, made non-zero when a row
# has no figure.
rows_at_exit() {
  local status="$1" r
  for r in "${_rows[@]}"; do
    [[ -n "${_row_done[$r]:-}" ]] || not_measured "$r" "the script stopped before measuring it (status $status)"
  done
  if ((status == 0 && _rows_missing)); then status=1; fi
  return "$status"
}
