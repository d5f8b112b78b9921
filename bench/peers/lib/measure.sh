# Helpers the peer comparison scripts share: timing and peak memory of runs, generated files,
# and the printing of sizes and ratios. Sourced by bench/peers/*.sh; it only defines functions.

# is_less A B: true when the number A is below the number B.
is_less() {
  awk -v a="$1" -v b="$2" 'BEGIN { exit !(a < b) }'
}

# least CURRENT VALUE: VALUE when CURRENT is empty or larger, else CURRENT.
least() {
  if [ -z "$1" ] || is_less "$2" "$1"; then echo "$2"; else echo "$1"; fi
}

# best_of N COMMAND...: the least elapsed seconds and the largest peak resident kilobytes over
# N runs, printed as "SECONDS KILOBYTES". The command's output goes to a file that is then
# removed (never to /dev/null, where some programs stop early).
best_of() {
  local runs=$1 best="" peak=0 line kilobytes report output
  shift
  report=$(mktemp)
  output=$(mktemp)
  for _ in $(seq "$runs"); do
    /usr/bin/time -o "$report" -f '%e %M' "$@" >"$output" 2>/dev/null || true
    line=$(tail -n 1 "$report")
    best=$(least "$best" "${line% *}")
    kilobytes=${line#* }
    if [ "$kilobytes" -gt "$peak" ]; then peak=$kilobytes; fi
  done
  rm -f "$report" "$output"
  echo "$best $peak"
}

# elapsed COMMAND...: the wall-clock seconds of one run; the command's output goes to a file
# that is then removed.
elapsed() {
  local start end output
  output=$(mktemp)
  start=$(date +%s.%N)
  "$@" >"$output"
  end=$(date +%s.%N)
  rm -f "$output"
  awk -v a="$start" -v b="$end" 'BEGIN { print b - a }'
}

# has_size PATH SIZE: true when PATH is a file of exactly SIZE bytes.
has_size() {
  [ -f "$1" ] && [ "$(stat -c %s "$1")" -eq "$2" ]
}

# sparse_file PATH SIZE: makes PATH a sparse file of SIZE bytes whose last 24 bytes read "the end
# of a sparse file", unless it already has that size.
sparse_file() {
  has_size "$1" "$2" && return
  rm -f "$1"
  truncate -s "$2" "$1"
  printf 'the end of a sparse file' | dd of="$1" bs=1 seek=$(($2 - 24)) conv=notrunc status=none
}

# mb KILOBYTES: the size in megabytes, with one decimal.
mb() {
  awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'
}

# print_run LABEL SECONDS KILOBYTES [LINES]: one result line with the time, the peak memory and
# the output's line count when given.
print_run() {
  local lines=""
  [ $# -ge 4 ] && lines=$(printf '  %9d lines' "$4")
  printf '  %-22s %6.2f s  peak %7s MB%s\n' "$1" "$2" "$(mb "$3")" "$lines"
}

# ratio A B: A / B with two decimals, "-" when B is 0.
ratio() {
  awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else printf "-" }'
}

# print_ratio LABEL A B [NOTE]: the line "  LABEL: A / B (NOTE)"; nothing when B is 0.
print_ratio() {
  is_less 0 "$3" || return 0
  printf '  %s: %s%s\n' "$1" "$(ratio "$2" "$3")" "${4:+ ($4)}"
}

# median: the median of the numbers on standard input.
median() {
  sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# interleaved ROUNDS OUTPUT COMMAND...: runs the command strings (through eval, in the current
# directory) in turn, round after round after one warm-up round, each writing its standard
# output to the file OUTPUT (never /dev/null, where some programs stop early) and its errors
# nowhere; prints the median wall seconds of each command, in order, on one line. A failing
# status is not an error: the figures are of the work done.
interleaved() {
  local rounds=$1 output=$2 round i start
  shift 2
  local -a times=()
  for i in $(seq 1 $#); do times[i]=$(mktemp); done
  for round in $(seq 0 "$rounds"); do
    i=0
    for command in "$@"; do
      i=$((i + 1))
      start=$EPOCHREALTIME
      eval "$command" >"$output" 2>/dev/null || true
      if [ "$round" -gt 0 ]; then
        awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { print b - a }' >>"${times[i]}"
      fi
    done
  done
  local line=""
  for i in $(seq 1 $#); do
    line+="$(median <"${times[i]}") "
    rm -f "${times[i]}"
  done
  echo "$line"
}

# load_average: the machine's load averages over 1, 5 and 15 minutes, for the report.
load_average() {
  cut -d' ' -f1-3 /proc/loadavg
}
