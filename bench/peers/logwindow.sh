#!/usr/bin/env bash
# The log window as a user fills it: Extract Strings of a 30 MB binary and Compare Files of two
# 200,000-line files, each run from the frame's command into its log (offscreen, which paints
# into memory as a screen would), beside tarnel-tool doing the same work without a window (goal:
# the log within 2 times the tool), and beside strings -a -n 4 -t x and diff.
# Measured: the command's span inside the probe, from the command until the log has painted its
# last lines, against whole processes of the tools, each writing its output to a file; the
# probe's whole process (Qt's start and the frame included) is shown beside it. All in the C
# locale, taking turns round after round; medians.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/measure.sh"
export LC_ALL=C
probe=$TARNEL_BUILD/bench/logwindow_probe
tool=$TARNEL_BUILD/src/tool/tarnel-tool
data=$TARNEL_BENCH_DATA
binary=$data/logwindow-30m.bin
first=$data/logwindow-first.txt
second=$data/logwindow-second.txt
size=31457280
rounds=${LOGWINDOW_ROUNDS:-9}

if ! has_size "$binary" "$size"; then
  mapfile -t libraries < <(find /usr/lib -name '*.so*' -type f -size +100k 2>/dev/null | sort)
  { for _ in 1 2 3 4; do cat "${libraries[@]}"; done 2>/dev/null | head -c "$size" >"$binary"; } || true
fi
if [ ! -s "$second" ]; then
  awk 'BEGIN { for (i = 0; i < 200000; ++i) print "line " i " of the first file with some text" }' >"$first"
  awk '{ if (NR % 7 == 1) print "changed " $0; else print }' "$first" >"$second"
fi

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# seconds_of COMMAND...: runs the command with its output to a file; prints its wall seconds.
seconds_of() {
  local start=$EPOCHREALTIME
  "$@" >"$out/output" 2>/dev/null || true
  awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { print b - a }'
}

# one_round MODE PROBE_ARGS... -- TOOL_ARGS... -- PEER...: one round of the probe, the tool and the
# peer, appending the probe's span, the probe's whole process, the tool's and the peer's
# seconds to the files named after MODE.
one_round() {
  local mode=$1 start span
  shift
  local -a probe_args=() tool_args=() peer=()
  while [ "$1" != -- ]; do probe_args+=("$1"); shift; done
  shift
  while [ "$1" != -- ]; do tool_args+=("$1"); shift; done
  shift
  peer=("$@")
  start=$EPOCHREALTIME
  span=$("$probe" "$mode" "${probe_args[@]}" 2>/dev/null | awk '{ print $2 / 1000; exit }')
  awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { print b - a }' >>"$out/$mode.whole"
  echo "${span:-0}" >>"$out/$mode.span"
  seconds_of "$tool" "${tool_args[@]}" >>"$out/$mode.tool"
  seconds_of "${peer[@]}" >>"$out/$mode.peer"
}

for round in $(seq 0 "$rounds"); do
  one_round strings "$binary" -- strings "$binary" -- strings -a -n 4 -t x "$binary"
  one_round compare "$first" "$second" -- compare "$first" "$second" -- diff "$first" "$second"
  if [ "$round" -eq 0 ]; then rm -f "$out"/*.span "$out"/*.whole "$out"/*.tool "$out"/*.peer; fi
done

report() {
  local mode=$1 title=$2 label=$3 toolname=$4 peername=$5 span whole tool peer
  span=$(median <"$out/$mode.span")
  whole=$(median <"$out/$mode.whole")
  tool=$(median <"$out/$mode.tool")
  peer=$(median <"$out/$mode.peer")
  echo "logwindow: $title"
  printf '  %-48s %8.3f s\n' "$label, the command's span" "$span"
  printf '  %-48s %8.3f s\n' "the probe's whole process" "$whole"
  printf '  %-48s %8.3f s\n' "$toolname" "$tool"
  printf '  %-48s %8.3f s\n' "$peername" "$peer"
  print_ratio "time ratio log/$toolname" "$span" "$tool" "goal: at most 2"
  print_ratio "time ratio log/$peername" "$span" "$peer"
}
report strings "Extract Strings of 30 MB of shared libraries ($rounds rounds, medians)" \
  "Extract Strings into a log" "tarnel-tool strings" "strings -a -n 4 -t x"
report compare "Compare Files of two 200,000-line files, every 7th line changed ($rounds rounds)" \
  "Compare Files into a log" "tarnel-tool compare" "diff"
echo "  locale: LC_ALL=C; load average: $(load_average)"
