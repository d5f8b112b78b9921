#!/usr/bin/env bash
# A 50 MB file of one line in a file edit window: the open until the first paint and until the
# window is live, a keystroke in the middle, a Page Down and the save, beside the same for a
# 50 MB file of short lines, and beside cp of the file for the save.
# Measured: long_line_probe's own spans inside one process (offscreen platform), medians of
# interleaved runs on each file; cp as a whole process writing a file; LC_ALL=C.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/measure.sh"
export LC_ALL=C
probe=$TARNEL_BUILD/bench/long_line_probe
data=$TARNEL_BENCH_DATA
long=$data/longline-50mb.json
short=$data/shortlines-50mb.json
rounds=${LONGLINE_ROUNDS:-5}

record='{"id":12345,"name":"caf\u00e9 \u00fcber","values":[1,2,3,4,5],"flag":true},'
if [ ! -s "$long" ]; then
  awk -v r="$record" 'BEGIN { n = int(50000000 / length(r)); for (i = 0; i < n; i++) printf "%s", r }' > "$long"
fi
if [ ! -s "$short" ]; then
  awk -v r="$record" 'BEGIN { n = int(50000000 / (length(r) + 1)); for (i = 0; i < n; i++) print r }' > "$short"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# run NAME FILE: one probe run on a copy of FILE (the probe saves it), its lines kept.
run() {
  cp "$2" "$work/copy"
  QT_QPA_PLATFORM=offscreen "$probe" "$work/copy" 2>/dev/null >>"$work/$1" || true
  rm -f "$work/copy"
}
for _ in $(seq "$rounds"); do
  run long "$long"
  run short "$short"
done
read -r cp_s < <(interleaved "$rounds" "$work/out" "cp '$long' '$work/cp-copy'")
rm -f "$work/cp-copy"

# figure FILE LABEL: the median milliseconds of the lines that start with LABEL.
figure() {
  grep "^$2 " "$1" | awk '{ for (i = 1; i <= NF; i++) if ($(i + 1) == "ms" || $(i + 1) == "ms,") { print $i; break } }' | median
}
echo "longline: 50 MB of one line against 50 MB of short lines (load $(load_average))"
printf '  %-26s %12s %12s\n' "" "one line" "short lines"
for label in "first paint" "live" "type x" "Page Down" "save" "repaint after the save"; do
  printf '  %-26s %9.1f ms %9.1f ms\n' "$label" "$(figure "$work/long" "$label")" "$(figure "$work/short" "$label")"
done
peak_long=$(grep '^peak ' "$work/long" | awk '{ print $2 }' | median)
peak_short=$(grep '^peak ' "$work/short" | awk '{ print $2 }' | median)
printf '  %-26s %9s MB %9s MB\n' "peak memory" "$peak_long" "$peak_short"
printf '  %-26s %9.1f ms\n' "peer: cp of the file" "$(awk -v s="$cp_s" 'BEGIN { print s * 1000 }')"
print_ratio "open ratio one line/short lines" "$(figure "$work/long" "live")" "$(figure "$work/short" "live")"
print_ratio "save ratio one line/short lines" "$(figure "$work/long" "save")" "$(figure "$work/short" "save")"
