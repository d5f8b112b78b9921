#!/usr/bin/env bash
# tarnel-tool compare against GNU diff on two 1,000,000-line text files with 1% of the lines
# changed at scattered places: time and peak memory of each, and their ratio.
set -euo pipefail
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

read -r tarnel_s tarnel_kb < <(best_of 5 "$tool" compare "$first" "$second")
read -r diff_s diff_kb < <(best_of 5 diff "$first" "$second")
blocks=$("$tool" compare "$first" "$second" | grep -c '^[0-9]' || true)

echo "compare: 1,000,000 lines, $blocks difference blocks"
printf '  %-22s %6.2f s  peak %7.1f MB\n' "tarnel-tool compare" "$tarnel_s" "$(awk -v k="$tarnel_kb" 'BEGIN { print k / 1024 }')"
printf '  %-22s %6.2f s  peak %7.1f MB\n' "diff" "$diff_s" "$(awk -v k="$diff_kb" 'BEGIN { print k / 1024 }')"
awk -v a="$tarnel_s" -v b="$diff_s" 'BEGIN { if (b > 0) printf "  time ratio tarnel/diff: %.2f (goal: below 1)\n", a / b }'
