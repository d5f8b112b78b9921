#!/usr/bin/env bash
# tarnel-tool hexdump against xxd on a 1 GB file, and the peak memory of tarnel-tool hexdump -s
# near the end of a 10 GB sparse file (goal: constant, a few MB).
set -euo pipefail
tool=$TARNEL_BUILD/src/tool/tarnel-tool
data=$TARNEL_BENCH_DATA
big=$data/hexdump-1g.bin
sparse=$data/hexdump-10g-sparse.bin

if [ ! -s "$big" ] || [ "$(stat -c %s "$big")" -ne 1073741824 ]; then
  head -c 1073741824 /dev/urandom >"$big"
fi
if [ ! -f "$sparse" ] || [ "$(stat -c %s "$sparse")" -ne 10737418240 ]; then
  rm -f "$sparse"
  truncate -s 10737418240 "$sparse"
  printf 'the end of a sparse file' | dd of="$sparse" bs=1 seek=10737418216 conv=notrunc status=none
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

read -r tarnel_s tarnel_kb < <(best_of 3 "$tool" hexdump "$big")
read -r xxd_s xxd_kb < <(best_of 3 xxd "$big")
echo "hexdump: 1 GB of random bytes to /dev/null"
printf '  %-22s %6.2f s  peak %7s MB\n' "tarnel-tool hexdump" "$tarnel_s" "$(mb "$tarnel_kb")"
printf '  %-22s %6.2f s  peak %7s MB\n' "xxd" "$xxd_s" "$(mb "$xxd_kb")"
awk -v a="$tarnel_s" -v b="$xxd_s" 'BEGIN { if (b > 0) printf "  time ratio tarnel/xxd: %.2f (goal: below 1)\n", a / b }'

read -r near_s near_kb < <(best_of 3 "$tool" hexdump -s 27FFFFF00 -n 16 "$sparse")
read -r start_s start_kb < <(best_of 3 "$tool" hexdump -n 16 "$sparse")
echo "hexdump -s near the end of a 10 GB sparse file"
printf '  %-22s %6.2f s  peak %7s MB\n' "-s 27FFFFF00 -n 16" "$near_s" "$(mb "$near_kb")"
printf '  %-22s %6.2f s  peak %7s MB\n' "(start, -n 16)" "$start_s" "$(mb "$start_kb")"
"$tool" hexdump -s 27FFFFFF0 "$sparse" | sed 's/^/  last line: /'
