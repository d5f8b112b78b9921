#!/usr/bin/env bash
# Recursive global search of a copy of the whole of /usr/include beside GNU grep and ripgrep:
# wall time of `tarnel-tool grep -r` against `grep -rn` and `rg -n --no-ignore` on the same tree
# for a literal word, the same with -i, a bracket-set pattern and an anchored pattern, with the
# output going through a pipe (GNU grep stops at its first match when it writes to /dev/null),
# and the ratios; and for the pattern with a great many matching lines the CPU time of one
# thread beside `rg -j1`. Goal: at most ripgrep's time and at least 3x faster than GNU grep
# on every pattern; one thread's CPU time within 1.5x of rg -j1.
# Measured: whole processes, output through a pipe, taking turns round after round; medians.
set -euo pipefail
# GNU grep in the C locale, as tarnel-tool matches bytes; ripgrep takes no locale.
export LC_ALL=C
tool=$TARNEL_BUILD/src/tool/tarnel-tool
source=${TARNEL_GREP_SOURCE:-/usr/include}
out=${TARNEL_BENCH_DATA:-/tmp}/grep-tree
tree=$out/include
for program in grep rg; do
  command -v "$program" >/dev/null || { echo "grep_tree: $program is not installed"; exit 1; }
done
[ -x "$tool" ] || { echo "grep_tree: $tool is not built"; exit 1; }
[ -d "$source" ] || { echo "grep_tree: $source is missing"; exit 1; }

# The copy is made once, links kept as links, and made again when the source has changed.
stamp=$(find "$source" -printf '%p %s %T@\n' | sort | md5sum | cut -d' ' -f1)
if [ ! -f "$out/stamp" ] || [ "$(cat "$out/stamp")" != "$stamp" ]; then
  rm -rf "$tree"
  mkdir -p "$out"
  cp -a "$source" "$tree"
  echo "$stamp" >"$out/stamp"
fi
cd "$tree"

files=$(find . -type f | wc -l)
bytes=$(find . -type f -print0 | du -cb --files0-from=- | tail -n 1 | cut -f1)
echo "tree: a copy of $source, $files files, $((bytes / 1024 / 1024)) MB; $(nproc) cores, LC_ALL=$LC_ALL, load $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-22s %9s %9s %9s %9s %9s %s\n' pattern tarnel grep rg vs-grep vs-rg lines
status=0
# seconds COMMAND...: the wall time of one run, its output going through a pipe.
seconds() {
  local start=$EPOCHREALTIME
  "$@" | cat >/dev/null
  awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { print b - a }'
}
# median: the median of the numbers on standard input.
median() {
  sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
run() {
  local label=$1 option=$2 pattern=$3 round
  local ours=("$tool" grep -r $option "$pattern" .)
  local theirs=(grep -rn $option "$pattern" .)
  local rg=(rg -n --no-ignore $option "$pattern" .)
  # The three take turns, round after round, so that other work on the machine weighs on
  # each alike; the medians of the rounds after three warm-up rounds are compared.
  : >"$out/ours" ; : >"$out/grep" ; : >"$out/rg"
  for round in $(seq 1 23); do
    local a b c
    a=$(seconds "${ours[@]}"); b=$(seconds "${theirs[@]}"); c=$(seconds "${rg[@]}")
    if [ "$round" -gt 3 ]; then
      echo "$a" >>"$out/ours"; echo "$b" >>"$out/grep"; echo "$c" >>"$out/rg"
    fi
  done
  local t g r
  t=$(median <"$out/ours"); g=$(median <"$out/grep"); r=$(median <"$out/rg")
  local ours_lines theirs_lines
  ours_lines=$("${ours[@]}" | wc -l)
  theirs_lines=$("${theirs[@]}" | wc -l)
  awk -v l="$label" -v t="$t" -v g="$g" -v r="$r" -v a="$ours_lines" -v b="$theirs_lines" 'BEGIN {
    printf "%-22s %7.1fms %7.1fms %7.1fms %8.2fx %8.2fx %s/%s\n", l, t * 1000, g * 1000, r * 1000,
      t / g, t / r, a, b
  }'
  if ! awk -v t="$t" -v g="$g" -v r="$r" 'BEGIN { exit !(3 * t <= g && t <= r) }'; then
    status=1
  fi
}
run "literal QString" "" "QString"
run "-i qstring" "-i" "qstring"
run "Q[A-Z][a-z]*Widget" "" "Q[A-Z][a-z]*Widget"
run "^#include" "" "^#include"
run "[a-z][a-z]*_t (many)" "" "[a-z][a-z]*_t"
# cpu_ms COMMAND...: the user and system milliseconds of one run, its output through a pipe.
cpu_ms() {
  local report
  report=$(mktemp)
  /usr/bin/time -o "$report" -f '%U %S' "$@" | cat >/dev/null
  awk '{ print ($1 + $2) * 1000 }' "$report"
  rm -f "$report"
}
: >"$out/ours" ; : >"$out/rg"
for round in $(seq 1 9); do
  cpu_ms "$tool" grep -j1 -r '[a-z][a-z]*_t' . >>"$out/ours"
  cpu_ms rg -j1 -n --no-ignore '[a-z][a-z]*_t' . >>"$out/rg"
done
read -r t r < <(echo "$(median <"$out/ours") $(median <"$out/rg")")
awk -v t="$t" -v r="$r" 'BEGIN { printf "one thread, [a-z][a-z]*_t: CPU %.0f ms, rg -j1 %.0f ms, %.2fx (goal: at most 1.5x)\n", t, r, t / r }'
echo "(median times; vs-grep, vs-rg: tarnel's time over the peer's; lines: tarnel's / grep's"
echo " matching lines, more where tarnel searches links to files, which the peers pass over)"
[ "$status" -eq 0 ] || echo "grep_tree: a goal was missed (3x faster than grep, at most ripgrep's time)"
