#!/usr/bin/env bash
# Recursive global search of a copy of the whole of /usr/include beside GNU grep and ripgrep:
# wall time of `tarnel-tool grep -r` against `grep -rn` and `rg -n --no-ignore` on the same tree
# for a literal word, the same with -i, a bracket-set pattern and an anchored pattern, measured
# by hyperfine with the output going through a pipe (GNU grep stops at its first match when it
# writes to /dev/null), with the ratios. Goal: within 1.2x of ripgrep and at least 3x faster
# than GNU grep on every pattern.
set -euo pipefail
tool=$TARNEL_BUILD/src/tool/tarnel-tool
source=${TARNEL_GREP_SOURCE:-/usr/include}
out=${TARNEL_BENCH_DATA:-/tmp}/grep-tree
tree=$out/include
for program in hyperfine grep rg; do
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
echo "tree: a copy of $source, $files files, $((bytes / 1024 / 1024)) MB; $(nproc) cores"
printf '%-22s %9s %9s %9s %9s %9s %s\n' pattern tarnel grep rg vs-grep vs-rg lines
status=0
run() {
  local label=$1 option=$2 pattern=$3
  local ours="$tool grep -r $option '$pattern' ."
  local theirs="grep -rn $option '$pattern' ."
  local rg="rg -n --no-ignore $option '$pattern' ."
  hyperfine -N --output=pipe --warmup 3 --min-runs 30 --export-csv "$out/times.csv" \
    "$ours" "$theirs" "$rg" >/dev/null 2>&1
  # Rows follow the commands' order; the median (seconds) is the fourth column. The median
  # rather than the mean, as other work on the machine only ever adds time.
  read -r t g r < <(awk -F, 'NR > 1 { printf "%s ", $4 } END { print "" }' "$out/times.csv")
  local ours_lines theirs_lines
  ours_lines=$($tool grep -r $option "$pattern" . | wc -l)
  theirs_lines=$(grep -rn $option "$pattern" . | wc -l)
  awk -v l="$label" -v t="$t" -v g="$g" -v r="$r" -v a="$ours_lines" -v b="$theirs_lines" 'BEGIN {
    printf "%-22s %7.1fms %7.1fms %7.1fms %8.2fx %8.2fx %s/%s\n", l, t * 1000, g * 1000, r * 1000,
      t / g, t / r, a, b
  }'
  if ! awk -v t="$t" -v g="$g" -v r="$r" 'BEGIN { exit !(3 * t <= g && t <= 1.2 * r) }'; then
    status=1
  fi
}
run "literal QString" "" "QString"
run "-i qstring" "-i" "qstring"
run "Q[A-Z][a-z]*Widget" "" "Q[A-Z][a-z]*Widget"
run "^#include" "" "^#include"
echo "(median times; vs-grep, vs-rg: tarnel's time over the peer's; lines: tarnel's / grep's"
echo " matching lines, which differ where a line longer than 255 bytes counts as several)"
[ "$status" -eq 0 ] || echo "grep_tree: a goal was missed (3x faster than grep, within 1.2x of ripgrep)"
