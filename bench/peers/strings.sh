#!/usr/bin/env bash
# tarnel-tool strings against GNU strings -a -n 4 on a 100 MB binary made of the shared
# libraries of /usr/lib: time and peak memory of each, and their ratio (goal: at most its time).
# Measured: whole processes, each writing its output to a file, in the C locale; the least
# time of 3 runs each. tarnel-tool prints each string with its file name and offset, so
# strings -t x (offsets too) is the like-for-like peer; plain strings -a -n 4 is shown too.
set -euo pipefail
export LC_ALL=C
source "$(dirname "${BASH_SOURCE[0]}")/lib/measure.sh"
tool=$TARNEL_BUILD/src/tool/tarnel-tool
data=$TARNEL_BENCH_DATA
binary=$data/strings-100m.bin
size=104857600

if ! has_size "$binary" "$size"; then
  # The libraries in a fixed order, repeated if there are too few, cut to 100 MB.
  mapfile -t libraries < <(find /usr/lib -name '*.so*' -type f -size +100k 2>/dev/null | LC_ALL=C sort)
  if [ "${#libraries[@]}" -eq 0 ]; then
    echo "strings: no shared libraries found under /usr/lib" >&2
    exit 1
  fi
  # head ends the pipe early: the writers' broken pipe is expected.
  { for _ in 1 2 3 4 5 6 7 8; do cat "${libraries[@]}"; done 2>/dev/null | head -c "$size" >"$binary"; } || true
  if ! has_size "$binary" "$size"; then
    echo "strings: could not make a 100 MB input from /usr/lib" >&2
    exit 1
  fi
fi

read -r tarnel_s tarnel_kb < <(best_of 3 "$tool" strings "$binary")
read -r gnu_s gnu_kb < <(best_of 3 strings -a -n 4 "$binary")
read -r gnux_s gnux_kb < <(best_of 3 strings -a -n 4 -t x "$binary")
tarnel_lines=$("$tool" strings "$binary" | wc -l)
gnu_lines=$(strings -a -n 4 "$binary" | wc -l)
echo "strings: 100 MB of shared libraries"
print_run "tarnel-tool strings" "$tarnel_s" "$tarnel_kb" "$tarnel_lines"
print_run "strings -a -n 4" "$gnu_s" "$gnu_kb" "$gnu_lines"
print_run "strings -a -n 4 -t x" "$gnux_s" "$gnux_kb"
print_ratio "time ratio tarnel/strings" "$tarnel_s" "$gnu_s" "goal: at most 1"
print_ratio "time ratio tarnel/strings -t x" "$tarnel_s" "$gnux_s"
echo "  locale: LC_ALL=${LC_ALL:-unset}; load average: $(cut -d' ' -f1-3 /proc/loadavg)"
