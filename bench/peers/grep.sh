#!/usr/bin/env bash
# Global search of the installed Qt 6 headers beside GNU grep and ripgrep: wall time of
# `tarnel-tool grep -r` against `grep -rn` and `rg -n --no-ignore`, each walking the same tree
# itself, for a literal word, the same with -i, a bracket-set pattern, an anchored pattern and
# a pattern with a great many matching lines, with the ratios (goal: faster than grep on every
# pattern, at most ripgrep's time).
# Measured: whole processes, each writing its output to a file, taking turns round after
# round; the medians of the rounds.
set -euo pipefail
# GNU grep in the C locale, as tarnel-tool matches bytes; ripgrep takes no locale.
export LC_ALL=C
source "$(dirname "${BASH_SOURCE[0]}")/lib/measure.sh"
tool=$TARNEL_BUILD/src/tool/tarnel-tool
tree=${TARNEL_GREP_TREE:-/usr/include/x86_64-linux-gnu/qt6}
out=${TARNEL_BENCH_DATA:-/tmp}/grep-peers
mkdir -p "$out"
for program in grep rg; do
  command -v "$program" >/dev/null || { echo "grep: $program is not installed"; exit 1; }
done
[ -x "$tool" ] || { echo "grep: $tool is not built"; exit 1; }
[ -d "$tree" ] || { echo "grep: $tree is missing (scripts/setup installs qt6-base-dev)"; exit 1; }
cd "$tree"

files=$(find . -type f | wc -l)
bytes=$(find . -type f -print0 | du -cb --files0-from=- | tail -n 1 | cut -f1)
echo "tree: $tree, $files files, $((bytes / 1024 / 1024)) MB; $(nproc) cores, LC_ALL=$LC_ALL, load $(load_average)"
echo "measured: whole processes writing to a file, in turns, median of 15 rounds"
printf '%-22s %9s %9s %9s %9s %9s %9s %s\n' pattern tarnel grep rg rg-sorted vs-grep vs-rg lines
status=0
run() {
  local label=$1 option=$2 pattern=$3
  local ours="$tool grep -r $option '$pattern' . '*'"
  local theirs="grep -rn $option '$pattern' ."
  local rg="rg -n --no-ignore $option '$pattern' ."
  local sorted="rg -n --no-ignore --sort path $option '$pattern' ."
  read -r t g r o < <(interleaved 15 "$out/result.txt" "$ours" "$theirs" "$rg" "$sorted")
  set -f
  local ours_lines theirs_lines
  ours_lines=$(eval "$ours" | wc -l)
  theirs_lines=$(eval "$theirs" | wc -l)
  set +f
  awk -v l="$label" -v t="$t" -v g="$g" -v r="$r" -v o="$o" -v a="$ours_lines" \
    -v b="$theirs_lines" 'BEGIN {
    printf "%-22s %7.1fms %7.1fms %7.1fms %7.1fms %8.2fx %8.2fx %s/%s\n", l, t * 1000, g * 1000,
      r * 1000, o * 1000, t / g, t / r, a, b
  }'
  if ! awk -v t="$t" -v g="$g" -v r="$r" 'BEGIN { exit !(t < g && t <= r) }'; then
    status=1
  fi
}
run "literal QString" "" "QString"
run "-i qstring" "-i" "qstring"
run "Q[A-Z][a-z]*Widget" "" "Q[A-Z][a-z]*Widget"
run "^#include" "" "^#include"
run "[a-z][a-z]*_t (many)" "" "[a-z][a-z]*_t"
echo "(vs-grep, vs-rg: tarnel's time over the peer's; lines: tarnel's / grep's matching lines;"
echo " rg prints files in the order its threads finish them, grep in the order the folders list"
echo " them, tarnel in sorted order on all its threads; rg-sorted is ripgrep in sorted order,"
echo " which it gives on one thread only)"
[ "$status" -eq 0 ] || echo "grep: a goal was missed (faster than grep, at most ripgrep's time)"
