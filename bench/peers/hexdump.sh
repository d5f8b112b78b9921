#!/usr/bin/env bash
# tarnel-tool hexdump against xxd on a 1 GB file, and the peak memory of tarnel-tool hexdump -s
# near the end of a 10 GB sparse file (goal: constant, a few MB).
# Measured: whole processes, each writing its output to a file, in the C locale; the least
# time of 3 runs each and the largest peak memory.
set -euo pipefail
export LC_ALL=C
source "$(dirname "${BASH_SOURCE[0]}")/lib/measure.sh"
tool=$TARNEL_BUILD/src/tool/tarnel-tool
data=$TARNEL_BENCH_DATA
big=$data/hexdump-1g.bin
sparse=$data/hexdump-10g-sparse.bin

has_size "$big" 1073741824 || head -c 1073741824 /dev/urandom >"$big"
sparse_file "$sparse" 10737418240

read -r tarnel_s tarnel_kb < <(best_of 3 "$tool" hexdump "$big")
read -r xxd_s xxd_kb < <(best_of 3 xxd "$big")
echo "hexdump: 1 GB of random bytes, output to a file"
print_run "tarnel-tool hexdump" "$tarnel_s" "$tarnel_kb"
print_run "xxd" "$xxd_s" "$xxd_kb"
print_ratio "time ratio tarnel/xxd" "$tarnel_s" "$xxd_s" "goal: below 1"

read -r near_s near_kb < <(best_of 3 "$tool" hexdump -s 27FFFFF00 -n 16 "$sparse")
read -r start_s start_kb < <(best_of 3 "$tool" hexdump -n 16 "$sparse")
echo "hexdump -s near the end of a 10 GB sparse file"
print_run "-s 27FFFFF00 -n 16" "$near_s" "$near_kb"
print_run "(start, -n 16)" "$start_s" "$start_kb"
"$tool" hexdump -s 27FFFFFF0 "$sparse" | sed 's/^/  last line: /'
echo "  locale: LC_ALL=${LC_ALL:-unset}; load average: $(cut -d' ' -f1-3 /proc/loadavg)"
