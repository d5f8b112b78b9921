#!/usr/bin/env bash
# The hexadecimal view on a 10 GB sparse file: open, 1000 x Page Down and Ctrl+End, each
# painted, with the resident memory after each phase (goal: constant; each step instant). xxd
# dumping the same last page is the peer for the jump to the end.
# Measured: one whole run of the probe (every step painted; its own spans per phase), and
# xxd -s as a whole process writing the same last 1024 bytes to a file, in the C
# locale. The peer matches only the jump to the end, not the whole run.
set -euo pipefail
export LC_ALL=C
source "$(dirname "${BASH_SOURCE[0]}")/lib/measure.sh"
program=$TARNEL_BUILD/bench/hexview_probe
data=$TARNEL_BENCH_DATA
sparse=$data/hexview-10g-sparse.bin
size=10737418240

sparse_file "$sparse" "$size"

echo "hexview: a 10 GB sparse file in the hexadecimal view (offscreen, 800 x 600)"
report=$(mktemp)
QT_QPA_PLATFORM=offscreen /usr/bin/time -o "$report" -f '%e %M' "$program" "$sparse" \
  2> >(grep -v XDG_RUNTIME_DIR >&2) | sed 's/^/  /'
read -r seconds kilobytes < <(tail -n 1 "$report")
rm -f "$report"
printf '  whole run %.2f s, peak resident %s MB\n' "$seconds" "$(mb "$kilobytes")"

xxd_s=$(elapsed xxd -s $((size - 1024)) "$sparse")
awk -v s="$xxd_s" 'BEGIN { printf "  peer: xxd -s (last 1024 bytes) %.2f ms\n", s * 1000 }'
echo "  locale: LC_ALL=${LC_ALL:-unset}; load average: $(cut -d' ' -f1-3 /proc/loadavg)"
