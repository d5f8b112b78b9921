#!/usr/bin/env bash
# The file view's Find through a sparse 5 GB file with the match near its end (aim: at least
# 1 GB/s), beside grep -c of the same bytes; three rounds taken in turn, medians.
set -euo pipefail
probe=$TARNEL_BUILD/bench/filefind_probe
file=$TARNEL_BENCH_DATA/filefind-5gb.bin
if [ ! -s "$file" ]; then
  truncate -s 5G "$file"
  printf '\nthe needle\n' | dd of="$file" bs=1 seek=$((5 * 1024 * 1024 * 1024 - 64)) conv=notrunc status=none
fi
echo "  load average $(cut -d ' ' -f 1-3 /proc/loadavg)"
tarnel=() grep_s=() bytes=()
for _ in 1 2 3; do
  tarnel+=("$("$probe" "$file" 'ne+dle' | sed 's/^find \([0-9.]*\) s.*/\1/')")
  bytes+=("$("$probe" "$file" '6E 65 65 64 6C 65' hex | sed 's/^find \([0-9.]*\) s.*/\1/')")
  start=$(date +%s.%N); LC_ALL=C grep -ac 'needle' "$file" > /dev/null; end=$(date +%s.%N)
  grep_s+=("$(echo "$end - $start" | bc)")
done
median() { printf '%s\n' "$@" | sort -n | sed -n 2p; }
echo "  tarnel find (pattern) $(median "${tarnel[@]}") s, (byte string) $(median "${bytes[@]}") s; grep -c $(median "${grep_s[@]}") s for 5.37 GB"
