#!/usr/bin/env bash
# The file view's Find through a sparse 5 GB file with the match near its end (aim: at least
# 1 GB/s), beside grep -c of the same bytes; three rounds taken in turn, medians.
# Measured: the Find span inside the probe (the file view searching the file) against grep -c
# as a whole process writing its count to a file, both reading the same bytes from the
# page cache, with the same pattern (ne+dle; grep writes it ne\+dle) and the same byte
# string (needle, grep -F); in the C locale; medians of three rounds.
set -euo pipefail
export LC_ALL=C
probe=$TARNEL_BUILD/bench/filefind_probe
file=$TARNEL_BENCH_DATA/filefind-5gb.bin
if [ ! -s "$file" ]; then
  truncate -s 5G "$file"
  printf '\nthe needle\n' | dd of="$file" bs=1 seek=$((5 * 1024 * 1024 * 1024 - 64)) conv=notrunc status=none
fi
echo "  load average $(cut -d ' ' -f 1-3 /proc/loadavg)"
tarnel=() grep_s=() bytes=() grep_f=()
out=$(mktemp)
for _ in 1 2 3; do
  tarnel+=("$("$probe" "$file" 'ne+dle' | sed 's/^find \([0-9.]*\) s.*/\1/')")
  bytes+=("$("$probe" "$file" '6E 65 65 64 6C 65' hex | sed 's/^find \([0-9.]*\) s.*/\1/')")
  start=$(date +%s.%N); grep -ac 'ne\+dle' "$file" >"$out"; end=$(date +%s.%N)
  grep_s+=("$(echo "$end - $start" | bc)")
  start=$(date +%s.%N); grep -acF 'needle' "$file" >"$out"; end=$(date +%s.%N)
  grep_f+=("$(echo "$end - $start" | bc)")
done
median() { printf '%s\n' "$@" | sort -n | sed -n 2p; }
rm -f "$out"
echo "  tarnel find (pattern) $(median "${tarnel[@]}") s, (byte string) $(median "${bytes[@]}") s;" \
  "grep -c (pattern) $(median "${grep_s[@]}") s, grep -cF $(median "${grep_f[@]}") s for 5.37 GB"
