#!/usr/bin/env bash
# tarnel-tool compare against GNU diff on two 1,000,000-line text files with 1% of the lines
# changed at scattered places: time and peak memory of each, and their ratio.
# Measured: whole processes of both, each writing its output to a file, in the C locale;
# the least time of 5 runs each and the largest peak memory.
set -euo pipefail
export LC_ALL=C
source "$(dirname "${BASH_SOURCE[0]}")/lib/measure.sh"
tool=$TARNEL_BUILD/src/tool/tarnel-tool
data=$TARNEL_BENCH_DATA
first=$data/compare-1m-a.txt
second=$data/compare-1m-b.txt

if [ ! -s "$second" ]; then
  # Line i holds a pseudo-random value; in the second file about one line in a hundred,
  # chosen by a separate generator, is changed.
  awk 'BEGIN {
         x = 12345; y = 777;
         for (i = 1; i <= 1000000; i++) {
           x = (x * 1103515245 + 12345) % 2147483648;
           y = (y * 1103515245 + 12345) % 2147483648;
           line = sprintf("line %d of the text, value %d, more words follow here", i, x % 100000);
           print line > "'"$first"'";
           if (int(y / 65536) % 100 == 0) print "changed " line > "'"$second"'";
           else print line > "'"$second"'";
         }
       }'
fi

read -r tarnel_s tarnel_kb < <(best_of 5 "$tool" compare "$first" "$second")
read -r diff_s diff_kb < <(best_of 5 diff "$first" "$second")
blocks=$("$tool" compare "$first" "$second" | grep -c '^[0-9]' || true)

echo "compare: 1,000,000 lines, $blocks difference blocks"
print_run "tarnel-tool compare" "$tarnel_s" "$tarnel_kb"
print_run "diff" "$diff_s" "$diff_kb"
print_ratio "time ratio tarnel/diff" "$tarnel_s" "$diff_s" "goal: below 1"
echo "  locale: LC_ALL=${LC_ALL:-unset}; load average: $(cut -d' ' -f1-3 /proc/loadavg)"
