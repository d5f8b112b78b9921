#!/usr/bin/env bash
# The event loop's latency in a file edit window on the coloured 100 MB C file of editwindow.sh:
# a timer due every millisecond notes how long each of its turns waited while Ctrl+End sets
# off the colouring of everything before the end (until it gets there), while Page Down is held
# and while keys are typed, the keys arriving as queued events as real input does (goal: no
# wait over 50 ms); under each figure the probe names the longest events it delivered. Then
# the memory between the steps and the peak beside the file's size (goal: at most 2.5 times).
# Measured: one run of the probe (offscreen, which paints into memory as a screen would), with
# the load average of the machine, which lengthens every wait on a busy machine.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/measure.sh"
probe=$TARNEL_BUILD/bench/latency_probe
source=$TARNEL_BENCH_DATA/editwindow-100mb.c
if [ ! -s "$source" ]; then
  echo "latency: run editwindow first, it makes $source" >&2
  exit 0
fi
echo "latency: coloured 100 MB C file, load $(load_average)"
report=$(mktemp)
/usr/bin/time -o "$report" -f '%M' "$probe" "$source" 2>/dev/null | sed 's/^/  /'
kb=$(tail -n 1 "$report")
rm -f "$report"
echo "  peak resident $(mb "$kb") MB: $(ratio "$kb" "$(($(stat -c %s "$source") / 1024))") times the file (goal: at most 2.5)"
# Again in a new process, typing at the end while the first colouring is under way (a line
# typed may grow one of the text's per-line arrays, line starts or fold levels, which the edit
# component copies as it grows them).
echo "latency: the same, typing at the end during the first colouring, load $(load_average)"
"$probe" "$source" typing 2>/dev/null | sed -n '/^Ctrl+End/,/memory after colouring/p' | sed 's/^/  /'
