#!/usr/bin/env bash
# Patterns whose plain backtracking is exponential, beside GNU grep (which reads the same basic
# regular expressions): wall time of `tarnel-tool grep` against `grep -n` for \(a*\)*b,
# \(a*a*\)*b and \(.*\)*x on a 1 MB line of a's and on the installed Qt 6 headers, with the
# ratios (goal: within 2x of grep, never more than a second).
# Measured: whole processes, each writing its output to a file, taking turns round after
# round; the medians of the rounds.
set -euo pipefail
# GNU grep in the C locale, as tarnel-tool matches bytes; both walk the tree themselves.
export LC_ALL=C
source "$(dirname "${BASH_SOURCE[0]}")/lib/measure.sh"
tool=$TARNEL_BUILD/src/tool/tarnel-tool
tree=${TARNEL_GREP_TREE:-/usr/include/x86_64-linux-gnu/qt6}
out=${TARNEL_BENCH_DATA:-/tmp}/regex-peers
mkdir -p "$out"
for program in grep; do
  command -v "$program" >/dev/null || { echo "regex: $program is not installed"; exit 1; }
done
[ -x "$tool" ] || { echo "regex: $tool is not built"; exit 1; }
[ -d "$tree" ] || { echo "regex: $tree is missing (scripts/setup installs qt6-base-dev)"; exit 1; }

line=$out/line.txt
if [ ! -f "$line" ] || [ "$(stat -c %s "$line")" -ne 1048577 ]; then
  head -c 1048576 /dev/zero | tr '\0' a >"$line"
  echo >>"$line"
fi

echo "input: a line of 1 MB of a's; $tree, $(find "$tree" -type f | wc -l) files; $(nproc) cores, LC_ALL=$LC_ALL, load $(load_average)"
echo "measured: whole processes writing to a file, in turns, median of 5 rounds"
printf '%-14s %-8s %10s %10s %8s %s\n' pattern input tarnel grep vs-grep lines
status=0
run() {
  local pattern=$1 input=$2 ours theirs
  if [ "$input" = line ]; then
    ours="$tool grep '$pattern' $line"
    theirs="grep -n '$pattern' $line"
  else
    ours="$tool grep -r '$pattern' . '*'"
    theirs="grep -rn '$pattern' ."
  fi
  read -r t g < <(cd "$tree" && interleaved 5 "$out/result.txt" "$ours" "$theirs")
  local ours_lines theirs_lines
  set -f
  ours_lines=$( (cd "$tree" && eval "$ours" 2>/dev/null || true) | wc -l)
  theirs_lines=$( (cd "$tree" && eval "$theirs" 2>/dev/null || true) | wc -l)
  set +f
  awk -v p="$pattern" -v i="$input" -v t="$t" -v g="$g" -v a="$ours_lines" -v b="$theirs_lines" \
    'BEGIN { printf "%-14s %-8s %8.1fms %8.1fms %7.2fx %s/%s\n", p, i, t * 1000, g * 1000, t / g, a, b }'
  if ! awk -v t="$t" -v g="$g" 'BEGIN { exit !(t <= 2 * g && t < 1) }'; then
    status=1
  fi
}
for pattern in '\(a*\)*b' '\(a*a*\)*b' '\(.*\)*x'; do
  run "$pattern" line
  run "$pattern" qt
done
echo "(vs-grep: tarnel's time over grep's; lines: tarnel's / grep's output lines)"
[ "$status" -eq 0 ] || echo "regex: a goal was missed (within 2x of grep, under a second)"
