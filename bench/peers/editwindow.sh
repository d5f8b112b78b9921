#!/usr/bin/env bash
# Opening a 100 MB C source file in a file edit window until its first page is painted, with
# the C colouring and without, beside loading the same file with LoadTextFile alone: time and
# peak memory of each, and their ratios (also of the memory to the file's size).
# The window runs on the offscreen platform, which paints into memory as a screen would.
# Measured: spans inside the probe (the command to the first paint, offscreen) and the peak
# memory of whole processes; the peer is LoadTextFile alone in the same probe.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/measure.sh"
probe=$TARNEL_BUILD/bench/editwindow_probe
data=$TARNEL_BENCH_DATA
source=$data/editwindow-100mb.c

if [ ! -s "$source" ]; then
  awk 'BEGIN {
         x = 777;
         for (total = 0; total < 100000000; ) {
           x = (x * 1103515245 + 12345) % 2147483648;
           n = x % 9973;
           text = sprintf("static int function_%d(int argc, char **argv)\n{\n    int value = %d;\n    if (argc > %d) {\n        value += compute(argv[1], \"text %d\");\n    }\n    return value; /* %d */\n}\n\n", n, x % 101, n % 7, n, x);
           printf "%s", text;
           total += length(text);
         }
       }' > "$source"
fi
bytes=$(stat -c %s "$source")

# best_reported N COMMAND...: the least elapsed milliseconds the program printed and the largest
# peak resident kilobytes over N runs, as "MILLISECONDS KILOBYTES".
best_reported() {
  local runs=$1 best="" peak=0 report output kb
  shift
  report=$(mktemp)
  for _ in $(seq "$runs"); do
    output=$(/usr/bin/time -o "$report" -f '%M' "$@" 2>/dev/null)
    best=$(least "$best" "$(printf '%s\n' "$output" | awk '{ print $2; exit }')")
    kb=$(tail -n 1 "$report")
    if [ "$kb" -gt "$peak" ]; then peak=$kb; fi
  done
  rm -f "$report"
  echo "$best $peak"
}

read -r load_ms load_kb < <(best_reported 3 "$probe" load "$source")
read -r window_ms window_kb < <(QT_QPA_PLATFORM=offscreen best_reported 3 "$probe" window "$source")
read -r plain_ms plain_kb < <(QT_QPA_PLATFORM=offscreen best_reported 3 "$probe" plain "$source")

echo "editwindow: $(awk -v b="$bytes" 'BEGIN { printf "%.1f", b / 1e6 }') MB C source"
printf '  %-34s %8.1f ms  peak %7s MB\n' "LoadTextFile alone" "$load_ms" "$(mb "$load_kb")"
printf '  %-34s %8.1f ms  peak %7s MB\n' "window to first paint, coloured" "$window_ms" "$(mb "$window_kb")"
printf '  %-34s %8.1f ms  peak %7s MB\n' "window to first paint, plain" "$plain_ms" "$(mb "$plain_kb")"
print_ratio "time ratio window/load" "$window_ms" "$load_ms"
print_ratio "peak memory ratio window/load" "$window_kb" "$load_kb"
print_ratio "peak memory ratio window/file" "$window_kb" "$((bytes / 1024))"
print_ratio "peak memory ratio plain window/file" "$plain_kb" "$((bytes / 1024))"
echo "  locale: LC_ALL=${LC_ALL:-unset}; load average: $(cut -d' ' -f1-3 /proc/loadavg)"
