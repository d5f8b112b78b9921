#!/usr/bin/env bash
# tarnel-tool strings against GNU strings -a -n 4 on a 100 MB binary made of the shared
# libraries of /usr/lib: time and peak memory of each, and their ratio (goal: within 1.5x).
set -euo pipefail
tool=$TARNEL_BUILD/src/tool/tarnel-tool
data=$TARNEL_BENCH_DATA
binary=$data/strings-100m.bin
size=104857600

if [ ! -s "$binary" ] || [ "$(stat -c %s "$binary")" -ne "$size" ]; then
  # The libraries in a fixed order, repeated if there are too few, cut to 100 MB.
  mapfile -t libraries < <(find /usr/lib -name '*.so*' -type f -size +100k 2>/dev/null | LC_ALL=C sort)
  if [ "${#libraries[@]}" -eq 0 ]; then
    echo "strings: no shared libraries found under /usr/lib" >&2
    exit 1
  fi
  # head ends the pipe early: the writers' broken pipe is expected.
  { for _ in 1 2 3 4 5 6 7 8; do cat "${libraries[@]}"; done 2>/dev/null | head -c "$size" >"$binary"; } || true
  if [ "$(stat -c %s "$binary")" -ne "$size" ]; then
    echo "strings: could not make a 100 MB input from /usr/lib" >&2
    exit 1
  fi
fi

# best_of N COMMAND...: the least elapsed seconds and the largest peak resident kilobytes over
# N runs, printed as "SECONDS KILOBYTES".
best_of() {
  local runs=$1 best="" peak=0 line seconds kilobytes report
  shift
  report=$(mktemp)
  for _ in $(seq "$runs"); do
    /usr/bin/time -o "$report" -f '%e %M' "$@" >/dev/null 2>&1 || true
    line=$(tail -n 1 "$report")
    seconds=${line% *}
    kilobytes=${line#* }
    if [ -z "$best" ] || awk -v a="$seconds" -v b="$best" 'BEGIN { exit !(a < b) }'; then
      best=$seconds
    fi
    if [ "$kilobytes" -gt "$peak" ]; then peak=$kilobytes; fi
  done
  rm -f "$report"
  echo "$best $peak"
}

mb() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }

read -r tarnel_s tarnel_kb < <(best_of 3 "$tool" strings "$binary")
read -r gnu_s gnu_kb < <(best_of 3 strings -a -n 4 "$binary")
tarnel_lines=$("$tool" strings "$binary" | wc -l)
gnu_lines=$(strings -a -n 4 "$binary" | wc -l)
echo "strings: 100 MB of shared libraries"
printf '  %-22s %6.2f s  peak %7s MB  %9d lines\n' "tarnel-tool strings" "$tarnel_s" "$(mb "$tarnel_kb")" "$tarnel_lines"
printf '  %-22s %6.2f s  peak %7s MB  %9d lines\n' "strings -a -n 4" "$gnu_s" "$(mb "$gnu_kb")" "$gnu_lines"
awk -v a="$tarnel_s" -v b="$gnu_s" 'BEGIN { if (b > 0) printf "  time ratio tarnel/strings: %.2f (goal: at most 1.5)\n", a / b }'
