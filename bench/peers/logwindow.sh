#!/usr/bin/env bash
# The log window as a user fills it: Extract Strings of a 30 MB binary and Compare Files of two
# 200,000-line files, each run from the frame's command into its log (offscreen, which paints
# into memory as a screen would), beside strings -a -n 4 -t x and diff writing the same results
# to a file, and beside tarnel-tool doing the same work without a window (goal: the log within
# 2 times the tool).
# Measured: the command's span inside the probe (from the command to its last line in the log)
# against whole processes of the tools writing to a file; the best of three runs each.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/measure.sh"
probe=$TARNEL_BUILD/bench/logwindow_probe
tool=$TARNEL_BUILD/src/tool/tarnel-tool
data=$TARNEL_BENCH_DATA
binary=$data/logwindow-30m.bin
first=$data/logwindow-first.txt
second=$data/logwindow-second.txt
size=31457280

if ! has_size "$binary" "$size"; then
  mapfile -t libraries < <(find /usr/lib -name '*.so*' -type f -size +100k 2>/dev/null | LC_ALL=C sort)
  { for _ in 1 2 3 4; do cat "${libraries[@]}"; done 2>/dev/null | head -c "$size" >"$binary"; } || true
fi
if [ ! -s "$second" ]; then
  awk 'BEGIN { for (i = 0; i < 200000; ++i) print "line " i " of the first file with some text" }' >"$first"
  awk '{ if (NR % 7 == 1) print "changed " $0; else print }' "$first" >"$second"
fi

# probe_ms N ARGS...: the least milliseconds the probe printed over N runs.
probe_ms() {
  local runs=$1 best="" output
  shift
  for _ in $(seq "$runs"); do
    output=$("$probe" "$@" 2>/dev/null)
    best=$(least "$best" "$(printf '%s\n' "$output" | awk '{ print $2; exit }')")
  done
  echo "$best"
}

strings_ms=$(probe_ms 3 strings "$binary")
read -r gnu_s _ < <(best_of 3 strings -a -n 4 -t x "$binary")
read -r tool_s _ < <(best_of 3 "$tool" strings "$binary")
compare_ms=$(probe_ms 3 compare "$first" "$second")
read -r diff_s _ < <(best_of 3 diff "$first" "$second")
read -r toolcmp_s _ < <(best_of 3 "$tool" compare "$first" "$second")

seconds() { awk -v ms="$1" 'BEGIN { printf "%.3f", ms / 1000 }'; }
echo "logwindow: Extract Strings of 30 MB of shared libraries"
printf '  %-34s %8.3f s\n' "Extract Strings into a log" "$(seconds "$strings_ms")"
printf '  %-34s %8.3f s\n' "tarnel-tool strings" "$tool_s"
printf '  %-34s %8.3f s\n' "strings -a -n 4 -t x" "$gnu_s"
print_ratio "time ratio log/strings" "$(seconds "$strings_ms")" "$gnu_s"
print_ratio "time ratio log/tarnel-tool" "$(seconds "$strings_ms")" "$tool_s" "goal: at most 2"
echo "logwindow: Compare Files of two 200,000-line files, every 7th line changed"
printf '  %-34s %8.3f s\n' "Compare Files into a log" "$(seconds "$compare_ms")"
printf '  %-34s %8.3f s\n' "tarnel-tool compare" "$toolcmp_s"
printf '  %-34s %8.3f s\n' "diff" "$diff_s"
print_ratio "time ratio log/diff" "$(seconds "$compare_ms")" "$diff_s"
print_ratio "time ratio log/tarnel-tool" "$(seconds "$compare_ms")" "$toolcmp_s" "goal: at most 2"
echo "  load average: $(load_average)"
