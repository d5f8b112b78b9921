#!/usr/bin/env bash
# A 1 GB C source file in a file edit window: the open until the first paint, the peak memory,
# and how long each of the first commands holds the window (Ctrl+End, a click, typing at the
# start and at the end), beside the time cat takes to read the same file.
# Measured: one run of the probe, its own spans inside the process (open to first paint, each
# command), and its peak memory; cat as a whole process writing the file to a file
# (least of 3) is the peer for reading the bytes only. C locale.
set -euo pipefail
export LC_ALL=C
source "$(dirname "${BASH_SOURCE[0]}")/lib/measure.sh"
probe=$TARNEL_BUILD/bench/large_file_probe
data=$TARNEL_BENCH_DATA
piece=$data/editwindow-100mb.c
source=$data/largefile-1gb.c

if [ ! -s "$piece" ]; then
  echo "largefile: run editwindow first, it makes $piece" >&2
  exit 0
fi
if [ ! -s "$source" ]; then
  for _ in 1 2 3 4 5 6 7 8 9 10; do cat "$piece"; done > "$source"
fi

read -r cat_s _ < <(best_of 3 cat "$source")
report=$(mktemp)
/usr/bin/time -o "$report" -f '%M' "$probe" "$source" 2>/dev/null | sed 's/^/  /'
echo "  peak resident $(mb "$(tail -n 1 "$report")") MB for a $(awk -v b="$(stat -c %s "$source")" 'BEGIN { printf "%.0f", b / 1e6 }') MB file"
echo "  peer: cat of the same file ${cat_s} s"
rm -f "$report"
echo "  locale: LC_ALL=${LC_ALL:-unset}; load average: $(cut -d' ' -f1-3 /proc/loadavg)"
